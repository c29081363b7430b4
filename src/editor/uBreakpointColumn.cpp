#include "uBreakpointColumn.h"

#include "ProgramTable.h"
#include "uBreakpoints.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <iterator>

namespace {
// The label column: the label as usual, and a red dot at the cell's right
// end on a row with a breakpoint, sized by the row's height so it follows
// the zoom.
class TLabelDelegate : public QStyledItemDelegate {
public:
    TLabelDelegate(const TBreakpointColumn* column, QObject* parent)
        : QStyledItemDelegate(parent), fColumn(column) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const TBreakpoints* breakpoints = fColumn->Breakpoints();
        if (!breakpoints || !breakpoints->Contains(index.row() + 1)) return;
        const QRect cell = option.rect;
        const qreal diameter = std::max(4.0, cell.height() * 0.55);
        const qreal margin = std::max(1.0, cell.height() * 0.12);
        const QRectF dot(cell.right() + 1 - margin - diameter,
                         cell.top() + (cell.height() - diameter) / 2.0, diameter, diameter);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // A light ring keeps the dot apart from the label's text.
        painter->setPen(QPen(QColor(255, 255, 255), std::max(1.0, diameter / 8.0)));
        painter->setBrush(QColor(210, 0, 0));
        painter->drawEllipse(dot);
        painter->restore();
    }

private:
    const TBreakpointColumn* fColumn;
};
} // namespace

TBreakpointColumn::TBreakpointColumn(QTableView* grid) : QObject(grid), fGrid(grid) {
    grid->setItemDelegateForColumn(ProgramTable::ColLabel, new TLabelDelegate(this, grid));
}

ProgramTable* TBreakpointColumn::Table() const {
    return qobject_cast<ProgramTable*>(fGrid->model());
}

QString TBreakpointColumn::Note() {
    // Translated with the grid's other texts.
    return QCoreApplication::translate("TProgramGrid", "Haltepunkt");
}

void TBreakpointColumn::SetBreakpoints(TBreakpoints* breakpoints) {
    if (fBreakpoints) disconnect(fBreakpoints.data(), nullptr, this, nullptr);
    fBreakpoints = breakpoints;
    fBreakpointRows = breakpoints ? breakpoints->Rows() : QList<int>();
    if (breakpoints)
        connect(breakpoints, &TBreakpoints::Changed, this, &TBreakpointColumn::BreakpointsChanged);
    AttachLabelNote();
    fGrid->viewport()->update();
}

// Screen readers read "7: Haltepunkt" for a label with a breakpoint.
void TBreakpointColumn::AttachLabelNote() {
    ProgramTable* table = Table();
    if (!table) return;
    if (!fBreakpoints) {
        table->SetLabelNote({});
        return;
    }
    QPointer<TBreakpoints> breakpoints = fBreakpoints;
    table->SetLabelNote([breakpoints](int row) {
        return breakpoints && breakpoints->Contains(row) ? Note() : QString();
    });
}

void TBreakpointColumn::DetachLabelNote() {
    ProgramTable* table = Table();
    if (table && fBreakpoints) table->SetLabelNote({});
}

void TBreakpointColumn::Toggle(int row) {
    const ProgramTable* table = Table();
    if (!fBreakpoints || !table || row < 1 || row >= table->RowCount()) return;
    fBreakpoints->Toggle(row);
}

void TBreakpointColumn::BreakpointsChanged() {
    // The rows whose note changed are told to screen readers; the dots
    // are painted anew.
    const QList<int> rows = fBreakpoints ? fBreakpoints->Rows() : QList<int>();
    if (ProgramTable* table = Table()) {
        QList<int> changed;
        std::set_symmetric_difference(rows.begin(), rows.end(), fBreakpointRows.begin(),
                                      fBreakpointRows.end(), std::back_inserter(changed));
        // A whole set cleared or shifted is too much to tell row by row.
        if (changed.size() <= 8)
            for (int row : changed)
                table->LabelNoteChanged(row);
    }
    fBreakpointRows = rows;
    fGrid->viewport()->update();
}
