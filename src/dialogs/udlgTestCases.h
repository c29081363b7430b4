#pragma once

#include "ProgramTable.h"
#include "uTestCheck.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;
class QTimer;
class TTestCaseModel;

// "Testfälle prüfen": checks the window's program against a case file off
// the user-interface thread and shows one row per case. The program is
// copied when a check starts, so editing it meanwhile changes nothing;
// the window's registers are never touched by checking. A case is taken
// over into the window only on request (double click or "Fall
// übernehmen"), through the TakeOverCase signal.
class TdlgTestCases : public QDialog {
    Q_OBJECT
public:
    // Chooses a case file; `fileName` comes in as the last one chosen.
    using TFileChooser = std::function<bool(QWidget* parent, QString& fileName)>;

    explicit TdlgTestCases(const ProgramTable& program, QWidget* parent = nullptr);
    ~TdlgTestCases() override;

    void SetFileChooser(TFileChooser chooser) { fChooser = std::move(chooser); }

    // The menu command: asks for a case file (the one of this session
    // preselected), shows the dialog and starts the check. False when the
    // user cancelled the choice.
    bool Execute();
    // Checks the program as it is now against `fileName`.
    void CheckFile(const QString& fileName);
    bool Checking() const { return fWorker != nullptr; }
    // Stops a running check at once; the cases not finished count as
    // cancelled.
    void CancelCheck();

    const QString& FileName() const { return fFileName; }
    const TTestCaseFile& Cases() const;
    const std::vector<TCaseResult>& Results() const;

    QLabel* lblFile;
    QPushButton* btnChooseFile;
    QLabel* lblSummary;
    QPlainTextEdit* mmErrors;
    QPlainTextEdit* mmWarnings; // lines that are read, but probably not as meant

    QTableView* sgCases;
    QProgressBar* pbProgress;
    QPushButton* btnCancel;
    QPushButton* btnTakeOver;
    QPushButton* btnRecheck;
    QPushButton* btnClose;

signals:
    // The case's setup for the window: register type, count and the value
    // of every register (the named inputs, all others 0).
    void TakeOverCase(TDataType type, int registers, const QList<qint32>& values);
    void CheckFinished();

public slots:
    void btnChooseFileClick();
    void btnCancelClick();
    void btnTakeOverClick();
    void btnRecheckClick();
    void sgCasesDoubleClick(const QModelIndex& index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    struct TCheckState;

    // Every caption and name in the chosen language, and the texts shown
    // about the file and the last check.
    void RetranslateUi();
    void ShowFileName();
    // The summary (and the warnings) of the finished check.
    void ShowOutcome();
    // The same after a change of language, with the messages about the
    // case file's lines in the new one.
    void RetranslateOutcome();

    void WorkerFinished();
    void ShowProgress();
    void UpdateButtons();

    const ProgramTable& fProgram;
    TFileChooser fChooser;
    QString fFileName;
    TTestCaseModel* fModel;
    std::shared_ptr<TCheckState> fState;
    QThread* fWorker = nullptr;
    quint64 fGeneration = 0;
    QTimer* fProgressTimer;
};
