/*
 * Makes each dialog follow the application's zoom by recording its design values once and then
 * setting fonts, geometry, layout margins, spacing and header sections to those values scaled.
 * TakeDesign records the values on the first Apply that finds the zoom different from the dialog's
 * percent. Every later Apply works from the recorded values, never from the current ones, so
 * repeated zoom steps do not pile up rounding. InstallDialogZoom adds an application-wide filter
 * that creates and applies a dialog's TDialogZoom when the dialog is polished. The connection to
 * Changed then keeps the dialog following the zoom.
 */
#include "uDialogZoom.h"

#include "uZoom.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace {
// Searches nested layouts recursively; a null layout holds nothing.
bool LayoutHolds(const QLayout* layout, const QWidget* widget) {
    if (!layout) return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || LayoutHolds(item->layout(), widget)) return true;
    }
    return false;
}

// A widget that a dialog places by hand: outside any layout, on the dialog
// or on a plain container. The inner parts of complex controls (scroll
// bars, editors of spin boxes) are placed by their controls.
bool PlacedByHand(const QWidget* widget, const QWidget* dialog) {
    const QWidget* parent = widget->parentWidget();
    // A window places itself, so the dialog is never hand-placed; its size is handled apart in
    // Apply.
    if (!parent || widget->isWindow()) return false;
    // The meta-object comparisons match exactly QWidget or QFrame, not their subclasses, so
    // children that a scroll area or a similar control positions are left to it.
    const bool container = parent == dialog || qobject_cast<const QGroupBox*>(parent) ||
                           parent->metaObject() == &QWidget::staticMetaObject ||
                           parent->metaObject() == &QFrame::staticMetaObject;
    // A child that sits in its parent's layout is moved by that layout instead.
    return container && !LayoutHolds(parent->layout(), widget);
}

QSize ScaleLimit(const QSize& size, const TZoom& zoom) {
    // QWIDGETSIZE_MAX means no limit and is kept, so an unbounded side stays unbounded.
    auto scale = [&](int v) { return v >= QWIDGETSIZE_MAX ? v : zoom.Scale(v); };
    return QSize(scale(size.width()), scale(size.height()));
}

QStyle::StandardPixmap PixmapOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    // NoIcon also lands here, but ZoomMessageBoxIcon returns before calling this for it.
    default:
        return QStyle::SP_MessageBoxQuestion;
    }
}

// A message box's icon at the zoom; the box keeps its icon type.
void ZoomMessageBoxIcon(QMessageBox* box, const TZoom& zoom) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!label || box->icon() == QMessageBox::NoIcon) return;
    // The pixmap is drawn again from the style's icon at the scaled metric rather than stretched
    // from the old pixmap.
    const int size =
        zoom.Scale(box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box));
    label->setPixmap(box->style()->standardIcon(PixmapOf(box->icon()), nullptr, box).pixmap(size));
}
} // namespace

// As the dialog's child it is deleted with it, and the connection ends then too.
TDialogZoom::TDialogZoom(QWidget* dialog) : QObject(dialog), fDialog(dialog) {
    setObjectName(QStringLiteral("dialogZoom"));
    connect(&Zoom(), &TZoom::Changed, this, &TDialogZoom::Apply);
}

TDialogZoom* TDialogZoom::Of(QWidget* dialog) {
    // Only direct children are searched, so a TDialogZoom belonging to a nested child dialog is
    // not taken for this one's.
    if (auto* zoom = dialog->findChild<TDialogZoom*>(QString(), Qt::FindDirectChildrenOnly))
        return zoom;
    return new TDialogZoom(dialog);
}

void TDialogZoom::TakeDesign() {
    fHasDesign = true;
    // The dialog goes first; Apply reads its entry as fWidgets.front().
    QList<QWidget*> widgets{fDialog};
    for (QWidget* w : fDialog->findChildren<QWidget*>())
        if (w->window() == fDialog) widgets << w;
    for (QWidget* w : widgets) {
        const bool placed = PlacedByHand(w, fDialog);
        // Whether the font was set on the widget itself is recorded, so that Apply sets fonts only
        // where one was set and inherited fonts keep following the parent.
        fWidgets.push_back({w, w->testAttribute(Qt::WA_SetFont), w->font(), placed, w->geometry(),
                            w->minimumSize(), w->maximumSize()});
    }
    for (QLayout* layout : fDialog->findChildren<QLayout*>()) {
        auto* grid = qobject_cast<QGridLayout*>(layout);
        fLayouts.push_back({layout, layout->contentsMargins(),
                            grid ? grid->horizontalSpacing() : layout->spacing()});
    }
    for (QHeaderView* header : fDialog->findChildren<QHeaderView*>()) {
        THeaderDesign design{header, header->defaultSectionSize(), {}};
        // Only Interactive and Fixed sections store a size; any other mode stores -1 and is left
        // to the header.
        for (int i = 0; i < header->count(); ++i)
            design.sizes.push_back(header->sectionResizeMode(i) == QHeaderView::Interactive ||
                                           header->sectionResizeMode(i) == QHeaderView::Fixed
                                       ? header->sectionSize(i)
                                       : -1);
        fHeaders.push_back(std::move(design));
    }
    fSize = fDialog->size();
}

void TDialogZoom::Apply() {
    const TZoom& zoom = Zoom();
    const int old = fPercent;
    if (zoom.Percent() == old) return;
    // The design is taken from the values the dialog has at its first real change; old keeps the
    // previous percent for the resize below.
    if (!fHasDesign) TakeDesign();
    fPercent = zoom.Percent();

    for (const TLayoutDesign& d : fLayouts) {
        // A QPointer turns null when its object was deleted after the design was taken, so such
        // entries are skipped.
        if (!d.layout) continue;
        d.layout->setContentsMargins(zoom.Scale(d.margins.left()), zoom.Scale(d.margins.top()),
                                     zoom.Scale(d.margins.right()), zoom.Scale(d.margins.bottom()));
        if (d.spacing >= 0) d.layout->setSpacing(zoom.Scale(d.spacing));
    }
    for (const THeaderDesign& d : fHeaders) {
        if (!d.header) continue;
        d.header->setDefaultSectionSize(zoom.Scale(d.defaultSize));
        // Bounded by both the stored and the current count, since sections may have been added or
        // removed since.
        for (int i = 0; i < int(d.sizes.size()) && i < d.header->count(); ++i)
            if (d.sizes[size_t(i)] >= 0) d.header->resizeSection(i, zoom.Scale(d.sizes[size_t(i)]));
    }
    for (const TWidgetDesign& d : fWidgets) {
        // Only hand-placed widgets get geometry and size limits; the rest move with their layouts.
        if (!d.widget || !d.placed) continue;
        d.widget->setMinimumSize(zoom.Scale(d.minimum));
        d.widget->setMaximumSize(ScaleLimit(d.maximum, zoom));
        d.widget->setGeometry(zoom.Scale(d.geometry));
    }
    // Fonts last, so that what lays out its text for its width sees the new one.
    for (const TWidgetDesign& d : fWidgets) {
        if (!d.widget) continue;
        // An own font is scaled from the recorded design font. The dialog without one is given the
        // application's font scaled afresh each time.
        if (d.ownFont)
            d.widget->setFont(zoom.Scale(d.font));
        else if (d.widget == fDialog)
            // A dialog that takes the application's font (message boxes).
            d.widget->setFont(
                fPercent == TZoom::MinPercent ? QFont() : zoom.Scale(QApplication::font(d.widget)));
    }
    const TWidgetDesign& self = fWidgets.front();
    // Equal limits mean a fixed size, which stays fixed at the scaled size.
    if (self.minimum == self.maximum) {
        fDialog->setFixedSize(zoom.Scale(self.minimum));
    } else {
        fDialog->setMinimumSize(zoom.Scale(self.minimum));
        fDialog->setMaximumSize(ScaleLimit(self.maximum, zoom));
        // A window still at its design size takes the design size at the new
        // zoom; one the user has resized grows and shrinks from its size.
        const QSize now = fDialog->size();
        const QSize designBefore(TZoom::ScaleBy(fSize.width(), old),
                                 TZoom::ScaleBy(fSize.height(), old));
        // Example: design 400x300, zoom going from 150 to 200. At 600x450 the dialog becomes
        // 800x600. Resized by the user to 700x450, it becomes 933x600.
        QSize target = now == designBefore ? zoom.Scale(fSize) : now * fPercent / old;
        // It never grows past the screen.
        if (const QScreen* screen = fDialog->screen())
            target = target.boundedTo(screen->availableGeometry().size());
        fDialog->resize(target);
    }
    // Only message boxes have their standard icon redrawn at the new size.
    if (auto* box = qobject_cast<QMessageBox*>(fDialog)) ZoomMessageBoxIcon(box, zoom);
    // Emitted last, so handlers see the new fonts and sizes.
    emit Applied(fPercent);
}

namespace {
// Hands every dialog to its zoom when it is first polished, before its
// layout takes its size.
class TDialogZoomInstaller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Polish reaches a widget before its first showing. Message boxes are QDialogs too, so
        // they pass the cast.
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && qobject_cast<QDialog*>(widget))
                TDialogZoom::Of(widget)->Apply();
        }
        // The event is never consumed, so normal polishing goes on.
        return false;
    }
};
} // namespace

void InstallDialogZoom() {
    // The QPointer makes repeated calls install the filter only once. Without an application
    // object nothing is installed.
    static QPointer<QObject> installed;
    if (installed || !qApp) return;
    installed = new TDialogZoomInstaller(qApp);
    qApp->installEventFilter(installed);
}
