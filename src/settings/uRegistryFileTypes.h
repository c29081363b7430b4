#pragma once

#include "uFileTypeRegistrar.h"
#include "uRegistryTree.h"

#include <QString>
#include <memory>

// The registry's key sequence of a registration. The extension may be
// given with or without its dot. The routines leave announcing the change
// to their caller.

// Whether the extension key exists, whichever program wrote it.
bool FileTypeLinked(IRegistryTree& tree, QString ext);

// Writes the extension key, the type key with its icon and its open
// command. True when all four keys were opened and written; a failure
// keeps what was written before it.
bool LinkFileType(IRegistryTree& tree, QString ext, const QString& typeName,
                  const QString& description, const QString& exePath, const QString& param,
                  int iconIndex);

// Deletes the extension key and the type key it names. True when both went.
bool UnlinkFileType(IRegistryTree& tree, QString ext);

// The registration as the registry holds it: the type key's icon is the
// second icon of the program file, its open command the quoted program path
// and the quoted document.
class TRegistryFileTypeRegistrar : public IFileTypeRegistrar {
public:
    // Works on a tree that someone else owns.
    explicit TRegistryFileTypeRegistrar(IRegistryTree& tree);
    explicit TRegistryFileTypeRegistrar(std::unique_ptr<IRegistryTree> tree);

    bool IsLinked(const QString& ext) override;
    bool Link(const QString& ext, const QString& typeName, const QString& exePath) override;
    bool Unlink(const QString& ext) override;
    void Announce() override;

private:
    std::unique_ptr<IRegistryTree> fOwnTree;
    IRegistryTree& fTree;
};
