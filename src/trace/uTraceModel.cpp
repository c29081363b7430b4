/*
 * A read-only table model over a list of trace lines held by value. SetLines swaps in a whole new
 * list inside a model reset, and data and headerData format the list for display. Each line is one
 * row of five columns. DisplayText builds the visible text; the accessible text differs only in
 * the values column. Rows have no children: any valid parent has zero rows and zero columns.
 */
#include "uTraceModel.h"

#include <QLocale>

TTraceModel::TTraceModel(QObject* parent) : QAbstractTableModel(parent) {
    setObjectName(QStringLiteral("TraceModel"));
}

void TTraceModel::SetLines(QList<TTraceLine> lines) {
    // The reset tells attached views to drop every row and index before the new list takes the old
    // one's place.
    beginResetModel();
    fLines = std::move(lines);
    endResetModel();
}

int TTraceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(fLines.size());
}

int TTraceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString TTraceModel::DisplayText(const TTraceLine& line, int column) const {
    // A reg below 1 marks a step that changed no register. For example, reg 3 with before 7 and
    // after 8 gives "3" and "7 → 8", while reg 0 leaves both cells empty.
    const bool changed = line.reg >= 1;
    switch (column) {
    case ColStep:
        // The step number uses the current locale's number format, so large counts get group
        // separators; the row is plain digits.
        return QLocale().toString(line.step);
    case ColRow:
        return QString::number(line.row);
    case ColInstruction:
        return line.instruction;
    case ColRegister:
        return changed ? QString::number(line.reg) : QString();
    case ColValues:
        return changed ? QString::number(line.before) + QStringLiteral(" → ") +
                             QString::number(line.after)
                       : QString();
    default:
        return QString();
    }
}

QVariant TTraceModel::data(const QModelIndex& index, int role) const {
    // This catches an index kept from a view after a shorter snapshot replaced the lines.
    if (!index.isValid() || index.row() >= fLines.size()) return {};
    const TTraceLine& line = fLines[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(line, index.column());
    case Qt::AccessibleTextRole:
        // The arrow read aloud as words.
        if (index.column() == ColValues && line.reg >= 1)
            return tr("%1 wird zu %2").arg(line.before).arg(line.after);
        return DisplayText(line, index.column());
    case Qt::TextAlignmentRole:
        // Numbers to the right; texts, and the values with their arrow, to
        // the left, where the eye finds them in the wide last column.
        if (index.column() == ColInstruction || index.column() == ColValues)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TTraceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only column titles are given; the vertical header gets no text from this model.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case ColStep:
        return tr("Schritt");
    case ColRow:
        return tr("Zeile");
    case ColInstruction:
        return tr("Befehl");
    case ColRegister:
        return tr("Register");
    case ColValues:
        return tr("Wert: vorher → nachher");
    default:
        return {};
    }
}
