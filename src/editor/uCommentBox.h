#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class QSplitter;

// The program's comment box: free text that wraps at the box's width and
// takes Tab as a character. It starts without scroll bars; after every
// change of its text (and after the splitter above it moved) a vertical
// scroll bar is switched on exactly when (lines + 3) x font height no
// longer fits into the box's height, counting lines as displayed.
class TCommentBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TCommentBox(QWidget* parent = nullptr);

    // Lines as displayed: a wrapped line counts once per screen line; an
    // empty last line does not count, so an empty box holds 0 lines.
    int DisplayedLineCount() const;
    // Switches the vertical scroll bar on or off by the rule above.
    void ApplyScrollBarRule();
    // Runs splitterMoved of `splitter` into SplitterMoved.
    void AttachSplitter(QSplitter* splitter);

    // The comment as lines, exactly as the box holds them: one line per
    // paragraph, every character kept (no-break spaces, tabs, U+2028), and
    // a paragraph break at the very end starts no further line.
    QStringList Lines() const;
    // Puts `lines` into the box so that Lines() gives them back unchanged,
    // trailing empty lines included. Characters that the box itself turns
    // into paragraph breaks (U+2029) come back as they went in while the
    // text stays unedited.
    void SetLines(const QStringList& lines);

public slots:
    // The splitter between grid and comment box was moved: the box's height
    // changed, so the scroll-bar rule runs, and the document counts as
    // changed.
    void SplitterMoved();

signals:
    // The comment text changed or the splitter moved: the window marks the
    // document as changed.
    void CommentChanged();

protected:
    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z stay with the box: they undo and redo
    // its own typing, not the program's edits.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void mmCommentChange();

    // The lines last given to SetLines and the box's text right after;
    // valid while the text is still exactly that.
    QStringList fSetLines;
    QString fSetText;
};
