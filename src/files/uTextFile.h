#pragma once

// Text-file conventions shared by every file the program writes or reads,
// the splitting routine of the readers, and the error that file operations
// report.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <stdexcept>

#include "uUserError.h"

// A file that could not be created, written, opened or read. Message() is
// the text for the user, e.g. "Datei /home/a/x.tlp kann nicht geöffnet
// werden. Die Datei gibt es nicht."; the reason is our own German text for
// the common causes (a folder, a missing file or folder, no permission, a
// full disk) and the system's text only for rare ones.
class TFileError : public TUserError {
public:
    using TUserError::TUserError;

    // "Datei "<full path>" kann nicht erstellt werden. <reason>"
    static TFileError Create(const QString& fileName, const QString& reason);
    // "Datei <full path> kann nicht geöffnet werden. <reason>"
    static TFileError Open(const QString& fileName, const QString& reason);
};

// Files larger than this are refused on reading: it keeps every line and
// row count well inside 32 bits and stops a device such as /dev/zero from
// being read without end.
constexpr qint64 kMaxTextFileSize = qint64(1) << 30;

// File names given as bytes (the command line of a POSIX system) need not
// be UTF-8: a name from an old archive may hold "M\xFCller.tlp". Such a
// name keeps every byte that is not part of valid UTF-8 as a lone surrogate
// U+DC80..U+DCFF, so that FileNameBytes gives back the exact bytes and the
// readers open the very file that was named.
QString FileNameFromBytes(QByteArrayView bytes);
// The bytes that name the file on disk: UTF-8, the kept bytes restored.
QByteArray FileNameBytes(const QString& fileName);
// True when the name holds a kept byte, i.e. it was not valid UTF-8.
bool HasRawBytes(const QString& fileName);
// The name as shown to the user: every kept byte as U+FFFD.
QString DisplayFileName(const QString& fileName);

// A dynamic array of strings, the result of SplitText.
using TStringArray = QStringList;

// Cuts `Text` at every exact occurrence of `Delimiter`. An empty text or a
// negative MaxParts gives no parts; an empty delimiter gives the whole text.
// With MaxParts > 0 the MaxParts-th part takes all of the rest, further
// delimiters included; MaxParts 0 sets no limit. A delimiter at the very end
// yields no empty last part ("a|" gives "a"), one at the start yields an
// empty first part ("|b" gives "" and "b").
TStringArray SplitText(const QString& Delimiter, const QString& Text, int MaxParts);

// SplitText without copies: the parts are views into `text`.
QVarLengthArray<QStringView, 4> SplitTextViews(QStringView delimiter, QStringView text,
                                               int maxParts);

// `text` without leading and trailing blanks and control characters
// (everything up to U+0020).
QStringView TrimText(QStringView text);

// True when the lines hold nothing but blanks and control characters.
bool IsBlankText(const QStringList& lines);

// The parameter as the readers store it: trimmed and converted to a 32-bit
// integer; its plain decimal form, or an empty text when it does not
// convert or is -1 ("007" -> "7", "+5" -> "5", "$10" -> "16", "-1" -> "").
QString NormalizeParam(QStringView text);

// The whole file content as text: a byte-order mark selects UTF-16 LE
// (FF FE), UTF-16 BE (FE FF) or UTF-8 (EF BB BF) and is skipped; without one
// the bytes are Windows-1252, where every byte decodes to a character.
// Invalid UTF-8 and unpaired UTF-16 surrogates become U+FFFD, so the text
// always encodes again.
QString DecodeText(QByteArrayView bytes);

// The lines of `text`, each ending at CR LF, LF or CR. A break at the very
// end gives no extra empty line; an empty text has no lines.
QList<QStringView> SplitLines(QStringView text);

// Appends `line` and the line break CR LF.
void AddLine(QString& text, QStringView line);

// The bytes of `text` as written to disk: Windows-1252 without byte-order
// mark when every character fits, else UTF-8 with its byte-order mark, so
// that no character is lost.
QByteArray EncodeText(QStringView text);

// Reads and decodes the whole file, named by the exact bytes of
// FileNameBytes. Throws TFileError::Open when the file cannot be opened or
// read or is larger than `maxSize` bytes.
QString ReadTextFile(const QString& fileName, qint64 maxSize = kMaxTextFileSize);

// Reads the file and splits it into lines.
QStringList ReadTextLines(const QString& fileName);

// Writes `text` (lines already ending in CR LF) encoded by EncodeText. The
// write is atomic: on any failure the file keeps its earlier content and
// TFileError::Create is thrown.
void WriteTextFile(const QString& fileName, QStringView text);

// Writes `bytes` as they are, atomically like WriteTextFile; a device or
// pipe is written in place.
void WriteFileBytes(const QString& fileName, const QByteArray& bytes);

// Writes the lines, each followed by CR LF.
void WriteTextLines(const QString& fileName, const QStringList& lines);
