/*
 * Keeps a ring of step records whose size is a power of two, with running begin and end counters
 * masked into the array. It also keeps each register's type, so that values can be rebuilt from
 * the stored bits.
 */
#include "uRunHistory.h"

#include <algorithm>

TRunHistory::TRunHistory(int capacityBits) {
    capacityBits = std::clamp(capacityBits, 1, 30);
    // With 10 bits the mask is 1023, which gives 1024 records.
    fMask = (qint64(1) << capacityBits) - 1;
    // The records are left uninitialised when allocated.
    fRecords = std::make_unique_for_overwrite<TStepRecord[]>(size_t(fMask + 1));
}

void TRunHistory::Clear() {
    fBegin = fEnd = 0;
    fFirstStep = 1;
    fShownBefore = 0;
}

void TRunHistory::Restart(qint64 stepsBefore, int shownRow, const TDataType* types, int count) {
    Clear();
    fFirstStep = stepsBefore + 1;
    fShownBefore = shownRow;
    // Registers past `count` default to dtByte.
    fTypes.fill(dtByte);
    for (int i = 0; i < std::min(count, int(fTypes.size())); ++i)
        fTypes[size_t(i)] = types[i];
}

void TRunHistory::Restart(qint64 stepsBefore, int shownRow, const RegisterBank& registers) {
    std::array<TDataType, RegisterBank::MaxRegisters> types{};
    const int count = std::min(registers.Count(), int(types.size()));
    for (int i = 0; i < count; ++i)
        types[size_t(i)] = registers.Register(i)->DataType();
    Restart(stepsBefore, shownRow, types.data(), count);
}

TStepRecord TRunHistory::Pop() {
    Q_ASSERT(!IsEmpty());
    --fEnd;
    return fRecords[size_t(fEnd & fMask)];
}

qint32 TRunHistory::OldValue(const TStepRecord& record) const {
    // Reducing to the register's type turns the stored low 16 bits back into its value.
    return ReduceToType(qint32(record.oldBits), TypeOf(record.reg));
}

qint32 TRunHistory::NewValue(const TStepRecord& record) const {
    // The delta is applied again and reduced, so a wrap of the type comes out as it did in the
    // run.
    return ReduceToType(OldValue(record) + record.delta, TypeOf(record.reg));
}
