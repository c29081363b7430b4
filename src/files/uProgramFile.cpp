/*
 * Writes and reads the native program text, and builds the document state that the window takes
 * over after a save or a load. ProgramFileText turns each table row from 1 onward into a "command
 * | parameter" line. When the comment is not blank, it adds the separator and the comment lines.
 * ReadProgramText undoes this, and SaveProgram and LoadProgram wrap the two around the text-file
 * helpers. LoadProgram parses into a separate table first, so a read that throws leaves the open
 * document as it was.
 */
#include "uProgramFile.h"

#include "uTextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

QString UntitledName() {
    return QCoreApplication::translate("TDocument", "[Unbenannt]");
}

QString ImportedName() {
    return QCoreApplication::translate("TDocument", "(importiert)");
}

QString ImportedPanelText(const QString& fileName) {
    return QCoreApplication::translate("TDocument", "%1 (importiert)")
        .arg(NameWithoutFolder(fileName));
}

QString NameWithoutFolder(const QString& documentName) {
    return QFileInfo(documentName).fileName();
}

QString ProgramFileText(const ProgramTable& table, const QStringList& comment) {
    QString text;
    text.reserve(qsizetype(table.RowCount()) * 10);
    // Row 0 is never written, and ReadProgramText fills rows from 1 again, so the two stay in
    // step.
    for (int r = 1; r < table.RowCount(); ++r) {
        text.append(table.GetCell(ProgramTable::ColCmd, r));
        text.append(u" | ");
        text.append(table.GetCell(ProgramTable::ColParam, r));
        text.append(u"\r\n");
    }
    if (!IsBlankText(comment)) {
        AddLine(text, kCommentSeparator);
        for (const QString& line : comment)
            AddLine(text, line);
    }
    return text;
}

void ReadProgramText(QStringView text, ProgramTable& table, QStringList& comment) {
    const QList<QStringView> lines = SplitLines(text);
    qsizetype programLines = 0;
    // Counts the lines before the first separator. A text without a separator is program lines
    // only.
    while (programLines < lines.size() && lines[programLines] != kCommentSeparator)
        ++programLines;

    table.SetRowCount(1);
    // Three program lines give four rows, row 0 plus rows 1 to 3.
    table.SetRowCount(int(programLines) + 1);
    for (int r = 1; r <= programLines; ++r) {
        const auto parts = SplitTextViews(u"|", lines[r - 1], 2);
        const QStringView command = parts.isEmpty() ? QStringView() : TrimText(parts[0]);
        // A line without "|" has only a command, and its parameter stays empty.
        const QString param = parts.size() < 2 ? QString() : NormalizeParam(parts[1]);
        if (!command.isEmpty()) table.SetCell(ProgramTable::ColCmd, r, command.toString());
        if (!param.isEmpty()) table.SetCell(ProgramTable::ColParam, r, param);
    }
    // Runs once, after every row is filled.
    table.RenumberLabels();

    comment.clear();
    // The comment starts at the first separator. Later separator lines are dropped too, so they
    // never reach the comment.
    for (qsizetype i = programLines; i < lines.size(); ++i)
        if (lines[i] != kCommentSeparator) comment.append(lines[i].toString());
}

TDocumentState SaveProgram(const QString& fileName, const ProgramTable& table,
                           const QStringList& comment) {
    WriteTextFile(fileName, ProgramFileText(table, comment));
    // Named after the file, with the folder-less name in the panel, unchanged, and not imported.
    return {fileName, NameWithoutFolder(fileName), false, QString()};
}

TDocumentState LoadProgram(const QString& fileName, ProgramTable& table, QStringList& comment) {
    // Parse into a fresh table first: a file that cannot be read must not
    // cost the user the document that is open.
    ProgramTable loaded;
    QStringList loadedComment;
    {
        const QString text = ReadTextFile(fileName);
        ReadProgramText(text, loaded, loadedComment);
    }
    // Reached only when reading and parsing did not throw, so the open document is replaced only
    // by a complete parse.
    table.Assign(std::move(loaded));
    comment = std::move(loadedComment);
    return {fileName, NameWithoutFolder(fileName), false, QString()};
}
