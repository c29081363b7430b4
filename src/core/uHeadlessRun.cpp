/*
 * Runs a program with no window by calling RunContinuingRows in slices of at most kCancelInterval
 * (6400) steps, checking the step limit and the cancel flag between slices. The row that ends the
 * run is counted as one more step and pushed to the history. The registers are copied into the
 * result at the end.
 */
#include "uHeadlessRun.h"

#include "RegisterBank.h"
#include "uInstruction.h"

#include <algorithm>
#include <limits>

namespace {
// Steps between two looks at the stop request: a few microseconds of run.
constexpr qint64 kCancelInterval = 64 * kEventInterval;
} // namespace

THeadlessResult RunHeadless(const ProgramTable& table, TDataType type, int count,
                            std::span<const THeadlessInput> inputs, qint64 maxSteps,
                            const std::atomic<bool>* cancel, TRunHistory* history) {
    // The clamp keeps every index into regs within MaxRegisters; inputs naming a register outside
    // 1..count are skipped.
    count = std::clamp(count, 0, int(RegisterBank::MaxRegisters));
    qint32 regs[RegisterBank::MaxRegisters] = {};
    for (const THeadlessInput& input : inputs)
        if (input.reg >= 1 && input.reg <= count)
            regs[input.reg - 1] = ReduceToType(input.value, type);

    const qint64 limit = maxSteps > 0 ? maxSteps : std::numeric_limits<qint64>::max();
    THeadlessResult result;
    int row = 1;
    int last = 0;
    qint64 steps = 0;
    quint64 written = 0; // not needed here: the registers are read at the end
    TRunWatch watch;
    if (history) {
        TDataType types[RegisterBank::MaxRegisters];
        std::fill(types, types + count, type);
        // The history starts with no earlier steps and row 0 shown, and every register has `type`.
        history->Restart(0, 0, types, count);
        watch.history = history;
    }
    for (;;) {
        if (steps >= limit) {
            result.end = THeadlessEnd::StepLimit;
            break;
        }
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            result.end = THeadlessEnd::Cancelled;
            break;
        }
        // Each slice ends at the limit or 6400 steps on, whichever is nearer; with steps 0 and
        // limit 100, stopAt is 100.
        const qint64 stopAt = std::min(limit, steps + kCancelInterval);
        const TRowEffect effect =
            RunContinuingRows(type, table, regs, count, row, last, steps, stopAt, written, watch);
        // Continue means the slice reached stopAt, so the loop checks the limit and the cancel
        // flag again.
        if (effect == TRowEffect::Continue) continue;
        // The ending row is a step too, with its message; it writes nothing.
        if (history) history->Push({row, -1, 0, 0});
        // RunContinuingRows stops in front of the ending row without counting it, so it is counted
        // here and becomes the last row.
        ++steps;
        last = row;
        if (effect == TRowEffect::Halt) {
            result.end = THeadlessEnd::Halted;
        } else {
            result.end = THeadlessEnd::Error;
            result.message = RowErrorMessage(effect, row);
        }
        break;
    }
    result.steps = steps;
    result.lastRow = last;
    result.registers.assign(regs, regs + count);
    return result;
}
