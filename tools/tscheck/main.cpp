// tolvar_tscheck FILE.ts...: fails (exit code 1) when a translation file
// has a message in use without a finished, non-empty translation, so that
// the build stops before such a file is compiled.
#include "uTsFile.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int result = 0;
    for (const QString& path : QCoreApplication::arguments().mid(1)) {
        const TTsFile file = ReadTsFile(path);
        if (!file.error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(file.error));
            result = 1;
            continue;
        }
        const QStringList missing = UntranslatedMessages(file);
        if (missing.isEmpty()) continue;
        std::fprintf(stderr, "%s: ohne fertige Übersetzung:\n", qPrintable(path));
        for (const QString& line : missing)
            std::fprintf(stderr, "  %s\n", qPrintable(line));
        result = 1;
    }
    return result;
}
