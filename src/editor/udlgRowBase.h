#pragma once

#include "uProgramEdit.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class QLabel;
class QPushButton;
class TClampSpinBox;
#include "uProgramEdits.h"

// What the row dialogs share: a fixed-size Tahoma dialog with OK and
// Abbrechen buttons of which neither is the default, Escape that does not
// close it, Enter that presses the focused button, and the table and "isz"
// answer that OK works on. Every opening centres the frame on the point
// FrameCentre gives. The dialog follows the zoom.
class TdlgRowBase : public QDialog {
    Q_OBJECT
public:
    // The table OK works on and the answer to the "isz" warning.
    void SetTable(ProgramTable* table);
    void SetConfirm(TConfirmIsz confirm) { fConfirm = std::move(confirm); }
    // The document's edit history: OK then changes the table through it, as
    // one undo command. Without it OK writes the table directly.
    void SetEdits(TProgramEdits* edits) { fEdits = edits; }

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void btnCancelClick();

signals:
    // The table was changed by OK (not after Nein, not for an empty range).
    void TableChanged();

protected:
    // Names the dialog, gives it its title (also its accessible name), its
    // fixed size and the dialog font.
    TdlgRowBase(QWidget* parent, const QString& name, const QString& title, QSize size);

    // The bold caption at the top: centred, wrapped, `width` wide.
    QLabel* AddCaption(const QString& text, int width);
    // A bold label of its text's size at `pos`.
    QLabel* AddBoldLabel(const QString& text, const QString& name, QPoint pos);
    // A box for 1 .. maximum that shows 1.
    TClampSpinBox* AddSpinBox(const QString& name, const QString& accessibleName, int maximum,
                              const QRect& geometry);
    // OK at the left and Abbrechen at the right, 8 pixels in, at `top`;
    // Abbrechen closes the dialog. The caller connects OK.
    void AddButtons(int top);
    // Gives every label and button its text as accessible name, so that
    // screen readers read the controls by their texts. Called last.
    void NameControlsByText();

    ProgramTable* Table() const { return fTable.data(); }
    const TConfirmIsz& Confirm() const { return fConfirm; }
    TProgramEdits* Edits() const { return fEdits.data(); }

    // Where the frame's centre goes at an opening; none leaves it in place.
    virtual std::optional<QPoint> FrameCentre() const = 0;

    void keyPressEvent(QKeyEvent* event) override;

private:
    // Wrapped captions shrink until their lines fit their height, radio
    // buttons until their captions fit their width.
    void FitCaptions();

    QPointer<ProgramTable> fTable;
    TConfirmIsz fConfirm;
    QPointer<TProgramEdits> fEdits;
};
