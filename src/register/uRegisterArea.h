#pragma once

#include "uRegister.h"

#include <QGroupBox>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class RegisterBank;
class TAnchorLayout;
class TClampSpinBox;
class TRegisterScrollBox;
class TframeRegister;

// The register area (grpRegisters): the scroll box with one panel per
// register of the bank, and below it the count controls "Anzahl:", the
// spin box, the check-mark button and "Leeren". Panels are created and
// removed as the bank adds and removes registers; wheel notches, resizes
// and the zoom are handled here. The two buttons only report their
// clicks; the window decides what they do.
class TRegisterArea : public QGroupBox {
    Q_OBJECT
public:
    TRegisterArea(RegisterBank& bank, QWidget* parent = nullptr);

    // The check-mark picture at a size in pixels; the area asks for it
    // again at every zoom.
    void SetCheckGlyph(std::function<QIcon(int size)> glyph);

    TframeRegister* Panel(int index) const;
    int PanelCount() const { return int(fPanels.size()); }
    TRegisterScrollBox* ScrollBox() const { return sbxRegisters; }
    // The count in the spin box (a typed value outside 1..64 brought to
    // the nearer limit).
    int ChosenCount() const;
    void SetChosenCount(int count);

    // Sets the bank's register count; the view stays where it was, as far
    // as the new range allows.
    void SetRegisterCount(int count);
    // The caption names the register type.
    void ShowDataType(TDataType type);
    // The count controls (pnlRegisters) on or off.
    void SetCountControlsEnabled(bool enabled);
    // Brings every panel's value box and picture up to date at once.
    void SyncPanels();
    // The widgets in keyboard order: every value box, then the count
    // controls.
    QList<QWidget*> TabChain() const;

    // A wheel notch down or up scrolls by 5 pixels (at the zoom); the
    // scroll bar keeps the position within its range.
    void sbxRegistersMouseWheelDown();
    void sbxRegistersMouseWheelUp();
    // Every panel as wide as the area, stacked at its height.
    void sbxRegistersResize();

signals:
    void SetCountClicked();
    void ClearClicked();
    // The panels changed: the window puts its keyboard order together again.
    void PanelsChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Caption and names in the current language.
    void RetranslateUi();
    void RegisterAdded(int index);
    void RegisterRemoving(int index);
    void ApplyZoom();

    RegisterBank& fBank;
    std::vector<TframeRegister*> fPanels;
    std::function<QIcon(int)> fCheckGlyph;
    TRegisterScrollBox* sbxRegisters;
    QWidget* pnlRegisters;
    QLabel* Label1;
    TClampSpinBox* seRegCount;
    QPushButton* btnSetRegCount;
    QPushButton* btnClearRegs;
    TDataType fDataType = dtByte;
};
