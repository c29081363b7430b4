#pragma once

class QKeyEvent;
class QWidget;

// Text boxes claim many Ctrl and Alt keys for themselves (Ctrl+Del deletes a
// word, Ctrl+A selects all, ...). The window's menu and action shortcuts must
// still work while such a box has the focus, so a box that is given to
// GiveShortcutsToActions lets every key that an enabled action of its window
// is bound to go to that action.

// True when an enabled action of `widget`'s window has the key of `event` as
// one of its shortcuts.
bool IsWindowActionShortcut(const QWidget* widget, const QKeyEvent* event);

// Installs a filter on `widget` that stops it from claiming such keys.
void GiveShortcutsToActions(QWidget* widget);
