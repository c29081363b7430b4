// Fuzz target for the native file reader: any bytes give a table and a
// comment that write out and read back unchanged.

#include "FuzzCheck.h"
#include "uProgramFile.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = DecodeText(bytes);
    CheckEncodingRoundTrip(text);

    ProgramTable table;
    // The comment starts with a line that no input supplies, so the checks below see what the
    // reader leaves in it.
    QStringList comment{"vorher"};
    ReadProgramText(text, table, comment);
    CheckReadTable(table);
    // Counts the lines before the first separator line; each such line must become one table row
    // besides header row 0.
    qsizetype programLines = 0;
    for (QStringView line : SplitLines(text)) {
        if (line == kCommentSeparator) break;
        ++programLines;
    }
    FUZZ_REQUIRE(table.RowCount() == programLines + 1);
    for (const QString& line : comment)
        FUZZ_REQUIRE(line != kCommentSeparator);

    const QString written = ProgramFileText(table, comment);
    ProgramTable again;
    QStringList againComment;
    // The written text goes through the same encode and decode path a saved file would take.
    ReadProgramText(DecodeText(EncodeText(written)), again, againComment);
    CheckReadTable(again);
    FUZZ_REQUIRE(SameTable(table, again));
    // A blank comment is written back as no comment at all, so the reread list is then empty.
    FUZZ_REQUIRE(againComment == (IsBlankText(comment) ? QStringList() : comment));
    return 0;
}
