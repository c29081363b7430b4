#include "uExchangeFile.h"

#include "uTextFile.h"
#include "uUtils.h"

#include <vector>

namespace {
struct TExchangeLine {
    QStringView command;
    QStringView param;
    QStringView number; // empty when the line has no "#"
};

// Cuts a line at the first "*" into command and rest, and the rest at its
// first "#" into parameter and row number. A number part that holds a
// further "#" never converts, which is what padding every "#" with blanks
// and cutting there comes to.
TExchangeLine CutLine(QStringView line) {
    TExchangeLine cut;
    const auto parts = SplitTextViews(u"*", line, 2);
    if (parts.isEmpty()) return cut;
    cut.command = parts[0];
    if (parts.size() < 2) return cut;
    const QStringView rest = parts[1];
    const qsizetype hash = rest.indexOf(u'#');
    cut.param = hash < 0 ? rest : rest.first(hash);
    if (hash >= 0) cut.number = rest.sliced(hash + 1);
    return cut;
}
} // namespace

QString ExchangeFileText(const ProgramTable& table) {
    QString text;
    for (int r = 1; r < table.RowCount(); ++r) {
        const QString command = table.GetCell(ProgramTable::ColCmd, r);
        const QString param = table.GetCell(ProgramTable::ColParam, r);
        const QStringView trimmedCommand = TrimText(command);
        const QStringView trimmedParam = TrimText(param);
        if (trimmedCommand.isEmpty() && trimmedParam.isEmpty()) continue;
        text.append(trimmedCommand);
        text.append(u'*');
        text.append(trimmedParam);
        text.append(u'#');
        text.append(QString::number(r));
        text.append(u"\r\n");
    }
    return text;
}

void ReadExchangeText(QStringView text, ProgramTable& table) {
    const QList<QStringView> lines = SplitLines(text);

    // First the row of every line: a rising number moves the line (and all
    // that follow) down to it; any other line goes to the row after the
    // previous one.
    std::vector<int> rows(size_t(lines.size()));
    qint64 offset = 0;
    qint64 lastRow = 0;
    for (qsizetype i = 1; i <= lines.size(); ++i) {
        const qint64 next = i + offset;
        qint64 row = next;
        const QStringView number = CutLine(lines[i - 1]).number;
        qint32 value = 0;
        if (!number.isEmpty() && TryStrToInt(TrimText(number), value) && value > next &&
            value <= kMaxImportRow) {
            row = value;
            offset = value - i;
        }
        rows[size_t(i - 1)] = int(row);
        lastRow = row;
    }

    table.SetRowCount(1);
    table.SetRowCount(int(lastRow) + 3); // header, rows up to the last, two spare rows
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TExchangeLine cut = CutLine(lines[i]);
        const QStringView command = TrimText(cut.command);
        const QString param = NormalizeParam(cut.param);
        const int row = rows[size_t(i)];
        if (!command.isEmpty()) table.SetCell(ProgramTable::ColCmd, row, command.toString());
        if (!param.isEmpty()) table.SetCell(ProgramTable::ColParam, row, param);
    }
    table.RenumberLabels();
}

void ExportExchange(const QString& fileName, const ProgramTable& table) {
    WriteTextFile(fileName, ExchangeFileText(table));
}

TDocumentState ImportExchange(const QString& fileName, ProgramTable& table, QStringList& comment) {
    ProgramTable imported;
    {
        const QString text = ReadTextFile(fileName);
        ReadExchangeText(text, imported);
    }
    table.Assign(std::move(imported));
    comment.clear();
    return {ImportedName(), ImportedPanelText(fileName), true, fileName};
}
