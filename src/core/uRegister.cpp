#include "uRegister.h"

QString DataTypeCaption(TDataType type) {
    switch (type) {
    case dtByte:
        return QStringLiteral("Datenregister (Byte: 8 bit, unsigned)");
    case dtShortInt:
        return QStringLiteral("Datenregister (ShortInt: 8 bit, signed)");
    case dtWord:
        return QStringLiteral("Datenregister (Word: 16 bit, unsigned)");
    case dtSmallInt:
        return QStringLiteral("Datenregister (SmallInt: 16 bit, signed)");
    }
    return QString();
}

TDataType ChosenDataType(bool byteChecked, bool shortIntChecked, bool wordChecked,
                         bool smallIntChecked) {
    if (byteChecked) return dtByte;
    if (shortIntChecked) return dtShortInt;
    if (wordChecked) return dtWord;
    if (smallIntChecked) return dtSmallInt;
    return dtByte;
}

void TRegister::SetIdx(qint32 idx) {
    fIndex = idx;
    emit IdxChanged(idx);
}

void TRegister::SetDataType(TDataType type) {
    fDataType = type;
    SetValue(fValue);
}
