/*
 * Builds one register's panel: a picture of the value as a row of matches, a value box that drops
 * unwanted typed characters, and a number label right-aligned beside it, all sized by the window's
 * zoom. User input from the box and from clicks on the picture goes into the register through
 * SetValue. The register's ValueChanged signal only marks the display as pending in the throttle,
 * whose flush, FlushDisplay, later copies the value into the box and the picture. All panels share
 * one paint counter and one accessibility factory, which is installed once.
 */
#include "uFrameRegister.h"

#include "uFonts.h"
#include "uZoom.h"

#include "uUtils.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <atomic>

namespace {
// Counts the paint events of every picture across all panels; PaintCount reads it.
std::atomic<qint64> gPaintCount{0};

// The value box's look; its border is one pixel at the design size.
QString ValueBoxStyle() {
    return QStringLiteral("QLineEdit { border: %1px solid rgb(160,160,160); background: "
                          "rgb(239,239,239); color: black; padding: 0px; }")
        .arg(Zoomed(1));
}

// Screen readers learn the register's number and value from the panel.
class TRegisterAccessible : public QAccessibleWidget {
public:
    explicit TRegisterAccessible(TframeRegister* panel)
        : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        // Only the name is taken from the panel, so it carries the current value; all other texts
        // stay as the widget base reports them.
        if (t == QAccessible::Name)
            return static_cast<const TframeRegister*>(object())->AccessibleText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* RegisterAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TframeRegister") && object && object->isWidgetType())
        return new TRegisterAccessible(static_cast<TframeRegister*>(object));
    return nullptr;
}
} // namespace

TRegisterImage::TRegisterImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TRegisterImage::paintEvent(QPaintEvent*) {
    ++gPaintCount;
    QPainter painter(this);
    TframeRegister::drawImage(painter, size(), fValue, palette().color(QPalette::Window),
                              Zoom().Percent());
}

void TRegisterImage::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(event->button(), event->buttons());
    event->accept();
}

bool TRegisterValueEdit::AcceptsTypedText(const QString& text) {
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'\b')) return false;
    return true;
}

void TRegisterValueEdit::keyPressEvent(QKeyEvent* event) {
    // Keys that type nothing (arrows, Home, Delete, ...) keep their editing
    // role; Select All stays, as the window's Select All would do the same.
    const bool editingKey = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    // A key whose text holds any other character is accepted here and dropped, so it neither
    // reaches the line edit nor passes to the parent: "a" is swallowed, "7" is typed, and Delete
    // still deletes.
    if (!editingKey && !event->matches(QKeySequence::SelectAll) && !event->text().isEmpty() &&
        !AcceptsTypedText(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

TframeRegister::TframeRegister(TRegister* reg, QWidget* parent)
    : QFrame(parent), fRegister(reg), fDisplay([this] { FlushDisplay(); }) {
    // A function-local static runs its initializer once per process, so only the first panel
    // installs the factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(RegisterAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    resize(Zoomed(DesignWidth), Zoomed(DesignHeight));
    setFocusPolicy(Qt::TabFocus);

    imgRegIMG = new TRegisterImage(this);
    imgRegIMG->setObjectName(QStringLiteral("imgRegIMG"));

    lblRegCAP = new QLabel(QStringLiteral("1"), this);
    lblRegCAP->setObjectName(QStringLiteral("lblRegCAP"));
    lblRegCAP->setFont(Zoomed(TahomaPointFont(12, true)));
    lblRegCAP->setAlignment(Qt::AlignRight | Qt::AlignTop);

    edValue = new TRegisterValueEdit(this);
    edValue->setObjectName(QStringLiteral("edValue"));
    edValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edValue->setStyleSheet(ValueBoxStyle());
    edValue->setFont(Zoomed(TahomaPointFont(8, true)));
    edValue->setText(QStringLiteral("0"));
    setFocusProxy(edValue);

    connect(edValue, &QLineEdit::textChanged, this, &TframeRegister::edValueChange);
    connect(imgRegIMG, &TRegisterImage::MouseDown, this, &TframeRegister::imgRegIMGMouseDown);
    // A value change only marks the display as pending; the flush runs later from the event loop,
    // however often the value changes.
    connect(fRegister, &TRegister::ValueChanged, &fDisplay, &TDisplayThrottle::Touch);
    connect(fRegister, &TRegister::IdxChanged, this, &TframeRegister::ShowIdx);
    connect(&Zoom(), &TZoom::Changed, this, &TframeRegister::ApplyZoom);

    ShowIdx(fRegister->Idx());
    FrameResize();
    // FlushNow acts only when a flush is pending, so Touch has to come first; together they show
    // the register's current value before the panel is first painted.
    fDisplay.Touch();
    fDisplay.FlushNow();
}

QString TframeRegister::AccessibleText() const {
    if (!fRegister) return QString();
    return tr("Register %1: %2").arg(fRegister->Idx()).arg(fRegister->Value());
}

void TframeRegister::drawImage(QPainter& painter, const QSize& size, qint32 value,
                               const QColor& background, int zoomPercent) {
    if (zoomPercent != TZoom::MinPercent) {
        drawZoomedImage(painter, size, value, background, zoomPercent);
        return;
    }
    const int w = size.width();
    const int h = size.height();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A box (l, t, r, b) covers the pixels l .. r-1 and t .. b-1; with a
    // one-pixel pen QPainter's rectangle of width r-l-1 covers exactly them.
    auto box = [](int l, int t, int r, int b) { return QRect(l, t, r - l - 1, b - t - 1); };

    painter.setPen(Qt::black);
    painter.setBrush(background);
    painter.drawRect(box(0, 0, w, h));

    // Each match is a head (an ellipse) with a stick drawn over its lower part; a value of zero or
    // less draws no match.
    for (qint32 i = 0; i < value; ++i) {
        const int x = 10 + 10 * i;
        painter.setPen(QColor(128, 0, 0));
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(box(x, 5, x + 5, 20));
        painter.setPen(QColor(128, 128, 0));
        painter.setBrush(QColor(255, 255, 0));
        painter.drawRect(box(x, 12, x + 5, 35));
        // The test follows the drawing, so the loop ends after the first match that starts past
        // the width: with w = 140 the last one is i = 15 at x = 160, however large the value.
        if (10 * i > w) break;
    }

    // The outline is drawn again, without a fill, over any match that ran into it.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box(0, 0, w, h));
}

void TframeRegister::drawZoomedImage(QPainter& painter, const QSize& size, qint32 value,
                                     const QColor& background, int zoomPercent) {
    // The design picture with every length multiplied: outlines of k
    // pixels, still inside their boxes, and the matches at a steady pitch.
    auto z = [zoomPercent](int v) { return TZoom::ScaleBy(v, zoomPercent); };
    const int w = size.width();
    const int h = size.height();
    const int k = z(1);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Outlines are built from filled shapes, the line colour first and then the fill inset by k on
    // each side, so no pen adds a pixel outside the box.
    painter.setPen(Qt::NoPen);
    auto outlinedBox = [&](const QRect& r, const QColor& line, const QColor& fill) {
        painter.fillRect(r, line);
        painter.fillRect(r.adjusted(k, k, -k, -k), fill);
    };
    auto outlinedEllipse = [&](const QRect& r, const QColor& line, const QColor& fill) {
        painter.setBrush(line);
        painter.drawEllipse(r);
        painter.setBrush(fill);
        painter.drawEllipse(r.adjusted(k, k, -k, -k));
    };

    outlinedBox(QRect(0, 0, w, h), Qt::black, background);
    const int pitch = z(10);
    const int matchWidth = z(5);
    for (qint32 i = 0; i < value; ++i) {
        const int x = pitch + pitch * i;
        // Each height is the difference of the scaled edges rather than a scaled length, so every
        // edge lands exactly where its scaled design coordinate does.
        outlinedEllipse(QRect(x, z(5), matchWidth, z(20) - z(5)), QColor(128, 0, 0),
                        QColor(255, 0, 0));
        outlinedBox(QRect(x, z(12), matchWidth, z(35) - z(12)), QColor(128, 128, 0),
                    QColor(255, 255, 0));
        // The product is taken in 64 bits, so it cannot overflow an int.
        if (qint64(pitch) * i > w) break;
    }

    // The frame, k pixels thick, is painted last so that no match covers it.
    painter.fillRect(QRect(0, 0, w, k), Qt::black);
    painter.fillRect(QRect(0, h - k, w, k), Qt::black);
    painter.fillRect(QRect(0, 0, k, h), Qt::black);
    painter.fillRect(QRect(w - k, 0, k, h), Qt::black);
}

qint64 TframeRegister::PaintCount() {
    return gPaintCount.load();
}

void TframeRegister::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FrameResize();
}

void TframeRegister::FrameResize() {
    // The picture keeps its distance to all four edges, the number its
    // right edge at x = 38 and the value box its distance to the bottom.
    // All design lengths are taken at the zoom.
    imgRegIMG->setGeometry(Zoomed(40), Zoomed(3), width() - Zoomed(40), height() - Zoomed(3));
    PlaceNumber();
    edValue->setGeometry(Zoomed(3), height() - Zoomed(20), Zoomed(35), Zoomed(19));
    // The picture reads the zoom only while painting, so after a zoom change that leaves its
    // geometry as it was, nothing else would repaint it.
    imgRegIMG->update();
}

void TframeRegister::PlaceNumber() {
    // The label is first sized to its text and then placed so that its right edge sits at the
    // zoomed 38: if that is 38 and the number is 20 pixels wide, it starts at x = 18.
    lblRegCAP->adjustSize();
    lblRegCAP->setGeometry(Zoomed(38) - lblRegCAP->width(), Zoomed(3), lblRegCAP->width(),
                           Zoomed(19));
}

void TframeRegister::ApplyZoom() {
    lblRegCAP->setFont(Zoomed(TahomaPointFont(12, true)));
    edValue->setStyleSheet(ValueBoxStyle());
    ApplyValueFont();
    FrameResize();
}

void TframeRegister::ShowIdx(qint32 idx) {
    lblRegCAP->setText(QString::number(idx));
    PlaceNumber();
    RetranslateUi();
}

void TframeRegister::RetranslateUi() {
    const qint32 idx = fRegister ? fRegister->Idx() : lblRegCAP->text().toInt();
    imgRegIMG->setAccessibleName(tr("Streichhölzer"));
    lblRegCAP->setAccessibleName(tr("Registernummer"));
    edValue->setAccessibleName(tr("Wert von Register %1").arg(idx));
    setAccessibleName(tr("Register %1").arg(idx));
}

void TframeRegister::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TframeRegister::FlushDisplay() {
    if (!fRegister) return;
    const qint32 value = fRegister->Value();
    const QString text = QString::number(value);
    if (edValue->text() != text) {
        // setText emits textChanged; the flag tells edValueChange to ignore this write-back
        // instead of storing it into the register again.
        fWritingText = true;
        edValue->setText(text);
        fWritingText = false;
        ApplyValueFont();
    }
    if (imgRegIMG->PaintedValue() != value) {
        imgRegIMG->SetValue(value);
        imgRegIMG->update();
    }
    // Screen readers are told that the panel's name, which holds the value, has changed; this step
    // is skipped when no accessibility client is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TframeRegister::ApplyValueFont() {
    // Up to four characters get 8 points and longer texts get 6: "-128" stays at 8, while "12345"
    // drops to 6.
    const int size = edValue->text().size() <= 4 ? 8 : 6;
    const QFont font = Zoomed(TahomaPointFont(size, true));
    if (edValue->font().pointSizeF() != font.pointSizeF()) edValue->setFont(font);
}

void TframeRegister::edValueChange(const QString& text) {
    if (fWritingText) return; // our own write-back of the value just stored
    // Assigning reduces the value to the type; the box then shows the
    // reduced value at once (typing "300" under Byte shows "44").
    fRegister->SetValue(StrToIntDef(text, 0));
    // Touch is called whether or not the register signalled a change, so FlushNow always runs and
    // brings the box in line with the stored value at once.
    fDisplay.Touch();
    fDisplay.FlushNow();
    ApplyValueFont();
}

void TframeRegister::imgRegIMGMouseDown(Qt::MouseButton, Qt::MouseButtons held) {
    // The held set decides: with the left button down the value rises by one, otherwise with the
    // right button it falls by one. Left wins when both are held, and any other button changes
    // nothing.
    if (held & Qt::LeftButton)
        fRegister->SetValue(fRegister->Value() + 1);
    else if (held & Qt::RightButton)
        fRegister->SetValue(fRegister->Value() - 1);
    // A change signalled by the register has marked the display as pending, and FlushNow shows it
    // at once; with nothing pending it does nothing.
    fDisplay.FlushNow();
    // The click leaves the keyboard focus with the register area.
    if (QWidget* area = parentWidget()) area->setFocus(Qt::MouseFocusReason);
}
