#include "CentringCheck.h"
#include "WindowFixture.h"
#include "uDialogZoom.h"
#include "uScrollingText.h"
#include "uZoom.h"
#include "udlgAbout.h"

#include <QAccessible>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kWeb = QStringLiteral("https://tolvar.example.org");

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override { dlg = std::make_unique<TdlgAbout>(kWeb); }
    void TearDown() override { dlg.reset(); }

    // Shows the box without a modal loop of its own, so the test goes on.
    void Show() {
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    }
    TScrollingText* Scroller() const { return dlg->stAboutScroller; }
    QStringList ShownLines() const { return Scroller()->Text().split(u'\n'); }

    std::unique_ptr<TdlgAbout> dlg;
};

TEST_F(AboutBoxTest, CreditsHaveFortyLinesWithTheVersionFilledIn) {
    const QStringList lines = ShownLines();
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(lines[3], QStringLiteral("Version 1.0.1"));
    EXPECT_FALSE(Scroller()->Text().contains(QStringLiteral("{VERSION}")));
    // The raw lines carry the placeholder exactly once, on line 4.
    EXPECT_EQ(AboutTextLines(kWeb).join(u'\n').count(QStringLiteral("{VERSION}")), 1);

    const QString underline(26, QChar(0x00AF));
    const struct {
        int line;
        QString text;
    } fixed[] = {
        {1, QString()},
        {2, QStringLiteral("• Tolvar Computer XP •")},
        {3, underline},
        {7, QStringLiteral("• Entwicklung/Design •")},
        {8, underline},
        {12, QStringLiteral("• Website •")},
        {14, kWeb},
        {17, QStringLiteral("• Grundidee •")},
        {23, QStringLiteral("• Bugreports/Wünsche •")},
        {25, QStringLiteral("Eine nette eMail an")},
        {27, QStringLiteral("wird garantiert beantwortet ;)")},
        {30, QStringLiteral("• Anmerkung •")},
        {31, underline},
        {32, QString()},
        {33, QString()},
        {36, QStringLiteral("• Besonderer Dank geht an •")},
        {37, underline},
        {40, QStringLiteral(" ")},
    };
    for (const auto& f : fixed)
        EXPECT_EQ(lines[f.line - 1], f.text) << "line " << f.line;

    // The invented parts stay under example.org and have their shape.
    EXPECT_FALSE(lines[8].trimmed().isEmpty());
    EXPECT_TRUE(lines[19].startsWith(kWeb)) << lines[19].toStdString();
    EXPECT_TRUE(lines[25].startsWith(u'»') && lines[25].endsWith(u'«'));
    EXPECT_TRUE(lines[25].contains(QStringLiteral("@tolvar.example.org")));
    EXPECT_TRUE(lines[37].startsWith(QStringLiteral("· ")));
    EXPECT_TRUE(lines[38].startsWith(QStringLiteral("· ")));
    EXPECT_TRUE(lines[37].contains(QStringLiteral("Qt")));
}

TEST_F(AboutBoxTest, WindowGeometryAndArtwork) {
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Über..."));
    EXPECT_TRUE(dlg->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(dlg->minimumSize(), QSize(480, 360));
    EXPECT_EQ(dlg->maximumSize(), QSize(480, 360));
    EXPECT_EQ(Scroller()->geometry(), QRect(40, 41, 160, 206));
    EXPECT_EQ(dlg->btnClose->geometry(), QRect(40, 312, 133, 21));
    EXPECT_EQ(dlg->btnClose->text(), QStringLiteral("Schließen"));
    EXPECT_TRUE(dlg->btnClose->isFlat());

    // The artwork comes from the resources: its gold frame shows left of the
    // text area, while the text area itself stays black.
    const QImage art = dlg->imgAboutBG->pixmap().toImage();
    ASSERT_FALSE(art.isNull());
    const QRgb frame = art.pixel(art.width() * 24 / 480, art.height() * 144 / 360);
    EXPECT_GT(qRed(frame), 100) << "no frame at the left edge of the text area";
    const QRgb inside = art.pixel(art.width() * 120 / 480, art.height() * 144 / 360);
    EXPECT_EQ(qRed(inside) + qGreen(inside) + qBlue(inside), 0);
}

TEST_F(AboutBoxTest, TextScrollsUpAndStartsOverAtTheBottom) {
    TScrollingText* st = Scroller();
    const int bottom = st->height();
    const int textHeight = st->TextHeight();
    // Forty lines of 11-pixel text are far taller than the area.
    ASSERT_GT(textHeight, bottom);
    EXPECT_EQ(st->TextTop(), bottom);

    // The timer moves it while the box is shown.
    Show();
    EXPECT_TRUE(st->Scrolling());
    QTRY_VERIFY_WITH_TIMEOUT(st->TextTop() < bottom - 1, 5000);

    // Step by step: one pixel each, the last line leaves the upper edge,
    // then the text starts again from the lower edge.
    st->Restart();
    st->Step();
    EXPECT_EQ(st->TextTop(), bottom - 1);
    st->Restart();
    for (int i = 0; i < bottom + textHeight - 1; ++i)
        st->Step();
    EXPECT_EQ(st->TextTop(), 1 - textHeight);
    st->Step();
    EXPECT_EQ(st->TextTop(), bottom);
}

TEST_F(AboutBoxTest, EveryShowingStartsFromTheBottomAndHidingStopsTheTimer) {
    Show();
    for (int i = 0; i < 50; ++i)
        Scroller()->Step();
    ASSERT_LT(Scroller()->TextTop(), Scroller()->height());
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    ASSERT_FALSE(dlg->isVisible());
    EXPECT_FALSE(Scroller()->Scrolling());

    Show();
    EXPECT_EQ(Scroller()->TextTop(), Scroller()->height());
    EXPECT_TRUE(Scroller()->Scrolling());
}

TEST_F(AboutBoxTest, OnlyEscapeClosesFromTheKeyboard) {
    Show();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A, Qt::Key_F4}) {
        QTest::keyClick(dlg.get(), key);
        EXPECT_TRUE(dlg->isVisible()) << "closed by key " << key;
    }
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
}

TEST_F(AboutBoxTest, CloseButtonAndCloseBoxClose) {
    Show();
    QTest::mouseClick(dlg->btnClose, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    Show();
    EXPECT_TRUE(dlg->close());
    EXPECT_FALSE(dlg->isVisible());
}

// Screen readers read the credits as a whole, not only a fixed name.
TEST_F(AboutBoxTest, ScreenReadersReadTheCredits) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Scroller());
    ASSERT_NE(iface, nullptr);
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
    const QString told =
        iface->text(QAccessible::Name) + u'\n' + iface->text(QAccessible::Description);
    EXPECT_TRUE(told.contains(QStringLiteral("Version 1.0.1")));
    EXPECT_TRUE(told.contains(QStringLiteral("Eine nette eMail an")));
}

// At 300 % the box, its text area, button and fonts are three times their
// design and the artwork is drawn at that size; at 100 % all is as designed.
TEST_F(AboutBoxTest, FollowsTheZoom) {
    Zoom().Reset();
    TDialogZoom::Of(dlg.get());
    const int textHeight = Scroller()->TextHeight();
    Zoom().SetPercent(300);
    EXPECT_EQ(dlg->size(), QSize(1440, 1080));
    EXPECT_EQ(Scroller()->geometry(), QRect(120, 123, 480, 618));
    EXPECT_EQ(Scroller()->font().pixelSize(), 33);
    EXPECT_GT(Scroller()->TextHeight(), textHeight * 2) << "the text is laid out in the new font";
    EXPECT_EQ(dlg->btnClose->geometry(), QRect(120, 936, 399, 63));
    EXPECT_EQ(dlg->imgAboutBG->pixmap().deviceIndependentSize().toSize(), QSize(1440, 1080));
    Zoom().Reset();
    EXPECT_EQ(dlg->size(), QSize(480, 360));
    EXPECT_EQ(Scroller()->geometry(), QRect(40, 41, 160, 206));
    EXPECT_EQ(Scroller()->TextHeight(), textHeight);
    EXPECT_EQ(dlg->imgAboutBG->pixmap().deviceIndependentSize().toSize(), QSize(480, 360));
}

// Centred on the main window from the first showing on.
TEST(AboutBoxPlace, CentredOnTheMainWindowFromTheFirstShowing) {
    TShownOwner owner;
    ASSERT_TRUE(owner.exposed);
    TdlgAbout dlg(kWeb, &owner.window);
    ExpectCentredOnOwner(dlg, owner.window);
}

using AboutWindowTest = TWindowTest;

TEST_F(AboutWindowTest, F12OpensTheAboutBoxModallyOverTheMainWindow) {
    ASSERT_NE(frm->findChild<TdlgAbout*>(), nullptr);
    bool wasModal = false;
    QTimer::singleShot(0, frm.get(), [&] {
        QWidget* box = QApplication::activeModalWidget();
        wasModal = box == frm->findChild<TdlgAbout*>();
        if (box) QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::keyClick(frm.get(), Qt::Key_F12);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(frm->findChild<TdlgAbout*>()->isVisible());
    EXPECT_TRUE(messages.empty());
}
} // namespace
