#pragma once

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QHeaderView;
class QLayout;
class QWidget;

// Makes a dialog follow the zoom: its fonts, the places and sizes of the
// controls it positions itself, its own size, its layouts' margins and
// spacing and its tables' row and column sizes are its design values
// times the zoom factor. The design is taken when the dialog first leaves
// 100 %, so at 100 % everything is exactly as designed. Controls in a
// layout move with it; pictures and fitted captions are the dialog's own
// business, on Applied.
class TDialogZoom : public QObject {
    Q_OBJECT
public:
    // The zoom of `dialog`, made on first use; it lives as its child.
    static TDialogZoom* Of(QWidget* dialog);

    // Brings the dialog to the application's zoom.
    void Apply();
    int Percent() const { return fPercent; }

signals:
    // The dialog now shows `percent`.
    void Applied(int percent);

private:
    explicit TDialogZoom(QWidget* dialog);
    void TakeDesign();

    struct TWidgetDesign {
        QPointer<QWidget> widget;
        bool ownFont;
        QFont font;
        bool placed; // its own geometry, not a layout's
        QRect geometry;
        QSize minimum;
        QSize maximum;
    };
    struct TLayoutDesign {
        QPointer<QLayout> layout;
        QMargins margins;
        int spacing;
    };
    struct THeaderDesign {
        QPointer<QHeaderView> header;
        int defaultSize;
        std::vector<int> sizes; // -1: the section stretches or fits itself
    };

    QWidget* fDialog;
    int fPercent = 100;
    bool fHasDesign = false;
    std::vector<TWidgetDesign> fWidgets; // the dialog first
    std::vector<TLayoutDesign> fLayouts;
    std::vector<THeaderDesign> fHeaders;
    QSize fSize; // the dialog's size at design (not for fixed sizes)
};

// From now on every dialog and message box of the application follows
// the zoom from its first showing on. Called once, at start.
void InstallDialogZoom();
