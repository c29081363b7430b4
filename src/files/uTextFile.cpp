#include "uTextFile.h"

#include "uUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace {
QString FullPath(const QString& fileName) {
    if (fileName.isEmpty()) return fileName;
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
}

// Replaces every UTF-16 surrogate that has no partner by U+FFFD, so the text
// can be encoded again without a silent change.
void ReplaceLoneSurrogates(QString& text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate()) continue;
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        text[i] = QChar::ReplacementCharacter;
    }
}

bool StartsWith(QByteArrayView bytes, std::initializer_list<uchar> mark) {
    if (bytes.size() < qsizetype(mark.size())) return false;
    qsizetype i = 0;
    for (uchar b : mark)
        if (uchar(bytes[i++]) != b) return false;
    return true;
}

bool StartsWithByteOrderMark(QByteArrayView bytes) {
    return StartsWith(bytes, {0xFF, 0xFE}) || StartsWith(bytes, {0xFE, 0xFF}) ||
           StartsWith(bytes, {0xEF, 0xBB, 0xBF});
}

// Our own byte-order mark stays the only one skipped: a second one is text.
constexpr QStringConverter::Flags kDecodeFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

constexpr const char* kAnsiCodePage = "windows-1252";
} // namespace

TFileError TFileError::Create(const QString& fileName, const QString& reason) {
    return TFileError(QStringLiteral("Datei \"%1\" kann nicht erstellt werden. %2")
                          .arg(FullPath(fileName), reason));
}

TFileError TFileError::Open(const QString& fileName, const QString& reason) {
    return TFileError(
        QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(FullPath(fileName), reason));
}

QVarLengthArray<QStringView, 4> SplitTextViews(QStringView delimiter, QStringView text,
                                               int maxParts) {
    QVarLengthArray<QStringView, 4> parts;
    if (text.isEmpty() || maxParts < 0) return parts;
    if (delimiter.isEmpty()) {
        parts.append(text);
        return parts;
    }
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype found = maxParts > 0 && parts.size() == maxParts - 1
                                    ? -1
                                    : text.indexOf(delimiter, pos, Qt::CaseSensitive);
        if (found < 0) {
            parts.append(text.sliced(pos));
            break;
        }
        parts.append(text.sliced(pos, found - pos));
        pos = found + delimiter.size();
    }
    return parts;
}

TStringArray SplitText(const QString& Delimiter, const QString& Text, int MaxParts) {
    TStringArray result;
    for (QStringView part : SplitTextViews(Delimiter, Text, MaxParts))
        result.append(part.toString());
    return result;
}

QStringView TrimText(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.sliced(begin, end - begin);
}

bool IsBlankText(const QStringList& lines) {
    for (const QString& line : lines)
        if (!TrimText(line).isEmpty()) return false;
    return true;
}

QString NormalizeParam(QStringView text) {
    const qint32 value = StrToIntDef(TrimText(text), -1);
    if (value == -1) return QString();
    // Small values are shared, so a long program does not hold a separate
    // string for every register number it names.
    static const std::array<QString, 1024> small = [] {
        std::array<QString, 1024> list;
        for (int i = 0; i < int(list.size()); ++i)
            list[size_t(i)] = QString::number(i);
        return list;
    }();
    if (value >= 0 && value < int(small.size())) return small[size_t(value)];
    return QString::number(value);
}

QString DecodeText(QByteArrayView bytes) {
    if (StartsWith(bytes, {0xFF, 0xFE}) || StartsWith(bytes, {0xFE, 0xFF})) {
        const auto encoding =
            uchar(bytes[0]) == 0xFF ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        QString text = QStringDecoder(encoding, kDecodeFlags).decode(bytes.sliced(2));
        ReplaceLoneSurrogates(text);
        return text;
    }
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return QStringDecoder(QStringConverter::Utf8, kDecodeFlags).decode(bytes.sliced(3));
    QStringDecoder ansi(kAnsiCodePage, kDecodeFlags);
    if (!ansi.isValid()) return QString::fromLatin1(bytes); // Qt built without ICU
    return ansi.decode(bytes);
}

QList<QStringView> SplitLines(QStringView text) {
    QList<QStringView> lines;
    const QChar* data = text.data();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r') continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(text.sliced(start));
    return lines;
}

void AddLine(QString& text, QStringView line) {
    text.append(line);
    text.append(u"\r\n");
}

QByteArray EncodeText(QStringView text) {
    QStringEncoder ansi(kAnsiCodePage, QStringConverter::Flag::Stateless);
    if (ansi.isValid()) {
        QByteArray bytes = ansi.encode(text);
        // A text that starts with "ÿþ", "þÿ" or "ï»¿" would start with the
        // bytes of a byte-order mark and be misread; it goes as UTF-8 too.
        if (!ansi.hasError() && !StartsWithByteOrderMark(bytes)) return bytes;
    }
    // Windows-1252 would turn the characters it lacks into substitutes; UTF-8
    // with its mark keeps them, and every reader of ours recognises it.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString ReadTextFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) throw TFileError::Open(fileName, file.errorString());
    const QString tooLarge = QStringLiteral("Die Datei ist größer als 1 GiB.");
    QByteArray bytes;
    if (file.size() > kMaxTextFileSize) throw TFileError::Open(fileName, tooLarge);
    if (file.size() > 0) {
        bytes = file.readAll();
    } else {
        // Pipes, devices and files under /proc report no size: read in
        // pieces up to the limit.
        for (;;) {
            const QByteArray piece = file.read(1 << 20);
            if (piece.isEmpty()) break;
            bytes.append(piece);
            if (bytes.size() > kMaxTextFileSize) throw TFileError::Open(fileName, tooLarge);
        }
    }
    if (file.error() != QFileDevice::NoError) throw TFileError::Open(fileName, file.errorString());
    return DecodeText(bytes);
}

QStringList ReadTextLines(const QString& fileName) {
    const QString text = ReadTextFile(fileName);
    QStringList lines;
    for (QStringView line : SplitLines(text))
        lines.append(line.toString());
    return lines;
}

namespace {
// Writes all of `bytes` or fails with the system's reason. The device is
// unbuffered, so a short write (a full disk, a file size limit) shows in the
// count: a buffered flush can cut the data short without reporting it.
void WriteAll(QFileDevice& file, const QString& fileName, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) throw TFileError::Create(fileName, file.errorString());
        done += written;
    }
}
} // namespace

void WriteTextFile(const QString& fileName, QStringView text) {
    const QByteArray bytes = EncodeText(text);
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // A device or pipe is written in place: replacing it by a new file,
        // as a save beside and rename would, is not what writing to it means.
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw TFileError::Create(fileName, file.errorString());
        WriteAll(file, fileName, bytes);
        return;
    }
    // QSaveFile writes beside the target and renames only on success, so a
    // failed or interrupted write leaves the earlier file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TFileError::Create(fileName, file.errorString());
    WriteAll(file, fileName, bytes);
    if (!file.commit()) throw TFileError::Create(fileName, file.errorString());
}

void WriteTextLines(const QString& fileName, const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        AddLine(text, line);
    WriteTextFile(fileName, text);
}
