/*
 * Keeps a QMenu filled with one item per example program that ListExamples finds for the folder
 * and language. The menu is rebuilt when the folder or the language source is set, or when the
 * menu gets a language change event. The constructor installs this object as the menu's event
 * filter to catch that event. Each item's handler holds its own program file and reports it
 * through ExampleChosen.
 */
#include "uExampleMenu.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

TExampleMenu::TExampleMenu(QMenu& menu, const QString& folder, QObject* parent)
    : QObject(parent), fMenu(menu), fFolder(folder) {
    setObjectName(QStringLiteral("ExampleMenu"));
    fMenu.setToolTipsVisible(true);
    fMenu.installEventFilter(this);
    // Built at once with the default language, so the menu has items before any language source is
    // set.
    Rebuild(fLanguage);
}

void TExampleMenu::SetFolder(const QString& folder) {
    fFolder = folder;
    Rebuild(fLanguage);
}

void TExampleMenu::SetLanguageSource(std::function<QString()> source) {
    fLanguageSource = std::move(source);
    // An empty function leaves the menu as it is; a set one is asked at once.
    if (fLanguageSource) Rebuild(fLanguageSource());
}

void TExampleMenu::Rebuild(const QString& language) {
    fLanguage = language;
    fExamples = ListExamples(fFolder, fLanguage);
    // The items belong to the menu; the old ones go with their list.
    for (QAction* old : fMenu.actions()) {
        fMenu.removeAction(old);
        // Only actions whose parent is the menu are deleted; actions with another parent are just
        // taken out of the menu.
        if (old->parent() == &fMenu) delete old;
    }
    if (fExamples.isEmpty()) {
        QAction* none = fMenu.addAction(tr("(keine Beispiele gefunden)"));
        none->setObjectName(QStringLiteral("mnuBtnExampleNone"));
        none->setEnabled(false);
        return;
    }
    for (const TExample& example : fExamples) {
        QString caption = example.title;
        // A "&" in a title is doubled so it shows as a character instead of marking a mnemonic,
        // e.g. "A & B" becomes "A && B"; only the copy is changed.
        QAction* item = fMenu.addAction(caption.replace(u'&', QStringLiteral("&&")));
        item->setObjectName(QStringLiteral("mnuBtnExample_") + example.name);
        item->setToolTip(example.summary);
        item->setStatusTip(example.summary);
        const QString file = example.programFile;
        // The file is captured by value, so the handler does not read fExamples, which the next
        // Rebuild replaces.
        connect(item, &QAction::triggered, this, [this, file] { emit ExampleChosen(file); });
    }
}

bool TExampleMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &fMenu && event->type() == QEvent::LanguageChange)
        Rebuild(fLanguageSource ? fLanguageSource() : fLanguage);
    // The event is passed on, not swallowed.
    return QObject::eventFilter(watched, event);
}
