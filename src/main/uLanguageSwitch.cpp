#include "uLanguageSwitch.h"

#include "uDocument.h"
#include "uLanguage.h"
#include "uMainActions.h"
#include "uMainStatusBar.h"
#include "uMessageBox.h"
#include "uProgramEditing.h"
#include "uRunControls.h"
#include "uWindowDocumentHost.h"

#include <QWidget>

TLanguageSwitch::TLanguageSwitch(QWidget& window, TMainActions& actions, TProgramEditing& editing,
                                 TRunControls& runControls, TStatusBar& statusBar,
                                 TWindowDocumentHost& documentHost, TDocument& document)
    : QObject(&window), fWindow(window), fActions(actions), fEditing(editing),
      fRunControls(runControls), fStatusBar(statusBar), fDocumentHost(documentHost),
      fDocument(document) {}

void TLanguageSwitch::Choose(const QString& language) {
    // Without Qt's own German only the standard dialogs stay English; a
    // missing English translation of the program itself is reported.
    if (!ApplyLanguage(language) && language != u"de")
        ShowErrorReport(&fWindow,
                        tr("Die Übersetzung „%1“ fehlt in dieser Installation").arg(language));
    StoreLanguage(language);
    fActions.CheckLanguage(CurrentLanguage());
}

void TLanguageSwitch::RetranslateParts() {
    fActions.RetranslateUi();
    fActions.CheckLanguage(CurrentLanguage());
    fEditing.UpdateUndoItems();
    fRunControls.RetranslateUi();
    RetranslateMainStatusBar(fStatusBar);
    // Until a document command names the document, the file panel shows
    // the placeholder the window started with; then the document keeps it.
    if (fDocument.Filename().isEmpty()) fDocumentHost.SetFileNamePanel(UntitledName());
}
