#pragma once

#include "uPrintMgr.h"

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The print dialog and the print preview: one seam that tests replace, so
// that no modal dialog blocks them. This base class shows the real
// QPrintDialog and QPrintPreviewDialog.
class TPrintDialogs {
public:
    virtual ~TPrintDialogs() = default;

    // dlgPrint: the platform's print dialog, printer choice only, no page
    // range. True when the user confirms; `printer` then holds the choice.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer);
    // The print preview over `printer`. It calls `paint` to draw the pages,
    // and again with the printer chosen when the user prints from it.
    // `paint` does not throw.
    virtual void ShowPreview(QWidget* parent, QPrinter& printer,
                             const std::function<void(QPrinter&)>& paint);
};

// The window's two print commands. They keep one printer, so that the
// choice made in the print dialog holds for the next job; a printer whose
// job failed is replaced by a fresh one. Failures are thrown as TPrintError
// for the general error report.
class TPrintCommands {
public:
    explicit TPrintCommands(QWidget* parent);
    ~TPrintCommands();

    // The dialogs; nullptr brings back the real ones.
    void SetDialogs(TPrintDialogs* dialogs);
    // The printer the commands print on; created on first use.
    QPrinter& Printer();

    // "Drucken...": dlgPrint, then the listing in portrait on the chosen
    // printer. Cancel prints nothing.
    void Print(const TListingInput& input);
    // "Druckvorschau...": the same pages in the print preview, portrait to
    // begin with; printing from it prints them.
    void Preview(const TListingInput& input);

private:
    QWidget* fParent;
    std::unique_ptr<QPrinter> fPrinter;
    std::unique_ptr<TPrintDialogs> fRealDialogs;
    TPrintDialogs* fDialogs;
};
