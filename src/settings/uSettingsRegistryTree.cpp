/*
 * Implements IRegistryTree on top of a QSettings object, which on Windows is opened in native
 * format on HKEY_CLASSES_ROOT. The open key is only a remembered path in fCurrent. CreateKey,
 * CreateSubKey and OpenKey set it, CloseKey and any failure clear it, and WriteDefault and
 * ReadDefault act on it. A key comes into being only when a value under it is written.
 */
#include "uSettingsRegistryTree.h"

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

namespace {
// Registry paths use backslashes, QSettings slashes.
QString ToSettingsPath(const QString& path) {
    // Example: "\Tolvar - Program\Shell\" becomes "Tolvar - Program/Shell".
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (result.startsWith(QLatin1Char('/')))
        result.remove(0, 1);
    while (result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

// The name under which a key's unnamed value is kept. QSettings on Windows maps "Default" to that
// value.
const QString kDefault = QStringLiteral("Default");
} // namespace

TSettingsRegistryTree::TSettingsRegistryTree(std::unique_ptr<QSettings> settings)
    : fSettings(std::move(settings)) {}

bool TSettingsRegistryTree::KeyExists(const QString& path) {
    const QString key = ToSettingsPath(path);
    if (key.isEmpty()) return false;
    // Example: "a/b/c" splits into parent "a/b" and leaf "c". The parent is checked recursively up
    // to the top, and then the leaf is looked up among the parent's child groups.
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    const QString parent = slash < 0 ? QString() : key.left(slash);
    const QString leaf = key.mid(slash + 1);
    // Registry names ignore letter case.
    if (!parent.isEmpty() && !KeyExists(parent)) return false;
    fSettings->beginGroup(parent);
    const QStringList children = fSettings->childGroups();
    fSettings->endGroup();
    return children.contains(leaf, Qt::CaseInsensitive);
}

bool TSettingsRegistryTree::CreateKey(const QString& path) {
    fCurrent = ToSettingsPath(path);
    // Nothing is created here. On failure the path is cleared, so later writes fail as well.
    if (fCurrent.isEmpty() || !fSettings->isWritable()) {
        fCurrent.clear();
        return false;
    }
    return true;
}

bool TSettingsRegistryTree::CreateSubKey(const QString& name) {
    if (fCurrent.isEmpty()) return false;
    const QString sub = ToSettingsPath(name);
    if (sub.isEmpty()) return false;
    // On success the subkey becomes the open key.
    return CreateKey(fCurrent + QLatin1Char('/') + sub);
}

bool TSettingsRegistryTree::OpenKey(const QString& path) {
    // The path is cleared first, so a failed open leaves no key open.
    fCurrent.clear();
    if (!KeyExists(path)) return false;
    fCurrent = ToSettingsPath(path);
    return true;
}

bool TSettingsRegistryTree::WriteDefault(const QString& value) {
    if (fCurrent.isEmpty()) return false;
    fSettings->setValue(fCurrent + QLatin1Char('/') + kDefault, value);
    // Each write is synced at once, so the status reflects this value.
    fSettings->sync();
    return fSettings->status() == QSettings::NoError;
}

QString TSettingsRegistryTree::ReadDefault() {
    if (fCurrent.isEmpty()) return {};
    return fSettings->value(fCurrent + QLatin1Char('/') + kDefault).toString();
}

bool TSettingsRegistryTree::DeleteKeyTree(const QString& path) {
    if (!KeyExists(path)) return false;
    fSettings->remove(ToSettingsPath(path));
    fSettings->sync();
    // Success also requires the key to be gone when it is checked again.
    return fSettings->status() == QSettings::NoError && !KeyExists(path);
}

void TSettingsRegistryTree::CloseKey() {
    fCurrent.clear();
}

void TSettingsRegistryTree::AnnounceChange() {
#ifdef Q_OS_WIN
    // Tells the shell that file associations have changed. On other platforms this does nothing.
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
#endif
}

#ifdef Q_OS_WIN
std::unique_ptr<IRegistryTree> CreateWindowsRegistryTree() {
    return std::make_unique<TSettingsRegistryTree>(
        std::make_unique<QSettings>(QStringLiteral("HKEY_CLASSES_ROOT"), QSettings::NativeFormat));
}
#endif
