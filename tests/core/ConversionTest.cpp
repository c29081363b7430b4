/*
 * Checks StrToIntDef against a table of texts, each expected to give its number or the default
 * -99, and checks FormatStepCount's dot-grouped output.
 */
#include "uUtils.h"

#include <gtest/gtest.h>

namespace {
struct ConversionCase {
    const char* text;
    qint32 expected; // with failure value -99
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, ConvertsLikeTheCellReader) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(StrToIntDef(QString::fromUtf8(c.text), -99), c.expected)
        << "text: '" << c.text << "'";
}

// Accepted forms here: an optional sign, leading blanks, and decimal or hex with $, x, X, 0x or
// 0X; trailing or inner blanks, doubled signs and values outside qint32 give -99, so "$80000000"
// fails while "$7FFFFFFF" gives 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConversionTest,
    ::testing::Values(
        ConversionCase{"7", 7}, ConversionCase{"007", 7}, ConversionCase{"+7", 7},
        ConversionCase{"-3", -3}, ConversionCase{"  12", 12}, ConversionCase{"$10", 16},
        ConversionCase{"x1F", 31}, ConversionCase{"X1f", 31}, ConversionCase{"0x10", 16},
        ConversionCase{"0X10", 16}, ConversionCase{"-$10", -16},
        ConversionCase{"2147483647", 2147483647}, ConversionCase{"-2147483648", -2147483647 - 1},
        ConversionCase{"$7FFFFFFF", 2147483647},
        // failures
        ConversionCase{"", -99}, ConversionCase{"   ", -99}, ConversionCase{"-", -99},
        ConversionCase{"+", -99}, ConversionCase{"12a", -99}, ConversionCase{"7 ", -99},
        ConversionCase{"2147483648", -99}, ConversionCase{"-2147483649", -99},
        ConversionCase{"99999999999999999999", -99}, ConversionCase{"$", -99},
        ConversionCase{"0x", -99}, ConversionCase{"$G", -99}, ConversionCase{"$80000000", -99},
        ConversionCase{"1 2", -99}, ConversionCase{"--1", -99},
        ConversionCase{"١٢", -99})); // Arabic-Indic digits are not digits here

TEST(StepCountFormat, UsesGermanSeparatorsAndNeverExponents) {
    // Digits are grouped in threes from the right with dots, and values past 32 bits such as
    // 5000000000 still print in full.
    EXPECT_EQ(FormatStepCount(0), "0");
    EXPECT_EQ(FormatStepCount(999), "999");
    EXPECT_EQ(FormatStepCount(1000000), "1.000.000");
    EXPECT_EQ(FormatStepCount(123456789), "123.456.789");
    EXPECT_EQ(FormatStepCount(5000000000LL), "5.000.000.000");
}
} // namespace
