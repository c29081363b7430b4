#include "uProgramGrid.h"

#include "ProgramTable.h"

#include <QApplication>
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

void TProgramGrid::SetProgramTable(ProgramTable* table) {
    fTable = table;
    setModel(table);
    setColumnWidth(0, 40);
    setColumnWidth(1, 50);
    setColumnWidth(2, 40);
}

void TProgramGrid::SetEditing(bool editing) {
    if (fEditing == editing) return;
    fEditing = editing;
    if (!editing) {
        // Whatever is being typed is kept; the editor then closes.
        if (state() == QAbstractItemView::EditingState) {
            QWidget* editor = QApplication::focusWidget();
            if (editor && viewport()->isAncestorOf(editor)) {
                commitData(editor);
                closeEditor(editor, QAbstractItemDelegate::NoHint);
            }
        }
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
