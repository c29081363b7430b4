#include "uDocument.h"

#include "uExchangeFile.h"
#include "uProgramFile.h"
#include "uTextExport.h"
#include "uTextFile.h"

#include <QEvent>
#include <QFileInfo>

QString TDocument::AskSaveProgramText() {
    return tr("Wollen Sie das aktuelle Programm speichern?");
}

QString TDocument::AskSaveChangesText() {
    return tr("Wollen Sie die Änderungen speichern?");
}

QString TDocument::NotImplementedText() {
    return tr("Dieser Dateityp ist noch nicht implementiert.");
}

QString TDocument::CopySuffixText() {
    return tr(" (Kopie)");
}

QString TDocument::KeepOriginalText() {
    return tr("Die Datei %1 ist ein mitgeliefertes Beispiel und bleibt unverändert. "
              "Bitte speichern Sie Ihre Kopie unter einem anderen Namen.");
}

namespace {
// Open dialog entries: 1 native, 2 exchange, 3 both, 4 all files.
constexpr int kFilterNative = 1;
constexpr int kFilterExchange = 2;

// Runs a file operation; a file error goes to the general error report.
// Hears the application's change of language and tells the document.
class TLanguageWatch : public QObject {
public:
    explicit TLanguageWatch(TDocument& document) : fDocument(document) {
        if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            fDocument.Retranslate();
        return false;
    }

private:
    TDocument& fDocument;
};

template <typename Operation> bool Attempt(IDocumentHost& host, Operation operation) {
    try {
        operation();
        return true;
    } catch (const TFileError& e) {
        host.ReportError(e.Message());
        return false;
    }
}
} // namespace

TDocument::TDocument(ProgramTable& table, IDocumentHost& host)
    : fTable(table), fHost(host), fLanguageWatch(std::make_unique<TLanguageWatch>(*this)) {}

TDocument::~TDocument() = default;

bool IsExchangeFileName(const QString& fileName) {
    return QFileInfo(fileName).suffix().compare(QStringLiteral("tlc"), Qt::CaseInsensitive) == 0;
}

TDocumentState ReadProgramOrImport(const QString& fileName, ProgramTable& table,
                                   QStringList& comment) {
    return IsExchangeFileName(fileName) ? ImportExchange(fileName, table, comment)
                                        : LoadProgram(fileName, table, comment);
}

bool TDocument::OfferSave(const QString& question) {
    if (!FileChanged() || !fHost.AskYesNo(question)) return true;
    // Ja, but the save was cancelled or failed: the work would be lost, so
    // the command that asked ends here and the document stays.
    return Save();
}

void TDocument::Clear() {
    for (int r = 1; r < fTable.RowCount(); ++r)
        fTable.ClearRow(r);
    fTable.SetRowCount(3);
    fTable.RenumberLabels();
    fHost.MakeFirstParamCurrent();
    fHost.SetCommentLines({});
    fHost.ProgramReplaced();
}

bool TDocument::New() {
    if (!OfferSave(AskSaveProgramText())) return false;
    Clear();
    fFilename = UntitledName();
    fNameKind = nkUntitled;
    fFileChanged = false;
    fHost.SetFileNamePanel(fFilename);
    return true;
}

bool TDocument::Open() {
    if (!OfferSave(AskSaveChangesText())) return false;
    QString fileName;
    int filter = fOpenFilterIndex;
    if (!fHost.ChooseOpenFile(fileName, filter)) return false;
    fOpenFilterIndex = filter;
    switch (filter) {
    case kFilterNative:
        return LoadProgram(fileName);
    case kFilterExchange:
        return ImportExchange(fileName);
    default:
        fHost.ShowNotice(NotImplementedText());
        return ReadByExtension(fileName);
    }
}

bool TDocument::ReadByExtension(const QString& fileName) {
    return ReplaceBy(::ReadProgramOrImport, fileName);
}

bool TDocument::Save() {
    // The placeholders name no file, even if one of that name happens to lie
    // in the working folder: such a file must not be overwritten.
    if (HasFileName() && QFileInfo(fFilename).isFile()) return SaveProgram(fFilename);
    return SaveAs();
}

bool TDocument::SaveAs() {
    QString fileName;
    if (!fHost.ChooseSaveFile(fileName)) return false;
    return SaveProgram(fileName);
}

bool TDocument::OpenCopy(const QString& fileName) {
    if (!OfferSave(AskSaveChangesText())) return false;
    const QString untitled = UntitledName();
    if (!ReplaceBy(::LoadProgram, fileName, &untitled,
                   NameWithoutFolder(fileName) + CopySuffixText()))
        return false;
    // Named like a new document, so Save asks for a name.
    fNameKind = nkCopy;
    fImportedFrom = fileName;
    const QString original = QFileInfo(fileName).canonicalFilePath();
    if (!fOriginals.contains(original)) fOriginals.append(original);
    return true;
}

bool TDocument::RefuseOriginal(const QString& fileName) {
    const QString target = QFileInfo(fileName).canonicalFilePath();
    if (target.isEmpty() || !fOriginals.contains(target)) return false;
    fHost.ReportError(KeepOriginalText().arg(fileName));
    return true;
}

bool TDocument::CloseQuery() {
    return New();
}

void TDocument::FormShow(const QStringList& arguments) {
    fHost.MakeFirstParamCurrent();
    if (arguments.isEmpty() || fLoaded) return;
    fLoaded = true;
    const QString& fileName = arguments.first();
    if (QFileInfo(fileName).isFile()) ReadByExtension(fileName);
}

void TDocument::Retranslate() {
    switch (fNameKind) {
    case nkUntitled:
        fFilename = UntitledName();
        fHost.SetFileNamePanel(fFilename);
        break;
    case nkCopy:
        fFilename = UntitledName();
        fHost.SetFileNamePanel(NameWithoutFolder(fImportedFrom) + CopySuffixText());
        break;
    case nkImported:
        fFilename = ImportedName();
        fHost.SetFileNamePanel(ImportedPanelText(fImportedFrom));
        break;
    case nkNone:
        // Before the first document command the panel shows the
        // placeholder of a new document; the name stays empty.
        fHost.SetFileNamePanel(UntitledName());
        break;
    case nkFile:
        break;
    }
}

void TDocument::Adopt(const TDocumentState& state) {
    fFilename = state.Filename;
    fNameKind = state.ImportedFrom.isEmpty() ? nkFile : nkImported;
    fImportedFrom = state.ImportedFrom;
    fFileChanged = state.Changed;
    fHost.SetFileNamePanel(state.PanelText);
}

bool TDocument::SaveProgram(const QString& fileName) {
    if (RefuseOriginal(fileName)) return false;
    TDocumentState state;
    if (!Attempt(fHost, [&] { state = ::SaveProgram(fileName, fTable, fHost.CommentLines()); }))
        return false;
    fHost.ProgramSaved();
    Adopt(state);
    return true;
}

bool TDocument::ReplaceBy(const TReader& read, const QString& fileName, const QString* asName,
                          const QString& panelText) {
    TDocumentState state;
    QStringList comment;
    if (!Attempt(fHost, [&] { state = read(fileName, fTable, comment); })) return false;
    if (asName) state = {*asName, panelText, false, QString()};
    fHost.SetCommentLines(comment);
    fHost.ProgramReplaced();
    Adopt(state); // after the comment, whose filling counts as a change
    return true;
}

bool TDocument::LoadProgram(const QString& fileName) {
    return ReplaceBy(::LoadProgram, fileName);
}

bool TDocument::ImportExchange(const QString& fileName) {
    return ReplaceBy(::ImportExchange, fileName);
}

bool TDocument::Restore(const QString& copyFile, const QString& originalName) {
    TDocumentState state;
    QStringList comment;
    if (!Attempt(fHost, [&] { state = ::LoadProgram(copyFile, fTable, comment); })) return false;
    fHost.SetCommentLines(comment);
    // A history of its own starts here, as after Open.
    fHost.ProgramReplaced();
    // Unsaved work, under the name of the file it came from.
    const bool named = !originalName.isEmpty();
    state.Filename = named ? originalName : UntitledName();
    state.PanelText = named ? NameWithoutFolder(originalName) : UntitledName();
    state.Changed = true;
    Adopt(state);
    // Without a name it is a new document, whose placeholder Save never
    // takes for a file.
    if (!named) fNameKind = nkUntitled;
    return true;
}

void TDocument::ExportExchangeFile() {
    QString fileName;
    if (fHost.ChooseExportFile(IDocumentHost::expExchange, fileName))
        Attempt(fHost, [&] { ::ExportExchange(fileName, fTable); });
}

void TDocument::ExportTextFile() {
    QString fileName;
    if (fHost.ChooseExportFile(IDocumentHost::expText, fileName))
        Attempt(fHost, [&] { ::ExportText(fileName, fFilename, fTable, fHost.CommentLines()); });
}
