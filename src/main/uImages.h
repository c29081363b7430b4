#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The application's own pictures, drawn as SVG in resources/tolvar.qrc.
namespace Images {

// The menu icon list: 20 icons of 16 x 16 pixels by index (0 new, 1 open,
// 2 save, 3 exit, 4 clear comment, 5 delete line, 6 insert line below,
// 7 insert line above, 8 insert lines, 9 options, 12 register type,
// 13 help, 14 update, 15 about, 16 export, 17 export in the exchange
// format, 18 export as text, 19 print). Indexes 10 and 11 are spare and
// give a null icon, as does any index outside the list.
constexpr int MenuIconCount = 20;
QIcon MenuIcon(int index);

QIcon AppIcon(); // 16, 24, 32, 48 and 128 pixels
// The pictures at their design size or, zoomed, at `size` pixels square;
// each is drawn afresh from its SVG, so it stays sharp.
QPixmap Logo(int size = 105);
QPixmap Arrow(int size = 16); // transparent, pointing left
QPixmap Clock(int size = 24);
// Symbols of the run and count buttons: "play", "stop", "step", "reset",
// "check".
QIcon Glyph(const QString& name, int size = 16);

// Renders the resource picture `path` at `size` logical pixels.
QPixmap Render(const QString& path, const QSize& size);

} // namespace Images
