#include "uComboBoxWTab.h"

#include <QKeyEvent>

bool TComboBoxWTab::event(QEvent* event) {
    if (fWantTabs && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QComboBox::event(event);
}
