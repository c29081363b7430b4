#pragma once

// The instruction set in one place: what a row does to the registers and
// where the program goes on. The single step, the batched run of the
// window and the headless run all execute rows through ExecuteInstruction.

#include "ProgramTable.h"
#include "uDataType.h"
#include "uRunHistory.h"

#include <QString>

// Steps between two rounds of event processing in a run at a pause of 0,
// unless the host asks for fewer rounds.
inline constexpr qint64 kEventInterval = 100;

// What one row does.
enum class TRowEffect : quint8 {
    Continue,    // the program goes on at `next`
    Halt,        // "stp"
    EmptyRow,    // an empty command, also every row beyond the last
    BadJump,     // "jmp" to a row below 1
    BadRegister, // "isz", "inc" or "dec" naming a register outside the bank
    Breakpoint,  // the next row has a breakpoint (only from a watching run)
};

struct TRowOutcome {
    TRowEffect effect = TRowEffect::Continue;
    int next = 0; // the row to execute next; the row itself unless Continue
};

// Executes the decoded `row` on `regs[0 .. count)`, whose values are of
// `type`; "inc" and "dec" set the bit of the register they write in
// `written`. Registers change only when the effect is Continue. Text outside
// the command list does nothing and stays on the row. Callers in a hot loop
// pass `type` as a constant, so its switch folds away.
inline TRowOutcome ExecuteInstruction(TDecodedRow d, int row, qint32* regs, int count,
                                      TDataType type, quint64& written) {
    // Register number n is index n - 1; 0 and negatives wrap out of range.
    const unsigned index = unsigned(d.param) - 1u;
    switch (d.command) {
    case cmdEmpty:
        return {TRowEffect::EmptyRow, row};
    case cmdJmp:
        if (d.param < 1) return {TRowEffect::BadJump, row};
        return {TRowEffect::Continue, d.param};
    case cmdIsz:
        if (index >= unsigned(count)) return {TRowEffect::BadRegister, row};
        return {TRowEffect::Continue, regs[index] == 0 ? row + 2 : row + 1};
    case cmdInc:
    case cmdDec:
        if (index >= unsigned(count)) return {TRowEffect::BadRegister, row};
        regs[index] = ReduceToType(regs[index] + (d.command == cmdInc ? 1 : -1), type);
        written |= quint64(1) << index;
        return {TRowEffect::Continue, row + 1};
    case cmdStp:
        return {TRowEffect::Halt, row};
    default:
        return {TRowEffect::Continue, row};
    }
}

// What a batch of rows looks at besides the rows themselves: the flat
// breakpoint view (flags[row] != 0 for rows below flagCount) and the history
// that records each step. Which of the two is used is chosen at compile time,
// so a run without them executes exactly the plain loop.
struct TRunWatch {
    const quint8* breakpoints = nullptr;
    int breakpointCount = 0;
    TRunHistory* history = nullptr;
};

// Runs rows from `row` while they go on, until `steps` reaches `stopAt`.
// A row that would end the run (stp or an error) is neither executed nor
// counted: the loop stops in front of it and returns its effect, Continue
// otherwise. `last` becomes the row of the last step executed, `written`
// gains a bit for each register written. With Breakpoints the loop also
// stops after a step that leads to a row with a breakpoint (Breakpoint);
// with Record each executed step goes to `watch.history`.
template <TDataType Type, bool Breakpoints = false, bool Record = false>
inline TRowEffect RunContinuingRows(const ProgramTable& table, qint32* regs, int count,
                                    int& rowInOut, int& lastInOut, qint64& stepsInOut,
                                    qint64 stopAt, quint64& writtenInOut,
                                    const TRunWatch& watch = {}) {
    // The loop works on locals, which no store to a register or a record
    // can alias, and hands them back at its end.
    int row = rowInOut;
    int last = lastInOut;
    qint64 steps = stepsInOut;
    quint64 written = writtenInOut;
    [[maybe_unused]] TRunHistory::TCursor cursor{};
    if constexpr (Record) cursor = watch.history->Cursor();
    TRowEffect effect = TRowEffect::Continue;
    while (steps < stopAt) {
        const TDecodedRow decoded = table.DecodeRow(row);
        [[maybe_unused]] TStepRecord record{row, -1, 0, 0};
        if constexpr (Record) {
            const unsigned index = unsigned(decoded.param) - 1u;
            if ((decoded.command == cmdInc || decoded.command == cmdDec) &&
                index < unsigned(count)) {
                record.reg = qint8(index);
                record.delta = decoded.command == cmdInc ? 1 : -1;
                record.oldBits = quint16(quint32(regs[index]));
            }
        }
        const TRowOutcome o = ExecuteInstruction(decoded, row, regs, count, Type, written);
        if (o.effect != TRowEffect::Continue) {
            effect = o.effect;
            break;
        }
        if constexpr (Record) cursor.ring[size_t(cursor.end++ & cursor.mask)] = record;
        last = row;
        row = o.next;
        ++steps;
        if constexpr (Breakpoints) {
            if (row < watch.breakpointCount && watch.breakpoints[row]) {
                effect = TRowEffect::Breakpoint;
                break;
            }
        }
    }
    if constexpr (Record) watch.history->Commit(cursor.end);
    rowInOut = row;
    lastInOut = last;
    stepsInOut = steps;
    writtenInOut = written;
    return effect;
}

// The same for a type known only at run time; breakpoints are watched when
// `watch` has any, steps recorded when it has a history.
template <TDataType Type>
inline TRowEffect RunContinuingRowsWatched(const ProgramTable& table, qint32* regs, int count,
                                           int& row, int& last, qint64& steps, qint64 stopAt,
                                           quint64& written, const TRunWatch& watch) {
    const bool breakpoints = watch.breakpointCount > 0;
    if (watch.history)
        return breakpoints ? RunContinuingRows<Type, true, true>(table, regs, count, row, last,
                                                                 steps, stopAt, written, watch)
                           : RunContinuingRows<Type, false, true>(table, regs, count, row, last,
                                                                  steps, stopAt, written, watch);
    return breakpoints ? RunContinuingRows<Type, true, false>(table, regs, count, row, last, steps,
                                                              stopAt, written, watch)
                       : RunContinuingRows<Type, false, false>(table, regs, count, row, last, steps,
                                                               stopAt, written, watch);
}

inline TRowEffect RunContinuingRows(TDataType type, const ProgramTable& table, qint32* regs,
                                    int count, int& row, int& last, qint64& steps, qint64 stopAt,
                                    quint64& written, const TRunWatch& watch = {}) {
    switch (type) {
    case dtByte:
        return RunContinuingRowsWatched<dtByte>(table, regs, count, row, last, steps, stopAt,
                                                written, watch);
    case dtShortInt:
        return RunContinuingRowsWatched<dtShortInt>(table, regs, count, row, last, steps, stopAt,
                                                    written, watch);
    case dtWord:
        return RunContinuingRowsWatched<dtWord>(table, regs, count, row, last, steps, stopAt,
                                                written, watch);
    case dtSmallInt:
        return RunContinuingRowsWatched<dtSmallInt>(table, regs, count, row, last, steps, stopAt,
                                                    written, watch);
    }
    return TRowEffect::Continue;
}

// True for the effects that end a run with a message.
constexpr bool IsRowError(TRowEffect effect) {
    return effect == TRowEffect::EmptyRow || effect == TRowEffect::BadJump ||
           effect == TRowEffect::BadRegister;
}

// The message of an error effect at `row`, e.g. "Ungültiges Register bei
// Befehl Nr. 3."; empty for the others.
QString RowErrorMessage(TRowEffect effect, int row);
