/*
 * Keeps the interface language in a file-local value and reads and writes it under one key in the
 * user's QSettings. The start language comes from the --lang option or, failing that, from the
 * stored setting. Only ApplyLanguage changes the current value, and it sets the default QLocale
 * before installing the translations.
 */
#include "uLanguage.h"

#include "uTranslations.h"
#include "uVersion.h"

#include <QCoreApplication>
#include <QSettings>
#include <memory>

namespace {
const char* const kLanguageKey = "Language";

QString& Current() {
    // Function-local static: German until ApplyLanguage sets another.
    static QString language = QStringLiteral("de");
    return language;
}

// The user's settings of this program (on Linux under ~/.config/Tolvar).
std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>(QStringLiteral("Tolvar"),
                                       QStringLiteral(TOLVAR_PRODUCT_NAME));
}
} // namespace

QString StoredLanguage() {
    const QString stored = UserSettings()->value(QLatin1String(kLanguageKey)).toString();
    return IsInterfaceLanguage(stored) ? stored : QStringLiteral("de");
}

void StoreLanguage(const QString& language) {
    const std::unique_ptr<QSettings> settings = UserSettings();
    settings->setValue(QLatin1String(kLanguageKey), language);
    // Writes to storage before returning instead of waiting for the settings object to go.
    settings->sync();
}

QString StartLanguage(const QStringList& arguments, QString& error) {
    const TLanguageOption option = ParseLanguageOption(arguments);
    error = option.error;
    // An option that was given but refused falls back to the stored language; the option's error
    // text is copied out in every case.
    if (option.given && option.error.isEmpty()) return option.language;
    return StoredLanguage();
}

bool ApplyLanguage(const QString& language) {
    // Set even when a translation fails to load, so CurrentLanguage reports the requested
    // language.
    Current() = language;
    QLocale::setDefault(InterfaceLocale(language));
    return InstallTranslations(*QCoreApplication::instance(), language);
}

QString CurrentLanguage() {
    return Current();
}
