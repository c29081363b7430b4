#pragma once

#include "uRegistryTree.h"

#include <QMap>
#include <QStringList>
#include <optional>

// A registry tree in memory: key names ignore case, each key may hold an
// unnamed value. Creating or deleting a chosen key can be made to fail.
class TMemoryStore : public IRegistryTree {
public:
    struct TKey {
        QString name;
        std::optional<QString> value;
        bool operator==(const TKey&) const = default;
    };
    QMap<QString, TKey> keys; // by lower-case path
    int announcements = 0;
    QString failCreate; // a path whose creation fails
    QString failDelete; // a path whose deletion fails

    // Sets up a key (and its parents) as another program would.
    void Put(const QString& path, std::optional<QString> value) {
        Make(path);
        keys[path.toLower()].value = std::move(value);
    }
    std::optional<QString> ValueOf(const QString& path) const {
        const auto it = keys.find(path.toLower());
        return it == keys.end() ? std::nullopt : it->value;
    }

    bool KeyExists(const QString& path) override { return keys.contains(path.toLower()); }
    bool CreateKey(const QString& path) override {
        fCurrent.clear();
        if (path.compare(failCreate, Qt::CaseInsensitive) == 0) return false;
        Make(path);
        fCurrent = path;
        return true;
    }
    bool CreateSubKey(const QString& name) override {
        if (fCurrent.isEmpty()) return false;
        return CreateKey(fCurrent + QLatin1Char('\\') + name);
    }
    bool OpenKey(const QString& path) override {
        fCurrent = KeyExists(path) ? path : QString();
        return !fCurrent.isEmpty();
    }
    bool WriteDefault(const QString& value) override {
        if (fCurrent.isEmpty()) return false;
        keys[fCurrent.toLower()].value = value;
        return true;
    }
    QString ReadDefault() override { return ValueOf(fCurrent).value_or(QString()); }
    bool DeleteKeyTree(const QString& path) override {
        if (!KeyExists(path) || path.compare(failDelete, Qt::CaseInsensitive) == 0) return false;
        const QString lower = path.toLower();
        keys.removeIf([&](auto it) {
            return it.key() == lower || it.key().startsWith(lower + QLatin1Char('\\'));
        });
        return true;
    }
    void CloseKey() override { fCurrent.clear(); }
    void AnnounceChange() override { ++announcements; }

private:
    void Make(const QString& path) {
        const QStringList parts = path.split(QLatin1Char('\\'));
        for (qsizetype i = 1; i <= parts.size(); ++i) {
            const QString name = parts.mid(0, i).join(QLatin1Char('\\'));
            if (!keys.contains(name.toLower())) keys.insert(name.toLower(), TKey{name, {}});
        }
    }
    QString fCurrent;
};
