/*
 * Builds the main window's menu bar, the program-row context menu and the window-level shortcuts
 * from one table of descriptors. It then adds the generated register-type and zoom-level items.
 * Every menu and action is kept by object name in two maps, which Menu and Action look up. A
 * submenu's row must come before the rows that name it, because a row finds its menu by name. Each
 * item's trigger runs its IMainHandlers member through the handlers' RunCommand. The later methods
 * keep check marks, enabled states, captions and fonts in line with the register type, zoom and
 * undo state.
 */
#include "uMainActions.h"

#include "uImages.h"
#include "uZoom.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
using H = IMainHandlers;
using D = TActionDescriptor;

// The menus, their items and the window's own shortcuts, in order.
const TActionDescriptor kMenuTable[] = {
    {D::Submenu, "mnuMain", "mnuFile", "Datei", nullptr, -1, nullptr},
    {D::Item, "mnuFile", "mnuBtnNew", "Neu", "Ctrl+N", 0, &H::mnuBtnNewClick},
    {D::Item, "mnuFile", "mnuBtnOpen", "Öffnen...", "Ctrl+O", 1, &H::mnuBtnOpenClick},
    // Its items are the example programs found (TExampleMenu).
    {D::Submenu, "mnuFile", "mnuExamples", "Beispiele", nullptr, -1, nullptr},
    {D::Separator, "mnuFile", nullptr, nullptr, nullptr, -1, nullptr},
    {D::Item, "mnuFile", "mnuBtnSave", "Speichern", "Ctrl+S", 2, &H::mnuBtnSaveClick},
    {D::Item, "mnuFile", "mnuBtnSaveAs", "Speichern unter...", "Ctrl+Shift+S", -1,
     &H::mnuBtnSaveAsClick},
    {D::Separator, "mnuFile", nullptr, nullptr, nullptr, -1, nullptr},
    {D::Submenu, "mnuFile", "mnuExport", "Exportieren", nullptr, 16, nullptr},
    {D::Item, "mnuExport", "mnuBtnExpBack", "TLC-Datei (Original-Format)", nullptr, 17,
     &H::mnuBtnExpBackClick},
    {D::Item, "mnuExport", "mnuBtnExpTxt", "Text-Datei", nullptr, 18, &H::mnuBtnExpTxtClick},
    {D::Separator, "mnuFile", nullptr, nullptr, nullptr, -1, nullptr},
    {D::Item, "mnuFile", "mnuBtnPrint", "Drucken...", "Ctrl+P", 19, &H::mnuBtnPrintClick},
    {D::Item, "mnuFile", "mnuBtnPrintPreview", "Druckvorschau...", nullptr, -1,
     &H::mnuBtnPrintPreviewClick},
    {D::Item, "mnuFile", "mnuBtnTestCases", "Testfälle prüfen...", "Ctrl+T", -1,
     &H::mnuBtnTestCasesClick},
    {D::Separator, "mnuFile", nullptr, nullptr, nullptr, -1, nullptr},
    {D::Item, "mnuFile", "mnuBtnExit", "Beenden", "Alt+F4", 3, &H::mnuBtnExitClick},

    {D::Submenu, "mnuMain", "mnuEdit", "Bearbeiten", nullptr, -1, nullptr},
    {D::Item, "mnuEdit", "mnuBtnUndo", "Rückgängig", "Ctrl+Z", -1, &H::mnuBtnUndoClick},
    {D::Item, "mnuEdit", "mnuBtnRedo", "Wiederholen", "Ctrl+Y; Ctrl+Shift+Z", -1,
     &H::mnuBtnRedoClick},
    {D::Separator, "mnuEdit", nullptr, nullptr, nullptr, -1, nullptr},
    {D::Item, "mnuEdit", "mnuBtnAddRow", "Zeile(n) einfügen", "Ctrl+I", 8, &H::mnuBtnAddRowClick},
    {D::Item, "mnuEdit", "mnuBtnDelRow", "Zeile(n) löschen", "Ctrl+Del", 5, &H::mnuBtnDelRowClick},
    {D::Item, "mnuEdit", "mnuBtnTrace", "Ablaufprotokoll...", nullptr, -1, &H::mnuBtnTraceClick},
    {D::Separator, "mnuEdit", nullptr, nullptr, nullptr, -1, nullptr},
    {D::Item, "mnuEdit", "mnuBtnDelComment", "Kommentar löschen", "Alt+Del", 4,
     &H::mnuBtnDelCommentClick},

    {D::Submenu, "mnuMain", "mnuSettings", "Einstellungen", nullptr, -1, nullptr},
    // Its items come from the table of data types.
    {D::Submenu, "mnuSettings", "mnuRegisterType", "Registertyp", nullptr, 12, nullptr},
    {D::Submenu, "mnuSettings", "mnuZoom", "Zoom", nullptr, -1, nullptr},
    // Ctrl+= too: the key that carries "+" on many keyboards without Shift.
    {D::Item, "mnuZoom", "mnuBtnZoomIn", "Vergrößern", "Ctrl++; Ctrl+=", -1, &H::mnuBtnZoomInClick},
    {D::Item, "mnuZoom", "mnuBtnZoomOut", "Verkleinern", "Ctrl+-", -1, &H::mnuBtnZoomOutClick},
    {D::Separator, "mnuZoom", nullptr, nullptr, nullptr, -1, nullptr},
    {D::Item, "mnuZoom", "mnuBtnZoomReset", "Normalgröße", "Ctrl+0", -1, &H::mnuBtnZoomResetClick},
    {D::Item, "mnuSettings", "mnuBtnSettings", "Optionen", "Ctrl+Shift+O", 9,
     &H::mnuBtnSettingsClick},

    {D::Submenu, "mnuMain", "mnuHelp", "Hilfe", nullptr, -1, nullptr},
    {D::Item, "mnuHelp", "mnuBtnHelp", "Hilfe", "F1", 13, &H::mnuBtnHelpClick},
    {D::Separator, "mnuHelp", nullptr, nullptr, nullptr, -1, nullptr},
    {D::Item, "mnuHelp", "mnuBtnAbout", "Über...", "F12", 15, &H::mnuBtnAboutClick},
    // The Update item is not shown in the menu, yet F11 runs it. Qt turns a
    // hidden action off, so it stays enabled and visible and is carried by
    // the window instead of the menu.
    {D::Item, nullptr, "mnuBtnUpdate", "Update", "F11", 14, &H::mnuBtnUpdateClick},
    {D::Item, nullptr, "actSelectAll", "Alles markieren", "Ctrl+A", -1, &H::actSelectAllExecute},

    {D::Item, "popProgram", "popBtnAddRowBefore", "Zeile oberhalb einfügen", nullptr, 7,
     &H::popBtnAddRowBeforeClick},
    {D::Item, "popProgram", "popBtnAddRowAfter", "Zeile unterhalb einfügen", nullptr, 6,
     &H::popBtnAddRowAfterClick},
    {D::Separator, "popProgram", nullptr, nullptr, nullptr, -1, nullptr},
    {D::Item, "popProgram", "popBtnDelRow", "Zeile löschen", nullptr, 5, &H::popBtnDelRowClick},
};

// Accessible names drop every "&" mnemonic marker, so "&Datei" is read as "Datei".
QString AccessibleCaption(const QString& caption) {
    QString text = caption;
    return text.remove(u'&');
}
} // namespace

TMainActions::TMainActions(QMainWindow& window, IMainHandlers& handlers)
    : QObject(&window), fWindow(window), fHandlers(handlers) {
    setObjectName(QStringLiteral("MainActions"));
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));
    bar->setAccessibleName(QStringLiteral("Hauptmenü"));
    // The context menu is made first and registered in fMenus, so the table's "popProgram" rows
    // find it; it is never added to the menu bar.
    auto* popup = new QMenu(&window);
    popup->setObjectName(QStringLiteral("popProgram"));
    popup->setAccessibleName(QStringLiteral("Programmzeile"));
    fMenus[popup->objectName()] = popup;

    for (const TActionDescriptor& row : kMenuTable) {
        const QString parentName = row.menu ? QLatin1String(row.menu) : QString();
        // A row without a menu name belongs to the window itself. A named menu must already be
        // registered by an earlier row, or Menu returns nullptr.
        QMenu* parent = row.menu ? Menu(row.menu) : nullptr;
        switch (row.kind) {
        case D::Submenu: {
            // Top-level submenus get the menu bar as their Qt parent, nested ones their parent
            // menu.
            QMenu* menu = MakeMenu(parent ? static_cast<QWidget*>(parent) : bar, row.name,
                                   QString::fromUtf8(row.caption));
            if (row.icon >= 0) menu->setIcon(Images::MenuIcon(row.icon));
            if (parent)
                parent->addMenu(menu);
            else
                bar->addMenu(menu);
            // The register-type submenu has no item rows in the table; its items are generated
            // from kDataTypes right after it is created.
            if (qstrcmp(row.name, "mnuRegisterType") == 0) AddRegisterTypes(menu);
            break;
        }
        case D::Separator:
            // Every separator row in the table names a menu, so parent is set here.
            parent->addSeparator();
            break;
        case D::Item: {
            QAction* action = MakeAction(row);
            if (parent)
                parent->addAction(action);
            else
                window.addAction(action);
            break;
        }
        }
    }
    // Runs after the loop, so the level items come after "Normalgröße", the last table row of that
    // menu.
    AddZoomLevels(Menu("mnuZoom"));
    // Nothing to undo or redo in a new window.
    ShowUndoState(false, QString(), false, QString());
}

QMenu* TMainActions::MakeMenu(QWidget* parent, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    menu->setAccessibleName(AccessibleCaption(caption));
    fMenus[menu->objectName()] = menu;
    return menu;
}

QAction* TMainActions::MakeAction(const TActionDescriptor& row) {
    // Actions belong to the window rather than to a menu; the caption is the table's German text
    // until a retranslation replaces it.
    auto* action = new QAction(QString::fromUtf8(row.caption), &fWindow);
    action->setObjectName(QLatin1String(row.name));
    if (row.shortcut)
        action->setShortcuts(
            QKeySequence::listFromString(QLatin1String(row.shortcut), QKeySequence::PortableText));
    if (row.icon >= 0) action->setIcon(Images::MenuIcon(row.icon));
    if (row.handler) {
        const auto handler = row.handler;
        connect(action, &QAction::triggered, this,
                [this, handler] { fHandlers.RunCommand([&] { (fHandlers.*handler)(); }); });
    }
    // Registered by object name; a second action with the same name would replace the first in the
    // map.
    fActions[action->objectName()] = action;
    return action;
}

void TMainActions::AddRegisterTypes(QMenu* menu) {
    // One radio group in which choosing the checked item unchecks it: each
    // item flips its own check mark, one that became checked unchecks the
    // others, and then the common handler runs.
    fRegisterTypes = new QActionGroup(this);
    fRegisterTypes->setObjectName(QStringLiteral("grpRegisterTypes"));
    // ExclusiveOptional lets a click on the checked item uncheck it, so the group can end up with
    // none checked; CheckedDataType handles that case.
    fRegisterTypes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // One item per register type, F5 upwards; a rule parts the 8-bit types
    // from the 16-bit ones without splitting the group.
    int key = Qt::Key_F5;
    for (const TDataTypeInfo& info : kDataTypes) {
        if (info.type == dtWord) menu->addSeparator();
        auto* action = new QAction(DataTypeMenuCaption(info.type), &fWindow);
        action->setObjectName(QStringLiteral("mnuBtnDT") + QLatin1String(info.name));
        // Shortcuts follow the order of kDataTypes: F5 for the first type, F6 for the second, and
        // so on.
        action->setShortcut(QKeySequence(key++));
        action->setCheckable(true);
        action->setData(int(info.type));
        // The byte type starts checked, matching what CheckedDataType falls back to.
        action->setChecked(info.type == dtByte);
        fRegisterTypes->addAction(action);
        menu->addAction(action);
        fActions[action->objectName()] = action;
        connect(action, &QAction::triggered, this,
                [this] { fHandlers.RunCommand([this] { fHandlers.mnuBtnDTByteClick(); }); });
    }
}

void TMainActions::AddZoomLevels(QMenu* menu) {
    // Every level as a radio item below the steps; a level the screen cannot
    // hold is off.
    menu->addSeparator();
    fZoomLevels = new QActionGroup(this);
    fZoomLevels->setObjectName(QStringLiteral("grpZoomLevels"));
    // One item per level from MinPercent to MaxPercent in steps of StepPercent; each item's data
    // holds its percent.
    for (int percent = TZoom::MinPercent; percent <= TZoom::MaxPercent;
         percent += TZoom::StepPercent) {
        auto* action = new QAction(QString::number(percent) + QStringLiteral(" %"), &fWindow);
        action->setObjectName(QStringLiteral("mnuBtnZoom") + QString::number(percent));
        action->setCheckable(true);
        action->setData(percent);
        fZoomLevels->addAction(action);
        menu->addAction(action);
        fActions[action->objectName()] = action;
        connect(action, &QAction::triggered, this, [this, percent] {
            // Choosing a level sets the shared zoom directly; checking and enabling the items is
            // left to UpdateZoomItems.
            fHandlers.RunCommand([percent] { Zoom().SetPercent(percent); });
        });
    }
}

QAction* TMainActions::Action(const char* name) const {
    const auto found = fActions.find(QLatin1String(name));
    // Unknown names give nullptr; the methods here dereference the result at once, so the names
    // they pass must exist in the table.
    return found != fActions.end() ? found->second : nullptr;
}

QMenu* TMainActions::Menu(const char* name) const {
    const auto found = fMenus.find(QLatin1String(name));
    return found != fMenus.end() ? found->second : nullptr;
}

TDataType TMainActions::CheckedDataType() {
    QAction* checked = fRegisterTypes->checkedAction();
    // With ExclusiveOptional no item may be checked; then the byte type is checked again and
    // returned, so the caller gets a real type.
    if (!checked) {
        CheckDataType(dtByte);
        return dtByte;
    }
    // The data holds int(info.type), as set in AddRegisterTypes.
    return TDataType(checked->data().toInt());
}

void TMainActions::CheckDataType(TDataType type) {
    for (QAction* item : fRegisterTypes->actions())
        item->setChecked(item->data().toInt() == int(type));
}

void TMainActions::UpdateZoomItems(const std::function<bool(int)>& allowed) {
    const int percent = Zoom().Percent();
    // At a limit, or below a level that does not fit, the step is off.
    Action("mnuBtnZoomIn")
        ->setEnabled(percent < TZoom::MaxPercent && allowed(percent + TZoom::StepPercent));
    Action("mnuBtnZoomOut")->setEnabled(percent > TZoom::MinPercent);
    // MinPercent is the normal size, so there Reset has nothing to do.
    Action("mnuBtnZoomReset")->setEnabled(percent != TZoom::MinPercent);
    for (QAction* level : fZoomLevels->actions()) {
        const int p = level->data().toInt();
        level->setChecked(p == percent);
        // The current level stays enabled even if `allowed` refuses it, so the checked item is
        // never greyed out.
        level->setEnabled(p == percent || allowed(p));
    }
}

void TMainActions::ShowUndoState(bool canUndo, const QString& undoName, bool canRedo,
                                 const QString& redoName) {
    const auto show = [](QAction* item, bool on, const QString& caption, const QString& name) {
        item->setEnabled(on);
        // The name is added only to an enabled item that has one, e.g. "Rückgängig: Einfügen". A
        // disabled item shows only "Rückgängig".
        item->setText(on && !name.isEmpty() ? caption + QStringLiteral(": ") + name : caption);
    };
    // The captions go through tr here, so each call shows them in the current language; the
    // constructor's call with empty names sets the plain captions.
    show(Action("mnuBtnUndo"), canUndo, tr("Rückgängig"), undoName);
    show(Action("mnuBtnRedo"), canRedo, tr("Wiederholen"), redoName);
}

void TMainActions::ApplyZoom() {
    // Only menus in fMenus are set, including the context menu and all submenus; the menu bar
    // itself is not registered there.
    for (const auto& [name, menu] : fMenus) {
        // At the normal size the menus get back the default font; otherwise the application's font
        // for that menu is scaled by Zoomed.
        if (Zoom().Percent() == TZoom::MinPercent)
            menu->setFont(QFont());
        else
            menu->setFont(Zoomed(QApplication::font(menu)));
    }
}
