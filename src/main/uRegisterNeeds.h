#pragma once

#include "uDataType.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class ProgramTable;
class QWidget;
class RegisterBank;
class TEngine;
class TWindowDocumentHost;
class TdlgTestCases;

// Brings the registers to what a test case or an example needs: the
// dialog "Testfälle prüfen" hands a case's inputs over, an example's case
// file names the register type and count it is written for. Type and count
// are set through the window's usual register commands.
class TRegisterNeeds : public QObject {
    Q_OBJECT
public:
    // Runs a command the way the window runs its handlers (errors reported).
    using TCommandRunner = std::function<void(const std::function<void()>&)>;
    // Sets register type and count through the usual register commands.
    using TRegisterSetup = std::function<void(TDataType type, int count)>;

    TRegisterNeeds(ProgramTable& table, RegisterBank& registers, TEngine& engine,
                   TWindowDocumentHost& documentHost, QWidget& window, TCommandRunner runCommand,
                   TRegisterSetup setup, std::function<void()> flushDisplay);

    // "Testfälle prüfen": the dialog, created at its first use.
    void ShowTestCases();
    // A case's inputs become the window's registers.
    void TakeOverTestCase(TDataType type, int registers, const QList<qint32>& values);
    // An example was opened from `programFile`: its register needs apply.
    void AdoptExample(const QString& programFile);

private:
    ProgramTable& fTable;
    RegisterBank& fRegisters;
    TEngine& fEngine;
    TWindowDocumentHost& fDocumentHost;
    QWidget& fWindow;
    TCommandRunner fRunCommand;
    TRegisterSetup fSetup;
    std::function<void()> fFlushDisplay;
    TdlgTestCases* dlgTestCases = nullptr;
};
