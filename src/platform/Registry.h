#pragma once

#include "platform/NamedList.h"

#include <QStringList>

#include <optional>

/// A tree of keys that hold named texts. A key is given by its path from the root, with "\" between the names.
/// Names are matched without regard to case and are listed in the order in which they were first written.
class TRegistry {
public:
    TRegistry() = default;
    Q_DISABLE_COPY_MOVE(TRegistry)
    virtual ~TRegistry() = default;

    virtual bool KeyExists(const QString& key) const = 0;
    virtual QStringList SubKeys(const QString& key) const = 0;
    virtual QStringList ValueNames(const QString& key) const = 0;
    /// The empty name stands for the key's default value.
    virtual std::optional<QString> ReadString(const QString& key, const QString& name = {}) const = 0;

    /// Creates the key, and those above it, where they are missing.
    virtual void WriteString(const QString& key, const QString& name, const QString& value) = 0;
    /// Removes the key with everything below it.
    virtual void DeleteKey(const QString& key) = 0;

    /// Makes the changes last. Raises EFileError.
    virtual void Flush() {}
    /// Tells the desktop of the file types that were written. Raises an error when it refuses them.
    virtual void NotifyAssociationsChanged() {}
};

class TMemoryRegistry : public TRegistry {
public:
    bool KeyExists(const QString& key) const override;
    QStringList SubKeys(const QString& key) const override;
    QStringList ValueNames(const QString& key) const override;
    std::optional<QString> ReadString(const QString& key, const QString& name = {}) const override;
    void WriteString(const QString& key, const QString& name, const QString& value) override;
    void DeleteKey(const QString& key) override;

protected:
    struct TValue {
        QString Name;
        QString Text;
    };

    struct TKey {
        /// The whole path.
        QString Name;
        TNamedList<TValue> Values;
    };

    const TNamedList<TKey>& Keys() const { return FKeys; }
    TKey& CreateKey(const QString& key);

private:
    TNamedList<TKey> FKeys;
};

/// A registry that is read from a file in SettingsDirectory when it is made, and written there by Flush.
/// A missing or damaged file reads as empty.
class TFileRegistry : public TMemoryRegistry {
public:
    explicit TFileRegistry(const QString& fileName);

    void Flush() override;

private:
    QByteArray Content() const;

    QString FFileName;
};

/// The key's path without empty names, so with no "\" at its ends.
QString CleanKey(const QString& key);
