#include "uTextFile.h"

#include "uFileErrors.h"
#include "uUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString FullPath(const QString& fileName) {
    if (fileName.isEmpty()) return fileName;
    return DisplayFileName(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
}

constexpr char16_t kRawByteBase = 0xDC00; // a kept byte b is U+DC00 + b (b >= 0x80)

bool IsRawByte(QChar c) {
    return c.unicode() >= kRawByteBase + 0x80 && c.unicode() <= kRawByteBase + 0xFF;
}

// The reason for a failed open, write or commit of `file` (`error`: the
// system's error number of the failing call, 0 when Qt failed without one).
QString CreateReason(const QString& fileName, int error, const QFileDevice& file) {
    return FileCreateReason(fileName, error, file.errorString());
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
    return TFileError(
        QCoreApplication::translate("TFileError", "Datei \"%1\" kann nicht erstellt werden. %2")
            .arg(FullPath(fileName), reason));
}

TFileError TFileError::Open(const QString& fileName, const QString& reason) {
    return TFileError(
        QCoreApplication::translate("TFileError", "Datei %1 kann nicht geöffnet werden. %2")
            .arg(FullPath(fileName), reason));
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

QString FileNameFromBytes(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            name += QChar(b);
            ++i;
            continue;
        }
        // The length and smallest value of a sequence starting with b.
        int length = 0;
        char32_t code = 0, least = 0;
        if ((b & 0xE0) == 0xC0) {
            length = 2, code = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, code = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, code = b & 0x07, least = 0x10000;
        }
        bool valid = length > 0 && i + length <= n;
        for (int k = 1; valid && k < length; ++k) {
            const uchar c = uchar(bytes[i + k]);
            valid = (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3F);
        }
        valid = valid && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            name += QChar(char16_t(kRawByteBase + b));
            ++i;
            continue;
        }
        name += QString::fromUcs4(&code, 1);
        i += length;
    }
    return name;
}

QByteArray FileNameBytes(const QString& fileName) {
    if (!HasRawBytes(fileName)) return QFile::encodeName(fileName);
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= fileName.size(); ++i) {
        if (i < fileName.size() && !IsRawByte(fileName[i])) continue;
        bytes += QStringView(fileName).sliced(start, i - start).toUtf8();
        if (i < fileName.size()) bytes += char(fileName[i].unicode() - kRawByteBase);
        start = i + 1;
    }
    return bytes;
}

bool HasRawBytes(const QString& fileName) {
    return std::any_of(fileName.begin(), fileName.end(), IsRawByte);
}

QString DisplayFileName(const QString& fileName) {
    QString shown = fileName;
    for (QChar& c : shown)
        if (IsRawByte(c)) c = QChar::ReplacementCharacter;
    return shown;
}

namespace {
// Opens the file named by the exact bytes of its name for reading.
void OpenForReading(QFile& file, const QString& fileName) {
#ifdef Q_OS_UNIX
    errno = 0;
    const int fd = ::open(FileNameBytes(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw TFileError::Open(
            fileName, FileErrorReason(error, false, fileName, QString::fromLocal8Bit(std::strerror(error))));
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw TFileError::Open(fileName, FileErrorReason(EISDIR, false, fileName, QString()));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw TFileError::Open(fileName, file.errorString());
    }
#else
    file.setFileName(fileName);
    if (QFileInfo(fileName).isDir())
        throw TFileError::Open(fileName, FileErrorReason(EISDIR, false, fileName, QString()));
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw TFileError::Open(fileName, FileErrorReason(errno, false, fileName, file.errorString()));
#endif
}

// "1 GiB", "16 MiB".
QString SizeText(qint64 bytes) {
    if (bytes % (qint64(1) << 30) == 0) return QStringLiteral("%1 GiB").arg(bytes >> 30);
    return QStringLiteral("%1 MiB").arg(bytes >> 20);
}
} // namespace

QString ReadTextFile(const QString& fileName, qint64 maxSize) {
    QFile file;
    OpenForReading(file, fileName);
    const QString tooLarge =
        QCoreApplication::translate("TFileError", "Die Datei ist größer als %1.")
            .arg(SizeText(maxSize));
    QByteArray bytes;
    if (file.size() > maxSize) throw TFileError::Open(fileName, tooLarge);
    int readError = 0;
    if (file.size() > 0) {
        errno = 0;
        bytes = file.readAll();
        readError = errno;
    } else {
        // Pipes, devices and files under /proc report no size: read in
        // pieces up to the limit.
        for (;;) {
            errno = 0;
            const QByteArray piece = file.read(1 << 20);
            readError = errno;
            if (piece.isEmpty()) break;
            bytes.append(piece);
            if (bytes.size() > maxSize) throw TFileError::Open(fileName, tooLarge);
        }
    }
    if (file.error() != QFileDevice::NoError)
        throw TFileError::Open(fileName, FileErrorReason(readError, false, fileName, file.errorString()));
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
        errno = 0;
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) throw TFileError::Create(fileName, CreateReason(fileName, errno, file));
        done += written;
    }
}

// Opens `file` for writing; on failure throws with the reason.
void OpenForWriting(QFileDevice& file, const QString& fileName) {
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TFileError::Create(fileName, CreateReason(fileName, errno, file));
}
} // namespace

void WriteFileBytes(const QString& fileName, const QByteArray& bytes) {
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // A device or pipe is written in place: replacing it by a new file,
        // as a save beside and rename would, is not what writing to it means.
        QFile file(fileName);
        OpenForWriting(file, fileName);
        WriteAll(file, fileName, bytes);
        return;
    }
    // QSaveFile writes beside the target and renames only on success, so a
    // failed or interrupted write leaves the earlier file as it was.
    QSaveFile file(fileName);
    OpenForWriting(file, fileName);
    WriteAll(file, fileName, bytes);
    errno = 0;
    if (!file.commit()) throw TFileError::Create(fileName, CreateReason(fileName, errno, file));
}

void WriteTextFile(const QString& fileName, QStringView text) {
    WriteFileBytes(fileName, EncodeText(text));
}

void WriteTextLines(const QString& fileName, const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        AddLine(text, line);
    WriteTextFile(fileName, text);
}
