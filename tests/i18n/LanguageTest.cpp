// The language of the interface: the --lang option, and translators that a
// switch replaces instead of piling up.
#include "uTranslationFiles.h"
#include "uTranslations.h"

#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// One row of the option table: the arguments passed, whether --lang counts as given, the language
// it yields, whether an error is expected, and the arguments left once the option is taken out.
struct TLangCase {
    const char* name;
    QStringList arguments;
    bool given;
    QString language;
    bool error;
    QStringList rest;
};

class LanguageOptionTest : public ::testing::TestWithParam<TLangCase> {};

TEST_P(LanguageOptionTest, ParsesTheOption) {
    const TLangCase& c = GetParam();
    const TLanguageOption option = ParseLanguageOption(c.arguments);
    EXPECT_EQ(option.given, c.given);
    EXPECT_EQ(option.language, c.language);
    EXPECT_EQ(!option.error.isEmpty(), c.error) << option.error.toStdString();
    EXPECT_EQ(option.arguments, c.rest);
    // Any expected error must name the option itself in its message.
    if (c.error) {
        EXPECT_TRUE(option.error.contains(QStringLiteral("--lang")));
    }
}

const QString kFile = QStringLiteral("a.tlp");

// Two cases worth tracing: "later wins" takes en from the second option and reports no error for
// the earlier fr; in "missing before an option", --zoom=200 is not taken as the value, so the
// option is given with no language and an error, and --zoom=200 stays among the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOptionTest,
    ::testing::Values(
        TLangCase{"none", {kFile}, false, {}, false, {kFile}},
        TLangCase{"separate", {QStringLiteral("--lang"), QStringLiteral("en"), kFile}, true,
                  QStringLiteral("en"), false, {kFile}},
        TLangCase{"joined", {kFile, QStringLiteral("--lang=de")}, true, QStringLiteral("de"),
                  false, {kFile}},
        TLangCase{"upper case", {QStringLiteral("--lang=EN")}, true, QStringLiteral("en"), false,
                  {}},
        TLangCase{"later wins", {QStringLiteral("--lang=fr"), QStringLiteral("--lang=en")}, true,
                  QStringLiteral("en"), false, {}},
        TLangCase{"unknown", {QStringLiteral("--lang"), QStringLiteral("fr")}, true, {}, true, {}},
        TLangCase{"empty", {QStringLiteral("--lang=")}, true, {}, true, {}},
        TLangCase{"missing at the end", {kFile, QStringLiteral("--lang")}, true, {}, true,
                  {kFile}},
        TLangCase{"missing before an option",
                  {QStringLiteral("--lang"), QStringLiteral("--zoom=200")}, true, {}, true,
                  {QStringLiteral("--zoom=200")}}),
    [](const auto& info) {
        // gtest takes only letters, digits and underscores in test names, so the spaces of a case
        // name become underscores: "later wins" -> "later_wins".
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

// Counts only the translators parented directly to the application object.
int OwnTranslators() {
    return static_cast<int>(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).size());
}

// German installs one translator, which turns Qt's "&Yes" into "&Ja"; English installs one per
// file of TranslationFiles("en") and leaves "&Yes" as it is. The counts after each switch show
// that the earlier language's translators are removed, not added to.
TEST(InstallTranslationsTest, ASwitchReplacesTheTranslatorsOfTheLanguageBefore) {
    const QString yes = QStringLiteral("&Yes");
    ASSERT_TRUE(InstallTranslations(*qApp, QStringLiteral("de")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    EXPECT_EQ(OwnTranslators(), 1);

    ASSERT_TRUE(InstallTranslations(*qApp, QStringLiteral("en")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    EXPECT_EQ(OwnTranslators(), TranslationFiles(QStringLiteral("en")).size());

    ASSERT_TRUE(InstallTranslations(*qApp, QStringLiteral("de")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    EXPECT_EQ(OwnTranslators(), 1);
}

TEST(InstallTranslationsTest, EmbedsAnEnglishFileOfTheWindowAndNoneForGerman) {
    const QStringList english = TranslationFiles(QStringLiteral("en"));
    EXPECT_TRUE(english.contains(QStringLiteral(":/i18n/tolvar_window_en.qm")))
        << english.join(u' ').toStdString();
    EXPECT_TRUE(TranslationFiles(QStringLiteral("de")).isEmpty());
    // The interface locale follows the language: one million is grouped with dots in German and
    // with commas in English.
    EXPECT_EQ(InterfaceLocale(QStringLiteral("de")).toString(1000000), QStringLiteral("1.000.000"));
    EXPECT_EQ(InterfaceLocale(QStringLiteral("en")).toString(1000000), QStringLiteral("1,000,000"));
}

}  // namespace
