#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QPoint>
#include <functional>

class ProgramTable;
class QLabel;
class QSplitter;
class TComboBoxWTab;
class TCommentBox;
class TProgramGrid;

// The program area (grpProgram): the grid over the program table, the
// splitter, the comment box below it, the pointer arrow on the grid and the
// in-place command chooser, with their zoom. It tells the window what the
// user changed through signals and places the arrow where it is told.
class TProgramArea : public QGroupBox {
    Q_OBJECT
public:
    // `arrowPicture` draws the pointer arrow at a size in pixels.
    TProgramArea(ProgramTable& table, std::function<QPixmap(int size)> arrowPicture,
                 QWidget* parent = nullptr);

    TProgramGrid* Grid() const { return sgProgram; }
    TCommentBox* Comment() const { return mmComment; }

    // The comment as lines, and replaced by `lines` with the view at its top.
    QStringList CommentLines() const;
    void SetCommentLines(const QStringList& lines);
    // Empties the comment ("Kommentar löschen"); a comment that held text
    // reports the change.
    void ClearComment();
    // The parameter cell of row 1 becomes the grid's current cell.
    void MakeFirstParamCurrent();

    // Moves the arrow beside `row` at once; hidden when the row is not in
    // view (PlaceArrow).
    void PlaceArrow(int row);
    // How often the arrow has been placed, and how often that moved it
    // (display benchmark).
    qint64 ArrowUpdateCount() const { return fArrowUpdates; }
    qint64 ArrowMoveCount() const { return fArrowMoves; }

    // The zoom in two halves around the window's own resize: first the
    // pictures, minimum heights and the comment's height in design pixels,
    // then, once the area has its new size, the split between grid and
    // comment. Grid and comment keep their heights at the zoom.
    void BeginZoom(int oldPercent);
    void EndZoom();

signals:
    // A cell edit left a program, or a command was picked or deleted.
    void ProgramEdited();
    // The comment's text changed or the splitter moved.
    void CommentChanged();
    // The context menu is asked for at `globalPos`; the grid has recorded
    // the cell under it.
    void PopupRequested(const QPoint& globalPos);
    // The grid scrolled or its rows changed: the arrow's place must be
    // worked out again (sgProgramTopLeftChanged).
    void ArrowMoved();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Caption and names in the current language.
    void RetranslateUi();

    std::function<QPixmap(int)> fArrowPicture;
    QWidget* pnlProgram;
    QSplitter* splitProgram;
    TProgramGrid* sgProgram;
    TCommentBox* mmComment;
    QLabel* imgArrow;
    TComboBoxWTab* cbxInplace;
    int fArrowRow = 1;
    qint64 fArrowUpdates = 0;
    qint64 fArrowMoves = 0;
    // The comment's height in design pixels, and on the screen, at the
    // last zoom; the sizes the splitter gets after the window's resize.
    qreal fZoomCommentDesign = 0;
    int fZoomComment = -1;
    QList<int> fZoomSizes;
};
