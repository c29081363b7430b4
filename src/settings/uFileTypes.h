#pragma once

#include "uFileTypeStore.h"

#include <QString>
#include <memory>

// Registering the program as the handler of a file type. The extension may
// be given with or without its dot. Each routine announces the change to
// the desktop after every attempt, also a failed one.

// Whether the extension is registered, whichever program registered it.
bool FileTypeLinked(IFileTypeStore& store, QString ext);

// Writes the extension key, the type key with its icon and its open
// command. True when all four keys were opened and written.
bool LinkFileType(IFileTypeStore& store, QString ext, const QString& typeName,
                  const QString& description, const QString& exePath, const QString& param,
                  int iconIndex);

// Deletes the extension key and the type key it names. True when both went.
bool UnlinkFileType(IFileTypeStore& store, QString ext);

// The two file types the program registers, in this order.
struct TFileType {
    const char* ext;
    const char* typeName;
};
inline constexpr TFileType kFileTypes[] = {{".tlp", "Tolvar - Program"}, {".tlc", "TLC-Datei"}};

// The store of this platform: the registry on Windows, the freedesktop
// MIME database and desktop entries elsewhere.
std::unique_ptr<IFileTypeStore> CreatePlatformFileTypeStore();
