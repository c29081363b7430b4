#include "uClampSpinBox.h"

#include <algorithm>

namespace {

// Optional sign, then digits; the typed text without prefix or suffix.
bool ReadWholeNumber(const QString& text, qint64& value) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 12) return false;
    bool ok = false;
    value = t.toLongLong(&ok);
    return ok;
}

} // namespace

TClampSpinBox::TClampSpinBox(QWidget* parent) : QSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int TClampSpinBox::Value() {
    interpretText();
    return value();
}

QValidator::State TClampSpinBox::validate(QString& input, int& pos) const {
    const QString t = input.trimmed();
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+"))
        return QValidator::Intermediate;
    qint64 v = 0;
    if (!ReadWholeNumber(t, v)) {
        // Long digit strings are still numbers to clamp, not errors.
        bool digits = !t.isEmpty();
        for (int i = 0; i < t.size(); ++i)
            if (!(t[i].isDigit() || (i == 0 && (t[i] == u'-' || t[i] == u'+')))) digits = false;
        return digits ? QValidator::Intermediate : QValidator::Invalid;
    }
    if (v < minimum() || v > maximum()) return QValidator::Intermediate;
    return QSpinBox::validate(input, pos);
}

void TClampSpinBox::fixup(QString& input) const {
    const QString t = input.trimmed();
    qint64 v = 0;
    if (ReadWholeNumber(t, v)) {
        input = QString::number(std::clamp<qint64>(v, minimum(), maximum()));
        return;
    }
    // A long run of digits: its sign says which bound is nearer.
    if (!t.isEmpty() && t != QLatin1String("-") && t != QLatin1String("+"))
        input = QString::number(t.startsWith(u'-') ? minimum() : maximum());
    else
        input = QString::number(value());
}
