#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The fonts the windows are designed for, with the fallbacks a Linux
// desktop has in their place (Nimbus Sans, DejaVu Sans).

// Segoe UI: the main window's font.
QFont WindowFont(int pixelSize);
// Tahoma in points: dialogs and the register panels.
QFont TahomaPointFont(int pointSize, bool bold = false);
// Tahoma in pixels.
QFont TahomaPixelFont(int pixelSize, bool bold = false);

// Where Tahoma is missing the fallbacks run wider, and a caption laid out
// for Tahoma would be cut off. These make the font a little smaller instead.

// `font` made smaller step by step, down to two thirds of its size, until
// `text` fits `width` pixels; unchanged when it fits already.
QFont FontFitting(const QFont& font, const QString& text, int width);
// The widget's font made smaller a quarter point at a time, down to 6 pt,
// until its preferred width fits its width.
void ShrinkFontToFit(QWidget* widget);
// A word-wrapping label's font made smaller a quarter point (or one
// pixel) at a time, down to two thirds of its size, until all its lines,
// descenders included, fit its height at its width. Its geometry stays.
void ShrinkWrappedFontToFit(QLabel* label);
// True when the label's wrapped text needs no more than its height.
bool WrappedTextFits(const QLabel* label);
