#include "uApplication.h"
#include "uLanguage.h"
#include "ufrmMain.h"

#include <cstdio>

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    // German, with German numbers ("1.000.000"), unless the user chose
    // English or --lang asks for a language for this run.
    QString languageError;
    ApplyLanguage(StartLanguage(QCoreApplication::arguments().mid(1), languageError));
    if (!languageError.isEmpty()) {
        std::fputs(languageError.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
    ApplyZoomOption(QCoreApplication::arguments().mid(1));
    std::unique_ptr<TfrmMain> frmMain = CreateApplicationWindows();
    frmMain->show();
    const int result = app.exec();
    // The event loop has ended, so no run is on the stack any more.
    frmMain.reset();
    return result;
}
