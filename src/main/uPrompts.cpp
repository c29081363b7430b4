/*
 * Asks the window's questions (yes/no, recovery of earlier work, the isz warning) through
 * QMessageBox and lets the user pick files through Qt's own QFileDialog. Every file choice goes
 * through RunFileDialog, which shows each filter entry with a label the user knows while Qt
 * matches by a separate pattern, and returns the chosen file and the 1-based entry. ChooseOpenFile
 * and ChooseSaveFile remember the chosen file's folder and ChooseExportFile the whole name, so the
 * next dialog of that kind starts there; the test-case and trace dialogs start from the name the
 * caller passes in.
 */
#include "uPrompts.h"

#include "uMessageBox.h"
#include "uWindowPlace.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
// One entry of a file dialog's filter: the text the user reads, and the
// patterns Qt matches. They differ where the familiar texts do not parse
// as Qt filters ("*.tlp; *.tlc", and "*.*", which would hide names
// without a dot).
struct TFilterEntry {
    QString label;
    QString qtFilter;
};

// Order matters: the other lists copy entries by index (0 the program, 3 all files), and
// ChooseOpenFile passes the chosen position back 1-based.
const QList<TFilterEntry> kOpenFilters{
    {QStringLiteral("Tolvar - Program (*.tlp)"), QStringLiteral("Tolvar - Program (*.tlp)")},
    {QStringLiteral("TLC-Datei (*.tlc)"), QStringLiteral("TLC-Datei (*.tlc)")},
    {QStringLiteral("Kompatible Dateien (*.tlp; *.tlc)"),
     QStringLiteral("Kompatible Dateien (*.tlp *.tlc)")},
    {QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("Alle Dateien (*)")}};

// Saving offers only the program format and all files; the chosen entry is not passed back.
const QList<TFilterEntry> kSaveFilters{kOpenFilters[0], kOpenFilters[3]};

const QList<TFilterEntry> kExchangeExportFilters{
    {QStringLiteral("TLC - Datei (*.tlc)"), QStringLiteral("TLC - Datei (*.tlc)")},
    kOpenFilters[3]};

const QList<TFilterEntry> kTextExportFilters{
    {QStringLiteral("Text - Datei (*.txt)"), QStringLiteral("Text - Datei (*.txt)")},
    kOpenFilters[3]};

// Shows a file dialog with `filters`; `filterIndex` (1-based) in and out.
bool RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                   const QList<TFilterEntry>& filters, const QString& defaultSuffix,
                   const QString& start, int& filterIndex, QString& fileName) {
    QFileDialog dialog(parent);
    // Qt's own dialog, so the filter entries can carry their familiar texts.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setAcceptMode(mode);
    // Opening needs an existing file; saving accepts a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // The suffix is added to a name typed without an extension.
    dialog.setDefaultSuffix(defaultSuffix);
    QStringList qtFilters;
    for (const TFilterEntry& entry : filters)
        qtFilters << entry.qtFilter;
    dialog.setNameFilters(qtFilters);
    // An index out of range is clamped: 0 selects the first entry, 9 with four entries the last.
    const int index = std::clamp(filterIndex, 1, int(filters.size()));
    dialog.selectNameFilter(qtFilters[index - 1]);
    // The entries read as the user knows them; Qt filters by the entry's
    // position, so the patterns behind them stay Qt's.
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (combo)
        for (int i = 0; i < filters.size() && i < combo->count(); ++i)
            combo->setItemText(i, filters[i].label);
    // `start` may be a folder or a file; for a file the dialog opens in its folder with the name
    // preset, and an empty start leaves Qt's default folder.
    if (!start.isEmpty()) {
        const QFileInfo info(start);
        if (info.isDir())
            dialog.setDirectory(start);
        else {
            dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
    }
    // On cancel `fileName` and `filterIndex` keep the values the caller passed in.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName = dialog.selectedFiles().constFirst();
    // The combo counts from 0: "Alle Dateien" at combo index 3 comes back as 4.
    filterIndex = combo ? combo->currentIndex() + 1 : index;
    return true;
}
} // namespace

bool TPrompts::AskYesNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, AppTitle(), question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setObjectName(QStringLiteral("dlgQuestion"));
    new TCentreOnShow(&box, CentreOfWindow(parent));
    // Enter answers Ja.
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box without an answer counts as Nein.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

TRecoveryAnswer TPrompts::AskRecovery(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, AppTitle(), question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setObjectName(QStringLiteral("dlgRecovery"));
    new TCentreOnShow(&box, CentreOfWindow(parent));
    QPushButton* discard = box.addButton(QCoreApplication::translate("TPrompts", "&Verwerfen"),
                                         QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("btnRecoveryDiscard"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    // Only the added button gives Discard; Nein and Escape both give Keep, since Escape maps to
    // Nein.
    if (box.clickedButton() == discard) return TRecoveryAnswer::Discard;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? TRecoveryAnswer::Restore
                                                               : TRecoveryAnswer::Keep;
}

bool TPrompts::AskIszWarning(QWidget* parent, const QString& text) {
    // Without a parent the box is centred on the screen, not on the dialog.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnung"), text,
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("dlgIszWarning"));
    // Qt's own placing guesses the frame and leaves the box too high.
    new TCentreOnShow(&box, CentreOfScreen(parent));
    // The box has no parent, so application modality keeps the dialog behind it from taking input
    // meanwhile.
    box.setWindowModality(Qt::ApplicationModal);
    // The box borrows the icon of the parent's top-level window.
    if (parent) box.setWindowIcon(parent->window()->windowIcon());
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box without an answer counts as Nein.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool TPrompts::ChooseOpenFile(QWidget* parent, QString& fileName, int& filterIndex) {
    if (!RunFileDialog(parent, QFileDialog::AcceptOpen, kOpenFilters, QStringLiteral("tlp"),
                       fOpenFolder, filterIndex, fileName))
        return false;
    // Only a chosen file moves the start folder; a cancelled dialog keeps the old one.
    fOpenFolder = QFileInfo(fileName).absolutePath();
    return true;
}

bool TPrompts::ChooseSaveFile(QWidget* parent, QString& fileName) {
    // The save dialog always starts on the program entry.
    int filter = 1;
    if (!RunFileDialog(parent, QFileDialog::AcceptSave, kSaveFilters, QStringLiteral("tlp"),
                       fSaveFolder, filter, fileName))
        return false;
    fSaveFolder = QFileInfo(fileName).absolutePath();
    return true;
}

bool TPrompts::ChooseExportFile(QWidget* parent, IDocumentHost::TExportKind kind,
                                QString& fileName) {
    // expExchange selects the .tlc entries and suffix; any other kind gets the text export with
    // .txt.
    const bool exchange = kind == IDocumentHost::expExchange;
    int filter = 1;
    if (!RunFileDialog(parent, QFileDialog::AcceptSave,
                       exchange ? kExchangeExportFilters : kTextExportFilters,
                       exchange ? QStringLiteral("tlc") : QStringLiteral("txt"), fExportName,
                       filter, fileName))
        return false;
    // The whole name is kept, so the next export dialog opens in its folder with it preset.
    fExportName = fileName;
    return true;
}

bool TPrompts::ChooseTestCaseFile(QWidget* parent, QString& fileName) {
    static const QList<TFilterEntry> kTestCaseFilters{
        {QStringLiteral("Tolvar - Testfälle (*.tlt)"),
         QStringLiteral("Tolvar - Testfälle (*.tlt)")},
        kOpenFilters[3]};
    int filter = 1;
    // `fileName` is both start and result, so on cancel it keeps the name passed in.
    return RunFileDialog(parent, QFileDialog::AcceptOpen, kTestCaseFilters, QStringLiteral("tlt"),
                         fileName, filter, fileName);
}

bool TPrompts::ChooseTraceFile(QWidget* parent, QString& fileName) {
    static const QList<TFilterEntry> kTraceFilters{
        {QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("CSV-Datei (*.csv)")},
        kOpenFilters[3]};
    int filter = 1;
    // As with the test cases, `fileName` is both start and result.
    return RunFileDialog(parent, QFileDialog::AcceptSave, kTraceFilters, QStringLiteral("csv"),
                         fileName, filter, fileName);
}
