#pragma once

#include "uDisplayThrottle.h"
#include "uRegister.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>

class QLabel;
class QPainter;

// The picture of a register's value as a row of matches (imgRegIMG).
class TRegisterImage : public QWidget {
    Q_OBJECT
public:
    explicit TRegisterImage(QWidget* parent = nullptr);
    void SetValue(qint32 value) { fValue = value; }
    qint32 PaintedValue() const { return fValue; }

signals:
    void MouseDown(Qt::MouseButton button, Qt::MouseButtons held);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    qint32 fValue = 0;
};

// The value box (edValue): lets through only digits, the minus sign and
// Backspace of the typed characters (edValueKeyPress).
class TRegisterValueEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TRegisterValueEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
    // True when a typed character `text` may reach the box.
    static bool AcceptsTypedText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// One register's panel: its number, its value box and the picture of
// matches, all at the window's zoom (design size 180 x 43 at 100 %). The value state lives in the
// core TRegister; the panel forwards Value, DataType, saveUndo and loadUndo to it and follows its
// signals. A value change only schedules the display work, which runs at most about 30 times a
// second, so a running program is not slowed down by painting.
class TframeRegister : public QFrame {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 180;
    static constexpr int DesignHeight = 43;

    explicit TframeRegister(TRegister* reg, QWidget* parent = nullptr);

    TRegister* Register() const { return fRegister; }

    qint32 Idx() const { return fRegister->Idx(); }
    void SetIdx(qint32 idx) { fRegister->SetIdx(idx); }
    qint32 Value() const { return fRegister->Value(); }
    void SetValue(qint32 value) { fRegister->SetValue(value); }
    TDataType DataType() const { return fRegister->DataType(); }
    void SetDataType(TDataType type) { fRegister->SetDataType(type); }
    void saveUndo() { fRegister->saveUndo(); }
    void loadUndo() { fRegister->loadUndo(); }

    // Brings value box and picture up to date at once instead of at the
    // next display frame.
    void SyncDisplay() { fDisplay.FlushNow(); }

    // The text a screen reader announces, e.g. "Register 3: 44".
    QString AccessibleText() const;

    // Paints the picture of `value` into a box of `size` (drawImage):
    // background with a black outline, then one match per unit, 10 pixels
    // apart from x = 10, until the matches pass the right edge. At a zoom
    // every length of the picture is multiplied (outlines included).
    static void drawImage(QPainter& painter, const QSize& size, qint32 value,
                          const QColor& background, int zoomPercent = 100);

    // How often any panel's picture has been painted (display benchmark).
    static qint64 PaintCount();

    TRegisterImage* imgRegIMG;
    QLabel* lblRegCAP;
    TRegisterValueEdit* edValue;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The names screen readers read, in the current language.
    void RetranslateUi();
    void FrameResize();
    void PlaceNumber();
    void ApplyZoom();
    static void drawZoomedImage(QPainter& painter, const QSize& size, qint32 value,
                                const QColor& background, int zoomPercent);
    void edValueChange(const QString& text);
    void imgRegIMGMouseDown(Qt::MouseButton button, Qt::MouseButtons held);
    void ShowIdx(qint32 idx);
    void FlushDisplay();
    void ApplyValueFont();

    QPointer<TRegister> fRegister;
    TDisplayThrottle fDisplay;
    bool fWritingText = false;

    friend class TRegisterImage;
};
