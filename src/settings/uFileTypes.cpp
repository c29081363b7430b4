/*
 * Registers file types through an IFileTypeStore, using the registry's key layout. The extension
 * key names the type key, and the type key holds the description, a DefaultIcon subkey and a
 * Shell\Open\Command key. Linking and unlinking both end with AnnounceChange whether they
 * succeeded or not, and LinkFileType closes the open key on every path.
 */
#include "uFileTypes.h"

#include "uRegistryFileTypeStore.h"
#include "uXdgFileTypeStore.h"

namespace {
// False for an empty extension; otherwise makes sure of the leading dot.
bool NormaliseExt(QString& ext) {
    if (ext.isEmpty()) return false;
    if (!ext.startsWith(QLatin1Char('.'))) ext.prepend(QLatin1Char('.'));
    return true;
}

bool WriteKeys(IFileTypeStore& store, const QString& ext, const QString& typeName,
               const QString& description, const QString& exePath, const QString& param,
               int iconIndex) {
    // Each step opens a key and writes its unnamed value. The first failure stops the sequence and
    // leaves the earlier keys written.
    if (!store.CreateKey(ext) || !store.WriteDefault(typeName)) return false;
    if (!store.CreateKey(typeName) || !store.WriteDefault(description)) return false;
    // DefaultIcon is created under the type key opened just before it. Example: exePath C:\p\t.exe
    // with iconIndex 1 gives "C:\p\t.exe,1".
    if (!store.CreateSubKey(QStringLiteral("DefaultIcon")) ||
        !store.WriteDefault(QStringLiteral("%1,%2").arg(exePath).arg(iconIndex)))
        return false;
    if (!store.CreateKey(typeName + QStringLiteral("\\Shell\\Open\\Command")) ||
        !store.WriteDefault(QStringLiteral("\"%1\" \"%2\"").arg(exePath, param)))
        return false;
    return true;
}
} // namespace

bool FileTypeLinked(IFileTypeStore& store, QString ext) {
    if (!NormaliseExt(ext)) return false;
    return store.KeyExists(ext);
}

bool LinkFileType(IFileTypeStore& store, QString ext, const QString& typeName,
                  const QString& description, const QString& exePath, const QString& param,
                  int iconIndex) {
    bool result = false;
    if (NormaliseExt(ext))
        result = WriteKeys(store, ext, typeName, description, exePath, param, iconIndex);
    store.CloseKey();
    store.AnnounceChange();
    return result;
}

bool UnlinkFileType(IFileTypeStore& store, QString ext) {
    bool result = false;
    // If the extension key has no readable, existing type key, it is left in place and the result
    // stays false.
    if (NormaliseExt(ext) && store.KeyExists(ext)) {
        QString typeName;
        if (store.OpenKey(ext)) {
            typeName = store.ReadDefault();
            store.CloseKey();
        }
        // The type key is taken from the extension key: whichever program
        // the extension belongs to now loses both.
        if (!typeName.isEmpty() && store.KeyExists(typeName))
            result = store.DeleteKeyTree(ext) && store.DeleteKeyTree(typeName);
    }
    store.AnnounceChange();
    return result;
}

std::unique_ptr<IFileTypeStore> CreatePlatformFileTypeStore() {
#ifdef Q_OS_WIN
    return CreateWindowsRegistryStore();
#else
    return std::make_unique<TXdgFileTypeStore>();
#endif
}
