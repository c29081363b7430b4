/*
 * Runs the help tests under Qt's offscreen platform unless one is already set, with a German
 * default locale and Qt's German translation, and exits with 1 when that translation cannot be
 * installed.
 */
#include "uApplication.h"

#include <QLocale>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TApplication app(argc, argv);
    // Key names as the menus show them: "Strg", "Umschalt", "Entf".
    if (!InstallGermanTranslation()) {
        std::fputs("Qt's German translation (qt6-translations-l10n) is missing.\n", stderr);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
