#pragma once

#include <QStringList>

// The compiled translation files embedded in the program, as resource
// paths (":/i18n/tolvar_window_en.qm", ...), for the given language ("en");
// empty for German, the language of the source texts.
QStringList TranslationFiles(const QString& language);
