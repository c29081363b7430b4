#include "uCommentBox.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QKeyEvent>
#include <QSplitter>
#include <QTextBlock>
#include <QTextLayout>

#include "uActionShortcuts.h"

#include <algorithm>
#include <cstdlib>

TCommentBox::TCommentBox(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("mmComment"));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Alt+Del ("Kommentar löschen"), Ctrl+Del and the other window shortcuts
    // also work while the comment has the focus.
    GiveShortcutsToActions(this);
    // Installed after, so it is asked first.
    installEventFilter(this);
    connect(this, &QPlainTextEdit::textChanged, this, &TCommentBox::mmCommentChange);
}

namespace {
enum class TTextHistoryKey { None, Undo, Redo };

TTextHistoryKey HistoryKey(const QKeyEvent* event) {
    const QKeyCombination key = event->keyCombination();
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) return TTextHistoryKey::Undo;
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
        key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z))
        return TTextHistoryKey::Redo;
    return TTextHistoryKey::None;
}
} // namespace

bool TCommentBox::eventFilter(QObject* watched, QEvent* event) {
    // Claiming the override keeps the key from the window's Undo and Redo.
    if (watched == this && event->type() == QEvent::ShortcutOverride &&
        HistoryKey(static_cast<QKeyEvent*>(event)) != TTextHistoryKey::None) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

void TCommentBox::keyPressEvent(QKeyEvent* event) {
    switch (HistoryKey(event)) {
    case TTextHistoryKey::Undo:
        undo();
        event->accept();
        return;
    case TTextHistoryKey::Redo:
        redo();
        event->accept();
        return;
    case TTextHistoryKey::None:
        break;
    }
    QPlainTextEdit::keyPressEvent(event);
}

int TCommentBox::DisplayedLineCount() const {
    QTextDocument* doc = document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    int lines = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible()) continue;
        // Asking for the block's bounds lays it out at the current width
        // if the layout has not done so yet.
        layout->blockBoundingRect(block);
        lines += std::max(block.layout()->lineCount(), 1);
    }
    if (doc->lastBlock().isValid() && doc->lastBlock().text().isEmpty()) --lines;
    return std::max(lines, 0);
}

QStringList TCommentBox::Lines() const {
    // The raw text keeps what toPlainText() would turn into blanks or line
    // breaks; paragraphs are separated by U+2029.
    const QString text = document()->toRawText();
    if (!fSetText.isNull() && text == fSetText) return fSetLines;
    if (text.isEmpty()) return {};
    QStringList lines = text.split(QChar::ParagraphSeparator);
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void TCommentBox::SetLines(const QStringList& lines) {
    // One break more after a last line that is empty, because a break at
    // the very end starts no further line.
    QString text = lines.join(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) text.append(u'\n');
    fSetText = QString(); // the change handlers see no stale snapshot
    setPlainText(text);
    fSetLines = lines;
    fSetText = document()->toRawText();
}

void TCommentBox::ApplyScrollBarRule() {
    const int h = std::abs(QFontInfo(font()).pixelSize());
    const bool fits = (DisplayedLineCount() + 3) * h < height();
    setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

void TCommentBox::AttachSplitter(QSplitter* splitter) {
    connect(splitter, &QSplitter::splitterMoved, this, &TCommentBox::SplitterMoved);
}

void TCommentBox::SplitterMoved() {
    ApplyScrollBarRule();
    emit CommentChanged();
}

void TCommentBox::mmCommentChange() {
    ApplyScrollBarRule();
    emit CommentChanged();
}
