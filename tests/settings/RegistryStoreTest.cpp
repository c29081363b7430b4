/*
 * Runs file type registration through TSettingsRegistryTree, which maps registry keys onto an INI
 * file read by QSettings. Each key's unnamed value is stored as the entry "Default" below the
 * key's path, with "/" between the parts. The tests link and unlink real types and read the file
 * back through a separate QSettings. They also seed keys as other programs would leave them, and
 * point the tree at a path it cannot create.
 */
#include "uRegistryFileTypes.h"
#include "uSettingsRegistryTree.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The registry registration over an INI file that stands in for HKEY_CLASSES_ROOT.
class RegistryStoreTest : public ::testing::Test {
protected:
    QString IniPath() const { return dir.filePath(QStringLiteral("hkcr.ini")); }
    std::unique_ptr<TSettingsRegistryTree> MakeStore() const {
        // Each store owns its own QSettings on the same file, so a second store reads what the
        // first one wrote.
        return std::make_unique<TSettingsRegistryTree>(
            std::make_unique<QSettings>(IniPath(), QSettings::IniFormat));
    }
    // Every value in the file, read by a fresh reader.
    QMap<QString, QString> FileValues() const {
        QSettings ini(IniPath(), QSettings::IniFormat);
        QMap<QString, QString> values;
        // allKeys lists only entries that hold values, so keys that exist only as path parts do
        // not appear.
        for (const QString& key : ini.allKeys())
            values.insert(key, ini.value(key).toString());
        return values;
    }
    // Through the registrar that the options dialog uses.
    bool Link(IRegistryTree& store, const char* ext, const char* typeName) {
        // Goes through the registrar rather than LinkFileType, so its icon and command arguments
        // are what the expectations below check.
        return TRegistryFileTypeRegistrar(store).Link(QLatin1String(ext),
                                                      QLatin1String(typeName), kExe);
    }

    const QString kExe = QStringLiteral("C:\\Programme\\Rechner\\Rechner.exe");
    const QString kCommand = QStringLiteral("\"C:\\Programme\\Rechner\\Rechner.exe\" \"%1\"");
    QTemporaryDir dir;
};

TEST_F(RegistryStoreTest, RegisteringBothTypesWritesTheEightDefaultValues) {
    auto store = MakeStore();
    EXPECT_FALSE(FileTypeLinked(*store, QStringLiteral(".tlc")));
    // The extension is accepted with or without a leading dot.
    EXPECT_TRUE(Link(*store, "tlp", "Tolvar - Program"));
    EXPECT_TRUE(Link(*store, ".tlc", "TLC-Datei"));
    const QMap<QString, QString> expected{
        {".tlp/Default", "Tolvar - Program"},
        {"Tolvar - Program/Default", "Tolvar - Program"},
        {"Tolvar - Program/DefaultIcon/Default", kExe + ",1"},
        {"Tolvar - Program/Shell/Open/Command/Default", kCommand},
        {".tlc/Default", "TLC-Datei"},
        {"TLC-Datei/Default", "TLC-Datei"},
        {"TLC-Datei/DefaultIcon/Default", kExe + ",1"},
        {"TLC-Datei/Shell/Open/Command/Default", kCommand},
    };
    EXPECT_EQ(FileValues(), expected);
    auto reread = MakeStore();
    // A fresh store on the same file finds both types, with case ignored, so "TLC" matches ".tlc".
    EXPECT_TRUE(FileTypeLinked(*reread, QStringLiteral("TLC")));
    EXPECT_TRUE(FileTypeLinked(*reread, QStringLiteral(".tlp")));
}

TEST_F(RegistryStoreTest, UnregisteringDeletesBothTreesAndLeavesTheOtherType) {
    auto store = MakeStore();
    ASSERT_TRUE(Link(*store, ".tlp", "Tolvar - Program"));
    ASSERT_TRUE(Link(*store, ".tlc", "TLC-Datei"));
    EXPECT_TRUE(UnlinkFileType(*store, QStringLiteral("tlp")));
    // Only the .tlp tree is gone; the .tlc registration is untouched.
    EXPECT_EQ(FileValues().keys(),
              QStringList({".tlc/Default", "TLC-Datei/Default", "TLC-Datei/DefaultIcon/Default",
                           "TLC-Datei/Shell/Open/Command/Default"}));
    EXPECT_FALSE(FileTypeLinked(*store, QStringLiteral(".tlp")));
    // A second unlink fails because the extension key no longer exists.
    EXPECT_FALSE(UnlinkFileType(*store, QStringLiteral(".tlp")));
}

TEST_F(RegistryStoreTest, KeysOfOtherProgramsCountAndAreReadAsTheRegistryHasThem) {
    {
        // This QSettings goes out of scope at the closing brace, writing its entries before the
        // store opens the file.
        QSettings ini(IniPath(), QSettings::IniFormat);
        // An extension key holding only a named value: it exists, without a default.
        ini.setValue(QStringLiteral(".TLP/Content Type"), QStringLiteral("text/plain"));
        ini.setValue(QStringLiteral(".tlc/Default"), QStringLiteral("Other.Document"));
        ini.setValue(QStringLiteral("Other.Document/Shell/Open/Command/Default"),
                     QStringLiteral("other.exe"));
    }
    auto store = MakeStore();
    // A key holding only a named value still exists and counts as linked, but its default reads as
    // empty.
    EXPECT_TRUE(FileTypeLinked(*store, QStringLiteral(".tlp")));
    EXPECT_TRUE(store->OpenKey(QStringLiteral(".tlp")));
    EXPECT_EQ(store->ReadDefault(), QString());
    store->CloseKey();
    // Without a default value the extension names no type, so unlinking fails and the key stays.
    EXPECT_FALSE(UnlinkFileType(*store, QStringLiteral(".tlp")));
    EXPECT_TRUE(store->KeyExists(QStringLiteral(".tlp")));

    // Shell\Open exists only as part of a longer path that holds a value; Shell\Print appears in
    // no path.
    EXPECT_TRUE(store->KeyExists(QStringLiteral("Other.Document\\Shell\\Open")));
    EXPECT_FALSE(store->KeyExists(QStringLiteral("Other.Document\\Shell\\Print")));
    // .tlc names Other.Document, so both trees go, and only the named value under .TLP remains.
    EXPECT_TRUE(UnlinkFileType(*store, QStringLiteral(".tlc")));
    EXPECT_EQ(FileValues().keys(), QStringList({".TLP/Content Type"}));
}

TEST_F(RegistryStoreTest, AStoreThatCannotBeWrittenFailsWithoutAnEffect) {
    // The "registry" lies below a plain file, so no key can be created (also
    // for root, who would ignore a read-only permission).
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TSettingsRegistryTree store(std::make_unique<QSettings>(
        dir.filePath(QStringLiteral("blocker/hkcr.ini")), QSettings::IniFormat));
    // Every call fails and the plain file stays empty, so nothing was written through it.
    EXPECT_FALSE(Link(store, ".tlp", "Tolvar - Program"));
    EXPECT_FALSE(FileTypeLinked(store, QStringLiteral(".tlp")));
    EXPECT_FALSE(UnlinkFileType(store, QStringLiteral(".tlp")));
    EXPECT_EQ(blocker.size(), 0);
}
