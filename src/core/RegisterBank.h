#pragma once

#include "uRegister.h"

#include <QObject>
#include <memory>
#include <vector>

// The ordered registers of the machine, indexed from 0; register number n
// (as programs name it) is index n - 1. Owns its registers.
class RegisterBank : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxRegisters = 64;

    explicit RegisterBank(QObject* parent = nullptr);
    ~RegisterBank() override;

    int Count() const { return int(fRegisters.size()); }
    TRegister* Register(int index) const {
        return index >= 0 && index < Count() ? fRegisters[size_t(index)].get() : nullptr;
    }

    // False, with `value` untouched, for an index outside 0 .. Count()-1.
    bool GetRegister(int index, qint32& value) const {
        if (index < 0 || index >= Count()) return false;
        value = fRegisters[size_t(index)]->Value();
        return true;
    }
    // False for an index outside the bank; otherwise writes the value
    // (reduced to the register's type).
    bool SetRegister(int index, qint32 value) {
        if (index < 0 || index >= Count()) return false;
        fRegisters[size_t(index)]->SetValue(value);
        return true;
    }

    // Frees registers from the end or creates new ones holding 0 (saved
    // value 0) of the type chosen at the moment, numbered index + 1.
    void SetRegisterCount(int count);

    // The chosen type: applied to every register now, and to the ones
    // SetRegisterCount creates later.
    TDataType DataType() const { return fDataType; }
    void SetDataType(TDataType type);

    void Clear();    // every value := 0, saved values untouched
    void SaveUndo(); // every register saveUndo, in index order
    void LoadUndo(); // every register loadUndo, in index order

signals:
    // After a register has been created and numbered.
    void RegisterAdded(int index);
    // Just before the register at `index` is freed.
    void RegisterRemoving(int index);

private:
    std::vector<std::unique_ptr<TRegister>> fRegisters;
    TDataType fDataType = dtByte;
};
