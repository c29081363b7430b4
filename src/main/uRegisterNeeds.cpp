#include "uRegisterNeeds.h"

#include "RegisterBank.h"
#include "uEngine.h"
#include "uExamples.h"
#include "uPrompts.h"
#include "uWindowDocumentHost.h"
#include "uWindowPlace.h"
#include "udlgTestCases.h"

#include <QWidget>
#include <algorithm>

TRegisterNeeds::TRegisterNeeds(ProgramTable& table, RegisterBank& registers, TEngine& engine,
                               TWindowDocumentHost& documentHost, QWidget& window,
                               TCommandRunner runCommand, TRegisterSetup setup,
                               std::function<void()> flushDisplay)
    : QObject(&window), fTable(table), fRegisters(registers), fEngine(engine),
      fDocumentHost(documentHost), fWindow(window), fRunCommand(std::move(runCommand)),
      fSetup(std::move(setup)), fFlushDisplay(std::move(flushDisplay)) {}

void TRegisterNeeds::ShowTestCases() {
    if (!dlgTestCases) {
        dlgTestCases = new TdlgTestCases(fTable, &fWindow);
        dlgTestCases->SetFileChooser([this](QWidget* parent, QString& fileName) {
            return fDocumentHost.Prompts().ChooseTestCaseFile(parent, fileName);
        });
        connect(dlgTestCases, &TdlgTestCases::TakeOverCase, this,
                [this](TDataType type, int registers, const QList<qint32>& values) {
                    fRunCommand([&] { TakeOverTestCase(type, registers, values); });
                    // The registers that took the case over come into view.
                    StepAsideFor(dlgTestCases, &fWindow);
                });
    }
    dlgTestCases->Execute();
}

// A case's inputs become the window's registers through the usual register
// commands; they are saved as the values Reset restores, and the pointer
// goes back to row 1, so the case can be stepped through and repeated.
void TRegisterNeeds::TakeOverTestCase(TDataType type, int registers, const QList<qint32>& values) {
    if (fEngine.Running()) {
        fDocumentHost.ShowNotice(
            tr("Ein Fall kann erst übernommen werden, wenn das Programm nicht mehr läuft."));
        return;
    }
    fSetup(type, registers);
    for (int i = 0; i < values.size(); ++i)
        fRegisters.SetRegister(i, values[i]);
    fRegisters.SaveUndo();
    fEngine.Reset();
    fFlushDisplay();
}

// The type is chosen, since the results depend on it, and the count is
// raised when it is too small, never lowered, so no register the user
// filled is dropped.
void TRegisterNeeds::AdoptExample(const QString& programFile) {
    TExampleRegisters needs;
    if (!ReadExampleRegisters(programFile, needs)) return;
    const int count = std::max(needs.count, fRegisters.Count());
    if (needs.type == fRegisters.DataType() && count == fRegisters.Count()) return;
    if (fEngine.Running()) {
        fDocumentHost.ShowNotice(
            tr("Das Beispiel braucht den Registertyp %1 und %2 Register. Bitte stellen Sie "
               "beides ein, wenn das laufende Programm angehalten ist.")
                .arg(DataTypeMenuCaption(needs.type))
                .arg(needs.count));
        return;
    }
    fSetup(needs.type, count);
    fFlushDisplay();
}
