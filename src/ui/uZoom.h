#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The zoom of the main window: one factor for fonts, layout and painting,
// in steps of 25 % from 100 % to 300 %. It lasts for the program's run.
// Widgets that scale with it multiply their design sizes by it and listen
// to Changed; at 100 % every design size stays exactly as it is.
class TZoom : public QObject {
    Q_OBJECT
public:
    static constexpr int MinPercent = 100;
    static constexpr int MaxPercent = 300;
    static constexpr int StepPercent = 25;

    // The one zoom of the application.
    static TZoom& Instance();

    int Percent() const { return fPercent; }
    qreal Factor() const { return fPercent / 100.0; }
    // True for 100, 125, ... 300.
    static bool IsValidPercent(int percent);
    // Sets a valid percentage; false (and no change) for any other value.
    bool SetPercent(int percent);
    // One step up or down; false at the limit, where nothing changes.
    bool ZoomIn();
    bool ZoomOut();
    // Back to 100 %.
    void Reset() { SetPercent(MinPercent); }

    // A design length at this zoom, rounded to whole pixels.
    int Scale(int value) const { return ScaleBy(value, fPercent); }
    // A design length at `percent`.
    static int ScaleBy(int value, int percent);
    // A design rectangle: its edges are scaled, so neighbours stay
    // neighbours at every step.
    QRect Scale(const QRect& rect) const;
    QSize Scale(const QSize& size) const;
    // The font with its pixel or point size scaled.
    QFont Scale(const QFont& font) const;

signals:
    void Changed(int percent);

private:
    TZoom() = default;
    int fPercent = MinPercent;
};

// Shorthands for the application's zoom.
inline TZoom& Zoom() {
    return TZoom::Instance();
}
inline int Zoomed(int value) {
    return Zoom().Scale(value);
}
inline QRect Zoomed(const QRect& rect) {
    return Zoom().Scale(rect);
}
inline QSize Zoomed(const QSize& size) {
    return Zoom().Scale(size);
}
inline QFont Zoomed(const QFont& font) {
    return Zoom().Scale(font);
}

// The command-line option --zoom PERCENT (or --zoom=PERCENT), taken out of
// the arguments so that the first remaining one names the file to open.
struct TZoomOption {
    QStringList arguments; // the arguments without the option
    bool given = false;    // the option was there
    int percent = TZoom::MinPercent;
    QString error; // a German message when the option was not usable
};
// `arguments` without the program name. An unusable value gives an error
// and 100 %; a following argument that is no number is not taken as the
// value, so "--zoom FILE" still opens the file.
TZoomOption ParseZoomOption(const QStringList& arguments);
// The arguments without the zoom option.
QStringList WithoutZoomOption(const QStringList& arguments);
