#pragma once

#include <QSpinBox>

// A spin box that accepts any typed whole number and brings a value
// outside its range to the nearer bound when the value is taken (focus
// leaves, Enter, or Value()), instead of refusing the keystroke as
// QSpinBox does: with the range 1..64, "99" becomes 64 and "0" becomes 1.
class TClampSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TClampSpinBox(QWidget* parent = nullptr);

    // The value after taking the typed text, clamped to the range.
    int Value();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
