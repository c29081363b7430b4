#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Command indices of the instruction set. Any text outside the command list
// decodes to cmdUnknown.
enum TCommand : qint8 {
    cmdUnknown = -1,
    cmdEmpty = 0,
    cmdJmp = 1,
    cmdIsz = 2,
    cmdInc = 3,
    cmdDec = 4,
    cmdStp = 5,
};

// The command list in index order: "", "jmp", "isz", "inc", "dec", "stp".
const QStringList& CommandList();

// Index of `text` in the command list, comparing the whole text without
// regard to letter case; -1 for any other text.
int CommandIndex(QStringView text);

struct TDecodedRow {
    int command = cmdEmpty; // command index, -1 to 5
    qint32 param = 0;       // parameter, 0 when it does not convert
};

// The program: a header row (row 0: "Idx", "Cmd", "Param") followed by the
// program rows 1 .. RowCount()-1, three text cells each (address label,
// command, parameter). Rows beyond the end read as empty.
//
// As a Qt model it shows program rows 1..N as model rows 0..N-1 and the
// header row through headerData(), so a view can display it directly.
// Every change goes through the table and emits the model's signals.
class ProgramTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum { ColLabel = 0, ColCmd = 1, ColParam = 2, ColumnCount = 3 };

    explicit ProgramTable(QObject* parent = nullptr);

    // Rows including the header row; at least 1.
    int RowCount() const { return int(fRows.size()); }
    // Appends empty rows or removes rows from the end; never renumbers.
    void SetRowCount(int count);

    QString GetCell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    void ClearRow(int row);
    void CopyRow(int source, int target);
    void RenumberLabels();

    // Inserts `count` empty rows before program row `first` (1 .. RowCount();
    // RowCount() appends); the rows from `first` on move down. A view sees
    // what copying them down row by row would show: rows appended at the
    // end and the rows from `first` on changed, so what it keeps by row
    // number (its current cell) stays at that number. One move of the
    // rows, not one signal per row.
    void InsertEmptyRows(int first, int count);
    // Removes the program rows first .. first + count - 1 that exist; the
    // rows behind move up. A view sees the rows from `first` on changed and
    // the last rows removed.
    void DeleteRows(int first, int count);
    // A new parameter for one row: `text` when it is set, else the decimal
    // text of `number` as QString::number writes it.
    struct TParamWrite {
        int row = 0;
        qint32 number = 0;
        const QString* text = nullptr;
    };
    // Writes the parameters of several rows with one change signal for the
    // rows they span. A number is written into the row's own text where it
    // holds the only copy, so renumbering many jumps allocates next to
    // nothing.
    void SetParams(const std::vector<TParamWrite>& writes);
    // The parameter text of program row `row` (1 .. RowCount() - 1) as
    // stored, without a copy: for loops over the whole program.
    const QString& ParamText(int row) const { return fRows[size_t(row)].param; }

    // Command index and parameter of `row`, read from its current texts.
    TDecodedRow DecodeRow(int row) const {
        if (row <= 0 || row >= RowCount()) return {};
        const Row& r = fRows[size_t(row)];
        return {r.command, r.paramValue};
    }
    // True when the parameter text of `row` is exactly what QString::number
    // writes for its decoded value: no sign but "-", no leading zeros or
    // blanks. Known from the last write, so asking costs no reading.
    bool IsPlainParam(int row) const {
        return row > 0 && row < RowCount() && fRows[size_t(row)].plainParam;
    }
    // "r: cmd(param)" with the texts exactly as stored.
    QString InstructionText(int row) const;
    // The same text for a row's command and parameter taken earlier.
    static QString InstructionText(int row, const QString& command, const QString& param);

    // True when no program row holds a command or parameter other than
    // blanks and control characters. The table keeps count, so asking
    // costs nothing however long the program is.
    bool IsBlank() const { return fFilledRows == 0; }
    // True when program row `row` holds such a command or parameter; false
    // for the header row and rows past the end.
    bool IsFilledRow(int row) const {
        return row > 0 && row < RowCount() && fRows[size_t(row)].filled;
    }

    // Replaces the whole content by `other`'s, as one model reset. The
    // moving form takes the rows over without a copy; `other` keeps only its
    // header row. The copying form serves snapshots (the test-case checker).
    void Assign(const ProgramTable& other);
    void Assign(ProgramTable&& other);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A word that screen readers read after a row's address label (such as
    // "Haltepunkt"); `note` answers for a program row, empty for none.
    // LabelNoteChanged(row) tells the views that a row's note changed.
    void SetLabelNote(std::function<QString(int row)> note) { fLabelNote = std::move(note); }
    void LabelNoteChanged(int row);

    // Announces that program rows moved: the row insertion and deletion
    // commands call it once their rows are in place.
    void NotifyRowsShifted(int first, int delta) { emit ProgramRowsShifted(first, delta); }

signals:
    // Program rows from `first` on moved by `delta` rows: delta > 0 inserted
    // delta rows before `first`, delta < 0 deleted -delta rows starting at
    // `first`. What is attached to a row (a breakpoint) follows it.
    void ProgramRowsShifted(int first, int delta);

private:
    struct Row {
        QString cmd;
        QString param;
        // The label is nearly always "r:" for some number; it is kept as
        // that number (0: empty) and only unusual texts live in fOddLabels.
        qint32 labelNumber = 0;
        // Decoded form of cmd and param, rewritten on every write of either,
        // so the engine reads the current texts without parsing them.
        qint8 command = cmdEmpty;
        // Command or parameter holds more than blanks: counted in fFilledRows.
        bool filled = false;
        // param is the decimal text of paramValue as QString::number writes it.
        bool plainParam = false;
        qint32 paramValue = 0;
    };

    QString LabelText(int row) const;
    void SetLabel(int row, const QString& text);
    void EmitRowChanged(int row, int firstCol, int lastCol);
    // Recounts row `row` as filled or not after its command or parameter
    // changed.
    void UpdateFilled(int row);
    // A write to row `row` may have left its label other than "row:".
    void LabelsStaleFrom(int row) { fLabelsFrom = std::min(fLabelsFrom, row); }
    // Odd labels of rows >= `from` move by `delta` rows; for delta < 0 the
    // labels of the -delta rows from `from` on go with their rows.
    void MoveOddLabels(int from, int delta);
    void WriteParam(int row, const QString& text);
    void WriteParamNumber(int row, qint32 number);

    std::vector<Row> fRows;
    QHash<int, QString> fOddLabels; // row -> label text not of the form "n:"
    int fFilledRows = 0;            // program rows with IsFilledRow
    // Every row below it is labelled with its number, so RenumberLabels
    // starts here: relabelling costs what changed since, not the program.
    int fLabelsFrom = 1;
    QString fHeader[ColumnCount];
    std::function<QString(int)> fLabelNote;
};
