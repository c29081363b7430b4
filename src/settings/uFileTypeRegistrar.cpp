/*
 * Holds the extension normalising that the registrars share, and picks the registrar for the build
 * platform. On Windows that registrar owns a registry tree over HKEY_CLASSES_ROOT.
 */
#include "uFileTypeRegistrar.h"

#include "uRegistryFileTypes.h"
#include "uSettingsRegistryTree.h"
#include "uXdgFileTypeRegistrar.h"

bool NormaliseExtension(QString& ext) {
    if (ext.isEmpty()) return false;
    if (!ext.startsWith(QLatin1Char('.'))) ext.prepend(QLatin1Char('.'));
    return true;
}

std::unique_ptr<IFileTypeRegistrar> CreatePlatformFileTypeRegistrar() {
#ifdef Q_OS_WIN
    return std::make_unique<TRegistryFileTypeRegistrar>(CreateWindowsRegistryTree());
#else
    return std::make_unique<TXdgFileTypeRegistrar>();
#endif
}
