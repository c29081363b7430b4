/*
 * Checks the register area widget on its own. It keeps one panel per register of the bank it is
 * given and stacks them 43 pixels apart in a scroll box. It keeps the scroll position across count
 * changes and zoom. Its buttons only emit signals and leave the bank unchanged.
 */
#include "RegisterBank.h"
#include "uClampSpinBox.h"
#include "uFrameRegister.h"
#include "uRegisterArea.h"
#include "uRegisterScrollBox.h"
#include "uZoom.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The register area on its own, at its design size, over a bank of its own.
class RegisterAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 387 by 425 is the area's design size, and the widths checked below are derived from it.
        area.resize(387, 425);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    // Zoom is reached through Zoom() rather than through the area, so it is reset here; otherwise
    // a percent set by one test would carry into the next.
    void TearDown() override { Zoom().Reset(); }

    template <typename T> T* Child(const char* name) {
        T* child = area.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QScrollBar* Bar() { return area.ScrollBox()->verticalScrollBar(); }

    RegisterBank bank;
    TRegisterArea area{bank};
};

TEST_F(RegisterAreaTest, PanelsFollowTheBankStackedAtTheirHeight) {
    for (int count : {3, 20, 1, 64, 8}) {
        SCOPED_TRACE(count);
        area.SetRegisterCount(count);
        ASSERT_EQ(bank.Count(), count);
        ASSERT_EQ(area.PanelCount(), count);
        EXPECT_EQ(area.findChildren<TframeRegister*>().size(), count) << "removed panels go";
        for (int i = 0; i < count; ++i) {
            TframeRegister* panel = area.Panel(i);
            EXPECT_EQ(panel->Register(), bank.Register(i));
            EXPECT_EQ(panel->objectName(), QStringLiteral("RegFrame%1").arg(i));
            // Panel i sits at y = 43*i and is as wide as the scroll box less 20; for 20 panels the
            // content is 860 pixels tall.
            EXPECT_EQ(panel->geometry(), QRect(0, 43 * i, area.ScrollBox()->width() - 20, 43));
        }
        EXPECT_EQ(area.ScrollBox()->Content()->height(), 43 * count);
    }
    // After the last count of 8 the valid indices are 0 to 7, so both 8 and -1 give null.
    EXPECT_EQ(area.Panel(8), nullptr);
    EXPECT_EQ(area.Panel(-1), nullptr);
}

TEST_F(RegisterAreaTest, ChangingTheCountKeepsTheViewWhereItWas) {
    area.SetRegisterCount(30);
    Bar()->setValue(100);
    area.SetRegisterCount(40);
    EXPECT_EQ(Bar()->value(), 100);
    EXPECT_EQ(area.Panel(39)->geometry().top(), 39 * 43);
    // Fewer registers than the view held: as far as the range allows.
    area.SetRegisterCount(9);
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
}

TEST_F(RegisterAreaTest, WheelNotchesScrollFivePixelsWithinTheRange) {
    area.SetRegisterCount(20);
    const struct {
        bool down;
        int value;
    } notches[] = {{true, 5}, {true, 10}, {false, 5}, {false, 0}, {false, 0}};
    for (const auto& notch : notches) {
        if (notch.down)
            area.sbxRegistersMouseWheelDown();
        else
            area.sbxRegistersMouseWheelUp();
        EXPECT_EQ(Bar()->value(), notch.value);
    }
}

TEST_F(RegisterAreaTest, WideningTheAreaWidensEveryPanel) {
    area.SetRegisterCount(4);
    area.resize(600, 425);
    // The scroll box follows the resize only after the layout has run, hence the polling compare;
    // it stays 4 pixels narrower than the area.
    QTRY_COMPARE(area.ScrollBox()->width(), 600 - 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(area.Panel(i)->width(), area.ScrollBox()->width() - 20) << i;
}

TEST_F(RegisterAreaTest, ButtonsReportTheirClicksAndTheCountIsReadClamped) {
    QSignalSpy setCount(&area, &TRegisterArea::SetCountClicked);
    QSignalSpy clear(&area, &TRegisterArea::ClearClicked);
    QTest::mouseClick(Child<QPushButton>("btnSetRegCount"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("btnClearRegs"), Qt::LeftButton);
    EXPECT_EQ(setCount.count(), 1);
    EXPECT_EQ(clear.count(), 1);
    EXPECT_EQ(bank.Count(), 0) << "the area decides nothing by itself";

    auto* spin = Child<TClampSpinBox>("seRegCount");
    // The spin box starts at 8; typing 99 reads back as 64, its upper bound.
    EXPECT_EQ(area.ChosenCount(), 8);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("99"));
    EXPECT_EQ(area.ChosenCount(), 64);
    area.SetChosenCount(12);
    EXPECT_EQ(spin->text(), QStringLiteral("12"));
}

TEST_F(RegisterAreaTest, CaptionCountControlsAndKeyboardOrder) {
    area.SetRegisterCount(2);
    for (TDataType type : {dtWord, dtSmallInt, dtShortInt, dtByte}) {
        area.ShowDataType(type);
        EXPECT_EQ(area.title(), DataTypeCaption(type));
    }
    area.SetCountControlsEnabled(false);
    EXPECT_FALSE(Child<QWidget>("pnlRegisters")->isEnabled());
    EXPECT_TRUE(area.Panel(0)->isEnabled()) << "the panels are switched one by one";
    area.SetCountControlsEnabled(true);
    EXPECT_TRUE(Child<QWidget>("pnlRegisters")->isEnabled());

    // Keyboard order runs through each panel's value field first, then the count spin box, then
    // its two buttons.
    const QList<QWidget*> chain = area.TabChain();
    const QList<QWidget*> expected{area.Panel(0)->edValue, area.Panel(1)->edValue,
                                   Child<QWidget>("seRegCount"), Child<QWidget>("btnSetRegCount"),
                                   Child<QWidget>("btnClearRegs")};
    EXPECT_EQ(chain, expected);
}

TEST_F(RegisterAreaTest, ZoomRestacksThePanelsAndKeepsTheSameRegistersInView) {
    area.SetRegisterCount(30);
    // Scrolled so that register 10 is at the top: 43*10 = 430.
    Bar()->setValue(43 * 10);
    Zoom().SetPercent(200);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(area.Panel(i)->geometry().top(), 86 * i) << i;
    EXPECT_EQ(area.ScrollBox()->Content()->height(), 86 * 30);
    // At 200% each panel is 86 pixels high, and the bar moves to 860 so that register 10 is still
    // the top one.
    EXPECT_EQ(Bar()->value(), 86 * 10);
    Zoom().Reset();
    EXPECT_EQ(area.Panel(29)->geometry().top(), 43 * 29);
    EXPECT_EQ(Bar()->value(), 43 * 10);
}
} // namespace
