#pragma once

#include "udlgRowBase.h"

class QLabel;
class QRadioButton;
class TClampSpinBox;

// "Zeilen einfügen": asks where and how many empty program rows to insert
// and inserts them with OK, jump targets renumbered. Created once at start
// and reused; every opening presets it with Prepare. Shown centred on the
// main window.
class TdlgAddRow : public TdlgRowBase {
    Q_OBJECT
public:
    explicit TdlgAddRow(QWidget* parent = nullptr);

    // Presets an opening: the row box offers 1 .. rowCount (one past the
    // last program row) and shows `row` (1 for the header or no row), the
    // count box shows 1, and "Nach Zeile" is checked when `after` is.
    void Prepare(int rowCount, int row, bool after);

    QLabel* lblCaption;
    QRadioButton* rbBefore;
    QRadioButton* rbAfter;
    TClampSpinBox* jvRow;
    QLabel* lblCount;
    TClampSpinBox* jvCount;

public slots:
    // Inserts with the values the dialog shows, then closes it.
    void btnOKClick();

protected:
    void RetranslateUi() override;
    std::optional<QPoint> FrameCentre() const override;
};
