#include "uRunControls.h"

#include "uAnchorLayout.h"
#include "uAnnounce.h"
#include "uImages.h"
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

struct TButtonRow {
    const char* name;
    const char* glyph;
    const char* hint; // German; translated in context "TRunControls"
    const char* key;  // nullptr: none
    QRect rect;
    void (TRunControls::*clicked)();
};
const TButtonRow kButtons[] = {
    {"btnStart", "play", QT_TRANSLATE_NOOP("TRunControls", "Programm starten"), nullptr,
     QRect(8, 24, 29, 25), &TRunControls::StartClicked},
    {"btnStop", "stop", QT_TRANSLATE_NOOP("TRunControls", "Programm stoppen"), nullptr,
     QRect(39, 24, 28, 25), &TRunControls::StopClicked},
    {"btnStep", "step", QT_TRANSLATE_NOOP("TRunControls", "Einzelschritt"), nullptr,
     QRect(69, 24, 28, 25), &TRunControls::StepClicked},
    {"btnReset", "reset", QT_TRANSLATE_NOOP("TRunControls", "Programm zurücksetzen"), nullptr,
     QRect(8, 51, 29, 25), &TRunControls::ResetClicked},
    // Below the step button, in the free place of the second row.
    {"btnStepBack", "stepback", QT_TRANSLATE_NOOP("TRunControls", "Schritt zurück"), "F10",
     QRect(69, 51, 28, 25), &TRunControls::StepBackClicked},
};
static_assert(std::size(kButtons) == TRunControls::ButtonCount);
} // namespace

TRunControls::TRunControls(QWidget* parent) : QObject(parent) {
    setObjectName(QStringLiteral("RunControls"));
    grpControls = new QGroupBox(parent);
    grpControls->setObjectName(QStringLiteral("grpControls"));
    auto* controlsLayout = new TAnchorLayout(grpControls, QSize(105, 89));
    for (int i = 0; i < ButtonCount; ++i) {
        const TButtonRow& row = kButtons[i];
        auto* button = new QPushButton(grpControls);
        button->setObjectName(QLatin1String(row.name));
        button->setIcon(Images::Glyph(QLatin1String(row.glyph)));
        button->setIconSize(QSize(16, 16));
        if (row.key) {
            // The key is an action of the window, so it acts at once (a
            // button's own shortcut clicks it only after an animation) and
            // text boxes leave it to it; it is on while the button is.
            auto* action = new QAction(grpControls);
            action->setObjectName(QLatin1String(row.name) + QStringLiteral("Key"));
            action->setShortcut(QKeySequence(QLatin1String(row.key)));
            action->setShortcutContext(Qt::WindowShortcut);
            grpControls->addAction(action);
            connect(action, &QAction::triggered, button, [button] {
                if (button->isEnabled()) button->click();
            });
            fKeys[i] = action;
        }
        button->setAutoDefault(false);
        controlsLayout->Add(button, row.rect, Qt::LeftEdge | Qt::TopEdge);
        connect(button, &QPushButton::clicked, this, row.clicked);
        fButtons[i] = button;
    }
    fButtons[Stop]->setEnabled(false);
    // Only after a step there is one to take back.
    SetButtonEnabled(StepBack, false);

    grpTimer = new QGroupBox(parent);
    grpTimer->setObjectName(QStringLiteral("grpTimer"));
    auto* timerLayout = new TAnchorLayout(grpTimer, QSize(105, 70));
    imgTimer = new QLabel(grpTimer);
    imgTimer->setObjectName(QStringLiteral("imgTimer"));
    imgTimer->setPixmap(Images::Clock());
    timerLayout->Add(imgTimer, QRect(8, 16, 24, 24), Qt::LeftEdge | Qt::TopEdge);
    lblSpeed = new QLabel(QStringLiteral("25 ms/step"), grpTimer);
    lblSpeed->setObjectName(QStringLiteral("lblSpeed"));
    timerLayout->Add(lblSpeed, QRect(38, 20, 64, 16), Qt::LeftEdge | Qt::TopEdge);
    tbSpeed = new QSlider(Qt::Horizontal, grpTimer);
    tbSpeed->setObjectName(QStringLiteral("tbSpeed"));
    timerLayout->Add(tbSpeed, QRect(3, 42, 99, 20), Qt::LeftEdge | Qt::TopEdge);
    tbSpeed->setRange(0, 500);
    tbSpeed->setValue(fSpeed);
    tbSpeed->setTickPosition(QSlider::NoTicks);
    connect(tbSpeed, &QSlider::valueChanged, this, &TRunControls::tbSpeedChange);

    connect(&Zoom(), &TZoom::Changed, this, &TRunControls::ApplyZoom);
    if (Zoom().Percent() != TZoom::MinPercent) ApplyZoom();
    RetranslateUi();
}

void TRunControls::RetranslateUi() {
    grpControls->setTitle(tr("Steuerung"));
    grpControls->setAccessibleName(grpControls->title());
    for (int i = 0; i < ButtonCount; ++i) {
        const QString hint = tr(kButtons[i].hint);
        fButtons[i]->setAccessibleName(hint);
        if (fKeys[i]) {
            // The tool tip names the key too.
            fKeys[i]->setText(hint);
            fButtons[i]->setToolTip(hint + QStringLiteral(" (") +
                                    fKeys[i]->shortcut().toString(QKeySequence::NativeText) + u')');
        } else {
            fButtons[i]->setToolTip(hint);
        }
    }
    grpTimer->setTitle(tr("Geschwindigkeit"));
    grpTimer->setAccessibleName(grpTimer->title());
    imgTimer->setAccessibleName(tr("Uhr"));
    // The pause is the label's name, announced as it changes; what it
    // means is its description.
    lblSpeed->setAccessibleDescription(tr("Pause je Schritt"));
    tbSpeed->setAccessibleName(tr("Geschwindigkeit: Pause je Schritt in Millisekunden"));
}

QPushButton* TRunControls::Button(TButton button) const {
    return fButtons[button];
}

QList<QWidget*> TRunControls::TabChain() const {
    return {fButtons[Start], fButtons[Stop],     fButtons[Reset],
            fButtons[Step],  fButtons[StepBack], tbSpeed};
}

void TRunControls::SetButtonEnabled(TButton button, bool enabled) {
    fButtons[button]->setEnabled(enabled);
    if (fKeys[button]) fKeys[button]->setEnabled(enabled);
}

void TRunControls::tbSpeedChange() {
    fSpeed = tbSpeed->value();
    SetAnnouncedText(lblSpeed, QString::number(fSpeed) + QStringLiteral(" ms/step"));
}

void TRunControls::ApplyZoom() {
    // The layouts place the controls; here go the pictures and the slider,
    // whose thumb and groove take their sizes from a zooming style.
    imgTimer->setPixmap(Images::Clock(Zoomed(24)));
    for (int i = 0; i < ButtonCount; ++i) {
        fButtons[i]->setIcon(Images::Glyph(QLatin1String(kButtons[i].glyph), Zoomed(16)));
        fButtons[i]->setIconSize(Zoomed(QSize(16, 16)));
    }
    if (!tbSpeed->property("zoomStyle").toBool()) {
        auto* style = new TZoomStyle;
        style->setParent(tbSpeed);
        tbSpeed->setStyle(style);
        tbSpeed->setProperty("zoomStyle", true);
    }
    tbSpeed->updateGeometry();
    tbSpeed->update();
}
