#pragma once

#include <QSize>
#include <QString>
#include <ostream>

// Test output shows texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// And sizes as width x height.
inline void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << " x " << size.height();
}
