#pragma once

// The instruction set in one place: what a row does to the registers and
// where the program goes on. The single step, the batched run of the
// window and the headless run all execute rows through ExecuteInstruction.

#include "ProgramTable.h"
#include "uDataType.h"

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

// Runs rows from `row` while they go on, until `steps` reaches `stopAt`.
// A row that would end the run (stp or an error) is neither executed nor
// counted: the loop stops in front of it and returns its effect, Continue
// otherwise. `last` becomes the row of the last step executed, `written`
// gains a bit for each register written.
template <TDataType Type>
inline TRowEffect RunContinuingRows(const ProgramTable& table, qint32* regs, int count, int& row,
                                    int& last, qint64& steps, qint64 stopAt, quint64& written) {
    while (steps < stopAt) {
        const TRowOutcome o =
            ExecuteInstruction(table.DecodeRow(row), row, regs, count, Type, written);
        if (o.effect != TRowEffect::Continue) return o.effect;
        last = row;
        row = o.next;
        ++steps;
    }
    return TRowEffect::Continue;
}

// The same for a type known only at run time.
inline TRowEffect RunContinuingRows(TDataType type, const ProgramTable& table, qint32* regs,
                                    int count, int& row, int& last, qint64& steps, qint64 stopAt,
                                    quint64& written) {
    switch (type) {
    case dtByte:
        return RunContinuingRows<dtByte>(table, regs, count, row, last, steps, stopAt, written);
    case dtShortInt:
        return RunContinuingRows<dtShortInt>(table, regs, count, row, last, steps, stopAt, written);
    case dtWord:
        return RunContinuingRows<dtWord>(table, regs, count, row, last, steps, stopAt, written);
    case dtSmallInt:
        return RunContinuingRows<dtSmallInt>(table, regs, count, row, last, steps, stopAt, written);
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
