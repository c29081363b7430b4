#pragma once

#include "uTrace.h"

#include <QAbstractTableModel>
#include <QList>

// The trace as a table: one line per step (step number, row, instruction,
// the register it changed with its old and new value). It holds a
// snapshot of the lines, taken when a step, a run or a step back ended,
// and never looks at the engine or the program itself.
class TTraceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum { ColStep, ColRow, ColInstruction, ColRegister, ColValues, ColumnCount };

    explicit TTraceModel(QObject* parent = nullptr);

    // Replaces the lines by a new snapshot.
    void SetLines(QList<TTraceLine> lines);
    const QList<TTraceLine>& Lines() const { return fLines; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString DisplayText(const TTraceLine& line, int column) const;

    QList<TTraceLine> fLines;
};
