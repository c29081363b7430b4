// "Drucken..." and "Druckvorschau..." in the real window, printing to PDF.

#include "PdfTestUtil.h"
#include "WindowFixture.h"
#include "uPrintDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Answers the print dialog and the preview as a test scripts them: Cancel
// unless a file is given, in which case the printer prints PDF into it.
class TFakePrintDialogs : public TPrintDialogs {
public:
    // Every call is counted. With no `printTo` it answers like Cancel; otherwise it sends the
    // printout as PDF into that file.
    bool ChoosePrinter(QWidget*, QPrinter& printer) override {
        ++printDialogs;
        if (!printTo) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*printTo);
        return true;
    }
    // Counts every call. With no `previewTo` nothing is painted, as when the preview is closed;
    // otherwise `paint` runs once on a PDF printer.
    void ShowPreview(QWidget*, QPrinter& printer,
                     const std::function<void(QPrinter&)>& paint) override {
        ++previews;
        if (!previewTo) return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*previewTo);
        paint(printer);
    }

    std::optional<QString> printTo;
    std::optional<QString> previewTo;
    // Lets tests check which dialog was opened and how often, for example that the preview opens
    // no print dialog.
    int printDialogs = 0, previews = 0;
};

class PrintWindowTest : public TWindowTest {
protected:
    void SetUp() override {
        TWindowTest::SetUp();
        // The window exists only after the base SetUp, so the fake dialogs are installed
        // afterwards.
        frm->SetPrintDialogs(&dialogs);
    }
    void TearDown() override {
        // Takes the fake back out of the window before the base tears it down. `frm` can be null
        // when SetUp stopped early.
        if (frm) frm->SetPrintDialogs(nullptr);
        TWindowTest::TearDown();
    }

    // The temporary folder starts empty for each test, which CancelPrintsNothing relies on.
    QString Path(const QString& name) const { return dir.filePath(name); }

    // Opens a native file of `lines` lines "inc 1" with the comment.
    void OpenProgram(const QString& name, int lines, const QString& comment = {}) {
        QByteArray bytes;
        // For lines = 3 this writes three CRLF lines "inc | 1". A comment follows after the marker
        // line "<--+++-->", as Latin-1 bytes.
        for (int i = 0; i < lines; ++i)
            bytes += "inc | 1\r\n";
        if (!comment.isEmpty()) bytes += "<--+++-->\r\n" + comment.toLatin1();
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // The fake open prompt answers with this path and the choice 1, so that triggering Open
        // loads the file just written.
        prompts.openChoice = std::make_pair(Path(name), 1);
        Action("mnuBtnOpen")->trigger();
        // A failed ASSERT here only leaves this helper; the calling test goes on.
        ASSERT_EQ(frm->Document().Filename(), Path(name));
    }

    QTemporaryDir dir;
    TFakePrintDialogs dialogs;
};

TEST_F(PrintWindowTest, CtrlPPrintsTheDocumentUnderItsNameWithoutFolder) {
    OpenProgram("addiere.tlp", 3, "Addiert.\r\n\tZweite Zeile\r\n");
    dialogs.printTo = Path("out.pdf");
    // Ctrl+P reaches the print command through the window's shortcut.
    QTest::keyClick(frm.get(), Qt::Key_P, Qt::ControlModifier);

    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_TRUE(messages.empty());
    const QStringList pages = PdfPages(Path("out.pdf"));
    ASSERT_EQ(pages.size(), 1);
    // The comment's first line sits beside the header and its second beside row 1, where
    // Simplified has shrunk the tab to one blank. The name line shows the file name without its
    // folder.
    EXPECT_EQ(Simplified(pages[0]),
              QStringList({"TolvarComputer XP", "addiere.tlp", "Idx Cmd Param Addiert.",
                           "1: inc 1 Zweite Zeile", "2: inc 1", "3: inc 1", "Seite 1 von 1"}));
    EXPECT_EQ(PdfInfo(Path("out.pdf"), "Title"), "TolvarComputer XP");
}

TEST_F(PrintWindowTest, CancelPrintsNothing) {
    Action("mnuBtnPrint")->trigger();
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_TRUE(messages.empty());
    // Cancel must not even create an empty file.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(PrintWindowTest, PortraitWhateverThePrinterWasSetTo) {
    // The shared printer is set to landscape beforehand, yet the page comes out 595 x 842 points,
    // narrower than it is high.
    frm->PrintCommands().Printer().setPageOrientation(QPageLayout::Landscape);
    dialogs.printTo = Path("hoch.pdf");
    Action("mnuBtnPrint")->trigger();
    EXPECT_TRUE(PdfInfo(Path("hoch.pdf"), "Page size").startsWith("595 x 842"));
}

TEST_F(PrintWindowTest, FileNameLineIsEmptyAtStartAndUnbenanntAfterNew) {
    dialogs.printTo = Path("start.pdf");
    Action("mnuBtnPrint")->trigger();
    // value(0) gives an empty text when there is no page, so a missing file fails the comparison
    // instead of crashing.
    QStringList lines = Simplified(PdfPages(Path("start.pdf")).value(0));
    EXPECT_EQ(lines,
              QStringList({"TolvarComputer XP", "Idx Cmd Param", "1:", "2:", "Seite 1 von 1"}));

    Action("mnuBtnNew")->trigger();
    dialogs.printTo = Path("neu.pdf");
    Action("mnuBtnPrint")->trigger();
    lines = Simplified(PdfPages(Path("neu.pdf")).value(0));
    // After New, the name line reads "[Unbenannt]".
    EXPECT_EQ(lines.mid(0, 3), QStringList({"TolvarComputer XP", "[Unbenannt]", "Idx Cmd Param"}));
}

TEST_F(PrintWindowTest, AFailedJobReachesTheGeneralErrorReportAndTheNextOneWorks) {
    // The folder "fehlt" does not exist, so the PDF cannot be created.
    dialogs.printTo = Path("fehlt/out.pdf");
    Action("mnuBtnPrint")->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, TMessageKind::Error);
    EXPECT_EQ(messages[0].caption, "Tolvar Computer XP");
    EXPECT_EQ(messages[0].text,
              QStringLiteral("Die Druckausgabe \"%1\" kann nicht erstellt werden. Den Ordner "
                             "gibt es nicht.")
                  .arg(Path("fehlt/out.pdf")));

    dialogs.printTo = Path("out.pdf");
    Action("mnuBtnPrint")->trigger();
    // The second job adds no message to the one already reported.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(PdfPages(Path("out.pdf")).size(), 1);
}

TEST_F(PrintWindowTest, PreviewIsBelowPrintInTheFileMenuWithoutShortcut) {
    auto* file = frm->menuBar()->findChild<QMenu*>("mnuFile");
    ASSERT_NE(file, nullptr);
    const QList<QAction*> items = file->actions();
    const qsizetype print = items.indexOf(Action("mnuBtnPrint"));
    ASSERT_GE(print, 0);
    // value() returns null when Print is the last item, so the check fails cleanly.
    EXPECT_EQ(items.value(print + 1), Action("mnuBtnPrintPreview"));
    EXPECT_EQ(Action("mnuBtnPrintPreview")->objectName(), "mnuBtnPrintPreview");
    EXPECT_EQ(Action("mnuBtnPrintPreview")->text(), "Druckvorschau...");
    EXPECT_TRUE(Action("mnuBtnPrintPreview")->shortcut().isEmpty());
}

TEST_F(PrintWindowTest, PreviewPaintsTheSamePagesAsPrint) {
    // 100 lines give two pages, which the print check below requires.
    OpenProgram("lang.tlp", 100, "Kommentar");
    dialogs.printTo = Path("druck.pdf");
    Action("mnuBtnPrint")->trigger();
    dialogs.previewTo = Path("vorschau.pdf");
    Action("mnuBtnPrintPreview")->trigger();

    EXPECT_EQ(dialogs.previews, 1);
    EXPECT_EQ(dialogs.printDialogs, 1) << "the preview shows no print dialog of its own";
    const QStringList printed = PdfPages(Path("druck.pdf"));
    ASSERT_EQ(printed.size(), 2);
    // Preview and print are compared as page texts, page by page.
    EXPECT_EQ(PdfPages(Path("vorschau.pdf")), printed);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrintWindowTest, AFailureInThePreviewIsReportedWhenItCloses) {
    // With the fake, ShowPreview returns only after painting, so the failure has to be reported by
    // the time trigger() returns.
    dialogs.previewTo = Path("fehlt/vorschau.pdf");
    Action("mnuBtnPrintPreview")->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, TMessageKind::Error);
    EXPECT_TRUE(messages[0].text.startsWith("Die Druckausgabe"));
}

// ---- The real dialogs ----------------------------------------------------

// Runs `answer` on the modal dialog of type T as soon as it is shown.
template <typename T> void OnDialog(std::function<void(T*)> answer) {
    // A zero timer fires once an event loop runs, which here is the modal dialog's own loop, after
    // it has become the active modal widget.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " shown";
            // Closing whatever modal widget is shown keeps the test from hanging in its loop.
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        answer(dialog);
    });
}

TEST_F(PrintWindowTest, TheRealPrintDialogOffersPrinterChoiceOnlyInGerman) {
    // The German translation makes titles and button texts like "Drucken" match.
    ASSERT_TRUE(InstallGermanTranslation());
    // Without the fake, the window shows Qt's real dialogs.
    frm->SetPrintDialogs(nullptr);
    QPrinter& printer = frm->PrintCommands().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A PDF target means an accepted dialog would write this file; the reject must leave it
    // absent.
    printer.setOutputFileName(Path("abgebrochen.pdf"));
    QString title, name;
    bool pageRange = true, shown = false;
    OnDialog<QPrintDialog>([&](QPrintDialog* dialog) {
        shown = true;
        title = dialog->windowTitle();
        name = dialog->objectName();
        pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
        dialog->reject();
    });
    QTest::keyClick(frm.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, "Drucken");
    EXPECT_EQ(name, "dlgPrint");
    EXPECT_FALSE(pageRange);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(QFile::exists(Path("abgebrochen.pdf")));
}

// Those of the controls `names` that the dialog offers with its options
// opened (the "Optionen >>" button), as a user would see them.
QStringList Offered(QWidget* dialog, const QStringList& names) {
    // Opens the dialog's option section so the controls in it count as shown.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().contains(">>")) button->click();
    QStringList offered;
    for (const QString& name : names) {
        QWidget* control = dialog->findChild<QWidget*>(name);
        if (!control) ADD_FAILURE() << "no control " << name.toStdString();
        // isVisibleTo is judged relative to the dialog, so it works offscreen. The result keeps
        // the order of `names`, which the comparisons rely on.
        if (control && control->isVisibleTo(dialog)) offered << name;
    }
    return offered;
}

// Controls for settings the printout ignores; the dialog must hide all of them.
const QStringList kNotFollowed = {"printAll", "printRange", "pagesRadioButton", "pageSetCombo",
                                  "copies",   "collate",    "reverse"};
// Controls for settings the printout follows, which must stay offered.
const QStringList kFollowed = {"printers", "properties", "color", "grayscale"};

TEST_F(PrintWindowTest, TheRealPrintDialogOffersOnlyWhatThePrintoutFollows) {
    ASSERT_TRUE(InstallGermanTranslation());
    frm->SetPrintDialogs(nullptr);
    QPrinter& printer = frm->PrintCommands().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("optionen.pdf"));
    // Choices made before (the preview's print dialog offers them) do not
    // hold unseen.
    printer.setCopyCount(3);
    printer.setPageOrder(QPrinter::LastPageFirst);
    printer.setPageOrientation(QPageLayout::Landscape);

    QStringList offered, offeredInProperties;
    OnDialog<QPrintDialog>([&](QPrintDialog* dialog) {
        offered = Offered(dialog, kNotFollowed + kFollowed);
        // Armed before the properties button is clicked, so its timer fires inside the properties
        // dialog's loop.
        OnDialog<QDialog>([&](QDialog* properties) {
            offeredInProperties =
                Offered(properties, {"portrait", "landscape", "pageSizeCombo", "topMargin"});
            properties->reject();
            // Deferred so the print dialog is accepted only after the properties dialog's loop has
            // returned.
            QTimer::singleShot(0, dialog, &QDialog::accept);
        });
        // This click opens the properties dialog and returns only once it is closed, after which
        // the deferred accept runs.
        dialog->findChild<QPushButton*>("properties")->click();
    });
    Action("mnuBtnPrint")->trigger();

    EXPECT_EQ(offered, kFollowed);
    // The Print command prints portrait: no orientation to choose.
    EXPECT_EQ(offeredInProperties, QStringList({"pageSizeCombo", "topMargin"}));
    EXPECT_TRUE(messages.empty());
    // Copy count and page order are back at their defaults after printing.
    EXPECT_EQ(printer.copyCount(), 1);
    EXPECT_EQ(printer.pageOrder(), QPrinter::FirstPageFirst);
    EXPECT_EQ(PdfPages(Path("optionen.pdf")).size(), 1);
    EXPECT_TRUE(PdfInfo(Path("optionen.pdf"), "Page size").startsWith("595 x 842"));
}

TEST_F(PrintWindowTest, TheRealPreviewShowsThePagesAndPrintsThemFromItsToolbar) {
    ASSERT_TRUE(InstallGermanTranslation());
    frm->SetPrintDialogs(nullptr);
    OpenProgram("lang.tlp", 100);
    QPrinter& printer = frm->PrintCommands().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("aus-vorschau.pdf"));

    int previewPages = 0;
    QString title;
    QStringList offered;
    bool printDialogShown = false;
    OnDialog<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
        title = preview->windowTitle();
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        previewPages = widget->pageCount();
        // The toolbar's print button, then Print in the print dialog it opens.
        QAction* print = nullptr;
        // The print action is found by its German text; if several match, the last wins.
        for (QToolBar* bar : preview->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (action->text() == "Drucken") print = action;
        if (!print) {
            ADD_FAILURE() << "no print button";
            preview->reject();
            return;
        }
        // Armed before the toolbar action is triggered, so it runs inside the print dialog that
        // action opens.
        OnDialog<QPrintDialog>([&](QPrintDialog* dialog) {
            printDialogShown = true;
            offered = Offered(dialog, kNotFollowed + kFollowed);
            dialog->accept();
        });
        print->trigger();
    });
    Action("mnuBtnPrintPreview")->trigger();

    EXPECT_TRUE(title.startsWith("Druckvorschau")) << title.toStdString();
    // The same 100-line program that prints on two pages shows two pages in the preview.
    EXPECT_EQ(previewPages, 2);
    EXPECT_TRUE(printDialogShown);
    EXPECT_EQ(offered, kFollowed) << "the preview's print dialog offers no more";
    EXPECT_TRUE(messages.empty());
    const QStringList pages = PdfPages(Path("aus-vorschau.pdf"));
    ASSERT_EQ(pages.size(), 2);
    // The second line of the first page is the file name line.
    EXPECT_EQ(Simplified(pages[0]).value(1), "lang.tlp");
    EXPECT_EQ(Simplified(pages[1]).last(), "Seite 2 von 2");
}
} // namespace
