// Every key that the window's menus and actions answer to is described in
// the short reference, on a line that names the command too.
#include "uApplication.h"
#include "uTranslations.h"
#include "ufrmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
QStringList ReferenceLines(const char* folder = TOLVAR_REFERENCE_DIR) {
    QStringList lines;
    const QDir dir(QString::fromUtf8(folder));
    for (const QString& name : dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) lines += QString::fromUtf8(file.readAll()).split(u'\n');
    }
    return lines;
}

// The key as a whole word: "F1" is not found in "F11", "Strg+S" not in
// "Strg+Umschalt+S" or "Alt+Strg+S".
bool NamesKey(const QString& line, const QString& key) {
    const QRegularExpression word(QStringLiteral("(?<![\\w+])") + QRegularExpression::escape(key) +
                                  QStringLiteral("(?![\\w+])"));
    return word.match(line).hasMatch();
}

// "Byte (0 - 255)" -> "Byte", "Öffnen..." stays.
QString CommandName(const QAction* action) {
    QString text = action->text();
    text.remove(u'&');
    return text.section(QStringLiteral(" ("), 0, 0);
}

// The shortcuts of `window` (key and command as the menus show them now)
// that no line of `lines` names together; `keys` counts the shortcuts.
QStringList Undescribed(const TfrmMain& window, const QStringList& lines, int& keys) {
    QStringList missing;
    keys = 0;
    for (const QAction* action : window.findChildren<QAction*>()) {
        for (const QKeySequence& sequence : action->shortcuts()) {
            const QString key = sequence.toString(QKeySequence::NativeText);
            const QString command = CommandName(action);
            ++keys;
            const bool described = std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
                return NamesKey(l, key) && l.contains(command);
            });
            if (!described) missing << key + QStringLiteral(" (") + command + u')';
        }
    }
    return missing;
}
} // namespace

TEST(ShortcutReference, EveryShortcutOfTheWindowStandsWithItsCommand) {
    const QStringList lines = ReferenceLines();
    ASSERT_FALSE(lines.isEmpty()) << TOLVAR_REFERENCE_DIR;
    std::unique_ptr<TfrmMain> window = CreateApplicationWindows();

    int keys = 0;
    const QStringList missing = Undescribed(*window, lines, keys);
    // The window has shortcuts at all, and German names for them.
    EXPECT_GT(keys, 0);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return NamesKey(l, QStringLiteral("Strg+N"));
    }));
    EXPECT_TRUE(missing.isEmpty())
        << "Not in the short reference: " << missing.join(QStringLiteral(", ")).toStdString();
}

// The English reference names every shortcut with the command as the
// English window shows it, and the keys in English ("Ctrl+N").
TEST(ShortcutReference, TheEnglishReferenceNamesTheEnglishCommands) {
    const QStringList lines = ReferenceLines(TOLVAR_REFERENCE_EN_DIR);
    ASSERT_FALSE(lines.isEmpty()) << TOLVAR_REFERENCE_EN_DIR;
    std::unique_ptr<TfrmMain> window = CreateApplicationWindows();
    ASSERT_TRUE(InstallTranslations(*qApp, QStringLiteral("en")));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    int keys = 0;
    const QStringList missing = Undescribed(*window, lines, keys);
    EXPECT_GT(keys, 0);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return NamesKey(l, QStringLiteral("Ctrl+N"));
    }));
    EXPECT_TRUE(missing.isEmpty())
        << "Not in the English reference: " << missing.join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(InstallTranslations(*qApp, QStringLiteral("de")));
    QCoreApplication::sendPostedEvents();
}

TEST(ShortcutReference, KeyMatchingTakesWholeKeysOnly) {
    struct Case {
        const char* line;
        const char* key;
        bool names;
    };
    const Case cases[] = {
        {"| F1 | Hilfe |", "F1", true},
        {"| F11 | Update |", "F1", false},
        {"| Strg+Umschalt+S | Speichern unter... |", "Strg+S", false},
        {"| Strg+Umschalt+S | Speichern unter... |", "Strg+Umschalt+S", true},
        {"| Strg++ (auch Strg+=) | Vergrößern |", "Strg++", true},
        {"| Strg++ (auch Strg+=) | Vergrößern |", "Strg+=", true},
        {"| Strg+Entf | Zeile(n) löschen |", "Alt+Entf", false},
        {"| Strg+- | Verkleinern |", "Strg+-", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesKey(QString::fromUtf8(c.line), QString::fromUtf8(c.key)), c.names)
            << c.line << " / " << c.key;
}
