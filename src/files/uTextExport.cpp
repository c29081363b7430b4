/*
 * Builds a plain-text listing of a program table and writes it to a file. TextListing assembles
 * the whole text in memory, with every line ending in CR LF, and ExportText passes it unchanged to
 * WriteTextFile, which chooses the encoding.
 */
#include "uTextExport.h"

#include "uProgramFile.h"
#include "uTextFile.h"

#include <QCoreApplication>

QString TextListing(const QString& documentName, const ProgramTable& table,
                    const QStringList& comment) {
    QString text;
    AddLine(text, NameWithoutFolder(documentName));
    AddLine(text, {});
    // Row 0 is never listed, and each line carries its table row index with tab-trimmed fields,
    // e.g. "3:\tcommand\tparam".
    for (int r = 1; r < table.RowCount(); ++r) {
        const QString command = table.GetCell(ProgramTable::ColCmd, r);
        const QString param = table.GetCell(ProgramTable::ColParam, r);
        text.append(QString::number(r));
        text.append(u":\t");
        text.append(TrimText(command));
        text.append(u'\t');
        text.append(TrimText(param));
        text.append(u"\r\n");
    }
    if (!IsBlankText(comment)) {
        AddLine(text, {});
        AddLine(text, QCoreApplication::translate("TTextExport", "Kommentar:"));
        for (const QString& line : comment)
            AddLine(text, line);
    }
    return text;
}

void ExportText(const QString& fileName, const QString& documentName, const ProgramTable& table,
                const QStringList& comment) {
    WriteTextFile(fileName, TextListing(documentName, table, comment));
}
