#pragma once

#include <QString>

// The Windows file-type store, seen as the registry tree under
// HKEY_CLASSES_ROOT: exactly the operations the registry registration
// needs. Key paths use backslashes and are given from the root unless a
// method says otherwise. One key at a time is open; writing and reading act
// on it.
class IRegistryTree {
public:
    virtual ~IRegistryTree() = default;

    // Whether the key opens with read access.
    virtual bool KeyExists(const QString& path) = 0;
    // Opens the key for writing, creating it and missing parents.
    virtual bool CreateKey(const QString& path) = 0;
    // The same, relative to the key opened last.
    virtual bool CreateSubKey(const QString& name) = 0;
    // Opens an existing key for reading.
    virtual bool OpenKey(const QString& path) = 0;
    // The open key's unnamed value, as a string.
    virtual bool WriteDefault(const QString& value) = 0;
    // A missing value reads as empty.
    virtual QString ReadDefault() = 0;
    // Deletes the key with all its subkeys, depth first.
    virtual bool DeleteKeyTree(const QString& path) = 0;
    virtual void CloseKey() = 0;
    // Tells the shell that file associations have changed.
    virtual void AnnounceChange() = 0;
};
