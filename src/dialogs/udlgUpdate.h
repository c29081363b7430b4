#pragma once

#include <QColor>
#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QZPortType;
class TWaitAnimation;

// The update check: asks the update service for the newest version and
// shows the answer. Created once at start and reused; every opening starts
// afresh. The check runs asynchronously: while it waits, the wait animation
// moves and the dialog takes no input but "Schließen" and the close box,
// which end the check with nothing shown afterwards.
class TdlgUpdate : public QDialog {
    Q_OBJECT
public:
    // The general error report of the application, handed in by the window.
    using TErrorReport = std::function<void(QWidget* parent, const QString& message)>;

    static constexpr int NewerThreshold = 2; // greater means a newer version
    static QColor clYellow() { return QColor(255, 255, 0); }
    static QColor clLime() { return QColor(0, 255, 0); }
    static QColor clRed() { return QColor(255, 0, 0); }

    explicit TdlgUpdate(QWidget* parent = nullptr);
    ~TdlgUpdate() override;

    // The version shown as the program's own and the web address that the
    // newer-version message names.
    void SetProgramInfo(const QString& version, const QString& makerWebAddress);
    void SetErrorReport(TErrorReport report);
    // Milliseconds one service call may take (15 seconds unless set).
    void SetTimeout(int milliseconds) { fTimeout = milliseconds; }
    bool Checking() const { return bool(fProxy); }

    QLabel* Label1;
    QLineEdit* edCurrent;
    QLabel* Label2;
    QLineEdit* edNewest;
    QLabel* Label3;
    QLabel* lblResult;
    QPushButton* btnCancel;
    QPushButton* btnCheck;
    TWaitAnimation* gifLoad;

public slots:
    void btnCheckClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void changeEvent(QEvent* event) override;

private:
    // What the result line says; its words follow the language.
    enum TResult { resNotChecked, resNewer, resCurrent };

    void RetranslateUi();
    static QString NotCheckedNewestText();
    QString ResultText(TResult result) const;
    void FormCreate();
    void FormShow();
    void CheckSucceeded(const QString& newest, qint32 newestInt);
    void CheckFailed(const QString& message);
    void EndCheck();
    void SetCheckingState(bool checking);
    void SetResult(TResult result);
    void FitResult();
    static void SetBackground(QLineEdit* edit, const QColor& colour);

    TResult fResult = resNotChecked;
    bool fNewestKnown = false; // edNewest shows the service's answer
    QString fVersion;
    QString fMakerWebAddress;
    TErrorReport fErrorReport;
    int fTimeout;
    std::unique_ptr<QZPortType> fProxy;
};
