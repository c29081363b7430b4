#pragma once

#include <QString>
#include <ostream>

// Test output shows texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
