/*
 * Implements RegisterBank. Resizing keeps the owned register vector in step with its two signals.
 * The bank-wide type, clearing and undo calls pass to each register in index order.
 */
#include "RegisterBank.h"

RegisterBank::RegisterBank(QObject* parent) : QObject(parent) {}

RegisterBank::~RegisterBank() = default;

void RegisterBank::SetRegisterCount(int count) {
    count = std::max(count, 0);
    while (Count() > count) {
        // Free from the lowest index to drop upwards, as the bank shrinks
        // from its end: indices count .. Count()-1 go, in index order.
        const int index = count;
        // The same index is reported on each pass, because the next register slides into that slot
        // after each erase: shrinking from 5 to 3 emits index 3 twice.
        emit RegisterRemoving(index);
        fRegisters.erase(fRegisters.begin() + index);
    }
    while (Count() < count) {
        const int index = Count();
        auto reg = std::make_unique<TRegister>();
        reg->setObjectName(QStringLiteral("RegFrame") + QString::number(index));
        reg->SetDataType(fDataType);
        reg->SetValue(0);
        reg->SetIdx(index + 1);
        fRegisters.push_back(std::move(reg));
        // Emitted only after the push, so listeners can already reach the new register through
        // Register(index).
        emit RegisterAdded(index);
    }
}

void RegisterBank::SetDataType(TDataType type) {
    fDataType = type;
    for (auto& reg : fRegisters)
        reg->SetDataType(type);
}

void RegisterBank::Clear() {
    for (auto& reg : fRegisters)
        reg->SetValue(0);
}

void RegisterBank::SaveUndo() {
    for (auto& reg : fRegisters)
        reg->saveUndo();
}

void RegisterBank::LoadUndo() {
    for (auto& reg : fRegisters)
        reg->loadUndo();
}
