/*
 * Selects the whole text of the given widget by trying each Qt text control type in turn; the
 * focused-control variant passes the application's focus widget. A combo box counts only when it
 * is editable and has a line edit.
 */
#include "uSelectAll.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool SelectAllText(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->selectAll();
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->selectAll();
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        rich->selectAll();
        return true;
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        spin->selectAll();
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A non-editable combo box has no text to select, so it reports false like any other
        // control.
        if (!combo->isEditable() || !combo->lineEdit()) return false;
        combo->lineEdit()->selectAll();
        return true;
    }
    return false;
}

bool SelectAllInFocusedControl() {
    // With no focused widget the casts all fail on nullptr, so this returns false.
    return SelectAllText(QApplication::focusWidget());
}
