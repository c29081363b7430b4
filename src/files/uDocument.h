#pragma once

// The document of the main window (program table + comment, its name and
// change flag) and the commands that act on it as a whole: New, Open, Save,
// Save as, closing, the command-line file and the two exports.

#include "ProgramTable.h"
#include "uProgramFile.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>

// What the document commands need of the window: its questions and file
// dialogs (the prompt service tests answer), its comment box, the status
// bar's file-name panel and the grid's current cell.
class IDocumentHost {
public:
    enum TExportKind { expExchange, expText };

    virtual ~IDocumentHost() = default;

    // A question with the buttons Ja and Nein; true only for Ja.
    virtual bool AskYesNo(const QString& question) = 0;
    // The open dialog. `filterIndex` (1-based) selects the entry shown at
    // first and returns the entry chosen. False when cancelled.
    virtual bool ChooseOpenFile(QString& fileName, int& filterIndex) = 0;
    // The save dialog (asks before overwriting). False when cancelled.
    virtual bool ChooseSaveFile(QString& fileName) = 0;
    // The shared export dialog, prepared for `kind`. False when cancelled.
    virtual bool ChooseExportFile(TExportKind kind, QString& fileName) = 0;
    // A plain notice with an OK button.
    virtual void ShowNotice(const QString& text) = 0;
    // The application's general error report.
    virtual void ReportError(const QString& message) = 0;

    virtual QStringList CommentLines() = 0;
    virtual void SetCommentLines(const QStringList& lines) = 0;
    virtual void SetFileNamePanel(const QString& text) = 0;
    // Makes the parameter cell of row 1 the grid's current cell.
    virtual void MakeFirstParamCurrent() = 0;

    // The program's edit history, where the host keeps one: whether the
    // program differs from the one last saved or opened, and the news that
    // it was saved, or replaced by New or Open (an empty history).
    virtual bool ProgramChanged() const { return false; }
    virtual void ProgramSaved() {}
    virtual void ProgramReplaced() {}
};

// True for a name that ends in ".tlc" (any case): such a file is imported
// as an exchange file, every other one read as a native file.
bool IsExchangeFileName(const QString& fileName);
// Reads `fileName` into `table` and `comment` by that rule, as Open does
// for a file named on the command line. Throws TFileError.
TDocumentState ReadProgramOrImport(const QString& fileName, ProgramTable& table,
                                   QStringList& comment);

class TDocument {
    Q_DECLARE_TR_FUNCTIONS(TDocument)

public:
    // Question texts, exactly as the user sees them, in the chosen language.
    static QString AskSaveProgramText(); // New and closing
    static QString AskSaveChangesText(); // Open
    static QString NotImplementedText(); // open filter entries 3 and 4
    static QString CopySuffixText();     // file-name panel after OpenCopy: " (Kopie)"
    // Save onto a file opened as a copy; %1 is the file.
    static QString KeepOriginalText();

    TDocument(ProgramTable& table, IDocumentHost& host);
    ~TDocument();

    const QString& Filename() const { return fFilename; }
    // Whether Filename() names a file, not a placeholder ("[Unbenannt]",
    // "(importiert)"), whatever the language.
    bool HasFileName() const { return fNameKind == nkFile && !fFilename.isEmpty(); }
    // Unsaved changes: the program differs from the one saved or opened
    // (the host's history tells), or the comment or the splitter changed
    // since, or the document was imported.
    bool FileChanged() const { return fFileChanged || fHost.ProgramChanged(); }
    bool Loaded() const { return fLoaded; }
    int OpenFilterIndex() const { return fOpenFilterIndex; }

    // A change by the user that the program's history does not cover (the
    // comment, the splitter; every program change where there is no
    // history). It lasts until the next Save, Open or New.
    void MarkChanged() { fFileChanged = true; }

    // After a change of language: a placeholder name ("[Unbenannt]",
    // "(importiert)") and the file-name panel (also the new document's
    // placeholder it shows at start) are given in the new one.
    // Runs by itself when the application's language changes.
    void Retranslate();

    // Each returns true when the command went through, false when it ended
    // early (a cancelled dialog, a failed read or write).
    bool New();
    bool Open();
    bool Save();
    bool SaveAs();
    // Opens a native file as a copy without a name, as for an example shipped
    // with the program: Open's save question first, then the file's program
    // and comment, unchanged and named "[Unbenannt]", so that Save asks for
    // a new name. The file itself is never written in this session: saving
    // onto it is refused with a message.
    bool OpenCopy(const QString& fileName);
    // Runs before the window closes; false keeps the window open.
    bool CloseQuery();
    // At each showing of the window: row 1's parameter cell becomes current
    // and, the first time only, the file named by the first argument opens.
    void FormShow(const QStringList& arguments);

    void ExportExchangeFile();
    void ExportTextFile();

    // Reads a native file / imports an exchange file, replacing the
    // document only when the file could be read.
    bool LoadProgram(const QString& fileName);
    bool ImportExchange(const QString& fileName);
    bool SaveProgram(const QString& fileName);
    // Takes over a recovery copy of unsaved work: reads `copyFile` as a
    // native file, names the document `originalName` ("[Unbenannt]" when
    // empty) and marks it changed. A copy that cannot be read is reported
    // and leaves the document as it was.
    bool Restore(const QString& copyFile, const QString& originalName);

private:
    // The save question; false when the command has to end here because the
    // user answered Ja and the save did not happen.
    bool OfferSave(const QString& question);
    bool ReadByExtension(const QString& fileName);
    // Reads the file with `read` (native or exchange) and, when that worked,
    // takes over its table, comment, name and change flag; with `asName` the
    // document is named so instead, unchanged, its panel showing `panelText`.
    using TReader = TDocumentState (*)(const QString&, ProgramTable&, QStringList&);
    bool ReplaceBy(const TReader& read, const QString& fileName, const QString* asName = nullptr,
                   const QString& panelText = {});
    // True, after a message, when `fileName` is a file opened as a copy.
    bool RefuseOriginal(const QString& fileName);
    // Takes over name, change flag and panel text after a file command.
    void Adopt(const TDocumentState& state);
    void Clear();

    // What fFilename stands for; only a file name is ever saved to.
    enum TNameKind { nkNone, nkUntitled, nkImported, nkCopy, nkFile };

    ProgramTable& fTable;
    IDocumentHost& fHost;
    QString fFilename;
    TNameKind fNameKind = nkNone;
    QString fImportedFrom; // the file read by the last import or copy
    std::unique_ptr<QObject> fLanguageWatch;
    bool fFileChanged = false;
    bool fLoaded = false;
    int fOpenFilterIndex = 1;
    // The files opened as copies (canonical paths): never written.
    QStringList fOriginals;
};
