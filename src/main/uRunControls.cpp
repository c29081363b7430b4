/*
 * Builds the run controls, a button group and a speed group, from a table with one row per button.
 * The constructor creates the buttons in table order, so a TButton value indexes both fButtons and
 * fKeys. SetButtonEnabled keeps a button and its window-wide shortcut action in step. The slider
 * writes fSpeed through tbSpeedChange. ApplyZoom redraws the pictures and gives the slider a
 * zooming style each time the shared zoom changes.
 */
#include "uRunControls.h"

#include "uAnchorLayout.h"
#include "uImages.h"
#include "uNamed.h"
#include "uZoom.h"
#include "uZoomStyle.h"

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <iterator>

namespace {

// One row per button, in the same order as the TButton enum, because the constructor stores row i
// in fButtons[i] and callers then look buttons up by enum value. `clicked` is a signal of
// TRunControls that the button's clicked signal is connected to.
struct TButtonRow {
    const char* name;
    const char* glyph;
    const char* hint;
    const char* key; // nullptr: none
    // The button's place in the group's design size (105 by 89), anchored at the left and top
    // edges.
    QRect rect;
    void (TRunControls::*clicked)();
};
const TButtonRow kButtons[] = {
    {"btnStart", "play", "Programm starten", nullptr, QRect(8, 24, 29, 25),
     &TRunControls::StartClicked},
    {"btnStop", "stop", "Programm stoppen", nullptr, QRect(39, 24, 28, 25),
     &TRunControls::StopClicked},
    {"btnStep", "step", "Einzelschritt", nullptr, QRect(69, 24, 28, 25),
     &TRunControls::StepClicked},
    {"btnReset", "reset", "Programm zurücksetzen", nullptr, QRect(8, 51, 29, 25),
     &TRunControls::ResetClicked},
    // Below the step button, in the free place of the second row.
    {"btnStepBack", "stepback", "Schritt zurück", "F10", QRect(69, 51, 28, 25),
     &TRunControls::StepBackClicked},
};
// This checks only the count, not the order; a row added without an enum entry fails to compile
// instead of writing past fButtons.
static_assert(std::size(kButtons) == TRunControls::ButtonCount);
} // namespace

TRunControls::TRunControls(QWidget* parent) : QObject(parent) {
    setObjectName(QStringLiteral("RunControls"));
    grpControls = Named(new QGroupBox(QStringLiteral("Steuerung"), parent), "grpControls",
                        QStringLiteral("Steuerung"));
    auto* controlsLayout = new TAnchorLayout(grpControls, QSize(105, 89));
    for (int i = 0; i < ButtonCount; ++i) {
        const TButtonRow& row = kButtons[i];
        const QString hint = QString::fromUtf8(row.hint);
        auto* button = Named(new QPushButton(grpControls), row.name, hint);
        button->setIcon(Images::Glyph(QLatin1String(row.glyph)));
        button->setIconSize(QSize(16, 16));
        if (row.key) {
            // The key is an action of the window, so it acts at once (a
            // button's own shortcut clicks it only after an animation) and
            // text boxes leave it to it; it is on while the button is.
            const QKeySequence key(QLatin1String(row.key));
            auto* action = new QAction(hint, grpControls);
            action->setObjectName(QLatin1String(row.name) + QStringLiteral("Key"));
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            grpControls->addAction(action);
            // The check keeps a disabled button from being clicked by its key. click() emits the
            // button's clicked signal, which then emits the row's signal as a mouse click would.
            // The button is the context, so the connection ends with it.
            connect(action, &QAction::triggered, button, [button] {
                if (button->isEnabled()) button->click();
            });
            // Rows without a key leave fKeys[i] as nullptr, and SetButtonEnabled tests for that.
            fKeys[i] = action;
            // The tooltip names the key in the platform's notation, e.g. "Schritt zurück (F10)".
            button->setToolTip(hint + QStringLiteral(" (") +
                               key.toString(QKeySequence::NativeText) + u')');
        } else {
            button->setToolTip(hint);
        }
        // Without this, a focused button could become the default button that Enter presses.
        button->setAutoDefault(false);
        controlsLayout->Add(button, row.rect, Qt::LeftEdge | Qt::TopEdge);
        // Signal to signal: every click re-emits the row's signal, e.g. btnStep emits StepClicked.
        connect(button, &QPushButton::clicked, this, row.clicked);
        fButtons[i] = button;
    }
    // Stop has no key action, so setEnabled on the button alone is enough here.
    fButtons[Stop]->setEnabled(false);
    // Only after a step there is one to take back.
    SetButtonEnabled(StepBack, false);

    grpTimer = Named(new QGroupBox(QStringLiteral("Geschwindigkeit"), parent), "grpTimer",
                     QStringLiteral("Geschwindigkeit"));
    auto* timerLayout = new TAnchorLayout(grpTimer, QSize(105, 70));
    imgTimer = Named(new QLabel(grpTimer), "imgTimer", QStringLiteral("Uhr"));
    imgTimer->setPixmap(Images::Clock());
    timerLayout->Add(imgTimer, QRect(8, 16, 24, 24), Qt::LeftEdge | Qt::TopEdge);
    lblSpeed = Named(new QLabel(QStringLiteral("25 ms/step"), grpTimer), "lblSpeed",
                     QStringLiteral("Pause je Schritt"));
    timerLayout->Add(lblSpeed, QRect(38, 20, 64, 16), Qt::LeftEdge | Qt::TopEdge);
    tbSpeed = Named(new QSlider(Qt::Horizontal, grpTimer), "tbSpeed",
                    QStringLiteral("Geschwindigkeit: Pause je Schritt in Millisekunden"));
    timerLayout->Add(tbSpeed, QRect(3, 42, 99, 20), Qt::LeftEdge | Qt::TopEdge);
    // setValue runs before the connect, so tbSpeedChange is not called for the start value. The
    // label's start text "25 ms/step" must therefore match fSpeed's default.
    tbSpeed->setRange(0, 500);
    tbSpeed->setValue(fSpeed);
    tbSpeed->setTickPosition(QSlider::NoTicks);
    connect(tbSpeed, &QSlider::valueChanged, this, &TRunControls::tbSpeedChange);

    connect(&Zoom(), &TZoom::Changed, this, &TRunControls::ApplyZoom);
    // At TZoom::MinPercent the design-size icons set above stay as they are. Otherwise the current
    // zoom is applied once here, because Changed fires only on later changes.
    if (Zoom().Percent() != TZoom::MinPercent) ApplyZoom();
}

QPushButton* TRunControls::Button(TButton button) const {
    return fButtons[button];
}

// Reset comes before Step here, unlike the enum order, so the chain cannot be built by walking
// fButtons.
QList<QWidget*> TRunControls::TabChain() const {
    return {fButtons[Start], fButtons[Stop],     fButtons[Reset],
            fButtons[Step],  fButtons[StepBack], tbSpeed};
}

// Both are switched so that a disabled button can be reached neither by the mouse nor by its key.
// Buttons without a key have a null fKeys entry.
void TRunControls::SetButtonEnabled(TButton button, bool enabled) {
    fButtons[button]->setEnabled(enabled);
    if (fKeys[button]) fKeys[button]->setEnabled(enabled);
}

// The method reads the slider rather than the signal's argument; for example, a value of 120 gives
// fSpeed 120 and the label "120 ms/step".
void TRunControls::tbSpeedChange() {
    fSpeed = tbSpeed->value();
    lblSpeed->setText(QString::number(fSpeed) + QStringLiteral(" ms/step"));
}

void TRunControls::ApplyZoom() {
    // The layouts place the controls; here go the pictures and the slider,
    // whose thumb and groove take their sizes from a zooming style.
    imgTimer->setPixmap(Images::Clock(Zoomed(24)));
    for (int i = 0; i < ButtonCount; ++i) {
        fButtons[i]->setIcon(Images::Glyph(QLatin1String(kButtons[i].glyph), Zoomed(16)));
        fButtons[i]->setIconSize(Zoomed(QSize(16, 16)));
    }
    // The "zoomStyle" property marks a slider that already has its TZoomStyle, so repeated zoom
    // changes do not create more styles. setStyle does not take ownership, so the style is
    // parented to the slider and is deleted with it.
    if (!tbSpeed->property("zoomStyle").toBool()) {
        auto* style = new TZoomStyle;
        style->setParent(tbSpeed);
        tbSpeed->setStyle(style);
        tbSpeed->setProperty("zoomStyle", true);
    }
    // updateGeometry lets the layout ask for the new size hint, and update repaints with the new
    // thumb and groove sizes.
    tbSpeed->updateGeometry();
    tbSpeed->update();
}
