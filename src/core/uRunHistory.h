#pragma once

#include "RegisterBank.h"
#include "uDataType.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <memory>

// One executed step as step back and the trace need it: the row, and the
// register the step wrote with its value before, in 8 bytes.
struct TStepRecord {
    qint32 row = 0;
    qint8 reg = -1;      // index of the register written, -1: none
    qint8 delta = 0;     // +1 for "inc", -1 for "dec", 0 when nothing was written
    quint16 oldBits = 0; // the old value's low 16 bits; its type gives it back
};

// The last steps of a run: a ring of compact step records (no register
// snapshots) that keeps the newest Capacity() steps and drops older ones,
// so its memory stays fixed however long the run goes.
class TRunHistory {
public:
    // Enough for the last 1,048,575 steps.
    static constexpr int kDefaultCapacityBits = 20;
    static constexpr qint64 kDefaultCapacity = (qint64(1) << kDefaultCapacityBits) - 1;

    // Keeps the last 2^capacityBits - 1 steps (capacityBits 1 to 30): one
    // slot of the ring stays free for the step before the oldest kept one,
    // whose row the instruction panel shows when that one is undone.
    explicit TRunHistory(int capacityBits = kDefaultCapacityBits);

    qint64 Capacity() const { return fMask; }
    qint64 Size() const { return fEnd - fBegin; }
    bool IsEmpty() const { return fEnd == fBegin; }
    // Forgets every step.
    void Clear();

    // Begins an empty history: the next step recorded is step number
    // `stepsBefore` + 1, before which the instruction panel showed
    // `shownRow` (0: nothing), and the registers have the types in `types`
    // (by index; registers beyond `count` read as dtByte).
    void Restart(qint64 stepsBefore, int shownRow, const TDataType* types, int count);
    void Restart(qint64 stepsBefore, int shownRow, const RegisterBank& registers);

    // Appends a step; when full, the oldest one is dropped.
    void Push(const TStepRecord& record) {
        fRecords[size_t(fEnd & fMask)] = record;
        Commit(fEnd + 1);
    }

    // Where a hot loop appends steps without going through the object: it
    // writes record p to ring[p & mask] for p from `end` on, and hands the
    // new end to Commit when it is done.
    struct TCursor {
        TStepRecord* ring;
        qint64 mask;
        qint64 end;
    };
    TCursor Cursor() { return {fRecords.get(), fMask, fEnd}; }
    void Commit(qint64 end) {
        fEnd = end;
        fBegin = std::max(fBegin, fEnd - fMask);
    }

    // Removes and returns the newest step; the history must not be empty.
    TStepRecord Pop();

    // The record `i` steps after the oldest kept one (0 .. Size()-1).
    const TStepRecord& At(qint64 i) const { return fRecords[size_t((fBegin + i) & fMask)]; }
    // The step number of At(i), counted as the step-count panel counts.
    qint64 StepNumber(qint64 i) const { return fFirstStep + fBegin + i; }
    // The row the instruction panel showed before At(i) was executed
    // (0: nothing); the row of the newest step for i == Size().
    int ShownRowBefore(qint64 i) const {
        const qint64 position = fBegin + i;
        return position > 0 ? fRecords[size_t((position - 1) & fMask)].row : fShownBefore;
    }

    // The register's value before and after the step of `record`.
    qint32 OldValue(const TStepRecord& record) const;
    qint32 NewValue(const TStepRecord& record) const;

private:
    TDataType TypeOf(int reg) const {
        return reg >= 0 && reg < int(fTypes.size()) ? fTypes[size_t(reg)] : dtByte;
    }

    std::unique_ptr<TStepRecord[]> fRecords;
    qint64 fMask;
    // Logical positions since Restart: the oldest kept step and one past the
    // newest; the ring slot of position p is p & fMask.
    qint64 fBegin = 0;
    qint64 fEnd = 0;
    qint64 fFirstStep = 1; // step number of position 0
    int fShownBefore = 0;  // the panel's row before position 0
    std::array<TDataType, RegisterBank::MaxRegisters> fTypes{};
};
