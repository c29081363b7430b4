#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class ProgramTable;
class QWidget;
class TDocument;
class TRecoveryKeeper;
class TStatusBar;
class TWindowDocumentHost;

// The recovery of unsaved work: a copy of it is written to the user's data
// folder a little after each change (a copy that cannot be written is told
// in the status bar), and at the first showing of the window the copies
// that earlier runs left behind are offered once.
class TWorkRecovery : public QObject {
    Q_OBJECT
public:
    TWorkRecovery(ProgramTable& table, TDocument& document, TWindowDocumentHost& documentHost,
                  TStatusBar& statusBar, QWidget& window, std::function<QStringList()> comment);
    ~TWorkRecovery() override;

    TRecoveryKeeper& Keeper() { return *fKeeper; }
    // Offers the unsaved work of earlier runs that did not end normally;
    // only the first call asks.
    void OfferOnce();
    // One of them became the document: the command-line file does not
    // replace it.
    bool Restored() const { return fRestored; }

private:
    TDocument& fDocument;
    TWindowDocumentHost& fDocumentHost;
    QWidget& fWindow;
    std::unique_ptr<TRecoveryKeeper> fKeeper;
    bool fOffered = false;
    bool fRestored = false;
};
