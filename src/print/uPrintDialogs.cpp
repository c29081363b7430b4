#include "uPrintDialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <exception>

bool TPrintDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    // Printer choice only: no page range, no selection, no current page.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

void TPrintDialogs::ShowPreview(QWidget* parent, QPrinter& printer,
                                const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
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
    // The dialog offers no range; one left by the preview does not hold.
    printer.setPrintRange(QPrinter::AllPages);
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
    printer.setPrintRange(QPrinter::AllPages);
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
