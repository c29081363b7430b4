#include "uComboBoxWTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

TComboBoxWTab::TComboBoxWTab(QWidget* parent) : QComboBox(parent) {}

bool TComboBoxWTab::event(QEvent* event) {
    // QWidget::event turns Tab into a focus change before keyPressEvent is
    // called; route it to the key handling instead.
    if (fWantTabs && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QComboBox::event(event);
}

void TComboBoxWTab::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    emit KeyDown(event);
    if (event->isAccepted()) return;
    event->accept();
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return;
    QComboBox::keyPressEvent(event);
}

void TComboBoxWTab::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Only a move to another control of the window is an exit. While the
    // list is open, or when the window is deactivated (another application,
    // a modal dialog), the box stays the window's focused control.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const QWidget* now = QApplication::focusWidget();
    if (!now || now == this || isAncestorOf(now)) return;
    if (view() && view()->isVisible()) return;
    emit Exit();
}
