#pragma once

#include <QStringList>

#include <optional>

/// Texts under keys in named sections. Sections and keys are matched without regard to case and keep their order.
/// The store is read once, when the object is made. Changes are lost unless UpdateFile is called.
class TCustomIniFile {
public:
    TCustomIniFile() = default;
    Q_DISABLE_COPY_MOVE(TCustomIniFile)
    virtual ~TCustomIniFile() = default;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    /// Decimal, or hexadecimal after "0x" or "$". Any other text gives the default.
    qint32 ReadInteger(const QString& section, const QString& key, qint32 defaultValue = 0) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue = false) const;
    /// The section's keys.
    virtual QStringList ReadSection(const QString& section) const = 0;
    /// A "key=value" line for each of the section's keys, with the value that ReadString gives.
    QStringList ReadSectionValues(const QString& section) const;

    /// Replaces the value where it stands, or adds the key at the end of its section.
    virtual void WriteString(const QString& section, const QString& key, const QString& value) = 0;
    void WriteInteger(const QString& section, const QString& key, qint32 value);
    void WriteBool(const QString& section, const QString& key, bool value);
    virtual void EraseSection(const QString& section) = 0;

    /// Stores all changes in one step, if there are any. Raises EFileError and then leaves the store as it was.
    virtual void UpdateFile() = 0;

protected:
    virtual std::optional<QString> Find(const QString& section, const QString& key) const = 0;
};
