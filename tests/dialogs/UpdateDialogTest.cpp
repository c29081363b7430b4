/*
 * Drives the update dialog end to end with GoogleTest and QTest: its layout, answers from a local
 * PHP reference service, failures, cancelling, time-outs, screen-reader names, centring and zoom.
 * The fixture builds a new dialog for each test with program version "1.0.1" and WebAddress. It
 * routes every error report into fReports instead of showing it, and saves TOLVAR_UPDATE_URL so a
 * test can point the dialog at the PHP service, a fake HTTP server or a dead port. Each check goes
 * through Check, which clicks, waits and asserts the idle state, while Shown takes a snapshot of
 * the three fields that compares in one equality.
 */
#include "CentringCheck.h"
#include "UpdateTestServers.h"
#include "uUpdateSoap.h"
#include "uWaitAnimation.h"
#include "udlgUpdate.h"

#include "uDialogZoom.h"
#include "uFonts.h"
#include "uZoom.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Given to SetProgramInfo; the newer-version message ends with exactly this address, as the answer
// cases show.
const QString WebAddress = QStringLiteral("https://tolvar.example.org");

// What the dialog shows in its three fields.
struct TShown {
    QString current, newest, result;
    // Base colour of edCurrent, the field whose colour follows the answer; edNewest stays lime and
    // is checked on its own.
    QColor currentColour;
    // The defaulted comparison covers all four members, so a single EXPECT_EQ checks texts and
    // colour together.
    bool operator==(const TShown&) const = default;
};

// Lets GoogleTest print a TShown in failure output, with the colour given by its hex name.
std::ostream& operator<<(std::ostream& out, const TShown& s) {
    return out << s.current.toStdString() << " | " << s.newest.toStdString() << " | "
               << s.result.toStdString() << " | " << s.currentColour.name().toStdString();
}

// Reads the widgets at call time into a value, so a snapshot taken before a check still holds the
// old state afterwards.
TShown Shown(const TdlgUpdate& dlg) {
    return {dlg.edCurrent->text(), dlg.edNewest->text(), dlg.lblResult->text(),
            dlg.edCurrent->palette().color(QPalette::Base)};
}

// The state after each showing until a check succeeds: the program's version, a placeholder, the
// not-checked text and yellow.
const TShown Fresh{"1.0.1", "[prüfen]", "Nicht geprüft...", TdlgUpdate::clYellow()};

class UpdateDialog : public testing::Test {
protected:
    // The variable's value and whether it was set are saved separately, because qgetenv returns an
    // empty array both for an unset and for an empty variable.
    void SetUp() override {
        fOldUrl = qgetenv("TOLVAR_UPDATE_URL");
        fHadUrl = qEnvironmentVariableIsSet("TOLVAR_UPDATE_URL");
        fDialog = std::make_unique<TdlgUpdate>();
        fDialog->SetProgramInfo(QStringLiteral("1.0.1"), WebAddress);
        // Replaces the dialog's error display; every message is kept in order, and the parent must
        // be the dialog itself.
        fDialog->SetErrorReport([this](QWidget* parent, const QString& message) {
            EXPECT_EQ(parent, fDialog.get());
            fReports << message;
        });
    }
    void TearDown() override {
        // The dialog goes before the variable is restored, so nothing the dialog still runs sees
        // the restored address.
        fDialog.reset();
        if (fHadUrl)
            qputenv("TOLVAR_UPDATE_URL", fOldUrl);
        else
            qunsetenv("TOLVAR_UPDATE_URL");
    }

    // Starts the reference service and points the dialog at it; without php the test is marked
    // skipped.
    void StartPhp() {
        if (!TPhpService::PhpAvailable()) GTEST_SKIP() << "php is not installed";
        QString error;
        ASSERT_TRUE(fService.Start(error)) << error.toStdString();
        UseService(fService.Url());
    }
    // GetQZPortType falls back on this variable when no address is given (see AddressRules), so a
    // check started after this call goes to the new address.
    static void UseService(const QString& url) { qputenv("TOLVAR_UPDATE_URL", url.toUtf8()); }

    // Clicks "Prüfen" and waits until the check has ended.
    void Check() {
        // The button is visible only while the dialog is shown and no check runs; otherwise the
        // click would start nothing.
        ASSERT_TRUE(fDialog->btnCheck->isVisible());
        QTest::mouseClick(fDialog->btnCheck, Qt::LeftButton);
        // One wait serves both outcomes, answer or failure, since Checking turns false either way;
        // 30 s leaves room for a slow php start.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fDialog->Checking(); }, 30000));
        ExpectIdle();
    }

    // The idle state after a check ends or is cancelled: check button back, animation hidden and
    // stopped, fields accepting input again.
    void ExpectIdle() {
        EXPECT_FALSE(fDialog->Checking());
        // (also when the dialog itself is closed)
        EXPECT_FALSE(fDialog->btnCheck->isHidden());
        EXPECT_TRUE(fDialog->gifLoad->isHidden());
        EXPECT_FALSE(fDialog->gifLoad->Animating());
        EXPECT_TRUE(fDialog->edCurrent->isEnabled());
    }

    // Held by pointer so EndingTheProgramDuringACheck can destroy the dialog in the middle of a
    // call.
    std::unique_ptr<TdlgUpdate> fDialog;
    // Not running until StartPhp; tests with a fake server never start it.
    TPhpService fService;
    QStringList fReports;
    QByteArray fOldUrl;
    bool fHadUrl = false;
};

} // namespace

// Pins the design at 100 % zoom: pixel geometry, fonts, texts, screen-reader names, focus and tab
// order.
TEST_F(UpdateDialog, LayoutAndFirstState) {
    TdlgUpdate& dlg = *fDialog;
    EXPECT_EQ(dlg.windowTitle(), u"Update");
    EXPECT_EQ(dlg.size(), QSize(196, 150));
    EXPECT_EQ(dlg.font().pixelSize(), 11);
    EXPECT_EQ(Shown(dlg), Fresh);
    EXPECT_EQ(dlg.edNewest->palette().color(QPalette::Base), TdlgUpdate::clLime());

    struct Place {
        QWidget* widget;
        const char* name;
        QPoint pos;
    };
    // All three labels share x = 8, bold and 11 px, and differ only in height.
    for (const Place& p :
         {Place{dlg.Label1, "Label1", {8, 13}}, Place{dlg.Label2, "Label2", {8, 43}},
          Place{dlg.Label3, "Label3", {8, 68}}}) {
        EXPECT_EQ(p.widget->objectName(), p.name);
        EXPECT_EQ(p.widget->pos(), p.pos) << p.name;
        EXPECT_TRUE(p.widget->font().bold()) << p.name;
        EXPECT_EQ(p.widget->font().pixelSize(), 11) << p.name;
    }
    EXPECT_EQ(dlg.Label1->text(), u"Programmversion:");
    EXPECT_EQ(dlg.Label2->text(), u"Aktuelle Version:");
    EXPECT_EQ(dlg.Label3->text(), u"Ergebnis: ");
    EXPECT_EQ(dlg.edCurrent->geometry(), QRect(119, 8, 69, 24));
    EXPECT_EQ(dlg.edNewest->geometry(), QRect(119, 38, 69, 24));
    // Both edit fields are read-only and bold at 13 px, two pixels above the dialog's 11.
    for (QLineEdit* edit : {dlg.edCurrent, dlg.edNewest}) {
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_TRUE(edit->font().bold());
        EXPECT_EQ(edit->font().pixelSize(), 13);
    }
    EXPECT_EQ(dlg.lblResult->geometry(), QRect(8, 84, 180, 27));
    EXPECT_TRUE(dlg.lblResult->wordWrap());
    // Plain text, so any angle brackets in a message appear as characters and are never read as
    // markup.
    EXPECT_EQ(dlg.lblResult->textFormat(), Qt::PlainText);
    EXPECT_EQ(dlg.btnCancel->text(), u"Schließen");
    EXPECT_EQ(dlg.btnCancel->geometry(), QRect(8, 117, 75, 25));
    EXPECT_EQ(dlg.btnCheck->text(), u"Prüfen");
    EXPECT_EQ(dlg.btnCheck->geometry(), QRect(113, 117, 75, 25));
    // The animation lies inside the check button's rectangle (x 143 to 167 within 113 to 188), so
    // the two share one place and only one is shown at a time.
    EXPECT_EQ(dlg.gifLoad->geometry(), QRect(143, 117, 24, 24));
    // Every control has a name that screen readers read: its own, or its
    // text where that changes.
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        // Skips unnamed widgets and Qt's own helper children, whose names begin with "qt_".
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(iface, nullptr) << w->objectName().toStdString();
            EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
        }
    }

    dlg.show();
    // Visibility and focus are checked only once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_FALSE(dlg.gifLoad->isVisible());
    EXPECT_TRUE(dlg.btnCheck->isVisible());
    // "Schließen" is first in the tab order and has the focus.
    EXPECT_EQ(QApplication::focusWidget(), dlg.btnCancel);
    EXPECT_EQ(dlg.btnCancel->nextInFocusChain(), dlg.btnCheck);
}

// versionInt and version are what the service returns for checkVersionINT and checkVersion; colour
// and result are what the dialog must show.
struct DialogAnswerCase {
    int versionInt;
    QString version;
    QColor colour;
    QString result;
};

class UpdateDialogAnswer : public UpdateDialog,
                           public testing::WithParamInterface<DialogAnswerCase> {};

TEST_P(UpdateDialogAnswer, ShowsTheAnswer) {
    StartPhp();
    const DialogAnswerCase& c = GetParam();
    fService.WriteConfig(c.versionInt, c.version);
    fDialog->show();
    Check();
    EXPECT_EQ(fReports, QStringList());
    // The current field keeps "1.0.1" and only changes colour; the newest field shows the version
    // string exactly as received.
    EXPECT_EQ(Shown(*fDialog), (TShown{"1.0.1", c.version, c.result, c.colour}));
    // The fixed colour of the newest version never changes.
    EXPECT_EQ(fDialog->edNewest->palette().color(QPalette::Base), TdlgUpdate::clLime());
}

// The colour follows versionInt alone: 2 and -4 count as current, 3 and the largest qint32 as
// newer, whatever the version text says.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateDialogAnswer,
    testing::Values(DialogAnswerCase{2, "1.0.1", TdlgUpdate::clLime(),
                                     "Diese Version ist aktuell."},
                    DialogAnswerCase{3, "1.1.0", TdlgUpdate::clRed(),
                                     "Es gibt eine neuere Version auf https://tolvar.example.org"},
                    DialogAnswerCase{-4, "0.1", TdlgUpdate::clLime(), "Diese Version ist aktuell."},
                    DialogAnswerCase{2147483647, "9", TdlgUpdate::clRed(),
                                     "Es gibt eine neuere Version auf https://tolvar.example.org"},
                    // The string is shown as it came, markup and all, whatever the number says.
                    DialogAnswerCase{2, " <b>7.0</b> & \"ü\" ", TdlgUpdate::clLime(),
                                     "Diese Version ist aktuell."}));

// Three failure kinds, each run first on a fresh dialog and then after a successful check; each
// must produce exactly its own message and leave the fields as they were.
TEST_F(UpdateDialog, FailuresReportAndLeaveTheFieldsAlone) {
    StartPhp();
    fDialog->show();
    // A port found free, so the connection is refused.
    const QString dead = QStringLiteral("http://127.0.0.1:%1/update.php").arg(FreeLocalPort());
    // Gives a valid checkVersion answer and then a non-numeric checkVersionINT answer, so the
    // failure comes from reading the integer.
    TFakeHttpServer badNumber(TFakeHttpServer::TMode::Answer,
                              {HttpAnswer(200, SoapReturn("checkVersion", "5.0")),
                               HttpAnswer(200, SoapReturn("checkVersionINT", "fünf"))});
    struct Failure {
        const char* name;
        // Points the dialog at the failing service just before the check.
        std::function<void()> arrange;
        QString message;
    };
    const Failure failures[] = {
        {"soap fault",
         [&] {
             UseService(fService.Url());
             // A configuration without the product's section makes the service answer with a SOAP
             // fault naming the unknown program.
             fService.WriteRawConfig("[anderes]\nversion = \"1\"\nversion_int = 1\n");
         },
         "Der Update-Dienst meldet einen Fehler: Unbekanntes Programm \"bwxi\""},
        {"dead port", [&] { UseService(dead); },
         "Der Update-Dienst unter " + dead +
             " ist nicht erreichbar: Die Verbindung wurde abgelehnt"},
        {"no integer", [&] { UseService(badNumber.Url()); },
         "Die Antwort des Update-Dienstes auf checkVersionINT ist keine 32-Bit-Ganzzahl: "
         "\"fünf\""},
    };
    // First before any check succeeded, then after one.
    for (bool afterSuccess : {false, true}) {
        for (const Failure& f : failures) {
            SCOPED_TRACE(std::string(f.name) + (afterSuccess ? " after success" : ""));
            // Hiding and showing again resets the fields to Fresh (see ReopeningStartsAfresh), so
            // every case starts from the same place.
            fDialog->hide();
            fDialog->show();
            // A successful check with 3 and "1.2.3" first leaves red, answered fields, so the
            // failure is tested against a state that is not Fresh.
            if (afterSuccess) {
                UseService(fService.Url());
                fService.WriteConfig(3, QStringLiteral("1.2.3"));
                Check();
                ASSERT_EQ(fReports, QStringList());
            }
            const TShown before = Shown(*fDialog);
            // Checks the start state itself: Fresh before any success, different from Fresh after
            // one.
            EXPECT_EQ(before == Fresh, !afterSuccess);
            f.arrange();
            Check();
            EXPECT_EQ(fReports, QStringList{f.message});
            EXPECT_EQ(Shown(*fDialog), before);
            // Cleared so the next case again expects exactly one message.
            fReports.clear();
        }
    }
}

TEST_F(UpdateDialog, ReopeningStartsAfresh) {
    StartPhp();
    fService.WriteConfig(3, QStringLiteral("1.1.0"));
    fDialog->show();
    Check();
    ASSERT_NE(Shown(*fDialog), Fresh);
    QTest::mouseClick(fDialog->btnCancel, Qt::LeftButton);
    EXPECT_FALSE(fDialog->isVisible());
    // Closing with "Schließen" ends the dialog as rejected.
    EXPECT_EQ(fDialog->result(), QDialog::Rejected);
    fDialog->show();
    // A new showing drops the answer of the last check.
    EXPECT_EQ(Shown(*fDialog), Fresh);
}

TEST_F(UpdateDialog, WhileCheckingOnlyCloseTakesInputAndTheAnimationMoves) {
    // This server accepts the connection but never answers, so the check stays running for as long
    // as the test needs.
    TFakeHttpServer silent(TFakeHttpServer::TMode::Silent);
    UseService(silent.Url());
    fDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fDialog.get()));
    QTest::mouseClick(fDialog->btnCheck, Qt::LeftButton);
    ASSERT_TRUE(fDialog->Checking());
    EXPECT_FALSE(fDialog->btnCheck->isVisible());
    EXPECT_TRUE(fDialog->gifLoad->isVisible());
    EXPECT_TRUE(fDialog->btnCancel->isEnabled());
    EXPECT_FALSE(fDialog->edCurrent->isEnabled());
    EXPECT_FALSE(fDialog->edNewest->isEnabled());
    // The look of the fields stays while they take no input.
    EXPECT_EQ(fDialog->edCurrent->palette().color(QPalette::Disabled, QPalette::Text),
              fDialog->edCurrent->palette().color(QPalette::Active, QPalette::Text));
    // A second start does nothing while one runs.
    fDialog->btnCheckClick();
    // Waits for the first request, then 300 ms more; a second request started by the repeated call
    // would show up by then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.Requests().size() == 1; }, 5000));
    QTest::qWait(300);
    EXPECT_EQ(silent.Requests().size(), 1);

    // The animation moves on its own while the call waits.
    QSet<int> frames;
    QElapsedTimer clock;
    clock.start();
    // Samples the frame every 30 ms for up to 2 s; four distinct frames show the animation
    // advancing while the event loop waits on the call.
    while (clock.elapsed() < 2000 && frames.size() < 4) {
        frames.insert(fDialog->gifLoad->Frame());
        QTest::qWait(30);
    }
    EXPECT_GE(frames.size(), 4);
}

TEST_F(UpdateDialog, ClosingDuringACheckCancelsIt) {
    TFakeHttpServer silent(TFakeHttpServer::TMode::Silent);
    UseService(silent.Url());
    // With a 300 ms limit, the 600 ms wait below passes it by far, so a check that was not
    // cancelled would report a time-out.
    fDialog->SetTimeout(300);
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Schließen");
        fDialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fDialog.get()));
        QTest::mouseClick(fDialog->btnCheck, Qt::LeftButton);
        // Closing only after the connection is open makes sure it happens in the middle of the
        // call.
        ASSERT_TRUE(QTest::qWaitFor([&] { return silent.OpenConnections() == 1; }, 5000));
        if (closeBox)
            fDialog->close();
        else
            QTest::mouseClick(fDialog->btnCancel, Qt::LeftButton);
        EXPECT_FALSE(fDialog->isVisible());
        ExpectIdle();
        // The connection is dropped, and well past the time limit nothing is shown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return silent.OpenConnections() == 0; }, 5000));
        QTest::qWait(600);
        EXPECT_EQ(fReports, QStringList());
        EXPECT_EQ(Shown(*fDialog), Fresh);
    }
}

TEST_F(UpdateDialog, EndingTheProgramDuringACheck) {
    TFakeHttpServer silent(TFakeHttpServer::TMode::Silent);
    UseService(silent.Url());
    fDialog->SetTimeout(300);
    fDialog->show();
    QTest::mouseClick(fDialog->btnCheck, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.OpenConnections() == 1; }, 5000));
    // Destroying the dialog in the middle of a call must close the connection and report nothing,
    // even after the time limit has passed.
    fDialog.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent.OpenConnections() == 0; }, 5000));
    QTest::qWait(600);
    EXPECT_EQ(fReports, QStringList());
}

TEST_F(UpdateDialog, SilentServiceEndsInATimeOut) {
    TFakeHttpServer silent(TFakeHttpServer::TMode::Silent);
    UseService(silent.Url());
    fDialog->SetTimeout(300);
    fDialog->show();
    Check();
    // The time-out message names both the address and the limit in milliseconds, and the fields
    // stay Fresh.
    EXPECT_EQ(fReports, QStringList{"Der Update-Dienst unter " + silent.Url() +
                                    " hat nicht innerhalb von 300 Millisekunden geantwortet"});
    EXPECT_EQ(Shown(*fDialog), Fresh);
}

// The result is read by its text, not hidden behind a fixed name, so a
// screen reader reads each new result.
TEST_F(UpdateDialog, ScreenReadersReadTheResultText) {
    StartPhp();
    fService.WriteConfig(3, QStringLiteral("1.1.0"));
    fDialog->show();
    // The interface is fetched once and read again after the check, so its Name must follow the
    // label's current text.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(fDialog->lblResult);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Nicht geprüft...");
    Check();
    EXPECT_EQ(iface->text(QAccessible::Name),
              QStringLiteral("Es gibt eine neuere Version auf ") + WebAddress);
}

// The newer-version message shows its second line whole, descenders
// included, in the label's designed place.
TEST_F(UpdateDialog, NewerVersionMessageFitsItsLabel) {
    StartPhp();
    fService.WriteConfig(3, QStringLiteral("1.1.0"));
    fDialog->show();
    Check();
    ASSERT_TRUE(fDialog->lblResult->text().startsWith(u"Es gibt eine neuere Version"));
    EXPECT_EQ(fDialog->lblResult->geometry(), QRect(8, 84, 180, 27));
    EXPECT_TRUE(WrappedTextFits(fDialog->lblResult));
    // Reopening starts with the dialog's own font again.
    fDialog->hide();
    fDialog->show();
    EXPECT_EQ(fDialog->lblResult->font(), fDialog->font());
}

// Centred on the owner's window from the first showing on.
TEST(UpdateDialogPlace, CentredOnTheMainWindowFromTheFirstShowing) {
    TShownOwner owner;
    ASSERT_TRUE(owner.exposed);
    TdlgUpdate dlg(&owner.window);
    ExpectCentredOnOwner(dlg, owner.window);
}

// At 300 % the dialog is three times its design; at 100 % it is the design.
TEST(UpdateDialogZoom, FollowsTheZoom) {
    // The zoom is shared across the program, so the test resets it at both ends to leave 100 % for
    // other tests.
    Zoom().Reset();
    TdlgUpdate dlg;
    TDialogZoom::Of(&dlg);
    // Every design value is tripled: 196×150 becomes 588×450, 11 px becomes 33, 13 px becomes 39,
    // and the button at (113, 117, 75, 25) moves to (339, 351, 225, 75).
    Zoom().SetPercent(300);
    EXPECT_EQ(dlg.size(), QSize(588, 450));
    EXPECT_EQ(dlg.font().pixelSize(), 33);
    EXPECT_EQ(dlg.edCurrent->font().pixelSize(), 39);
    EXPECT_EQ(dlg.Label1->font().pixelSize(), 33);
    EXPECT_EQ(dlg.btnCheck->geometry(), QRect(339, 351, 225, 75));
    EXPECT_EQ(dlg.gifLoad->geometry(), QRect(429, 351, 72, 72));
    EXPECT_EQ(dlg.lblResult->geometry(), QRect(24, 252, 540, 81));
    EXPECT_EQ(dlg.lblResult->font().pixelSize(), 33);
    EXPECT_TRUE(WrappedTextFits(dlg.lblResult));
    // Back at 100 %, size, fonts and geometry return to the design values rather than rounding off
    // from the zoomed ones.
    Zoom().Reset();
    EXPECT_EQ(dlg.size(), QSize(196, 150));
    EXPECT_EQ(dlg.edCurrent->font().pixelSize(), 13);
    EXPECT_EQ(dlg.btnCheck->geometry(), QRect(113, 117, 75, 25));
    EXPECT_EQ(dlg.lblResult->font(), dlg.font());
}
