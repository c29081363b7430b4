/*
 * Lists the example programs of one language by reading each readable .tlp file, taking title and
 * summary from its first two comment lines and sorting by title. It also maps a program to its
 * case file one folder up and reads the register type and count from that file's header.
 */
#include "uExamples.h"

#include "uProgramFile.h"
#include "uTestCases.h"
#include "uTextFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QList<TExample> ListExamples(const QString& folder, const QString& language) {
    QList<TExample> examples;
    if (folder.isEmpty() || language.isEmpty()) return examples;
    const QDir dir(QDir(folder).filePath(language));
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.tlp")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        ProgramTable table;
        QStringList comment;
        try {
            LoadProgram(file.absoluteFilePath(), table, comment);
        } catch (const TFileError&) {
            // A file that fails to load is left out of the list.
            continue;
        }
        const QString first = comment.isEmpty() ? QString() : comment.first().trimmed();
        // A blank or missing first comment line leaves the file name as the title.
        examples.append({file.completeBaseName(), first.isEmpty() ? file.completeBaseName() : first,
                         comment.size() > 1 ? comment[1].trimmed() : QString(),
                         file.absoluteFilePath()});
    }
    // The files arrive ordered by name, so the stable sort keeps that order for equal titles.
    std::stable_sort(examples.begin(), examples.end(), [](const TExample& a, const TExample& b) {
        return QString::localeAwareCompare(a.title, b.title) < 0;
    });
    return examples;
}

QString ExampleCaseFile(const QString& programFile) {
    // For example, "/x/examples/de/addition.tlp" becomes "/x/examples/addition.tlt" once cleanPath
    // removes "de/..".
    const QFileInfo program(programFile);
    return QDir::cleanPath(program.absoluteDir().filePath(
        QStringLiteral("../") + program.completeBaseName() + QStringLiteral(".tlt")));
}

bool ReadExampleRegisters(const QString& programFile, TExampleRegisters& registers) {
    try {
        const TTestCaseFile cases = ReadTestCaseFile(ExampleCaseFile(programFile));
        registers = {cases.type, cases.registers};
        return true;
    } catch (const TUserError&) {
        return false;
    }
}
