/*
 * Builds the trace window: a summary label, a table view over the window's own TTraceModel, and
 * Export and Close buttons, with Escape also closing it. ShowSnapshot is where data enters. It
 * replaces the model's lines, updates the label, enables Export only when there are lines, and
 * makes the last line current. Choosing a row emits ShowRowRequested with that line's program row.
 * Export uses the injected file chooser and error report. A zoom change sets the window font, and
 * the FontChange that follows sets the row height and the column widths.
 */
#include "ufrmTrace.h"

#include "uAnnounce.h"
#include "uFonts.h"
#include "uNamed.h"
#include "uTextFile.h"
#include "uTraceCsv.h"
#include "uTraceModel.h"
#include "uUserError.h"
#include "uWindowPlace.h"
#include "uZoom.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

TfrmTrace::TfrmTrace(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmTrace"));
    setWindowTitle(tr("Ablaufprotokoll"));
    setAccessibleName(tr("Ablaufprotokoll"));
    fModel = new TTraceModel(this);

    auto* layout = new QVBoxLayout(this);
    // No fixed accessible name: the text is read, and its changes are told.
    lblTraceInfo = new QLabel(this);
    lblTraceInfo->setObjectName(QStringLiteral("lblTraceInfo"));
    // The model is still empty here, so this gives the no-steps text.
    lblTraceInfo->setText(SummaryText(0));
    layout->addWidget(lblTraceInfo);

    sgTrace = Named(new QTableView(this), "sgTrace", tr("Ablaufprotokoll: Schritte des Laufs"));
    sgTrace->setModel(fModel);
    sgTrace->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgTrace->setSelectionMode(QAbstractItemView::SingleSelection);
    sgTrace->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgTrace->setTabKeyNavigation(false); // Tab goes on to the buttons
    sgTrace->setWordWrap(false);
    sgTrace->verticalHeader()->hide();
    // With Fixed mode every row takes the default section size that changeEvent derives from the
    // font, instead of measuring its own content.
    sgTrace->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgTrace->horizontalHeader()->setStretchLastSection(true);
    sgTrace->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblTraceInfo->setBuddy(sgTrace);
    layout->addWidget(sgTrace, 1);
    // A click shows the row; so do Enter and a double click (activated).
    connect(sgTrace, &QAbstractItemView::clicked, this, &TfrmTrace::LineChosen);
    connect(sgTrace, &QAbstractItemView::activated, this, &TfrmTrace::LineChosen);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnExport = Named(new QPushButton(tr("&Exportieren..."), this), "btnExport",
                      tr("Exportieren..."));
    btnExport->setToolTip(tr("Die gezeigten Schritte als CSV-Datei speichern"));
    btnExport->setAutoDefault(false);
    connect(btnExport, &QPushButton::clicked, this, &TfrmTrace::btnExportClick);
    buttons->addWidget(btnExport);
    btnClose = Named(new QPushButton(tr("&Schließen"), this), "btnClose", tr("Schließen"));
    btnClose->setAutoDefault(false);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    // WidgetWithChildrenShortcut makes Escape work while focus is anywhere inside this window,
    // including the table.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    setTabOrder(sgTrace, btnExport);
    setTabOrder(btnExport, btnClose);
    // Export starts disabled because the model holds no lines until the first ShowSnapshot.
    btnExport->setEnabled(false);

    connect(&Zoom(), &TZoom::Changed, this, &TfrmTrace::ApplyZoom);
    // Called here while the window is still hidden, so this also gives the window its first size.
    ApplyZoom();
}

const QList<TTraceLine>& TfrmTrace::Lines() const {
    return fModel->Lines();
}

QString TfrmTrace::SummaryText(qint64 recorded) const {
    const QLocale locale;
    // The empty check comes first, so no lines give the no-steps text whatever recorded is. For
    // example, 100000 shown of 250000 recorded gives the "last %1 of %2" text; 40 shown of 40
    // gives the plain count.
    const qint64 shown = fModel->Lines().size();
    if (shown == 0) return tr("Keine Schritte aufgezeichnet.");
    if (shown < recorded)
        return tr("Die letzten %1 von %2 aufgezeichneten Schritten:")
            .arg(locale.toString(shown), locale.toString(recorded));
    return shown == 1 ? tr("1 Schritt:") : tr("%1 Schritte:").arg(locale.toString(shown));
}

void TfrmTrace::ShowSnapshot(QList<TTraceLine> lines, qint64 recorded) {
    fRecorded = recorded;
    fModel->SetLines(std::move(lines));
    btnExport->setEnabled(!fModel->Lines().isEmpty());
    // SetAnnouncedText skips unchanged text and sends a NameChanged event only for a label without
    // a fixed accessible name, which is how the constructor leaves this one.
    SetAnnouncedText(lblTraceInfo, SummaryText(recorded));
    sgTrace->resizeColumnsToContents();
    // The newest step is the current one.
    const int last = fModel->rowCount() - 1;
    if (last >= 0) {
        const QModelIndex index = fModel->index(last, TTraceModel::ColStep);
        sgTrace->setCurrentIndex(index);
        // With rows selected whole, the step cell makes the entire newest row current, and
        // PositionAtBottom puts it at the lower edge with the earlier lines above it.
        sgTrace->scrollTo(index, QAbstractItemView::PositionAtBottom);
    }
}

void TfrmTrace::ShowBeside(QWidget* owner) {
    // Only the first call with an owner places the window; later calls keep wherever the user
    // moved it. A call with a null owner leaves fPlaced false, so a later call can still place it.
    if (!fPlaced && owner) {
        fPlaced = true;
        const QWidget* ownerWindow = owner->window();
        // Placement works on the outer frame, so the frame margins are added to the client size.
        // If FrameBesideTopLeft gives no position, the window stays where it is.
        const QMargins margins = FrameMarginsOf(this, owner);
        const QSize frame = size().grownBy(margins);
        if (QScreen* screen = ownerWindow->screen())
            if (const auto at = FrameBesideTopLeft(ownerWindow->frameGeometry(), frame,
                                                   screen->availableGeometry()))
                move(*at);
    }
    show();
    raise();
    activateWindow();
}

void TfrmTrace::LineChosen(const QModelIndex& index) {
    if (!index.isValid() || index.row() >= fModel->Lines().size()) return;
    emit ShowRowRequested(fModel->Lines()[index.row()].row);
}

void TfrmTrace::btnExportClick() {
    if (!fChooser) return;
    QString fileName = fExportName;
    // The last file name is offered as the starting choice; it is replaced only after the chooser
    // confirms. A write failure still keeps the new name.
    if (!fChooser(this, fileName)) return;
    fExportName = fileName;
    try {
        // A TUserError from building or writing the CSV goes to the error report, and is dropped
        // if none is set; other exceptions pass on to the caller.
        WriteFileBytes(fileName, TraceCsv(fModel->Lines()));
    } catch (const TUserError& e) {
        if (fErrorReport) fErrorReport(this, e.Message());
    }
}

void TfrmTrace::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Rows as high as the font needs.
        sgTrace->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + Zoomed(4));
        sgTrace->resizeColumnsToContents();
    }
}

void TfrmTrace::ApplyZoom() {
    setFont(WindowFont(Zoomed(11)));
    // The header takes the style's own font unless told.
    sgTrace->horizontalHeader()->setFont(font());
    // The window is resized only while hidden, so a zoom change while it is open keeps the user's
    // size.
    if (!isVisible()) resize(Zoomed(QSize(480, 420)));
}
