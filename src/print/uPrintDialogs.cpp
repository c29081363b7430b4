#include "uPrintDialogs.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabWidget>
#include <exception>

namespace {
// Takes out of the toolkit's print dialogs what the listing does not
// follow, in every window the dialog opens (the printer's properties
// included) as it is shown: the page range and page set, copies, collating
// and reverse order, and, unless `orientation`, the paper orientation (the
// Print command prints portrait). What stays (printer, paper size, margins,
// colour, duplex, the print server's job options) takes effect.
class TDialogTrimmer : public QObject {
public:
    TDialogTrimmer(QWidget* dialog, bool orientation) : fDialog(dialog), fOrientation(orientation) {
        qApp->installEventFilter(this);
    }
    ~TDialogTrimmer() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* window = static_cast<QWidget*>(object);
            if (window->isWindow() && Opens(window)) Trim(window);
        }
        return false;
    }

private:
    // Whether `window` is the dialog or one it opened, at any depth.
    bool Opens(const QWidget* window) const {
        for (const QWidget* w = window; w; w = w->parentWidget())
            if (w == fDialog) return true;
        return false;
    }

    // The group box around the control `name`, hidden with all it holds.
    static void HideGroupOf(QWidget* window, const char* name) {
        if (auto* control = window->findChild<QWidget*>(QLatin1String(name)))
            if (QWidget* group = control->parentWidget()) group->hide();
    }

    void Trim(QWidget* window) const {
        HideGroupOf(window, "printAll");
        HideGroupOf(window, "copies");
        if (!fOrientation) HideGroupOf(window, "portrait");
        // The tab that held range and copies is empty now.
        if (auto* copies = window->findChild<QWidget*>(QStringLiteral("copiesTab")))
            if (auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabs")))
                if (const int index = tabs->indexOf(copies); index >= 0) tabs->removeTab(index);
    }

    QPointer<QWidget> fDialog;
    bool fOrientation;
};

// What the dialogs no longer offer is reset, so that a choice made before
// does not hold unseen.
void ResetHiddenChoices(QPrinter& printer) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    printer.setPageOrder(QPrinter::FirstPageFirst);
}
} // namespace

bool TPrintDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    // Printer choice only: no page range, no selection, no current page.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const TDialogTrimmer trimmer(&dialog, false);
    return dialog.exec() == QDialog::Accepted;
}

void TPrintDialogs::ShowPreview(QWidget* parent, QPrinter& printer,
                                const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    // The preview shows the orientation it prints in and offers to turn it.
    const TDialogTrimmer trimmer(&dialog, true);
    dialog.exec();
}

TPrintCommands::TPrintCommands(QWidget* parent)
    : fParent(parent), fRealDialogs(std::make_unique<TPrintDialogs>()),
      fDialogs(fRealDialogs.get()) {}

TPrintCommands::~TPrintCommands() = default;

void TPrintCommands::SetDialogs(TPrintDialogs* dialogs) {
    fDialogs = dialogs ? dialogs : fRealDialogs.get();
}

QPrinter& TPrintCommands::Printer() {
    if (!fPrinter) fPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *fPrinter;
}

void TPrintCommands::Print(const TListingInput& input) {
    QPrinter& printer = Printer();
    ResetHiddenChoices(printer);
    printer.setDocName(input.title);
    if (!fDialogs->ChoosePrinter(fParent, printer)) return;
    try {
        PrintProgramListing(printer, input, QPageLayout::Portrait);
    } catch (...) {
        // A printer whose job failed may not start another one.
        fPrinter.reset();
        throw;
    }
}

void TPrintCommands::Preview(const TListingInput& input) {
    QPrinter& printer = Printer();
    ResetHiddenChoices(printer);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(input.title);
    // The preview paints inside Qt's event handling, where an exception must
    // not pass; the first failure is kept and thrown once the preview closes.
    std::exception_ptr failure;
    fDialogs->ShowPreview(fParent, printer, [&](QPrinter& target) {
        if (failure) return;
        try {
            target.setDocName(input.title);
            PaintListing(target, input);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure) {
        fPrinter.reset();
        std::rethrow_exception(failure);
    }
}
