#pragma once

#include <QString>
#include <QStringList>

// The language of the window: German unless the user chose English in
// "Einstellungen › Sprache" (remembered in the user's settings) or the
// command line asks for one with --lang for this run.

// The language remembered in the settings; German when none or an unknown
// one is stored.
QString StoredLanguage();
void StoreLanguage(const QString& language);

// The language to start in: --lang from `arguments` (without the program
// name) when given and known, else the stored one. A refused option gives
// a German message in `error` and leaves the stored language in force.
QString StartLanguage(const QStringList& arguments, QString& error);

// Installs the translations of `language` and makes its locale the default
// (numbers as "1.000.000" or "1,000,000"); every window retranslates on the
// language change event that follows. False when a translation file could
// not be loaded.
bool ApplyLanguage(const QString& language);
// The language last applied; German before any.
QString CurrentLanguage();
