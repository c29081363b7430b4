#pragma once

#include <QList>
#include <QObject>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// The run controls: the group "Steuerung" with Start, Stop, Step, Reset and
// "Schritt zurück" (F10),
// and the group "Geschwindigkeit" with the clock, the speed label and the
// slider. The buttons only report their clicks; the slider's position is
// the pause after each step of a run.
class TRunControls : public QObject {
    Q_OBJECT
public:
    enum TButton { Start, Stop, Step, Reset, StepBack, ButtonCount };

    // Both groups are children of `parent`; the window places them.
    explicit TRunControls(QWidget* parent);

    QGroupBox* ControlsGroup() const { return grpControls; }
    QGroupBox* SpeedGroup() const { return grpTimer; }
    QPushButton* Button(TButton button) const;
    void SetButtonEnabled(TButton button, bool enabled);
    // The widgets in keyboard order: Start, Stop, Reset, Step, step back,
    // the slider.
    QList<QWidget*> TabChain() const;
    // The pause after each step in milliseconds: the slider's position.
    int SpeedMs() const { return fSpeed; }

    // The slider moved: the label shows the position and " ms/step".
    void tbSpeedChange();

signals:
    void StartClicked();
    void StopClicked();
    void StepClicked();
    void ResetClicked();
    void StepBackClicked();

private:
    void ApplyZoom();

    QGroupBox* grpControls;
    QPushButton* fButtons[ButtonCount];
    QAction* fKeys[ButtonCount] = {}; // the button's key, where it has one
    QGroupBox* grpTimer;
    QLabel* imgTimer;
    QLabel* lblSpeed;
    QSlider* tbSpeed;
    int fSpeed = 25;
};
