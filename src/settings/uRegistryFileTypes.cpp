/*
 * Registers file types in an IRegistryTree and adapts these routines to IFileTypeRegistrar. The
 * free routines never announce a change. TRegistryFileTypeRegistrar::Announce does that as a
 * separate call, so a caller can link several types and then announce once.
 */
#include "uRegistryFileTypes.h"

namespace {
bool WriteKeys(IRegistryTree& tree, const QString& ext, const QString& typeName,
               const QString& description, const QString& exePath, const QString& param,
               int iconIndex) {
    // The keys are written in this order: the extension key names the type, the type key holds the
    // description, DefaultIcon sits under the type key, and the open command comes last. Example:
    // exePath C:\p\t.exe with param %1 gives the command "C:\p\t.exe" "%1".
    if (!tree.CreateKey(ext) || !tree.WriteDefault(typeName)) return false;
    if (!tree.CreateKey(typeName) || !tree.WriteDefault(description)) return false;
    if (!tree.CreateSubKey(QStringLiteral("DefaultIcon")) ||
        !tree.WriteDefault(QStringLiteral("%1,%2").arg(exePath).arg(iconIndex)))
        return false;
    if (!tree.CreateKey(typeName + QStringLiteral("\\Shell\\Open\\Command")) ||
        !tree.WriteDefault(QStringLiteral("\"%1\" \"%2\"").arg(exePath, param)))
        return false;
    return true;
}
} // namespace

bool FileTypeLinked(IRegistryTree& tree, QString ext) {
    if (!NormaliseExtension(ext)) return false;
    return tree.KeyExists(ext);
}

bool LinkFileType(IRegistryTree& tree, QString ext, const QString& typeName,
                  const QString& description, const QString& exePath, const QString& param,
                  int iconIndex) {
    bool result = false;
    if (NormaliseExtension(ext))
        result = WriteKeys(tree, ext, typeName, description, exePath, param, iconIndex);
    // The key is closed on every path, whether writing succeeded or not, so no key stays open.
    tree.CloseKey();
    return result;
}

bool UnlinkFileType(IRegistryTree& tree, QString ext) {
    // Returns false at once when nothing is registered, without touching the tree.
    if (!NormaliseExtension(ext) || !tree.KeyExists(ext)) return false;
    QString typeName;
    if (tree.OpenKey(ext)) {
        typeName = tree.ReadDefault();
        tree.CloseKey();
    }
    // The type key is taken from the extension key: whichever program the
    // extension belongs to now loses both.
    if (typeName.isEmpty() || !tree.KeyExists(typeName)) return false;
    // If the extension key is deleted but deleting the type key fails, the extension key is
    // already gone.
    return tree.DeleteKeyTree(ext) && tree.DeleteKeyTree(typeName);
}

TRegistryFileTypeRegistrar::TRegistryFileTypeRegistrar(IRegistryTree& tree) : fTree(tree) {}

TRegistryFileTypeRegistrar::TRegistryFileTypeRegistrar(std::unique_ptr<IRegistryTree> tree)
    : fOwnTree(std::move(tree)), fTree(*fOwnTree) {}

bool TRegistryFileTypeRegistrar::IsLinked(const QString& ext) {
    return FileTypeLinked(fTree, ext);
}

bool TRegistryFileTypeRegistrar::Link(const QString& ext, const QString& typeName,
                                      const QString& exePath) {
    // Icon 1 is the document icon stored in the program file.
    return LinkFileType(fTree, ext, typeName, typeName, exePath, QStringLiteral("%1"), 1);
}

bool TRegistryFileTypeRegistrar::Unlink(const QString& ext) {
    return UnlinkFileType(fTree, ext);
}

void TRegistryFileTypeRegistrar::Announce() {
    fTree.AnnounceChange();
}
