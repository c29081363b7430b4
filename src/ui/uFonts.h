#pragma once

#include <QFont>

// The fonts the windows are designed for, with the fallbacks a Linux
// desktop has in their place (Nimbus Sans, DejaVu Sans).

// Segoe UI: the main window's font.
QFont WindowFont(int pixelSize);
// Tahoma in points: dialogs and the register panels.
QFont TahomaPointFont(int pointSize, bool bold = false);
// Tahoma in pixels.
QFont TahomaPixelFont(int pixelSize, bool bold = false);
