#pragma once

#include <QString>
#include <memory>

// The two file types the program registers, in this order.
struct TFileType {
    const char* ext;
    const char* typeName;
};
inline constexpr TFileType kFileTypes[] = {{".tlp", "Tolvar - Program"}, {".tlc", "TLC-Datei"}};

// Linking the program with a file type in the operating system's store, in
// the words of the options dialog. Extensions may be given with or without
// their dot. Link and Unlink change the store only; Announce tells the
// desktop afterwards, also after a failed attempt.
class IFileTypeRegistrar {
public:
    virtual ~IFileTypeRegistrar() = default;

    // Whether the extension is registered, whichever program registered it.
    virtual bool IsLinked(const QString& ext) = 0;
    // Makes `exePath` open files of `ext`, a type called `typeName`.
    virtual bool Link(const QString& ext, const QString& typeName, const QString& exePath) = 0;
    // Takes the registration of `ext` away again. False when nothing of it
    // could be taken.
    virtual bool Unlink(const QString& ext) = 0;
    virtual void Announce() = 0;
};

// False for an empty extension; otherwise makes sure of the leading dot.
bool NormaliseExtension(QString& ext);

// The registration of this platform: the registry on Windows, the
// freedesktop MIME database and desktop entries elsewhere.
std::unique_ptr<IFileTypeRegistrar> CreatePlatformFileTypeRegistrar();
