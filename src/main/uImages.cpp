/*
 * Draws the application's SVG resources into pixmaps sized for the device pixel ratio and wraps
 * them as icons. Render is the one drawing path: on its first call it registers the resource file,
 * then it paints the SVG onto a transparent pixmap. The other functions only choose the resource
 * path and sizes. Menu icons are cached per index after their first request; the logo, arrow,
 * clock, glyphs and app icon are drawn afresh on each call.
 */
#include "uImages.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is called from this plain static
// function.
static void InitTolvarResources() {
    Q_INIT_RESOURCE(tolvar);
}

namespace Images {
namespace {
// Null entries give a null icon in MenuIcon; the array length is tied to MenuIconCount.
const char* const kMenuIconFiles[MenuIconCount] = {
    "menu00-new",
    "menu01-open",
    "menu02-save",
    "menu03-exit",
    "menu04-clearcomment",
    "menu05-delrow",
    "menu06-insbelow",
    "menu07-insabove",
    "menu08-insrows",
    "menu09-options",
    nullptr,
    nullptr,
    "menu12-regtype",
    "menu13-help",
    "menu14-update",
    "menu15-about",
    "menu16-export",
    "menu17-exporttlc",
    "menu18-exporttxt",
    "menu19-print",
};

QString IconPath(const char* name) {
    return QStringLiteral(":/icons/") + QLatin1String(name) + QStringLiteral(".svg");
}

qreal PixelRatio() {
    // Without a QGuiApplication, or with a ratio below 1, pictures are drawn at ratio 1.
    return qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

QIcon IconFromSvg(const QString& path, std::initializer_list<int> sizes) {
    QIcon icon;
    for (int s : sizes)
        icon.addPixmap(Render(path, QSize(s, s)));
    return icon;
}
} // namespace

QPixmap Render(const QString& path, const QSize& size) {
    // The function-local static runs the registration on the first call only, before any path is
    // read.
    static const bool init = (InitTolvarResources(), true);
    Q_UNUSED(init);
    const qreal ratio = PixelRatio();
    // The pixmap is sized in device pixels: at ratio 2 a 16 x 16 request gives 32 x 32 pixels.
    // Marked with ratio 2, it still lays out as 16 x 16.
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon MenuIcon(int index) {
    static QHash<int, QIcon> cache;
    // Out-of-range and spare indexes are checked before the table is read.
    if (index < 0 || index >= MenuIconCount || !kMenuIconFiles[index]) return QIcon();
    auto it = cache.find(index);
    if (it == cache.end())
        it = cache.insert(index, IconFromSvg(IconPath(kMenuIconFiles[index]), {16}));
    return *it;
}

QIcon AppIcon() {
    QIcon icon;
    for (int s : {16, 24, 32, 48, 128})
        icon.addPixmap(Render(IconPath("app"), QSize(s, s)));
    return icon;
}

QPixmap Logo(int size) {
    return Render(IconPath("logo"), QSize(size, size));
}
QPixmap Arrow(int size) {
    return Render(IconPath("arrow"), QSize(size, size));
}
QPixmap Clock(int size) {
    return Render(IconPath("clock"), QSize(size, size));
}

QIcon Glyph(const QString& name, int size) {
    QIcon icon;
    icon.addPixmap(Render(QStringLiteral(":/icons/glyph-") + name + QStringLiteral(".svg"),
                          QSize(size, size)));
    return icon;
}

} // namespace Images
