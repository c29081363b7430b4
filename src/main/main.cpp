#include "uApplication.h"
#include "ufrmMain.h"

#include <QLocale>

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    // The interface is German whatever the system's language, and so are
    // its numbers: a step count reads "1.000.000".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    InstallGermanTranslation();
    ApplyZoomOption(QCoreApplication::arguments().mid(1));
    std::unique_ptr<TfrmMain> frmMain = CreateApplicationWindows();
    frmMain->show();
    const int result = app.exec();
    // The event loop has ended, so no run is on the stack any more.
    frmMain.reset();
    return result;
}
