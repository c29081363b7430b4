#pragma once

#include <QString>

class QLabel;

// Gives a label whose text changes at run time that text. The label
// carries no accessible name of its own, so screen readers read the text
// as its name, and they are told that it changed.
void SetAnnouncedText(QLabel* label, const QString& text);
