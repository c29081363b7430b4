/*
 * Checks TDialogZoom and the shared Zoom() percent it follows. TDialogZoom::Of gives a dialog one
 * zoom object; each change of percent rescales its fonts, child geometries, fixed size, layout
 * margins and spacing, and table rows and columns, always from the values it was built with, so
 * going back to 100 % gives them back exactly. A size the user set scales from itself and stays
 * within the screen. InstallDialogZoom extends the zoom to message boxes, Qt's own included.
 */
#include "uDialogZoom.h"
#include "uFonts.h"
#include "uZoom.h"

#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class DialogZoom : public ::testing::Test {
protected:
    // Zoom() is shared by all tests; reset on both sides so no percent leaks from one test into
    // another.
    void SetUp() override { Zoom().Reset(); }
    void TearDown() override { Zoom().Reset(); }
};

// A fixed dialog laid out by hand, as the row and update dialogs are.
struct TFixedDialog : QDialog {
    TFixedDialog() {
        // Every number here is checked again after zooming: at 300 % each is tripled, e.g. 254 ×
        // 121 becomes 762 × 363.
        setFixedSize(254, 121);
        setFont(TahomaPointFont(8));
        caption = new QLabel(QStringLiteral("Zeilen einfügen"), this);
        caption->setFont(TahomaPixelFont(11, true));
        caption->setGeometry(8, 8, 238, 26);
        group = new QGroupBox(QStringLiteral("Gruppe"), this);
        group->setGeometry(8, 40, 120, 40);
        inGroup = new QPushButton(QStringLiteral("OK"), group);
        inGroup->setGeometry(5, 15, 75, 21);
        box = new QSpinBox(this);
        box->setGeometry(194, 47, 52, 21);
        picture = new QWidget(this);
        picture->setFixedSize(24, 24);
        picture->move(143, 90);
    }
    QLabel* caption;
    QGroupBox* group;
    QPushButton* inGroup;
    QSpinBox* box;
    QWidget* picture;
};

TEST_F(DialogZoom, FontsPlacesAndSizeScaleAndComeBackExactly) {
    TFixedDialog dlg;
    auto* zoom = TDialogZoom::Of(&dlg);
    // A second Of on the same dialog returns the same object instead of attaching another one.
    EXPECT_EQ(TDialogZoom::Of(&dlg), zoom) << "one per dialog";
    const QFont dialogFont = dlg.font();
    const QFont captionFont = dlg.caption->font();

    Zoom().SetPercent(300);
    EXPECT_EQ(zoom->Percent(), 300);
    EXPECT_EQ(dlg.size(), QSize(762, 363));
    // Equal minimum and maximum: the zoomed dialog keeps a fixed size.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_DOUBLE_EQ(dlg.font().pointSizeF(), 24.0);
    EXPECT_EQ(dlg.caption->font().pixelSize(), 33);
    EXPECT_TRUE(dlg.caption->font().bold());
    EXPECT_DOUBLE_EQ(dlg.box->font().pointSizeF(), 24.0) << "inherits the dialog's font";
    EXPECT_EQ(dlg.caption->geometry(), QRect(24, 24, 714, 78));
    EXPECT_EQ(dlg.group->geometry(), QRect(24, 120, 360, 120));
    // A child of the group scales within the group: 5, 15, 75, 21 becomes 15, 45, 225, 63.
    EXPECT_EQ(dlg.inGroup->geometry(), QRect(15, 45, 225, 63));
    EXPECT_EQ(dlg.box->geometry(), QRect(582, 141, 156, 63));
    EXPECT_EQ(dlg.picture->geometry(), QRect(429, 270, 72, 72));

    Zoom().SetPercent(125);
    // At 125 % the built values are scaled, not the 300 % ones: 238 × 1.25 = 297.5 gives 298, and
    // 26 × 1.25 = 32.5 gives 33.
    EXPECT_EQ(dlg.caption->geometry(), QRect(10, 10, 298, 33));

    Zoom().Reset();
    EXPECT_EQ(dlg.size(), QSize(254, 121));
    EXPECT_EQ(dlg.font(), dialogFont);
    EXPECT_EQ(dlg.caption->font(), captionFont);
    EXPECT_EQ(dlg.caption->geometry(), QRect(8, 8, 238, 26));
    EXPECT_EQ(dlg.inGroup->geometry(), QRect(5, 15, 75, 21));
    EXPECT_EQ(dlg.picture->geometry(), QRect(143, 90, 24, 24));
}

// At 100 % a dialog is left exactly as it was built.
TEST_F(DialogZoom, AtHundredPercentNothingIsTouched) {
    TFixedDialog dlg;
    dlg.caption->setFont(TahomaPixelFont(9)); // a font fitted after building
    // At 100 % Apply keeps the 9-pixel font set after building, rather than putting back the
    // 11-pixel one.
    TDialogZoom::Of(&dlg)->Apply();
    EXPECT_EQ(dlg.caption->font().pixelSize(), 9);
    EXPECT_EQ(dlg.size(), QSize(254, 121));
}

// A dialog with layouts: its size, margins, spacing and the table's rows
// and columns scale; its fonts follow the dialog's.
TEST_F(DialogZoom, LaidOutDialogAndItsTable) {
    QDialog dlg;
    dlg.setFont(TahomaPointFont(8));
    auto* layout = new QVBoxLayout(&dlg);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->setSpacing(6);
    auto* table = new QTableWidget(3, 2, &dlg);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setColumnWidth(0, 90);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(table);
    dlg.resize(300, 200);
    TDialogZoom::Of(&dlg);

    Zoom().SetPercent(200);
    // At 200 % the 300 × 200 dialog, its 9-pixel margins, 6-pixel spacing, 20-pixel rows, 90-pixel
    // column and 8-point font all double.
    EXPECT_EQ(dlg.size(), QSize(600, 400));
    EXPECT_EQ(layout->contentsMargins(), QMargins(18, 18, 18, 18));
    EXPECT_EQ(layout->spacing(), 12);
    EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 40);
    EXPECT_EQ(table->columnWidth(0), 180);
    EXPECT_DOUBLE_EQ(table->font().pointSizeF(), 16.0);

    // A size the user chose grows from itself, never past the screen.
    dlg.resize(500, 300);
    Zoom().SetPercent(100);
    // The user's 500 × 300 at 200 % is halved to 250 × 150 at 100 %, and the column comes back to
    // its built 90.
    EXPECT_EQ(dlg.size(), QSize(250, 150));
    EXPECT_EQ(table->columnWidth(0), 90);
    Zoom().SetPercent(300);
    const QSize screen = dlg.screen()->availableGeometry().size();
    EXPECT_EQ(dlg.size(), QSize(750, 450).boundedTo(screen));
    dlg.resize(400, 300);
    Zoom().SetPercent(200);
    // The user's 400 × 300 at 300 % becomes two thirds at 200 %: 400 × 2 / 3 = 266.67 gives 267,
    // and 300 × 2 / 3 gives 200.
    EXPECT_EQ(dlg.size(), QSize(267, 200));
}

// Message boxes, also Qt's own, show their text at the zoom once the zoom
// is installed for the application.
TEST_F(DialogZoom, MessageBoxesFollowTheZoom) {
    InstallDialogZoom();
    const QFont normal = QApplication::font("QMessageBox");
    int pixelSize = -1;
    qreal pointSize = -1;
    QSize normalSize;
    auto showBox = [&](int percent) {
        Zoom().SetPercent(percent);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnung"),
                        QStringLiteral("Möchten Sie die Aktion dennoch durchführen?"),
                        QMessageBox::Yes | QMessageBox::No);
        box.show();
        pixelSize = box.font().pixelSize();
        pointSize = box.font().pointSizeF();
        const QSize size = box.size();
        auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        EXPECT_NE(icon, nullptr);
        const QSize iconSize = icon ? icon->pixmap().deviceIndependentSize().toSize() : QSize();
        box.hide();
        return std::pair(size, iconSize);
    };
    const auto [size100, icon100] = showBox(100);
    // The application's message box font may be set in pixels or in points; whichever it uses is
    // the one compared.
    if (normal.pixelSize() > 0)
        EXPECT_EQ(pixelSize, normal.pixelSize());
    else
        EXPECT_DOUBLE_EQ(pointSize, normal.pointSizeF());
    const auto [size300, icon300] = showBox(300);
    if (normal.pixelSize() > 0)
        EXPECT_EQ(pixelSize, normal.pixelSize() * 3);
    else
        EXPECT_DOUBLE_EQ(pointSize, normal.pointSizeF() * 3);
    // Wider only as far as Qt lets a message box grow on this screen.
    EXPECT_GE(size300.width(), size100.width());
    // Three times the font must make the box more than twice as tall, even where its width is held
    // back.
    EXPECT_GT(size300.height(), size100.height() * 2);
    // The icon at three times its size, as far as the style has it that large.
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    int largest = 0;
    for (const QSize& s : icon.availableSizes())
        largest = std::max(largest, s.width());
    // With a 32-pixel icon at 100 % and a largest style size of 64, the expected width is min(96,
    // 64) = 64; with no sizes listed, simply three times.
    const int expected = largest > 0 ? std::min(icon100.width() * 3, largest) : icon100.width() * 3;
    // The icon never ends up smaller than at 100 %, even when the style's largest size is below
    // that width.
    EXPECT_EQ(icon300.width(), std::max(expected, icon100.width()));
}

} // namespace
