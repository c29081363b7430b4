/*
 * Builds the text forms of the register types from the kDataTypes table: translated group caption,
 * menu caption with range, file key and its reverse lookup, and the key list. ChosenDataType maps
 * menu check states to a type, and a compile-time check ties each row's range to ReduceToType.
 */
#include "uDataType.h"

#include <QCoreApplication>

QString DataTypeCaption(TDataType type) {
    // The context "TDataType" matches the one the table marks its captions with, so the lookup
    // finds them.
    return QCoreApplication::translate("TDataType", DataTypeInfo(type).groupCaption);
}

QString DataTypeMenuCaption(TDataType type) {
    const TDataTypeInfo& info = DataTypeInfo(type);
    // dtShortInt gives "ShortInt (-128 - 127)".
    return QStringLiteral("%1 (%2 - %3)").arg(QLatin1String(info.name)).arg(info.min).arg(info.max);
}

QString DataTypeKey(TDataType type) {
    return QString::fromLatin1(DataTypeInfo(type).key);
}

std::optional<TDataType> DataTypeFromKey(QStringView text) {
    for (const TDataTypeInfo& info : kDataTypes)
        if (text.compare(QLatin1String(info.key), Qt::CaseInsensitive) == 0) return info.type;
    return std::nullopt;
}

QString DataTypeKeyList() {
    QString list;
    for (const TDataTypeInfo& info : kDataTypes) {
        if (!list.isEmpty()) list += QStringLiteral(", ");
        list += QLatin1String(info.key);
    }
    return list;
}

TDataType ChosenDataType(bool byteChecked, bool shortIntChecked, bool wordChecked,
                         bool smallIntChecked) {
    if (byteChecked) return dtByte;
    if (shortIntChecked) return dtShortInt;
    if (wordChecked) return dtWord;
    if (smallIntChecked) return dtSmallInt;
    return dtByte;
}

// The wrapping and the ranges of the table tell the same story.
static_assert([] {
    // For dtByte, 256 must reduce to 0 and -1 to 255; a row whose range disagrees with the
    // wrapping fails the build.
    for (const TDataTypeInfo& info : kDataTypes)
        if (ReduceToType(info.max + 1, info.type) != info.min ||
            ReduceToType(info.min - 1, info.type) != info.max)
            return false;
    return true;
}());
