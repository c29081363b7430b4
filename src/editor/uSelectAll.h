#pragma once

class QWidget;

// Select All for the whole window: selects the entire text of `widget`
// (by default the application's focused widget) when it is a text control:
// a line edit (also the one inside a spin box or an editable combo box), a
// plain or rich text box. Other controls are left alone. Returns whether
// something was selected.
bool SelectAllText(QWidget* widget);
bool SelectAllInFocusedControl();
