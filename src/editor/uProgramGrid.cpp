#include "uProgramGrid.h"

#include "ProgramTable.h"

#include <QHeaderView>
#include <QScrollBar>

TProgramGrid::TProgramGrid(QWidget* parent) : QTableView(parent) {
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(HeaderHeight);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setShowGrid(true);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setTabKeyNavigation(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TProgramGrid::TopLeftChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TProgramGrid::TopLeftChanged);
}

TProgramGrid::~TProgramGrid() {
    CloseEditor();
}

void TProgramGrid::CloseEditor() {
    // Moving the current cell away and back commits and closes the open
    // cell editor while the view and its table are whole.
    if (state() != QAbstractItemView::EditingState || !selectionModel() || !fTable) return;
    const EditTriggers triggers = editTriggers();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QModelIndex current = currentIndex();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    setEditTriggers(triggers);
}

void TProgramGrid::SetProgramTable(ProgramTable* table) {
    CloseEditor();
    fTable = table;
    setModel(table);
    if (!table) return;
    setColumnWidth(0, 40);
    setColumnWidth(1, 50);
    setColumnWidth(2, 40);
}

void TProgramGrid::SetEditing(bool editing) {
    if (fEditing == editing) return;
    fEditing = editing;
    if (!editing) {
        // Whatever is being typed is kept; no new editor opens while
        // editing is off.
        CloseEditor();
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::NoSelection);
    } else {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::AllEditTriggers);
    }
}

QRect TProgramGrid::CellRect(int col, int row) const {
    if (!fTable || row < 0 || row >= fTable->RowCount() || col < 0 || col > 2) return {};
    const QPoint origin = viewport()->geometry().topLeft() - contentsRect().topLeft();
    if (row == 0) {
        const int x = columnViewportPosition(col);
        return QRect(origin.x() + x, 0, columnWidth(col), HeaderHeight);
    }
    const QRect r = visualRect(model()->index(row - 1, col));
    if (!r.isValid() || r.bottom() < 0 || r.top() < 0 || r.top() >= viewport()->height()) return {};
    return r.translated(origin);
}
