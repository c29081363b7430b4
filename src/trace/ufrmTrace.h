#pragma once

#include "uTrace.h"

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTableView;
class TTraceModel;

// The trace window "Ablaufprotokoll": a window of its own beside the main
// window (not modal) with the last steps of the run as a table. It shows a
// snapshot that the main window hands over when a step, a run or a step
// back has ended, and goes to the newest line. A click on a line, or Enter
// on it, asks for that program row to be shown in the grid.
// "Exportieren..." writes the shown lines as CSV.
class TfrmTrace : public QWidget {
    Q_OBJECT
public:
    // At most this many of the newest steps are shown (and exported); the
    // history may keep more.
    static constexpr qint64 MaxLines = 100000;

    // Chooses the file to export to; false when the user cancelled.
    using TFileChooser = std::function<bool(QWidget* parent, QString& fileName)>;
    // Reports a failure (an export that could not be written).
    using TErrorReport = std::function<void(QWidget* parent, const QString& message)>;

    explicit TfrmTrace(QWidget* parent = nullptr);

    void SetFileChooser(TFileChooser chooser) { fChooser = std::move(chooser); }
    void SetErrorReport(TErrorReport report) { fErrorReport = std::move(report); }

    // A new snapshot: the lines (oldest first) and how many steps the
    // history holds.
    void ShowSnapshot(QList<TTraceLine> lines, qint64 recorded);
    const QList<TTraceLine>& Lines() const;

    // Shows the window and brings it to the front; the first time beside
    // `owner`'s window where the screen has room.
    void ShowBeside(QWidget* owner);

    // "Exportieren...": asks for a file and writes the shown lines to it.
    void btnExportClick();

signals:
    // The user picked the line of a step executed at program row `row`.
    void ShowRowRequested(int row);

protected:
    void changeEvent(QEvent* event) override;

private:
    void LineChosen(const QModelIndex& index);
    void ApplyZoom();
    QString SummaryText(qint64 recorded) const;

    TTraceModel* fModel;
    QLabel* lblTraceInfo;
    QTableView* sgTrace;
    QPushButton* btnExport;
    QPushButton* btnClose;
    qint64 fRecorded = 0;
    bool fPlaced = false;
    QString fExportName; // the file last exported to, offered again
    TFileChooser fChooser;
    TErrorReport fErrorReport;
};
