/*
 * Lets a widget pass keys on to its window's actions: the filter installed by
 * GiveShortcutsToActions catches each shortcut-override key event and, through
 * IsWindowActionShortcut, stops the widget from claiming any key that an enabled action of its
 * window has as a shortcut.
 */
#include "uActionShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {
// Disabled actions never claim a key, and only an exact match counts, so a key that merely begins
// a longer sequence is left to the widget.
bool HasShortcut(const QAction* action, const QKeySequence& key) {
    if (!action->isEnabled()) return false;
    for (const QKeySequence& s : action->shortcuts())
        if (s.matches(key) == QKeySequence::ExactMatch) return true;
    return false;
}

class TActionShortcutFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true without accepting keeps the override unclaimed, so
        // the shortcut map hands the key to the action.
        if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType())
            return IsWindowActionShortcut(static_cast<QWidget*>(watched),
                                          static_cast<QKeyEvent*>(event));
        return false;
    }
};
} // namespace

bool IsWindowActionShortcut(const QWidget* widget, const QKeyEvent* event) {
    if (!widget || !event) return false;
    const QKeySequence key(event->keyCombination());
    const QWidget* window = widget->window();
    // The window's own actions first, then every QAction found anywhere below the window.
    for (const QAction* action : window->actions())
        if (HasShortcut(action, key)) return true;
    for (const QAction* action : window->findChildren<QAction*>())
        if (HasShortcut(action, key)) return true;
    return false;
}

void GiveShortcutsToActions(QWidget* widget) {
    // The filter is parented to the widget and so goes with it; a null widget does nothing.
    if (widget) widget->installEventFilter(new TActionShortcutFilter(widget));
}
