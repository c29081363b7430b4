#pragma once

// A run that nobody watches: the command-line runner, test cases and the
// test-case dialog. It executes rows exactly as a run under the Start
// button at a pause of 0 (the same instruction kernel, the same messages),
// without a window, a register bank or event processing.

#include "ProgramTable.h"
#include "uDataType.h"
#include "uRunHistory.h"

#include <QString>
#include <atomic>
#include <span>
#include <vector>

enum class THeadlessEnd : quint8 {
    Halted,    // the last step executed "stp"
    Error,     // a program error; `message` says which
    StepLimit, // the step limit was reached
    Cancelled, // `cancel` was set before the program ended
};

// A register's starting value: register number from 1, value.
struct THeadlessInput {
    int reg = 0;
    qint32 value = 0;
};

struct THeadlessResult {
    THeadlessEnd end = THeadlessEnd::Cancelled;
    QString message; // the program error, when the run ended in one
    qint64 steps = 0;
    int lastRow = 0; // the row of the last step, 0 when none ran
    std::vector<qint32> registers;
};

// Runs `table` from row 1 on `count` registers of `type` (1 to 64), which
// start at 0 except for `inputs` (reduced to the type; numbers outside the
// bank are ignored). The run ends at "stp", at a program error, after
// `maxSteps` steps (no limit when 0 or less) or soon after `cancel` is set.
// A `history` is restarted and records every step, as a window run would.
THeadlessResult RunHeadless(const ProgramTable& table, TDataType type, int count,
                            std::span<const THeadlessInput> inputs, qint64 maxSteps,
                            const std::atomic<bool>* cancel = nullptr,
                            TRunHistory* history = nullptr);
