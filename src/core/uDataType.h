#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// The four register types; every register of the bank has the same one.
enum TDataType : quint8 { dtByte, dtShortInt, dtWord, dtSmallInt };

// Everything the program knows about one register type, in one row: the
// key that files and the command line use ("byte"), the name the menu
// shows ("Byte"), the caption of the register group and the value range.
struct TDataTypeInfo {
    TDataType type;
    const char* key;
    const char* name;
    const char* groupCaption;
    qint32 min;
    qint32 max;
};

inline constexpr TDataTypeInfo kDataTypes[] = {
    {dtByte, "byte", "Byte",
     QT_TRANSLATE_NOOP("TDataType", "Datenregister (Byte: 8 bit, unsigned)"), 0, 255},
    {dtShortInt, "shortint", "ShortInt",
     QT_TRANSLATE_NOOP("TDataType", "Datenregister (ShortInt: 8 bit, signed)"), -128, 127},
    {dtWord, "word", "Word",
     QT_TRANSLATE_NOOP("TDataType", "Datenregister (Word: 16 bit, unsigned)"), 0, 65535},
    {dtSmallInt, "smallint", "SmallInt",
     QT_TRANSLATE_NOOP("TDataType", "Datenregister (SmallInt: 16 bit, signed)"), -32768, 32767},
};

// The row of `type`.
constexpr const TDataTypeInfo& DataTypeInfo(TDataType type) {
    for (const TDataTypeInfo& info : kDataTypes)
        if (info.type == type) return info;
    return kDataTypes[0];
}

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
// e.g. "Datenregister (Byte: 8 bit, unsigned)", in the chosen language.
QString DataTypeCaption(TDataType type);
// Caption of the register-type menu item: "Byte (0 - 255)".
QString DataTypeMenuCaption(TDataType type);
// The key of `type` as files and the command line write it: "byte".
QString DataTypeKey(TDataType type);
// The type whose key is `text`, ignoring letter case; none for any other text.
std::optional<TDataType> DataTypeFromKey(QStringView text);
// The keys in table order for messages: "byte, shortint, word, smallint".
QString DataTypeKeyList();

// The type the register-type menu stands for: the first checked item in the
// order Byte, ShortInt, Word, SmallInt; dtByte when none is checked.
TDataType ChosenDataType(bool byteChecked, bool shortIntChecked, bool wordChecked,
                         bool smallIntChecked);
