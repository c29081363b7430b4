// The window's language: the menu "Einstellungen › Sprache" switches the
// whole window at once, English leaves no German text anywhere, German
// comes back exactly, and the choice is remembered.
#include "WindowFixture.h"
#include "uFonts.h"
#include "uLanguage.h"
#include "uMainStatusBar.h"
#include "uTsFile.h"
#include "uWindowZoom.h"
#include "uZoom.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>

namespace {

// The German source texts of every translation file whose English differs,
// leaving out words that are English too ("Register").
QSet<QString> GermanOnlyTexts() {
    QSet<QString> german;
    QSet<QString> english;
    const QDir folder(QStringLiteral(TOLVAR_I18N_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("*_en.ts")}, QDir::Files)) {
        const TTsFile file = ReadTsFile(folder.absoluteFilePath(name));
        EXPECT_TRUE(file.error.isEmpty()) << file.error.toStdString();
        for (const TTsMessage& message : file.messages) {
            if (message.retired) continue;
            english.insert(message.translation);
            if (message.translation != message.source) german.insert(message.source);
        }
    }
    return german - english;
}

// Every text the window shows or gives a screen reader, as "where: text",
// in a fixed order: widgets (texts, titles, tool tips, accessible names and
// descriptions, header texts), actions and menus, status bar panels.
QStringList WindowTexts(QMainWindow& window) {
    QStringList texts;
    auto add = [&](const QObject* object, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts
                << QStringLiteral("%1.%2: %3").arg(object->objectName(), QLatin1String(what), text);
    };
    QList<QWidget*> widgets{&window};
    widgets << window.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->isWindow()) add(w, "windowTitle", w->windowTitle());
        add(w, "toolTip", w->toolTip());
        add(w, "accessibleName", w->accessibleName());
        add(w, "accessibleDescription", w->accessibleDescription());
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
            add(w, "accessible", a->text(QAccessible::Name));
        for (const char* property : {"text", "title", "placeholderText"})
            add(w, property, w->property(property).toString());
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
            for (int c = 0; c < view->model()->columnCount(); ++c)
                add(w, "header", view->model()->headerData(c, Qt::Horizontal).toString());
        if (auto* bar = qobject_cast<TStatusBar*>(w))
            for (int i = 0; i < bar->PanelCount(); ++i) {
                add(w, "panel", bar->PanelText(i));
                add(w, "panelAccessible", bar->Panel(i)->AccessibleText());
            }
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        add(action, "text", action->text());
        add(action, "toolTip", action->toolTip());
        add(action, "statusTip", action->statusTip());
    }
    return texts;
}

void SwitchTo(QMainWindow& window, const char* item) {
    QAction* action = window.findChild<QAction*>(QLatin1String(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
    // The windows hear of the new translators through posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

class LanguageWindowTest : public TWindowTest {
protected:
    void TearDown() override {
        // Later tests expect the German window at 100 %.
        Zoom().Reset();
        ApplyLanguage(QStringLiteral("de"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        StoreLanguage(QStringLiteral("de"));
        TWindowTest::TearDown();
    }
};

TEST_F(LanguageWindowTest, EnglishLeavesNoGermanTextAndGermanComesBackExactly) {
    // Some registers, so that their panels are walked too.
    frm->RegisterArea().SetChosenCount(3);
    frm->btnSetRegCountClick();
    // Edits, so that Undo and Redo name a command of the history.
    for (int row : {1, 2}) {
        ASSERT_TRUE(sgProgram()->SetCurrentCell(ProgramTable::ColParam, row));
        QTest::keyClicks(sgProgram()->ParamEditor(), QStringLiteral("5"));
    }
    Action("mnuBtnUndo")->trigger();
    // The trace window, so that it is walked too.
    Action("mnuBtnTrace")->trigger();
    ASSERT_NE(frm->findChild<QWidget*>(QStringLiteral("frmTrace")), nullptr);
    ASSERT_EQ(Action("mnuBtnRedo")->text(), QStringLiteral("Wiederholen: Parameter ändern"));
    const QStringList german = WindowTexts(*frm);
    const QSet<QString> germanOnly = GermanOnlyTexts();
    ASSERT_FALSE(germanOnly.isEmpty());

    SwitchTo(*frm, "mnuBtnLangEn");
    const QStringList english = WindowTexts(*frm);
    ASSERT_EQ(english.size(), german.size());
    const QRegularExpression umlauts(QStringLiteral("[äöüßÄÖÜ]"));
    for (const QString& entry : english) {
        const QString text = entry.mid(entry.indexOf(QStringLiteral(": ")) + 2);
        EXPECT_FALSE(text.contains(umlauts)) << entry.toStdString();
        EXPECT_FALSE(germanOnly.contains(text)) << entry.toStdString();
    }
    // The texts did change, the menus included.
    EXPECT_NE(english, german);
    EXPECT_EQ(Menu("mnuFile")->title(), QStringLiteral("File"));
    EXPECT_EQ(Group("grpControls")->title(), QStringLiteral("Control"));
    // The history's command names follow too.
    EXPECT_EQ(Action("mnuBtnUndo")->text(), QStringLiteral("Undo: Change parameter"));
    EXPECT_EQ(Action("mnuBtnRedo")->text(), QStringLiteral("Redo: Change parameter"));

    SwitchTo(*frm, "mnuBtnLangDe");
    EXPECT_EQ(WindowTexts(*frm), german);
}

TEST_F(LanguageWindowTest, TheMenuOffersEachLanguageInItselfAndRemembersTheChoice) {
    QMenu* language = Menu("mnuLanguage");
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(Menu("mnuSettings")->actions().contains(language->menuAction()));
    EXPECT_EQ(language->title(), QStringLiteral("Sprache"));
    QAction* de = Action("mnuBtnLangDe");
    QAction* en = Action("mnuBtnLangEn");
    ASSERT_TRUE(de && en);
    EXPECT_EQ(language->actions(), (QList<QAction*>{de, en}));
    EXPECT_TRUE(de->isCheckable() && en->isCheckable());
    EXPECT_TRUE(de->isChecked());
    EXPECT_FALSE(en->isChecked());

    SwitchTo(*frm, "mnuBtnLangEn");
    EXPECT_EQ(language->title(), QStringLiteral("Language"));
    // Each language keeps its own name in either interface.
    EXPECT_EQ(de->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(en->text(), QStringLiteral("English"));
    EXPECT_TRUE(en->isChecked());
    EXPECT_FALSE(de->isChecked());
    EXPECT_EQ(StoredLanguage(), QStringLiteral("en"));
    EXPECT_EQ(CurrentLanguage(), QStringLiteral("en"));
    // Numbers take the English form.
    EXPECT_EQ(QLocale().toString(1000000), QStringLiteral("1,000,000"));

    // A window made now starts in the remembered language.
    frm.reset();
    QString error;
    EXPECT_EQ(StartLanguage({}, error), QStringLiteral("en"));
    EXPECT_EQ(StartLanguage({QStringLiteral("--lang=de")}, error), QStringLiteral("de"));
    EXPECT_TRUE(error.isEmpty());
    // A refused option leaves the remembered language, with a German message.
    EXPECT_EQ(StartLanguage({QStringLiteral("--lang"), QStringLiteral("fr")}, error),
              QStringLiteral("en"));
    EXPECT_TRUE(error.contains(QStringLiteral("Unbekannte Sprache"))) << error.toStdString();
    frm = CreateApplicationWindows();
    EXPECT_TRUE(Action("mnuBtnLangEn")->isChecked());
    EXPECT_EQ(Menu("mnuFile")->title(), QStringLiteral("File"));
}

// Where a caption of the window does not fit its control: "name: text".
QStringList CutCaptions(QMainWindow& window) {
    QStringList cut;
    auto check = [&](const QWidget* w, const QString& text, int need, int room) {
        if (!text.isEmpty() && need > room)
            cut << QStringLiteral("%1: %2 (%3 > %4)")
                       .arg(w->objectName(), text)
                       .arg(need)
                       .arg(room);
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &window) continue;
        const QFontMetrics metrics(w->font());
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
            check(w, label->text(), metrics.horizontalAdvance(label->text()),
                  label->contentsRect().width());
        else if (auto* button = qobject_cast<QPushButton*>(w))
            check(w, button->text(), metrics.horizontalAdvance(button->text()),
                  button->width() - 4);
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            check(w, group->title(), metrics.horizontalAdvance(group->title()),
                  group->width() - 16);
        else if (auto* bar = qobject_cast<TStatusBar*>(w))
            for (int i : {pnlStepsCaption, pnlCommandCaption, pnlFileCaption}) {
                const QString text = bar->PanelText(i);
                const int room = bar->PanelRect(i).width() - Zoomed(2) - 2 * Zoomed(3);
                check(w, text,
                      QFontMetrics(FontFitting(bar->font(), text, room)).horizontalAdvance(text),
                      room);
            }
    }
    return cut;
}

// The English captions are whole at 100 % and at 200 %.
TEST_F(LanguageWindowTest, EnglishCaptionsAreWholeAtNormalAndDoubleSize) {
    frm->WindowZoom().SetScreenArea(QRect(0, 0, 2560, 1600));
    SwitchTo(*frm, "mnuBtnLangEn");
    for (int percent : {100, 200}) {
        SCOPED_TRACE(percent);
        Zoom().SetPercent(percent);
        QCoreApplication::processEvents();
        ASSERT_EQ(Label("Label1")->text(), QStringLiteral("Count:"));
        const QStringList cut = CutCaptions(*frm);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }
    Zoom().Reset();
}

} // namespace
