/*
 * Owns a recovery keeper that writes into its default folder and shows each write failure in the
 * status bar. On the first OfferOnce, the keeper asks through the document host's prompts and
 * restores a chosen copy into the document.
 */
#include "uWorkRecovery.h"

#include "uDocument.h"
#include "uPrompts.h"
#include "uRecoveryKeeper.h"
#include "uStatusBar.h"
#include "uWindowDocumentHost.h"

TWorkRecovery::TWorkRecovery(ProgramTable& table, TDocument& document,
                             TWindowDocumentHost& documentHost, TStatusBar& statusBar,
                             QWidget& window, std::function<QStringList()> comment)
    : fDocument(document), fDocumentHost(documentHost), fWindow(window) {
    fKeeper = std::make_unique<TRecoveryKeeper>(TRecoveryKeeper::DefaultFolder(), table, document,
                                                std::move(comment));
    connect(fKeeper.get(), &TRecoveryKeeper::WriteFailed, this,
            [&statusBar](const QString& message) {
                statusBar.ShowMessage(tr("Keine Wiederherstellungskopie: %1").arg(message), 15000);
            });
}

TWorkRecovery::~TWorkRecovery() = default;

void TWorkRecovery::OfferOnce() {
    if (fOffered) return;
    // Set before asking, so a second call does nothing even if the offer throws.
    fOffered = true;
    // Kept for Restored, which tells whether a recovered copy became the document.
    fRestored = fKeeper->OfferStaleCopies(
        [this](const QString& question) {
            return fDocumentHost.Prompts().AskRecovery(&fWindow, question);
        },
        [this](const QString& copyFile, const QString& originalName) {
            return fDocument.Restore(copyFile, originalName);
        });
}
