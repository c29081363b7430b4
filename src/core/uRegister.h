#pragma once

#include <QObject>
#include <QString>

// The four register types; every register of the bank has the same one.
enum TDataType : quint8 { dtByte, dtShortInt, dtWord, dtSmallInt };

// `value` cut to the low 8 or 16 bits of `type`, read unsigned or signed
// (two's-complement wrapping, never clamping): 300 -> 44 for dtByte.
constexpr qint32 ReduceToType(qint32 value, TDataType type) {
    switch (type) {
    case dtByte:
        return qint32(quint8(quint32(value)));
    case dtShortInt:
        return qint32(qint8(quint8(quint32(value))));
    case dtWord:
        return qint32(quint16(quint32(value)));
    case dtSmallInt:
        return qint32(qint16(quint16(quint32(value))));
    }
    return value;
}

// Caption of the register group for `type`,
// e.g. "Datenregister (Byte: 8 bit, unsigned)".
QString DataTypeCaption(TDataType type);

// The type the register-type menu stands for: the first checked item in the
// order Byte, ShortInt, Word, SmallInt; dtByte when none is checked.
TDataType ChosenDataType(bool byteChecked, bool shortIntChecked, bool wordChecked,
                         bool smallIntChecked);

// One register's value state: value, saved value for Reset, number and
// type. The panel that shows it (TframeRegister) follows its signals.
class TRegister : public QObject {
    Q_OBJECT
public:
    explicit TRegister(QObject* parent = nullptr) : QObject(parent) {}

    qint32 Idx() const { return fIndex; }
    void SetIdx(qint32 idx);

    qint32 Value() const { return fValue; }
    // Reduces to the data type and stores; signals on every write, also
    // when the value stays the same, so the display is always rewritten.
    void SetValue(qint32 value) {
        fValue = ReduceToType(value, fDataType);
        emit ValueChanged(fValue);
    }

    TDataType DataType() const { return fDataType; }
    // Stores the type, then rewrites the value so it is reduced to it.
    void SetDataType(TDataType type);

    qint32 BackUp() const { return fBackUp; }
    void saveUndo() { fBackUp = fValue; }
    // Restores the saved value through SetValue, reduced to the current type.
    void loadUndo() { SetValue(fBackUp); }

signals:
    void ValueChanged(qint32 value);
    void IdxChanged(qint32 idx);

private:
    qint32 fValue = 0;
    qint32 fBackUp = 0;
    qint32 fIndex = 0;
    TDataType fDataType = dtByte;
};
