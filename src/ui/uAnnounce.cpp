#include "uAnnounce.h"

#include <QAccessible>
#include <QLabel>

void SetAnnouncedText(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    if (!label->accessibleName().isEmpty()) return; // a fixed name, read as it is
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
