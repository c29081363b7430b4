#include "uApplication.h"
#include "ufrmMain.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    InstallGermanTranslation();
    ApplyZoomOption(QCoreApplication::arguments().mid(1));
    std::unique_ptr<TfrmMain> frmMain = CreateApplicationWindows();
    frmMain->show();
    const int result = app.exec();
    // The event loop has ended, so no run is on the stack any more.
    frmMain.reset();
    return result;
}
