// tolvar-cli: runs, shows and converts program files without a window, with
// the same table, engine and file readers as the simulator.
#include "uCliRunner.h"
#include "uTextFile.h"
#include "uTranslations.h"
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
    // --lang anywhere on the line; German unless it says otherwise. The
    // window's choice of language is not read: a script gets the same
    // output on every machine.
    const TLanguageOption language = ParseLanguageOption(args);
    if (!language.error.isEmpty()) {
        err << "tolvar-cli: " << language.error << '\n' << HelpHint() << '\n';
        return exitUsage;
    }
    if (language.given && !InstallTranslations(app, language.language))
        err << "tolvar-cli: "
            << QStringLiteral("Die Übersetzung für „%1“ fehlt; die Ausgabe bleibt deutsch.")
                   .arg(language.language)
            << '\n';
    const int code = RunCli(language.arguments, out, err);
    out.flush();
    err.flush();
    return code;
}
