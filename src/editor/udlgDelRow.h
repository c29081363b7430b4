#pragma once

#include "udlgRowBase.h"

class QLabel;
class TClampSpinBox;

// "Zeilen löschen": asks from which row and how many program rows to
// delete and deletes them with OK, jump targets renumbered. Created once
// at start and reused; every opening presets it with Prepare. Shown
// centred on the screen.
class TdlgDelRow : public TdlgRowBase {
    Q_OBJECT
public:
    explicit TdlgDelRow(QWidget* parent = nullptr);

    // Presets an opening: the start box offers 1 .. rowCount and shows
    // `row` (1 for the header or no row); the count box shows 1.
    void Prepare(int rowCount, int row);

    QLabel* lblCaption;
    QLabel* lblStart;
    TClampSpinBox* jvStart;
    QLabel* lblCount;
    TClampSpinBox* jvCount;

public slots:
    // Deletes with the values the dialog shows, then closes it.
    void btnOKClick();

protected:
    void RetranslateUi() override;
    std::optional<QPoint> FrameCentre() const override;
};
