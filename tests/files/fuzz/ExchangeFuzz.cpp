// Fuzz target for the exchange-format import: any bytes give a table that
// ends in two empty rows and that an export and a new import give back.

#include "FuzzCheck.h"
#include "uExchangeFile.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = DecodeText(bytes);
    CheckEncodingRoundTrip(text);

    ProgramTable table;
    ReadExchangeText(text, table);
    CheckReadTable(table);
    const int rows = table.RowCount() - 1;
    FUZZ_REQUIRE(rows >= 2);
    FUZZ_REQUIRE(rows >= SplitLines(text).size() + 2);
    FUZZ_REQUIRE(rows <= SplitLines(text).size() + kMaxImportRow + 2);
    for (int r = rows - 1; r <= rows; ++r) {
        FUZZ_REQUIRE(table.GetCell(ProgramTable::ColCmd, r).isEmpty());
        FUZZ_REQUIRE(table.GetCell(ProgramTable::ColParam, r).isEmpty());
    }

    // An export and a new import give back every non-empty row at its place
    // and exactly two empty rows behind the last one. Beyond the import bound
    // a gap between rows cannot come back, since the numbers there are not
    // followed; below it everything must.
    int lastFilled = rows;
    while (lastFilled > 0 && table.GetCell(ProgramTable::ColCmd, lastFilled).isEmpty() &&
           table.GetCell(ProgramTable::ColParam, lastFilled).isEmpty())
        --lastFilled;
    if (lastFilled <= kMaxImportRow) {
        ProgramTable again;
        ReadExchangeText(DecodeText(EncodeText(ExchangeFileText(table))), again);
        FUZZ_REQUIRE(again.RowCount() == lastFilled + 3);
        CheckReadTable(again);
        FUZZ_REQUIRE(SameRows(table, again, again.RowCount()));
    }
    return 0;
}
