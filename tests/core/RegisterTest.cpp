/*
 * Tests the register layer. A single TRegister wraps every written value into its data type's
 * range and signals each write. A type change reduces the live value at once, but the saved undo
 * value is reduced only when restored. The data-type helpers map menu checks, keys and captions to
 * and from TDataType. A RegisterBank rejects indices outside its count, keeps surviving registers
 * when resized and gives new registers the chosen type.
 */
#include "RegisterBank.h"

#include <gtest/gtest.h>

namespace {
// One row of the wrap table: the value written under a type and the value read back after
// wrapping.
struct WrapCase {
    TDataType type;
    qint32 in;
    qint32 out;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, ValueWrapsToTheType) {
    const WrapCase& c = GetParam();
    TRegister reg;
    reg.SetDataType(c.type);
    reg.SetValue(c.in);
    EXPECT_EQ(reg.Value(), c.out) << "type " << int(c.type) << " value " << c.in;
}

// Each type is probed just past both ends and at an end that must stay. For example, Byte 300
// gives 300 - 256 = 44, ShortInt 200 gives 200 - 256 = -56, and Word 70000 gives 70000 - 65536 =
// 4464. The last two cases reach the qint32 limits: 2147483647 keeps a low byte of 255, and
// -2147483648 has zero low 16 bits, so SmallInt reads 0.
INSTANTIATE_TEST_SUITE_P(
    Values, WrapTest,
    ::testing::Values(WrapCase{dtByte, 256, 0}, WrapCase{dtByte, -1, 255},
                      WrapCase{dtByte, 300, 44}, WrapCase{dtByte, 255, 255},
                      WrapCase{dtShortInt, 128, -128}, WrapCase{dtShortInt, 200, -56},
                      WrapCase{dtShortInt, -129, 127}, WrapCase{dtShortInt, -128, -128},
                      WrapCase{dtWord, 65536, 0}, WrapCase{dtWord, -1, 65535},
                      WrapCase{dtWord, 70000, 4464}, WrapCase{dtSmallInt, 32768, -32768},
                      WrapCase{dtSmallInt, 65535, -1}, WrapCase{dtSmallInt, -32769, 32767},
                      WrapCase{dtByte, 2147483647, 255}, WrapCase{dtSmallInt, -2147483647 - 1, 0}));

// The signal carries the wrapped value and fires even when the value is unchanged: 261 wraps to 5
// under the default type, giving three 5s.
TEST(Register, EveryWriteSignalsEvenWithoutChange) {
    TRegister reg;
    QList<qint32> seen;
    QObject::connect(&reg, &TRegister::ValueChanged, [&](qint32 v) { seen << v; });
    reg.SetValue(5);
    reg.SetValue(5);
    reg.SetValue(261);
    EXPECT_EQ(seen, (QList<qint32>{5, 5, 5}));
}

TEST(Register, TypeChangesAreLossyAndSavedValuesWrapOnRestore) {
    TRegister reg;
    reg.SetDataType(dtWord);
    reg.SetValue(300);
    reg.saveUndo();
    // Switching to Byte reduces the live 300 to 44 at once, and switching back to Word cannot
    // recover 300.
    reg.SetDataType(dtByte);
    EXPECT_EQ(reg.Value(), 44);
    EXPECT_EQ(reg.BackUp(), 300); // not reduced until restored
    reg.SetDataType(dtWord);
    EXPECT_EQ(reg.Value(), 44);
    reg.SetDataType(dtByte);
    // loadUndo reduces the saved 300 into the current Byte type, so the restored value is 44.
    reg.loadUndo();
    EXPECT_EQ(reg.Value(), 44);

    reg.SetValue(200);
    // 200 as ShortInt is -56, and that signed value, not 200, is carried into Word: 65536 - 56 =
    // 65480.
    reg.SetDataType(dtShortInt);
    EXPECT_EQ(reg.Value(), -56);
    reg.SetDataType(dtWord);
    EXPECT_EQ(reg.Value(), 65480);
}

// The four flags stand for Byte, ShortInt, Word and SmallInt in that order. The first set flag
// decides the type, and no flag at all falls back to Byte.
TEST(DataTypeMenu, FirstCheckedItemWinsAndNoneMeansByte) {
    EXPECT_EQ(ChosenDataType(false, false, false, false), dtByte);
    EXPECT_EQ(ChosenDataType(false, true, false, false), dtShortInt);
    EXPECT_EQ(ChosenDataType(false, false, true, true), dtWord);
    EXPECT_EQ(ChosenDataType(false, false, false, true), dtSmallInt);
    EXPECT_EQ(ChosenDataType(true, true, true, true), dtByte);
    EXPECT_EQ(DataTypeCaption(dtByte), "Datenregister (Byte: 8 bit, unsigned)");
    EXPECT_EQ(DataTypeCaption(dtShortInt), "Datenregister (ShortInt: 8 bit, signed)");
    EXPECT_EQ(DataTypeCaption(dtWord), "Datenregister (Word: 16 bit, unsigned)");
    EXPECT_EQ(DataTypeCaption(dtSmallInt), "Datenregister (SmallInt: 16 bit, signed)");
}

// The one table of register types: what the menu, the command line and
// the test-case files read from it.
TEST(DataTypeTable, KeysCaptionsAndRangesOfEveryType) {
    struct Case {
        TDataType type;
        const char* key;
        const char* menuCaption;
    };
    for (const Case& c : {Case{dtByte, "byte", "Byte (0 - 255)"},
                          Case{dtShortInt, "shortint", "ShortInt (-128 - 127)"},
                          Case{dtWord, "word", "Word (0 - 65535)"},
                          Case{dtSmallInt, "smallint", "SmallInt (-32768 - 32767)"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(DataTypeKey(c.type), c.key);
        EXPECT_EQ(DataTypeMenuCaption(c.type), QString::fromUtf8(c.menuCaption));
        EXPECT_EQ(DataTypeFromKey(QString::fromLatin1(c.key)), c.type);
        EXPECT_EQ(DataTypeFromKey(QString::fromLatin1(c.key).toUpper()), c.type);
        // The range is exactly what the wrapping keeps.
        const TDataTypeInfo& info = DataTypeInfo(c.type);
        // Both range ends survive ReduceToType unchanged, and one past either end wraps to the
        // opposite end, so min and max are exactly the wrapping's bounds.
        EXPECT_EQ(ReduceToType(info.min, c.type), info.min);
        EXPECT_EQ(ReduceToType(info.max, c.type), info.max);
        EXPECT_EQ(ReduceToType(info.max + 1, c.type), info.min);
        EXPECT_EQ(ReduceToType(info.min - 1, c.type), info.max);
    }
    // A key must match whole: the empty text, surrounding blanks, plurals and other names all give
    // std::nullopt.
    for (const char* unknown : {"", "long", " byte", "byte ", "int8", "bytes"})
        EXPECT_EQ(DataTypeFromKey(QString::fromLatin1(unknown)), std::nullopt) << unknown;
    EXPECT_EQ(DataTypeKeyList(), "byte, shortint, word, smallint");
}

class BankTest : public ::testing::Test {
protected:
    // Each bank test starts from eight registers, indices 0 to 7, of the bank's default type.
    void SetUp() override { bank.SetRegisterCount(8); }
    RegisterBank bank;
};

TEST_F(BankTest, IndicesOutsideTheBankFailWithoutTouchingTheValue) {
    qint32 v = 77;
    // Index -1 and index 8 fall outside 0..7; the failed reads return false and leave v at 77.
    EXPECT_FALSE(bank.GetRegister(-1, v));
    EXPECT_FALSE(bank.GetRegister(8, v));
    EXPECT_EQ(v, 77);
    EXPECT_FALSE(bank.SetRegister(8, 1));
    EXPECT_FALSE(bank.SetRegister(-1, 1));
    // Register 7 is the last valid index; 300 written there reads back as 44 after wrapping.
    EXPECT_TRUE(bank.SetRegister(7, 300));
    EXPECT_TRUE(bank.GetRegister(7, v));
    EXPECT_EQ(v, 44);
}

TEST_F(BankTest, CountChangesKeepSurvivorsAndCreateFreshRegisters) {
    QList<int> added, removing;
    QObject::connect(&bank, &RegisterBank::RegisterAdded, [&](int i) { added << i; });
    QObject::connect(&bank, &RegisterBank::RegisterRemoving, [&](int i) { removing << i; });
    for (int i = 0; i < 8; ++i) {
        bank.SetRegister(i, 10 + i);
        bank.Register(i)->saveUndo();
    }
    // Shrinking to four signals removal four times, and growing back signals RegisterAdded once
    // for each new index 4..7. Registers 0..3 keep both their value and their saved value. The new
    // registers start at zero, with Idx one above their index and an object name built from the
    // zero-based index.
    bank.SetRegisterCount(4);
    bank.SetRegisterCount(8);
    EXPECT_EQ(removing.size(), 4);
    EXPECT_EQ(added, (QList<int>{4, 5, 6, 7}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bank.Register(i)->Value(), 10 + i);
        EXPECT_EQ(bank.Register(i)->BackUp(), 10 + i);
    }
    for (int i = 4; i < 8; ++i) {
        EXPECT_EQ(bank.Register(i)->Value(), 0);
        EXPECT_EQ(bank.Register(i)->BackUp(), 0);
        EXPECT_EQ(bank.Register(i)->Idx(), i + 1);
        EXPECT_EQ(bank.Register(i)->objectName(), QString("RegFrame%1").arg(i));
    }
    bank.SetRegisterCount(0);
    EXPECT_EQ(bank.Count(), 0);
}

TEST_F(BankTest, NewRegistersTakeTheChosenType) {
    // The type is chosen before growing, so the four registers added afterwards also become Word
    // and 256 stays unwrapped.
    bank.SetDataType(dtWord);
    bank.SetRegisterCount(12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(bank.Register(i)->DataType(), dtWord) << i;
    bank.SetRegister(11, 255);
    bank.SetRegister(11, 256);
    qint32 v = 0;
    bank.GetRegister(11, v);
    EXPECT_EQ(v, 256); // a Byte register would have wrapped to 0
}

TEST_F(BankTest, ClearLeavesTheSavedValues) {
    bank.SetRegister(0, 5);
    bank.SetRegister(1, 7);
    bank.SaveUndo();
    // Clear zeroes the values but not the saved ones, so LoadUndo brings back 5 and 7.
    bank.Clear();
    qint32 v = -1;
    bank.GetRegister(0, v);
    EXPECT_EQ(v, 0);
    bank.LoadUndo();
    bank.GetRegister(0, v);
    EXPECT_EQ(v, 5);
    bank.GetRegister(1, v);
    EXPECT_EQ(v, 7);
}
} // namespace
