#pragma once

#include "uDataType.h"

#include <QObject>
#include <functional>
#include <map>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

// The window's named handlers that menu items and shortcuts run. The main
// window implements them; the actions know nothing else of it.
class IMainHandlers {
public:
    virtual ~IMainHandlers() = default;
    // Runs a handler; a failure it does not handle itself is shown by the
    // general error report.
    virtual void RunCommand(const std::function<void()>& command) = 0;

    virtual void mnuBtnNewClick() = 0;
    virtual void mnuBtnOpenClick() = 0;
    virtual void mnuBtnSaveClick() = 0;
    virtual void mnuBtnSaveAsClick() = 0;
    virtual void mnuBtnExpBackClick() = 0;
    virtual void mnuBtnExpTxtClick() = 0;
    virtual void mnuBtnPrintClick() = 0;
    virtual void mnuBtnPrintPreviewClick() = 0;
    virtual void mnuBtnTestCasesClick() = 0;
    virtual void mnuBtnExitClick() = 0;
    virtual void mnuBtnUndoClick() = 0;
    virtual void mnuBtnRedoClick() = 0;
    virtual void mnuBtnAddRowClick() = 0;
    virtual void mnuBtnDelRowClick() = 0;
    virtual void mnuBtnDelCommentClick() = 0;
    virtual void mnuBtnTraceClick() = 0;
    virtual void mnuBtnDTByteClick() = 0;
    virtual void mnuBtnSettingsClick() = 0;
    virtual void mnuBtnZoomInClick() = 0;
    virtual void mnuBtnZoomOutClick() = 0;
    virtual void mnuBtnZoomResetClick() = 0;
    virtual void mnuBtnHelpClick() = 0;
    virtual void mnuBtnUpdateClick() = 0;
    virtual void mnuBtnAboutClick() = 0;
    virtual void popBtnAddRowBeforeClick() = 0;
    virtual void popBtnAddRowAfterClick() = 0;
    virtual void popBtnDelRowClick() = 0;
    virtual void actSelectAllExecute() = 0;
};

// One row of the menu table: an item, a separator or a submenu, in the
// order they appear. `menu` names the menu it goes into (the object name);
// nullptr puts an item on the window only, where its shortcut works
// without a visible entry.
struct TActionDescriptor {
    enum TKind { Item, Separator, Submenu };
    TKind kind;
    const char* menu;
    const char* name;     // object name of the item or submenu
    const char* caption;  // UTF-8
    const char* shortcut; // portable text, several separated by "; "
    int icon;             // index in the menu icon list, -1: none
    void (IMainHandlers::*handler)();
};

// Every QAction and menu of the main window: the menu bar, the grid's
// context menu, the register-type items (one per data type, one radio
// group) and the zoom items, built from the menu table and routed to the
// window's named handlers.
class TMainActions : public QObject {
    Q_OBJECT
public:
    TMainActions(QMainWindow& window, IMainHandlers& handlers);

    QAction* Action(const char* name) const;
    QMenu* Menu(const char* name) const;
    QMenu* PopupMenu() const { return Menu("popProgram"); }

    // The register type whose item is checked; none checked: Byte, which
    // then becomes checked.
    TDataType CheckedDataType();
    // Checks the item of `type` alone.
    void CheckDataType(TDataType type);

    // The zoom items: a step is on when its level is allowed; `allowed`
    // tells for a percentage whether the window can show it on its screen.
    void UpdateZoomItems(const std::function<bool(int percent)>& allowed);
    // "Rückgängig" and "Wiederholen": on when there is something to take
    // back or do again, with the command's name in the item's text.
    void ShowUndoState(bool canUndo, const QString& undoName, bool canRedo,
                       const QString& redoName);
    // Menus are windows of their own and take no font from the window:
    // their fonts follow the zoom here.
    void ApplyZoom();

private:
    QMenu* MakeMenu(QWidget* parent, const char* name, const QString& caption);
    QAction* MakeAction(const TActionDescriptor& row);
    void AddRegisterTypes(QMenu* menu);
    void AddZoomLevels(QMenu* menu);

    QMainWindow& fWindow;
    IMainHandlers& fHandlers;
    std::map<QString, QAction*> fActions;
    std::map<QString, QMenu*> fMenus;
    QActionGroup* fRegisterTypes = nullptr;
    QActionGroup* fZoomLevels = nullptr;
};
