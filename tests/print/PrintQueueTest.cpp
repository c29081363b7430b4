// Print jobs on a queue of a private print server (see CupsServer.h): a job
// the queue refuses, or one that stays unprinted, is reported.

#include "CupsServer.h"
#include "ListingTestUtil.h"

#include <QPrinter>
#include <cups/cups.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The queue name is both added to the server in SetUp and written into the expected messages
// below, so those texts have to change with it.
const QString kPrinter = QStringLiteral("Testdrucker");

// Each test gets a fresh TCupsServer, which SetUp starts and gives the queue kPrinter; tests are
// skipped when the CUPS tools are absent.
class PrintQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TCupsServer::Installed())
            GTEST_SKIP() << "cupsd or lpadmin missing; scripts/deps.sh installs cups-daemon and "
                            "cups-client";
        // Start must come before AddPrinter, since the printer is added on the started server; a
        // failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(server.Start()) << server.Error().toStdString();
        ASSERT_TRUE(server.AddPrinter(kPrinter)) << server.Error().toStdString();
    }

    // A printer for the queue, chosen as the print dialog chooses it.
    std::unique_ptr<QPrinter> QueuePrinter() {
        // The printer is built as the print dialog would leave it. When Qt does not see the queue,
        // its output format is not NativeFormat, and the tests check for that before printing.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(kPrinter);
        return printer;
    }

    // The error of printing a short listing; empty when it printed.
    static QString PrintError(QPrinter& printer) {
        try {
            // PrintProgramListing reports a failure by throwing TPrintError. Catching it turns the
            // outcome into a string, empty meaning the job was handed over.
            PrintProgramListing(printer, Program(3), QPageLayout::Portrait);
            return {};
        } catch (const TPrintError& e) {
            return e.Message();
        }
    }

    TCupsServer server;
};

TEST_F(PrintQueueTest, AJobOnAnAcceptingQueueIsHandedOverWithoutMessage) {
    auto printer = QueuePrinter();
    ASSERT_EQ(printer->outputFormat(), QPrinter::NativeFormat) << "the queue is not visible";
    ASSERT_EQ(printer->printerName(), kPrinter);
    EXPECT_EQ(PrintError(*printer), QString());
    // The server's job count shows the job reached the queue, beyond the mere lack of an error.
    EXPECT_EQ(server.JobCount(kPrinter), 1);
    // A second job on the same printer is told from the first.
    EXPECT_EQ(PrintError(*printer), QString());
    EXPECT_EQ(server.JobCount(kPrinter), 2);
}

// What happens at the server between choosing the printer and printing.
struct TQueueChange {
    // The label that PrintTo writes as the parameter's name in test output.
    const char* what;
    // Applied to the running server after the printer is chosen. It returns false when it could
    // not be made, with server.Error() telling why.
    std::function<bool(TCupsServer&)> change;
    QString message; // the whole message, or its beginning when `prefix`
    // When true, the error only has to start with `message`, so the rest of the text is not pinned
    // down.
    bool prefix = false;
};

// gtest finds this overload by argument-dependent lookup and shows the label instead of the
// struct's bytes.
void PrintTo(const TQueueChange& c, std::ostream* os) {
    *os << c.what;
}

class QueueChangeTest : public PrintQueueTest,
                        public ::testing::WithParamInterface<TQueueChange> {};

TEST_P(QueueChangeTest, IsReportedInsteadOfLosingThePrintout) {
    const TQueueChange& c = GetParam();
    auto printer = QueuePrinter();
    ASSERT_EQ(printer->outputFormat(), QPrinter::NativeFormat) << "the queue is not visible";
    // The change comes after the printer was chosen, as when the server changes while the dialog's
    // choice stands.
    ASSERT_TRUE(c.change(server)) << c.what << ": " << server.Error().toStdString();
    const QString error = PrintError(*printer);
    if (c.prefix)
        EXPECT_TRUE(error.startsWith(c.message)) << c.what << ": " << error.toStdString();
    else
        EXPECT_EQ(error, c.message) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Server, QueueChangeTest,
    ::testing::Values(
        TQueueChange{"queue refuses jobs",
                     [](TCupsServer& s) {
                         // The reason "Wartung" given with -r is expected at the end of the
                         // message.
                         return s.Admin("cupsreject", {"-r", "Wartung", kPrinter});
                     },
                     "Der Drucker \"Testdrucker\" nimmt keine Druckaufträge an. Wartung"},
        TQueueChange{"queue deleted",
                     [](TCupsServer& s) {
                         return s.Admin("lpadmin", {"-x", kPrinter});
                     },
                     "Den Drucker \"Testdrucker\" gibt es nicht"},
        TQueueChange{"printer stopped",
                     [](TCupsServer& s) {
                         // A disabled printer still takes the job, which then waits, so the
                         // message says so and repeats the reason "Papierstau".
                         return s.Admin("cupsdisable", {"-r", "Papierstau", kPrinter});
                     },
                     "Der Drucker \"Testdrucker\" ist angehalten; der Druckauftrag wartet in "
                     "seiner Warteschlange. Papierstau"},
        TQueueChange{"jobs of this user denied",
                     [](TCupsServer& s) {
                         // Denies the queue to the user name that CUPS itself reports for this
                         // process.
                         const QString user = QString::fromUtf8(cupsUser());
                         return s.Admin("lpadmin", {"-p", kPrinter, "-u", "deny:" + user});
                     },
                     "Der Drucker \"Testdrucker\" hat den Druckauftrag nicht angenommen. ", true},
        TQueueChange{"print server stopped",
                     [](TCupsServer& s) {
                         // Stopping the whole server cannot fail in a way this lambda sees, so it
                         // always reports success.
                         s.Stop();
                         return true;
                     },
                     "Der Druckserver des Druckers \"Testdrucker\" ist nicht erreichbar", true}));
} // namespace
