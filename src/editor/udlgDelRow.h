#pragma once

#include "uRowEdit.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class TClampSpinBox;

// "Zeilen löschen": asks from which row and how many program rows to
// delete and deletes them with OK, jump targets renumbered. Created once
// at start and reused; every opening presets it with Prepare. Shown
// centred on the screen.
class TdlgDelRow : public QDialog {
    Q_OBJECT
public:
    explicit TdlgDelRow(QWidget* parent = nullptr);

    // The table OK works on and the answer to the "isz" warning.
    void SetTable(ProgramTable* table);
    void SetConfirm(TConfirmIsz confirm) { fConfirm = std::move(confirm); }

    // Presets an opening: the start box offers 1 .. rowCount and shows
    // `row` (1 for the header or no row); the count box shows 1.
    void Prepare(int rowCount, int row);

    QLabel* lblCaption;
    QLabel* lblStart;
    TClampSpinBox* jvStart;
    QLabel* lblCount;
    TClampSpinBox* jvCount;
    QPushButton* btnOK;
    QPushButton* btnCancel;

public slots:
    // Deletes with the values the dialog shows, then closes it.
    void btnOKClick();
    void btnCancelClick();

signals:
    // The table was changed by OK (not after Nein, not for an empty range).
    void TableChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ProgramTable> fTable;
    TConfirmIsz fConfirm;
};
