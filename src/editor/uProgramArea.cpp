/*
 * Builds the program group box: an anchor layout keeps a panel inside it, and a vertical splitter
 * in that panel holds the program grid above the comment box. A pointer-arrow label sits on the
 * grid, and the in-place command chooser is handed to the grid. Signals from the grid, the table
 * and the comment box are passed on as the area's own signals. Zoom takes two calls: BeginZoom,
 * before the window resizes, sets pictures and minimums and records the comment's height in design
 * pixels; EndZoom, afterwards, sets the split from that record and places the arrow again at
 * fArrowRow.
 */
#include "uProgramArea.h"

#include "ProgramTable.h"
#include "uAnchorLayout.h"
#include "uComboBoxWTab.h"
#include "uCommentBox.h"
#include "uProgramGrid.h"
#include "uZoom.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

TProgramArea::TProgramArea(ProgramTable& table, std::function<QPixmap(int)> arrowPicture,
                           QWidget* parent)
    : QGroupBox(parent), fArrowPicture(std::move(arrowPicture)) {
    setObjectName(QStringLiteral("grpProgram"));
    pnlProgram = new QWidget(this);
    pnlProgram->setObjectName(QStringLiteral("pnlProgram"));
    auto* layout = new TAnchorLayout(this, QSize(189, 423));
    layout->Add(pnlProgram, QRect(5, 18, 179, 400),
                Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    auto* panelLayout = new QVBoxLayout(pnlProgram);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    splitProgram = new QSplitter(Qt::Vertical, pnlProgram);
    splitProgram->setObjectName(QStringLiteral("splitProgram"));
    splitProgram->setHandleWidth(3);
    splitProgram->setChildrenCollapsible(false);
    splitProgram->setOpaqueResize(true);
    panelLayout->addWidget(splitProgram);

    sgProgram = new TProgramGrid(splitProgram);
    sgProgram->setObjectName(QStringLiteral("sgProgram"));
    sgProgram->SetTable(&table);
    // The splitter's minimum pane size.
    sgProgram->setMinimumHeight(40);

    mmComment = new TCommentBox(splitProgram);
    mmComment->setMinimumHeight(40);

    splitProgram->addWidget(sgProgram);
    splitProgram->addWidget(mmComment);
    // Only the grid stretches, so when the splitter grows or shrinks the grid takes the difference
    // and the comment keeps its height.
    splitProgram->setStretchFactor(0, 1);
    splitProgram->setStretchFactor(1, 0);
    splitProgram->setSizes({347, 50});

    // A child of the grid, so its position is in the grid's widget coordinates, like the
    // rectangles from CellRect; mouse-transparent so clicks reach the cells below it.
    imgArrow = new QLabel(sgProgram);
    imgArrow->setObjectName(QStringLiteral("imgArrow"));
    if (fArrowPicture) imgArrow->setPixmap(fArrowPicture(16));
    imgArrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgArrow->resize(16, 16);

    // The in-place command chooser; the grid fills in the commands, turns
    // WantTabs on and hides it.
    cbxInplace = new TComboBoxWTab(pnlProgram);
    cbxInplace->setObjectName(QStringLiteral("cbxInplace"));
    cbxInplace->setGeometry(56, 60, 82, 21);
    sgProgram->AttachInplaceEditor(cbxInplace);

    // Scrolling, a changed row height or a changed row count can move the arrow's row on screen,
    // so each asks for the arrow to be placed again.
    connect(sgProgram, &TProgramGrid::TopLeftChanged, this, &TProgramArea::ArrowMoved);
    connect(sgProgram->verticalHeader(), &QHeaderView::sectionResized, this,
            &TProgramArea::ArrowMoved);
    connect(&table, &QAbstractItemModel::rowsInserted, this, &TProgramArea::ArrowMoved);
    connect(&table, &QAbstractItemModel::rowsRemoved, this, &TProgramArea::ArrowMoved);
    connect(&table, &QAbstractItemModel::modelReset, this, &TProgramArea::ArrowMoved);
    connect(sgProgram, &TProgramGrid::PopupRequested, this, &TProgramArea::PopupRequested);
    connect(sgProgram, &TProgramGrid::ProgramEdited, this, &TProgramArea::ProgramEdited);
    connect(sgProgram, &TProgramGrid::CommandChanged, this, &TProgramArea::ProgramEdited);
    // Comment changes and splitter moves (scroll-bar rule included).
    mmComment->AttachSplitter(splitProgram);
    connect(mmComment, &TCommentBox::CommentChanged, this, &TProgramArea::CommentChanged);
    // Runs last because it touches every child widget created above.
    RetranslateUi();
}

void TProgramArea::RetranslateUi() {
    setTitle(tr("Programm"));
    setAccessibleName(title());
    pnlProgram->setAccessibleName(tr("Programmbereich"));
    splitProgram->setAccessibleName(tr("Trenner zwischen Programm und Kommentar"));
    sgProgram->setAccessibleName(tr("Programmtabelle"));
    mmComment->setAccessibleName(tr("Kommentar zum Programm"));
    imgArrow->setAccessibleName(tr("Programmzeiger"));
    cbxInplace->setAccessibleName(tr("Befehl wählen"));
}

void TProgramArea::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

QStringList TProgramArea::CommentLines() const {
    return mmComment->Lines();
}

void TProgramArea::SetCommentLines(const QStringList& lines) {
    mmComment->SetLines(lines);
    mmComment->moveCursor(QTextCursor::Start);
    mmComment->ensureCursorVisible();
}

void TProgramArea::ClearComment() {
    // An empty comment is left alone, so only a comment that held text reports a change.
    if (!mmComment->document()->isEmpty()) mmComment->clear();
}

void TProgramArea::MakeFirstParamCurrent() {
    // Row 1 is the first program row; row 0 is the header row.
    sgProgram->SetCurrentCell(ProgramTable::ColParam, 1);
}

void TProgramArea::PlaceArrow(int row) {
    fArrowRow = row;
    // The cell is in the grid's widget coordinates; a row out of view gives
    // an empty rectangle, and the arrow hides.
    const QRect cell = sgProgram->CellRect(0, row);
    // The x position stays 135 design pixels from the grid's content edge at every zoom; only y
    // follows the row.
    const QPoint target(sgProgram->contentsRect().left() + Zoomed(135), cell.top());
    ++fArrowUpdates;
    // Every call counts as an update; only a call that changes the position counts as a move.
    if (imgArrow->pos() != target) {
        imgArrow->move(target);
        ++fArrowMoves;
    }
    imgArrow->setVisible(!cell.isEmpty());
    imgArrow->raise();
}

void TProgramArea::BeginZoom(int oldPercent) {
    if (fArrowPicture) imgArrow->setPixmap(fArrowPicture(Zoomed(16)));
    imgArrow->resize(Zoomed(QSize(16, 16)));
    // Before the first showing the splitter has not been laid out, so the
    // design split holds. The comment's height is kept in design pixels
    // like the window's client size.
    const int comment = mmComment->height();
    // The design height is worked out again only when the screen height differs from the one last
    // set (the splitter was moved) or none exists yet. Example: 75 px at 150% gives 50 design
    // pixels, and at 200% that becomes 100 px. Keeping the design value stops rounding from
    // drifting over repeated zooms.
    if (comment != fZoomComment || fZoomCommentDesign <= 0)
        fZoomCommentDesign = comment * 100.0 / oldPercent;
    fZoomComment = qRound(fZoomCommentDesign * Zoom().Factor());
    fZoomSizes = {splitProgram->height() - fZoomComment, fZoomComment};
    // Before it is shown the area has no laid-out heights, so the design split of 347 and 50 is
    // used at the new zoom.
    if (!isVisible()) {
        fZoomSizes = {Zoomed(347), Zoomed(50)};
        fZoomCommentDesign = 50;
    }
    splitProgram->setHandleWidth(Zoomed(3));
    sgProgram->setMinimumHeight(Zoomed(40));
    mmComment->setMinimumHeight(Zoomed(40));
}

void TProgramArea::EndZoom() {
    QList<int> sizes = fZoomSizes;
    if (sizes.size() != 2) return;
    // The grid takes the height that is left. Example: a 500 px splitter with a 6 px handle and a
    // 100 px comment gives the grid 394 px.
    if (isVisible()) sizes[0] = splitProgram->height() - splitProgram->handleWidth() - sizes[1];
    splitProgram->setSizes(sizes);
    // Recorded so that the next BeginZoom can tell whether the splitter was moved in between.
    fZoomComment = mmComment->height();
    mmComment->ApplyScrollBarRule();
    PlaceArrow(fArrowRow);
}
