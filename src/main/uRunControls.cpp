#include "uRunControls.h"

#include "uAnchorLayout.h"
#include "uAnnounce.h"
#include "uImages.h"
#include "uZoom.h"
#include "uZoomStyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

struct TButtonRow {
    const char* name;
    const char* glyph;
    const char* hint; // German; translated in context "TRunControls"
    QRect rect;
    void (TRunControls::*clicked)();
};
const TButtonRow kButtons[] = {
    {"btnStart", "play", QT_TRANSLATE_NOOP("TRunControls", "Programm starten"),
     QRect(8, 24, 29, 25), &TRunControls::StartClicked},
    {"btnStop", "stop", QT_TRANSLATE_NOOP("TRunControls", "Programm stoppen"),
     QRect(39, 24, 28, 25), &TRunControls::StopClicked},
    {"btnStep", "step", QT_TRANSLATE_NOOP("TRunControls", "Einzelschritt"), QRect(69, 24, 28, 25),
     &TRunControls::StepClicked},
    {"btnReset", "reset", QT_TRANSLATE_NOOP("TRunControls", "Programm zurücksetzen"),
     QRect(8, 51, 29, 25), &TRunControls::ResetClicked},
};
} // namespace

TRunControls::TRunControls(QWidget* parent) : QObject(parent) {
    setObjectName(QStringLiteral("RunControls"));
    grpControls = new QGroupBox(parent);
    grpControls->setObjectName(QStringLiteral("grpControls"));
    auto* controlsLayout = new TAnchorLayout(grpControls, QSize(105, 89));
    for (int i = 0; i < 4; ++i) {
        const TButtonRow& row = kButtons[i];
        auto* button = new QPushButton(grpControls);
        button->setObjectName(QLatin1String(row.name));
        button->setIcon(Images::Glyph(QLatin1String(row.glyph)));
        button->setIconSize(QSize(16, 16));
        button->setAutoDefault(false);
        controlsLayout->Add(button, row.rect, Qt::LeftEdge | Qt::TopEdge);
        connect(button, &QPushButton::clicked, this, row.clicked);
        fButtons[i] = button;
    }
    fButtons[Stop]->setEnabled(false);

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
    for (int i = 0; i < 4; ++i) {
        const QString hint = tr(kButtons[i].hint);
        fButtons[i]->setAccessibleName(hint);
        fButtons[i]->setToolTip(hint);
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
    return {fButtons[Start], fButtons[Stop], fButtons[Reset], fButtons[Step], tbSpeed};
}

void TRunControls::SetButtonEnabled(TButton button, bool enabled) {
    fButtons[button]->setEnabled(enabled);
}

void TRunControls::tbSpeedChange() {
    fSpeed = tbSpeed->value();
    SetAnnouncedText(lblSpeed, QString::number(fSpeed) + QStringLiteral(" ms/step"));
}

void TRunControls::ApplyZoom() {
    // The layouts place the controls; here go the pictures and the slider,
    // whose thumb and groove take their sizes from a zooming style.
    imgTimer->setPixmap(Images::Clock(Zoomed(24)));
    for (int i = 0; i < 4; ++i) {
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
