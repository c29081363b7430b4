#include "uFonts.h"

#include <QStringList>

namespace {
const QStringList& Fallbacks() {
    static const QStringList families{QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    return families;
}

QFont FontOf(const QString& family, bool bold) {
    QFont font;
    font.setFamilies(QStringList{family} + Fallbacks());
    font.setBold(bold);
    return font;
}
} // namespace

QFont WindowFont(int pixelSize) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Segoe UI"), QStringLiteral("Tahoma")} +
                     Fallbacks());
    font.setPixelSize(pixelSize);
    return font;
}

QFont TahomaPointFont(int pointSize, bool bold) {
    QFont font = FontOf(QStringLiteral("Tahoma"), bold);
    font.setPointSize(pointSize);
    return font;
}

QFont TahomaPixelFont(int pixelSize, bool bold) {
    QFont font = FontOf(QStringLiteral("Tahoma"), bold);
    font.setPixelSize(pixelSize);
    return font;
}
