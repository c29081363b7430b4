/*
 * Installs the interface translators and parses the --lang option. Each translator this code
 * installs becomes a child of the application and carries a fixed object name.
 * RemoveOwnTranslators finds them again by that name, so InstallTranslations can be called
 * repeatedly without stacking translators.
 */
#include "uTranslations.h"

#include "uTranslationFiles.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Marks the translators this unit installed, so the next call finds them.
const char* const kTranslatorName = "tolvarTranslator";

// Only direct children with the marker name are removed, so translators installed by other code
// stay in place.
void RemoveOwnTranslators(QCoreApplication& app) {
    const QList<QTranslator*> translators =
        app.findChildren<QTranslator*>(QString::fromLatin1(kTranslatorName),
                                       Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Takes ownership of `translator`. It is deleted when its load failed; otherwise it is parented to
// the application and named so that a later call can find it.
bool Install(QCoreApplication& app, QTranslator* translator, bool loaded) {
    if (!loaded) {
        delete translator;
        return false;
    }
    translator->setParent(&app);
    translator->setObjectName(QString::fromLatin1(kTranslatorName));
    return QCoreApplication::installTranslator(translator);
}

}  // namespace

QStringList InterfaceLanguages() {
    return {QStringLiteral("de"), QStringLiteral("en")};
}

bool IsInterfaceLanguage(const QString& language) {
    return InterfaceLanguages().contains(language);
}

bool InstallTranslations(QCoreApplication& app, const QString& language) {
    RemoveOwnTranslators(app);
    // German is the language of the source texts, so only Qt's own German catalogue for its
    // standard dialogs is loaded, from Qt's translations folder.
    if (language == u"de") {
        auto* translator = new QTranslator;
        return Install(app, translator,
                       translator->load(QLocale(QLocale::German, QLocale::Germany),
                                        QStringLiteral("qtbase"), QStringLiteral("_"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
    const QStringList files = TranslationFiles(language);
    // An empty file list counts as failure. Install comes before `&& all`, so a failed load makes
    // the result false but the remaining files are still installed.
    bool all = !files.isEmpty();
    for (const QString& file : files) {
        auto* translator = new QTranslator;
        all = Install(app, translator, translator->load(file)) && all;
    }
    return all;
}

QLocale InterfaceLocale(const QString& language) {
    if (language == u"en") return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::German, QLocale::Germany);
}

TLanguageOption ParseLanguageOption(const QStringList& arguments) {
    static const QString kOption = QStringLiteral("--lang");
    TLanguageOption result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        QString value;
        bool hasValue = false;
        if (arg == kOption) {
            // After a bare --lang, a following argument that starts with '-' is not taken as the
            // value. It is left for the next round, which treats it as an argument of its own.
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(u'-')) {
                value = arguments[++i];
                hasValue = true;
            }
        } else if (arg.startsWith(kOption + u'=')) {
            // "--lang=" with nothing after it has a value, the empty one, which then fails as an
            // unknown language.
            value = arg.mid(kOption.size() + 1);
            hasValue = true;
        } else {
            result.arguments.append(arg);
            continue;
        }
        result.given = true;
        // Each --lang clears both language and error, so only the last option counts: an earlier
        // error vanishes when a later value is valid.
        result.language.clear();
        result.error.clear();
        if (!hasValue) {
            result.error = QStringLiteral("Der Option --lang fehlt der Wert: de (Deutsch) "
                                          "oder en (English), z. B. --lang en.");
        } else if (!IsInterfaceLanguage(value.trimmed().toLower())) {
            result.error = QStringLiteral("Unbekannte Sprache „%1“ für --lang: erlaubt sind "
                                          "de (Deutsch) und en (English).")
                               .arg(value);
        } else {
            // The value is trimmed and lower-cased, so " EN " is accepted as "en".
            result.language = value.trimmed().toLower();
        }
    }
    return result;
}
