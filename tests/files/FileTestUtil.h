/*
 * Helpers shared by the file tests: gtest printers for Qt strings and program rows, conversion
 * between a ProgramTable and plain row lists, byte-level file access with readable escaping, a
 * test-name generator for case tables and a fixture with its own temporary folder. A test usually
 * fills a table with FillTable, acts on it or on a file, then reads the rows back with RowsOf and
 * checks the labels with LabelsAreRowNumbers. WriteBytes, ReadBytes and Escaped let tests compare
 * files byte for byte and still print a readable failure.
 */
#pragma once

#include "ProgramTable.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// gtest calls this overload when it prints a QString in a failure message, so the text appears in
// quotes instead of as raw object bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[';
    // A separator goes before every element except the first, so an empty list prints as "[]".
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i) *os << ", ";
        PrintTo(list[i], os);
    }
    *os << ']';
}

// One program row as the tests see it: command and parameter text.
struct TRow {
    QString cmd;
    QString param;
    // The defaulted comparison checks cmd, then param, so EXPECT_EQ on TRows compares rows member
    // by member and in order.
    bool operator==(const TRow&) const = default;
};
inline void PrintTo(const TRow& row, std::ostream* os) {
    *os << '{';
    PrintTo(row.cmd, os);
    *os << ", ";
    PrintTo(row.param, os);
    *os << '}';
}
using TRows = std::vector<TRow>;

// Row 0 of the table is the header, so program row i goes to table row i + 1 and the table ends
// with rows.size() + 1 rows; an empty TRows leaves only the header.
inline void FillTable(ProgramTable& table, const TRows& rows) {
    table.SetRowCount(1);
    table.SetRowCount(int(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        table.SetCell(ProgramTable::ColCmd, int(i) + 1, rows[i].cmd);
        table.SetCell(ProgramTable::ColParam, int(i) + 1, rows[i].param);
    }
    // Tests check the resulting labels with LabelsAreRowNumbers.
    table.RenumberLabels();
}

// Works as the inverse of FillTable: it starts at row 1 to skip the header, so a table holding
// only the header gives an empty vector.
inline TRows RowsOf(const ProgramTable& table) {
    TRows rows;
    for (int r = 1; r < table.RowCount(); ++r)
        rows.push_back(
            {table.GetCell(ProgramTable::ColCmd, r), table.GetCell(ProgramTable::ColParam, r)});
    return rows;
}

// Every program row carries its label "r:", and the header is untouched.
inline ::testing::AssertionResult LabelsAreRowNumbers(const ProgramTable& table) {
    // The header is checked by literal column numbers 0, 1 and 2 with the texts Idx, Cmd and
    // Param.
    if (table.GetCell(0, 0) != "Idx" || table.GetCell(1, 0) != "Cmd" ||
        table.GetCell(2, 0) != "Param")
        return ::testing::AssertionFailure() << "header changed";
    // Each program row r must have the label r followed by a colon; for example, row 3 must read
    // "3:".
    for (int r = 1; r < table.RowCount(); ++r)
        if (table.GetCell(ProgramTable::ColLabel, r) != QString::number(r) + ':')
            return ::testing::AssertionFailure()
                   << "row " << r << " has label " << table.GetCell(0, r).toStdString();
    return ::testing::AssertionSuccess();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT inside a void helper ends only this helper, not the calling test; the failure is
    // still recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // A short write is reported as a failure as well as a failed open.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // Returns a placeholder text instead of failing, so a test that compares the result sees a
    // readable mismatch.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

// The bytes of `text` in UTF-16 with its byte-order mark.
inline QByteArray Utf16WithBom(const QString& text, bool bigEndian) {
    // The byte-order mark is written in the same byte order as the text that follows.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        // Each UTF-16 code unit is split into its high and low byte; for example, 'a' (0x0061)
        // becomes 00 61 big-endian and 61 00 little-endian. Characters outside the BMP are already
        // two QChar surrogates, so each one is written as its own unit.
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? hi : lo);
        bytes.append(bigEndian ? lo : hi);
    }
    return bytes;
}

// Bytes shown with escapes, so a failed byte comparison is readable.
inline std::string Escaped(const QByteArray& bytes) {
    std::string out;
    for (char c : bytes) {
        // Uses an unsigned view so that bytes from 0x80 upward compare as large values rather than
        // negative ones.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (u < 0x20 || u >= 0x7F) {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            // The high nibble comes first, then the low nibble.
            out += hex[u >> 4];
            out += hex[u & 15];
        } else
            out += c;
    }
    return out;
}

// Names the cases of a table by their `name` field, in test names
// ("UTF-8 mark" becomes UTF_8_mark) and in the output.
struct CaseName {
    // gtest allows only letters, digits and underscores in parameterised test names, so each other
    // character becomes '_'; for example, "UTF-16 LE mark" becomes UTF_16_LE_mark.
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        std::string out;
        for (const char c : std::string(info.param.name))
            out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return out;
    }
};
// Defines a PrintTo for a case struct that prints only its name, so gtest shows the case name
// instead of a byte dump of every field. The attribute keeps the compiler quiet when gtest does
// not use it.
#define TOLVAR_PRINT_CASE_NAME(Case)                                                               \
    [[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) {                               \
        *os << c.name;                                                                             \
    }

// A fixture with a fresh temporary folder per test.
class TempDirTest : public ::testing::Test {
protected:
    // Fails the test at once if the temporary folder could not be created. QTemporaryDir removes
    // the folder when the fixture is destroyed.
    void SetUp() override { ASSERT_TRUE(fDir.isValid()); }
    // Builds a path for a file inside this test's temporary folder.
    QString Path(const QString& name) const { return fDir.filePath(name); }
    QTemporaryDir fDir;
};
