#pragma once

#include "uDataType.h"

#include <QObject>
#include <QString>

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
