#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

// The languages of the interface: German ("de"), the language of the source
// texts and the default, and English ("en").
QStringList InterfaceLanguages();
bool IsInterfaceLanguage(const QString& language);

// Installs the translators for `language` into `app`, replacing those an
// earlier call installed (so a switch at run time leaves no stale texts):
// for "en" the program's compiled translations, for "de" Qt's own German
// (standard dialogs and buttons). True when every file was loaded.
bool InstallTranslations(QCoreApplication& app, const QString& language);

// The locale the interface writes numbers in for `language` (German:
// "1.000.000", English: "1,000,000").
QLocale InterfaceLocale(const QString& language);

// The language the command line asks for: --lang VALUE or --lang=VALUE;
// a later option overrides an earlier one. `arguments` keeps everything
// else. An unknown or missing value gives a German message in `error`.
struct TLanguageOption {
    bool given = false;
    QString language;
    QString error;
    QStringList arguments;
};
TLanguageOption ParseLanguageOption(const QStringList& arguments);
