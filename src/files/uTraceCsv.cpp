/*
 * Turns trace lines into spreadsheet CSV bytes. TraceCsv builds the header and one row per step,
 * and WriteTraceCsv hands the bytes to WriteFileBytes as they are.
 */
#include "uTraceCsv.h"

#include "uTextFile.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Only the instruction goes through here, since numbers never hold these characters. For example,
// a;b becomes "a;b" and say "x" becomes "say ""x""".
QString CsvField(const QString& text) {
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}
} // namespace

QByteArray TraceCsv(const QList<TTraceLine>& lines) {
    QString text;
    text +=
        QCoreApplication::translate("TTraceCsv", "Schritt;Zeile;Befehl;Register;Vorher;Nachher");
    text += QStringLiteral("\r\n");
    for (const TTraceLine& line : lines) {
        QStringList fields{QString::number(line.step), QString::number(line.row),
                           CsvField(line.instruction)};
        // A negative reg marks a step that wrote no register, and the three empty fields keep
        // every row at six columns.
        if (line.reg >= 0)
            fields << QString::number(line.reg) << QString::number(line.before)
                   << QString::number(line.after);
        else
            fields << QString() << QString() << QString();
        text += fields.join(u';');
        text += QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

void WriteTraceCsv(const QString& fileName, const QList<TTraceLine>& lines) {
    WriteFileBytes(fileName, TraceCsv(lines));
}
