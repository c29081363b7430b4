// The dialogs speak the chosen language at once: in English they show no
// German text (every widget found by its objectName walked: captions, tool
// tips, names for screen readers, table headers and cells), and back in
// German they show exactly what they showed before.
#include "ProgramTable.h"
#include "uDialogZoom.h"
#include "uFonts.h"
#include "uTranslations.h"
#include "uZoom.h"
#include "udlgAbout.h"
#include "udlgSettings.h"
#include "udlgTestCases.h"
#include "udlgUpdate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {
// The German source texts whose English differs, as patterns ("%1" stands
// for anything), from the translation files of the dialogs and of core.
QList<QRegularExpression> GermanTexts() {
    QList<QRegularExpression> patterns;
    for (const char* name : {"tolvar_dialogs_en.ts", "tolvar_core_en.ts"}) {
        QFile file(QStringLiteral(TOLVAR_I18N_DIR "/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement()) continue;
            if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const QString english = xml.readElementText();
                if (english == source || source.trimmed().size() < 3) continue;
                QString pattern = QRegularExpression::escape(source.trimmed());
                pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".*"));
                patterns << QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                               QRegularExpression::DotMatchesEverythingOption);
            }
        }
    }
    return patterns;
}

// Every text of `root` a user or a screen reader meets, keyed by the
// objectName of its widget and what it is.
QMap<QString, QString> Texts(QWidget* root) {
    QMap<QString, QString> texts;
    QList<QWidget*> widgets{root};
    widgets += root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->objectName().startsWith(QStringLiteral("qt_"))) continue;
        const QString key = w->objectName().isEmpty()
                                ? QString::fromLatin1(w->metaObject()->className())
                                : w->objectName();
        auto add = [&](const char* what, const QString& text) {
            if (!text.trimmed().isEmpty()) texts.insert(key + u'.' + QLatin1String(what), text);
        };
        add("windowTitle", w->isWindow() ? w->windowTitle() : QString());
        add("toolTip", w->toolTip());
        add("accessibleName", w->accessibleName());
        add("accessibleDescription", w->accessibleDescription());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add("text", b->text());
        if (auto* l = qobject_cast<QLabel*>(w)) add("text", l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add("title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) add("text", e->text());
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) add("text", m->toPlainText());
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel* model = v->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                texts.insert(QStringLiteral("%1.header%2").arg(key).arg(c),
                             model->headerData(c, Qt::Horizontal).toString());
                for (int r = 0; r < model->rowCount(); ++r)
                    texts.insert(QStringLiteral("%1.cell%2,%3").arg(key).arg(r).arg(c),
                                 model->index(r, c).data().toString());
            }
        }
    }
    return texts;
}

// The texts of `texts` that are still German.
QStringList GermanLeft(const QMap<QString, QString>& texts) {
    static const QList<QRegularExpression> german = GermanTexts();
    static const QRegularExpression letters(QStringLiteral("[äöüßÄÖÜ]"));
    QStringList left;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString text = it.value().trimmed();
        bool isGerman = text.contains(letters);
        for (const QRegularExpression& pattern : german)
            isGerman = isGerman || pattern.match(text).hasMatch();
        if (isGerman) left << it.key() + QStringLiteral(": ") + it.value();
    }
    return left;
}

// Whether the caption of a label or button is shown whole: a one-line
// caption needs its text's width (and a check box its box), a wrapping
// label the height of its lines.
bool CaptionFits(const QWidget* w) {
    const QFontMetrics metrics(w->font());
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap()) return WrappedTextFits(label);
        if (label->textFormat() == Qt::RichText || label->text().isEmpty()) return true;
        return metrics.horizontalAdvance(label->text()) <= label->contentsRect().width();
    }
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    if (!button || button->text().isEmpty()) return true;
    const QString text = QString(button->text()).remove(u'&');
    int room = button->width();
    if (qobject_cast<const QCheckBox*>(button))
        room -= button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    else {
        // The room the style gives a push button around its text (without
        // the smallest width it gives every captioned button).
        QStyleOptionButton option;
        option.initFrom(button);
        const QSize text(metrics.horizontalAdvance(QString(button->text()).remove(u'&')),
                         metrics.height());
        return button->style()
                   ->sizeFromContents(QStyle::CT_PushButton, &option, text, button)
                   .width() <= button->width();
    }
    return metrics.horizontalAdvance(text) <= room;
}

void SwitchTo(const char* language) {
    ASSERT_TRUE(InstallTranslations(*qApp, QLatin1String(language))) << language;
    // The change reaches the widgets as a posted event.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class DialogLanguage : public ::testing::Test {
protected:
    void SetUp() override { SwitchTo("de"); }
    void TearDown() override { SwitchTo("de"); }

    // German -> English -> German: no German text in English, and the
    // German texts afterwards exactly those of before.
    void ExpectBothLanguages(QWidget* dialog) {
        const QMap<QString, QString> german = Texts(dialog);
        ASSERT_FALSE(german.isEmpty());
        // The walk does find German: the check below has something to do.
        ASSERT_FALSE(GermanLeft(german).isEmpty());
        SwitchTo("en");
        const QMap<QString, QString> english = Texts(dialog);
        EXPECT_EQ(GermanLeft(english).join(u'\n').toStdString(), "")
            << dialog->objectName().toStdString();
        EXPECT_EQ(english.keys(), german.keys());
        SwitchTo("de");
        const QMap<QString, QString> back = Texts(dialog);
        for (auto it = german.cbegin(); it != german.cend(); ++it)
            EXPECT_EQ(back.value(it.key()).toStdString(), it.value().toStdString())
                << it.key().toStdString();
        EXPECT_EQ(back.keys(), german.keys());
    }
};
} // namespace

TEST_F(DialogLanguage, AboutBox) {
    TdlgAbout dialog(QStringLiteral("https://tolvar.example.org"));
    ExpectBothLanguages(&dialog);
}

TEST_F(DialogLanguage, OptionsDialog) {
    TdlgSettings dialog;
    ExpectBothLanguages(&dialog);
}

TEST_F(DialogLanguage, UpdateDialogBeforeACheck) {
    TdlgUpdate dialog;
    dialog.SetProgramInfo(QStringLiteral("1.0.1"), QStringLiteral("https://tolvar.example.org"));
    ExpectBothLanguages(&dialog);
}

// A finished check with a passed case, a failed one, an expected error
// and a warning: summary, warnings and every cell follow the language.
TEST_F(DialogLanguage, TestCaseDialogAfterACheck) {
    QTemporaryDir dir;
    const QString cases = dir.filePath(QStringLiteral("faelle.tlt"));
    {
        QFile file(cases);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("R1=2 => R1=3\nR1=300 => R1=0\n=> Fehler\nR1=5 => Schrittgrenze\n");
    }
    ProgramTable program; // inc 1, stp
    program.SetRowCount(4);
    program.SetCell(ProgramTable::ColCmd, 1, QStringLiteral("inc"));
    program.SetCell(ProgramTable::ColParam, 1, QStringLiteral("1"));
    program.SetCell(ProgramTable::ColCmd, 2, QStringLiteral("stp"));
    TdlgTestCases dialog(program);
    QSignalSpy finished(&dialog, &TdlgTestCases::CheckFinished);
    dialog.CheckFile(cases);
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(dialog.Results().size(), 4u);
    ExpectBothLanguages(&dialog);
}

// A dialog on the screen changes its words while it is shown, to the
// English ones meant.
TEST_F(DialogLanguage, ShownUpdateDialogChangesItsWords) {
    TdlgUpdate dialog;
    dialog.SetProgramInfo(QStringLiteral("1.0.1"), QStringLiteral("https://tolvar.example.org"));
    dialog.show();
    SwitchTo("en");
    EXPECT_EQ(dialog.lblResult->text(), QStringLiteral("Not checked..."));
    EXPECT_EQ(dialog.edNewest->text(), QStringLiteral("[check]"));
    EXPECT_EQ(dialog.btnCheck->text(), QStringLiteral("Check"));
}

// Every caption fits its control in both languages at 100 % and at 200 %,
// also after the language changed under an open dialog: a button, check
// box or one-line label is at least as wide as its text needs, a
// word-wrapping label is high enough for its lines.
TEST_F(DialogLanguage, CaptionsFitInBothLanguagesAtEveryZoom) {
    TdlgAbout about(QStringLiteral("https://tolvar.example.org"));
    TdlgSettings settings;
    TdlgUpdate update;
    update.SetProgramInfo(QStringLiteral("1.0.1"), QStringLiteral("https://tolvar.example.org"));
    ProgramTable program;
    TdlgTestCases testCases(program);
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{&about, &settings, &update, &testCases}) {
        TDialogZoom::Of(dialog);
        dialog->show();
        for (const char* language : {"en", "de"}) {
            SwitchTo(language);
            for (int percent : {100, 200}) {
                Zoom().SetPercent(percent);
                QCoreApplication::processEvents();
                QStringList cut;
                for (QWidget* w : dialog->findChildren<QWidget*>()) {
                    if (!w->isVisibleTo(dialog)) continue;
                    if (!CaptionFits(w)) cut << w->objectName();
                }
                EXPECT_EQ(cut.join(u' ').toStdString(), "")
                    << dialog->objectName().toStdString() << " in " << language << " at " << percent
                    << " %";
            }
            Zoom().Reset();
        }
        dialog->hide();
    }
}
