/*
 * Setters that store a register's number or type and signal.
 */
#include "uRegister.h"

void TRegister::SetIdx(qint32 idx) {
    fIndex = idx;
    emit IdxChanged(idx);
}

void TRegister::SetDataType(TDataType type) {
    fDataType = type;
    SetValue(fValue);
}
