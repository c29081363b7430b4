#pragma once

// Checks a program against its test cases: every case runs on a fresh
// register bank with the engine's own Start and a silent host, so that it
// behaves exactly as under the Start button.

#include "ProgramTable.h"
#include "uTestCases.h"

#include <QString>
#include <atomic>
#include <vector>

struct TCaseResult {
    bool passed = false;
    TCaseEnd end = endCancelled;
    QString message; // the program error, when the run ended in one
    qint64 steps = 0;
    std::vector<qint32> registers; // every register after the run
    // Every register written right of "=>" whose value differs (numbers
    // from 1), in the order written; the first of them, 0 when all agree.
    std::vector<int> differences;
    int firstDifference = 0;
};

// Shared between a checking run and the one who watches it: a stop request
// and the number of finished cases. Both may be touched from any thread.
struct TCheckControl {
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
};

// Runs one case on `table` (read only; the caller's own copy, not shared
// with another thread). With `control` set, a stop request ends the run
// at once and the case counts as cancelled.
TCaseResult CheckCase(ProgramTable& table, const TTestCaseFile& file, const TTestCase& testCase,
                      TCheckControl* control = nullptr);

// Runs every case of `file` on `program`, on up to `threads` worker threads
// (1: on the calling thread), each with its own copy of the table. Results
// come in the order of the cases; cases not run after a stop request count
// as cancelled.
std::vector<TCaseResult> CheckCases(const ProgramTable& program, const TTestCaseFile& file,
                                    TCheckControl* control = nullptr, int threads = 1);

// Why a case failed: every wrong register, e.g. "R3 = 41, erwartet 42; R1 =
// 0, erwartet 6", or the wrong end, e.g. "Ende: Fehler (Zeiger steht auf
// leerem Programmplatz.), erwartet stp"; empty for a passed case.
QString FailureText(const TTestCaseFile& file, const TTestCase& testCase,
                    const TCaseResult& result);

// What a case's run gave, written like its expected side: the end when the
// case names one or it differs from stp, then the registers that the case
// names, e.g. "R3=41 R1=6".
QString ResultText(const TTestCase& testCase, const TCaseResult& result);
