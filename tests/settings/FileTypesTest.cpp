/*
 * Tests the registry routines that link file extensions, run on the in-memory TMemoryStore. They
 * decide whether an extension is linked, write the four keys of a registration, and delete an
 * extension together with the type it names. The store counts announcements and can make one
 * chosen key fail to be created or deleted. So each test also checks how far a routine got, and
 * that no routine announces anything itself.
 */
#include "MemoryStore.h"
#include "uRegistryFileTypes.h"

#include <gtest/gtest.h>

namespace {
// The executable path feeds both the icon value, with ",1" appended, and the quoted open command,
// with "%1".
const QString kExe = QStringLiteral("C:\\Programme\\Rechner\\Rechner.exe");

// The four keys a registration of ".tlc" writes, with their values.
const QMap<QString, QString> kTlcValues{
    {".tlc", "TLC-Datei"},
    {"TLC-Datei", "TLC-Datei"},
    {"TLC-Datei\\DefaultIcon", "C:\\Programme\\Rechner\\Rechner.exe,1"},
    {"TLC-Datei\\Shell\\Open\\Command", "\"C:\\Programme\\Rechner\\Rechner.exe\" \"%1\""},
};

// Keeps only keys that hold a value, so parent keys made on the way, such as TLC-Datei\Shell, are
// left out.
QMap<QString, QString> ValuesOf(const TMemoryStore& store) {
    QMap<QString, QString> values;
    for (const auto& key : store.keys)
        if (key.value) values.insert(key.name, *key.value);
    return values;
}

bool LinkTlc(TMemoryStore& store, const QString& ext = QStringLiteral("tlc")) {
    // The last two arguments end up as the command's "%1" and the icon's ",1", as kTlcValues
    // shows.
    return LinkFileType(store, ext, QStringLiteral("TLC-Datei"), QStringLiteral("TLC-Datei"), kExe,
                        QStringLiteral("%1"), 1);
}
} // namespace

TEST(FileTypeLinkedTest, ExtensionKeyDecidesWhateverItHolds) {
    TMemoryStore store;
    EXPECT_FALSE(FileTypeLinked(store, QStringLiteral(".tlp")));
    // The key is stored in upper case, so the lookups below show that case is ignored.
    store.Put(QStringLiteral(".TLP"), std::nullopt); // another program's, without a value
    // The leading dot is optional and case is ignored; the key's existence alone counts, without a
    // value.
    for (const char* ext : {".tlp", "tlp", "TLP"})
        EXPECT_TRUE(FileTypeLinked(store, QLatin1String(ext))) << ext;
    // An empty extension never counts as linked, and "tlc" is absent from this store.
    EXPECT_FALSE(FileTypeLinked(store, QString()));
    EXPECT_FALSE(FileTypeLinked(store, QStringLiteral("tlc")));
    EXPECT_EQ(store.announcements, 0);
}

// The routines write and delete keys only; the caller announces the change.
TEST(LinkFileTypeTest, WritesTheFourValuesWithADotAdded) {
    for (const char* ext : {".tlc", "tlc"}) {
        TMemoryStore store;
        EXPECT_TRUE(LinkTlc(store, QLatin1String(ext))) << ext;
        EXPECT_EQ(ValuesOf(store), kTlcValues) << ext;
        EXPECT_EQ(store.announcements, 0) << ext;
    }
}

TEST(LinkFileTypeTest, EmptyExtensionWritesNothing) {
    TMemoryStore store;
    EXPECT_FALSE(LinkTlc(store, QString()));
    EXPECT_TRUE(store.keys.isEmpty());
    EXPECT_EQ(store.announcements, 0);
}

TEST(LinkFileTypeTest, AFailedKeyEndsTheRegistrationAndKeepsWhatWasWritten) {
    const char* const steps[] = {".tlc", "TLC-Datei", "TLC-Datei\\DefaultIcon",
                                 "TLC-Datei\\Shell\\Open\\Command"};
    for (int failing = 0; failing < 4; ++failing) {
        TMemoryStore store;
        // failCreate makes CreateKey fail for this one path, so the loop makes each of the four
        // steps fail in turn.
        store.failCreate = QLatin1String(steps[failing]);
        EXPECT_FALSE(LinkTlc(store)) << failing;
        // The values of the steps before the failing one are there, no later one.
        for (int i = 0; i < 4; ++i) {
            const QString key = QLatin1String(steps[i]);
            if (i < failing)
                EXPECT_EQ(store.ValueOf(key), kTlcValues.value(key)) << failing << " " << i;
            else
                EXPECT_FALSE(store.ValueOf(key).has_value()) << failing << " " << i;
        }
        EXPECT_EQ(store.announcements, 0) << failing;
    }
}

TEST(UnlinkFileTypeTest, DeletesTheExtensionAndTheTypeItNames) {
    struct Case {
        const char* what;
        std::optional<QString> extValue; // nullopt: no extension key at all
        bool extWithoutValue;
        bool typeKeyThere; // with an open command below it
        const char* failDelete;
        bool result;
        bool extGone, typeGone; // afterwards, also when never there
    };
    // Traced: a key without a value names no type, and a missing type key also keeps the
    // extension, so both return false with nothing deleted. The failure cases show the extension
    // is deleted before the type. A type key that cannot go leaves the extension already gone,
    // while an extension that cannot go keeps the type.
    const Case cases[] = {
        {"our registration", "TLC-Datei", false, true, "", true, true, true},
        {"another program's", "Other.Document", false, true, "", true, true, true},
        {"extension without value", std::nullopt, true, true, "", false, false, false},
        {"type key missing", "TLC-Datei", false, false, "", false, false, true},
        {"no extension key", std::nullopt, false, true, "", false, true, false},
        {"type key not deletable", "TLC-Datei", false, true, "TLC-Datei", false, true, false},
        {"extension not deletable", "TLC-Datei", false, true, ".tlc", false, false, false},
    };
    for (const Case& c : cases) {
        TMemoryStore store;
        // The type is whatever the extension names; only the other program's case uses
        // Other.Document.
        const QString type = c.extValue && *c.extValue == QLatin1String("Other.Document")
                                 ? QStringLiteral("Other.Document")
                                 : QStringLiteral("TLC-Datei");
        if (c.typeKeyThere) {
            store.Put(type, type);
            store.Put(type + QStringLiteral("\\Shell\\Open\\Command"), QStringLiteral("x"));
        }
        if (c.extValue) store.Put(QStringLiteral(".tlc"), *c.extValue);
        if (c.extWithoutValue) store.Put(QStringLiteral(".tlc"), std::nullopt);
        // Another extension stays in any case.
        store.Put(QStringLiteral(".tlp"), QStringLiteral("Tolvar - Program"));
        store.failDelete = QLatin1String(c.failDelete);

        EXPECT_EQ(UnlinkFileType(store, QStringLiteral("tlc")), c.result) << c.what;
        EXPECT_EQ(!store.KeyExists(QStringLiteral(".tlc")), c.extGone) << c.what;
        EXPECT_EQ(!store.KeyExists(type), c.typeGone) << c.what;
        // A type key goes with its subkeys.
        EXPECT_EQ(store.KeyExists(type + QStringLiteral("\\Shell\\Open\\Command")), !c.typeGone)
            << c.what;
        EXPECT_EQ(store.ValueOf(QStringLiteral(".tlp")), QStringLiteral("Tolvar - Program"))
            << c.what;
        EXPECT_EQ(store.announcements, 0) << c.what;
    }
}

TEST(UnlinkFileTypeTest, EmptyExtensionDeletesNothing) {
    TMemoryStore store;
    store.Put(QStringLiteral(".tlc"), QStringLiteral("TLC-Datei"));
    store.Put(QStringLiteral("TLC-Datei"), QStringLiteral("TLC-Datei"));
    const auto before = store.keys;
    // With no extension the routine returns false, and the map stays equal to the snapshot.
    EXPECT_FALSE(UnlinkFileType(store, QString()));
    EXPECT_EQ(store.keys, before);
    EXPECT_EQ(store.announcements, 0);
}
