/*
 * Builds the register area: a scroll box holding one panel per register of the bank, and below it
 * a strip with the count box and the set and clear buttons, all placed by anchor layouts at design
 * coordinates. The bank's RegisterAdded and RegisterRemoving signals insert or delete panels, so
 * fPanels follows the bank's index order. SetRegisterCount wraps the bank's change with the scroll
 * position and the content height. Zoom changes refresh the fonts, the icon and the panel stacking
 * while keeping the view on the same registers.
 */
#include "uRegisterArea.h"

#include "RegisterBank.h"
#include "uAnchorLayout.h"
#include "uClampSpinBox.h"
#include "uFonts.h"
#include "uFrameRegister.h"
#include "uRegisterScrollBox.h"
#include "uZoom.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

TRegisterArea::TRegisterArea(RegisterBank& bank, QWidget* parent) : QGroupBox(parent), fBank(bank) {
    setObjectName(QStringLiteral("grpRegisters"));
    // The rectangles below belong to a 387 x 425 design, and the anchored edges decide which
    // distances stay fixed: the scroll box stretches on all sides, while the count strip keeps its
    // height at the bottom.
    auto* layout = new TAnchorLayout(this, QSize(387, 425));
    sbxRegisters = new TRegisterScrollBox(this);
    sbxRegisters->setObjectName(QStringLiteral("sbxRegisters"));
    layout->Add(sbxRegisters, QRect(2, 17, 383, 381),
                Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    connect(sbxRegisters, &TRegisterScrollBox::MouseWheelDown, this,
            &TRegisterArea::sbxRegistersMouseWheelDown);
    connect(sbxRegisters, &TRegisterScrollBox::MouseWheelUp, this,
            &TRegisterArea::sbxRegistersMouseWheelUp);
    connect(sbxRegisters, &TRegisterScrollBox::Resized, this, &TRegisterArea::sbxRegistersResize);

    pnlRegisters = new QWidget(this);
    pnlRegisters->setObjectName(QStringLiteral("pnlRegisters"));
    layout->Add(pnlRegisters, QRect(2, 398, 383, 27),
                Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    auto* countLayout = new TAnchorLayout(pnlRegisters, QSize(383, 27));

    Label1 = new QLabel(pnlRegisters);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(TahomaPixelFont(11, true));

    seRegCount = new TClampSpinBox(pnlRegisters);
    seRegCount->setObjectName(QStringLiteral("seRegCount"));
    // The count runs from 1 to the bank's maximum; 8 is only the box's first choice and leaves the
    // bank unchanged.
    seRegCount->setRange(1, RegisterBank::MaxRegisters);
    seRegCount->setValue(8);
    countLayout->Add(seRegCount, QRect(55, 4, 50, 21), Qt::LeftEdge | Qt::TopEdge);

    btnSetRegCount = new QPushButton(pnlRegisters);
    btnSetRegCount->setObjectName(QStringLiteral("btnSetRegCount"));
    btnSetRegCount->setIconSize(QSize(14, 14));
    btnSetRegCount->setAutoDefault(false);
    countLayout->Add(btnSetRegCount, QRect(106, 4, 23, 21), Qt::LeftEdge | Qt::TopEdge);

    btnClearRegs = new QPushButton(pnlRegisters);
    btnClearRegs->setObjectName(QStringLiteral("btnClearRegs"));
    btnClearRegs->setAutoDefault(false);
    countLayout->Add(btnClearRegs, QRect(335, 4, 45, 21), Qt::TopEdge | Qt::RightEdge);

    connect(btnSetRegCount, &QPushButton::clicked, this, &TRegisterArea::SetCountClicked);
    connect(btnClearRegs, &QPushButton::clicked, this, &TRegisterArea::ClearClicked);
    connect(&fBank, &RegisterBank::RegisterAdded, this, &TRegisterArea::RegisterAdded);
    connect(&fBank, &RegisterBank::RegisterRemoving, this, &TRegisterArea::RegisterRemoving);
    // This runs before the label is placed, because the label's height is taken from its size hint
    // once it has its text.
    RetranslateUi();
    // The label reaches up to the count box, room for its caption in
    // either language.
    countLayout->Add(Label1, QRect(8, 6, 47, Label1->sizeHint().height()),
                     Qt::LeftEdge | Qt::TopEdge);

    connect(&Zoom(), &TZoom::Changed, this, &TRegisterArea::ApplyZoom);
    // At the minimum zoom the design lengths above already fit; at any other zoom the zoomed font,
    // icon and stacking are applied once now.
    if (Zoom().Percent() != TZoom::MinPercent) ApplyZoom();
}

void TRegisterArea::RetranslateUi() {
    setTitle(DataTypeCaption(fDataType));
    setAccessibleName(tr("Datenregister"));
    sbxRegisters->setAccessibleName(tr("Registerbereich"));
    sbxRegisters->Content()->setAccessibleName(tr("Register"));
    pnlRegisters->setAccessibleName(tr("Registeranzahl"));
    Label1->setText(tr("Anzahl:"));
    Label1->setAccessibleName(Label1->text());
    seRegCount->setAccessibleName(tr("Anzahl der Register"));
    btnSetRegCount->setAccessibleName(tr("Registeranzahl übernehmen"));
    btnClearRegs->setText(tr("Leeren"));
    btnClearRegs->setAccessibleName(tr("Register leeren"));
}

void TRegisterArea::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TRegisterArea::SetCheckGlyph(std::function<QIcon(int)> glyph) {
    fCheckGlyph = std::move(glyph);
    // An empty function leaves the icon as it was; the glyph is rendered at the zoomed 14 pixels
    // and rendered again on each zoom change.
    if (fCheckGlyph) btnSetRegCount->setIcon(fCheckGlyph(Zoomed(14)));
}

TframeRegister* TRegisterArea::Panel(int index) const {
    // Out-of-range indices, negative ones included, give null.
    return index >= 0 && index < PanelCount() ? fPanels[size_t(index)] : nullptr;
}

int TRegisterArea::ChosenCount() const {
    return seRegCount->Value();
}

void TRegisterArea::SetChosenCount(int count) {
    seRegCount->setValue(count);
}

void TRegisterArea::SetRegisterCount(int count) {
    // Panels are placed in the unscrolled area; the view returns to where
    // it was, as far as the new range allows.
    QScrollBar* bar = sbxRegisters->verticalScrollBar();
    const int position = bar->value();
    bar->setValue(0);
    // The bank's change runs RegisterAdded or RegisterRemoving for each register, and these keep
    // fPanels in step before PanelCount is read below.
    fBank.SetRegisterCount(count);
    // The content holds exactly one panel height per register, e.g. 20 panels of 43 pixels give
    // 860.
    sbxRegisters->SetContentHeight(PanelCount() * Zoomed(TframeRegister::DesignHeight));
    // Because it is set after the new range is in place, the old position is clamped to that range
    // by the scroll bar.
    bar->setValue(position);
    emit PanelsChanged();
}

void TRegisterArea::ShowDataType(TDataType type) {
    fDataType = type;
    setTitle(DataTypeCaption(type));
}

void TRegisterArea::SetCountControlsEnabled(bool enabled) {
    pnlRegisters->setEnabled(enabled);
}

void TRegisterArea::SyncPanels() {
    for (TframeRegister* panel : fPanels)
        panel->SyncDisplay();
}

QList<QWidget*> TRegisterArea::TabChain() const {
    QList<QWidget*> chain;
    for (TframeRegister* panel : fPanels)
        chain.append(panel->edValue);
    // Tab order runs through the value boxes in register order, then the count box and the two
    // buttons.
    chain << seRegCount << btnSetRegCount << btnClearRegs;
    return chain;
}

void TRegisterArea::RegisterAdded(int index) {
    auto* panel = new TframeRegister(fBank.Register(index), sbxRegisters->Content());
    panel->setObjectName(QStringLiteral("RegFrame") + QString::number(index));
    const int height = Zoomed(TframeRegister::DesignHeight);
    // Panels stack at index times the height and are 20 pixels narrower than the scroll box.
    panel->setGeometry(0, index * height, sbxRegisters->width() - 20, height);
    panel->show();
    // Inserting at the index keeps fPanels aligned with the bank's numbering.
    fPanels.insert(fPanels.begin() + index, panel);
}

void TRegisterArea::RegisterRemoving(int index) {
    TframeRegister* panel = fPanels[size_t(index)];
    fPanels.erase(fPanels.begin() + index);
    delete panel;
}

void TRegisterArea::sbxRegistersMouseWheelDown() {
    QScrollBar* bar = sbxRegisters->verticalScrollBar();
    // One wheel step moves the view by 5 scroll-bar units, and the bar clamps at its ends.
    bar->setValue(bar->value() + 5);
}

void TRegisterArea::sbxRegistersMouseWheelUp() {
    QScrollBar* bar = sbxRegisters->verticalScrollBar();
    bar->setValue(bar->value() - 5);
}

void TRegisterArea::sbxRegistersResize() {
    // Each panel follows the width of the area; its picture repaints with
    // the next frame.
    const int height = Zoomed(TframeRegister::DesignHeight);
    for (size_t i = 0; i < fPanels.size(); ++i)
        fPanels[i]->setGeometry(0, int(i) * height, sbxRegisters->width() - 20, height);
}

void TRegisterArea::ApplyZoom() {
    // The anchor layouts and the panels follow the zoom by themselves; here
    // go the count label's font, the check mark and the panels' stacking.
    Label1->setFont(Zoomed(TahomaPixelFont(11, true)));
    if (fCheckGlyph) btnSetRegCount->setIcon(fCheckGlyph(Zoomed(14)));
    btnSetRegCount->setIconSize(Zoomed(QSize(14, 14)));
    // The view stays on the same registers.
    QScrollBar* bar = sbxRegisters->verticalScrollBar();
    // The ratio of the new to the old content height, read before SetContentHeight changes the
    // content, carries the position over: 10 panels going from 430 to 860 pixels double it, so 100
    // becomes 200. An empty content keeps the position.
    const qreal ratio = sbxRegisters->Content()->height() > 0
                            ? qreal(PanelCount() * Zoomed(TframeRegister::DesignHeight)) /
                                  sbxRegisters->Content()->height()
                            : 1.0;
    const int position = qRound(bar->value() * ratio);
    sbxRegistersResize();
    sbxRegisters->SetContentHeight(PanelCount() * Zoomed(TframeRegister::DesignHeight));
    bar->setValue(position);
}
