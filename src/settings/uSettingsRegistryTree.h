#pragma once

#include "uRegistryTree.h"

#include <QSettings>
#include <memory>

// The file-type store as a registry tree held by QSettings: on Windows the
// native format on HKEY_CLASSES_ROOT, where the key "Default" names a key's
// unnamed value; any other QSettings (an INI file in the tests) holds the
// same tree. Keys come into being when their value is written.
class TSettingsRegistryTree : public IRegistryTree {
public:
    explicit TSettingsRegistryTree(std::unique_ptr<QSettings> settings);

    bool KeyExists(const QString& path) override;
    bool CreateKey(const QString& path) override;
    bool CreateSubKey(const QString& name) override;
    bool OpenKey(const QString& path) override;
    bool WriteDefault(const QString& value) override;
    QString ReadDefault() override;
    bool DeleteKeyTree(const QString& path) override;
    void CloseKey() override;
    void AnnounceChange() override;

private:
    std::unique_ptr<QSettings> fSettings;
    QString fCurrent; // the open key, QSettings spelling; empty when none
};

// The registry under HKEY_CLASSES_ROOT (Windows only).
#ifdef Q_OS_WIN
std::unique_ptr<IRegistryTree> CreateWindowsRegistryTree();
#endif
