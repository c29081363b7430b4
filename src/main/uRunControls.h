#pragma once

#include <QList>
#include <QObject>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// The run controls: the group "Steuerung" with Start, Stop, Step and Reset,
// and the group "Geschwindigkeit" with the clock, the speed label and the
// slider. The buttons only report their clicks; the slider's position is
// the pause after each step of a run.
class TRunControls : public QObject {
    Q_OBJECT
public:
    enum TButton { Start, Stop, Step, Reset };

    // Both groups are children of `parent`; the window places them.
    explicit TRunControls(QWidget* parent);

    QGroupBox* ControlsGroup() const { return grpControls; }
    QGroupBox* SpeedGroup() const { return grpTimer; }
    QPushButton* Button(TButton button) const;
    void SetButtonEnabled(TButton button, bool enabled);
    // Captions, hints and names in the current language.
    void RetranslateUi();
    // The widgets in keyboard order: Start, Stop, Reset, Step, the slider.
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

private:
    void ApplyZoom();

    QGroupBox* grpControls;
    QPushButton* fButtons[4];
    QGroupBox* grpTimer;
    QLabel* imgTimer;
    QLabel* lblSpeed;
    QSlider* tbSpeed;
    int fSpeed = 25;
};
