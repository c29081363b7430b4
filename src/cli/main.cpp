// tolvar-cli: runs, shows and converts program files without a window, with
// the same table, engine and file readers as the simulator.
#include "uCliRunner.h"
#include "uVersion.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvar-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVAR_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = RunCli(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
