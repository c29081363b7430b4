/*
 * Checks TClampSpinBox, a spin box that accepts any typed number and brings it into its range.
 * Each parameter case selects the start value, types over it and expects both the value and the
 * shown text at the clamped number; a second test checks that losing focus takes the typed value
 * without a read call.
 */
#include "uClampSpinBox.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ClampCase {
    int min, max, start;
    const char* typed;
    int expected;
};

class ClampSpinBoxTest : public ::testing::TestWithParam<ClampCase> {};

// Typed text is taken in full and brought to the nearer bound.
TEST_P(ClampSpinBoxTest, TypedValueIsClampedWhenTaken) {
    const ClampCase c = GetParam();
    TClampSpinBox box;
    box.setRange(c.min, c.max);
    box.setValue(c.start);
    box.show();
    box.selectAll();
    QTest::keyClicks(&box, QString::fromLatin1(c.typed));
    // Both Value() and the shown text are checked, so the box cannot hold the clamped number while
    // still showing what was typed.
    EXPECT_EQ(box.Value(), c.expected) << c.typed;
    EXPECT_EQ(box.text(), QString::number(c.expected)) << c.typed;
}

// 99 and an overlong digit string go to the maximum, 0 and -5 to the minimum, 12 is kept, and "x"
// is refused, leaving the start value 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampSpinBoxTest,
    ::testing::Values(ClampCase{1, 64, 8, "99", 64}, ClampCase{1, 64, 8, "0", 1},
                      ClampCase{1, 64, 8, "-5", 1}, ClampCase{1, 64, 8, "12", 12},
                      ClampCase{1, 9, 1, "20", 9}, ClampCase{1, 64, 8, "99999999999999999", 64},
                      ClampCase{1, 64, 8, "x", 8}));

// Leaving the box takes the value too, so a later read needs no call.
TEST(ClampSpinBox, FocusLossClamps) {
    QWidget w;
    auto* box = new TClampSpinBox(&w);
    auto* other = new QLineEdit(&w);
    box->setRange(1, 64);
    box->setValue(8);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("77"));
    other->setFocus();
    QCoreApplication::processEvents();
    // 77 typed into a 1..64 box reads 64 through value() after focus moves to the other field.
    EXPECT_EQ(box->value(), 64);
}

} // namespace
