// tolvar-cli: runs, shows and converts program files without a window, with
// the same table, engine and file readers as the simulator.
#include "uCliRunner.h"
#include "uTextFile.h"
#include "uVersion.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvar-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVAR_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The arguments as given, byte for byte: a file name that is not UTF-8
    // keeps its bytes, so the very file it names can be opened.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << FileNameFromBytes(argv[i]);
    const int code = RunCli(args, out, err);
    out.flush();
    err.flush();
    return code;
}
