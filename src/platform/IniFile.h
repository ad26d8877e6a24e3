#pragma once

#include "platform/CustomIniFile.h"
#include "platform/NamedList.h"

/// An INI text file. Lines that are neither a header nor a key stay where they are.
///
/// A value comes back without one enclosing pair of quotes, up to its first line break and at most 1023 characters
/// long. Blanks at its ends are kept, unless the line is spaced out as "key = value".
class TIniFile : public TCustomIniFile {
public:
    /// A name without a directory names a file in SettingsDirectory. A missing or unreadable file reads as empty.
    explicit TIniFile(const QString& fileName);

    /// The file's absolute path.
    QString FileName() const { return FFileName; }

    QStringList ReadSection(const QString& section) const override;
    void WriteString(const QString& section, const QString& key, const QString& value) override;
    void EraseSection(const QString& section) override;
    void UpdateFile() override;

protected:
    std::optional<QString> Find(const QString& section, const QString& key) const override;

private:
    /// A header or a key as it stands in the file, with the foreign lines after it.
    struct TEntry {
        QString Name;
        QString Line;
        QStringList Following;
    };

    struct TSection : TEntry {
        TNamedList<TEntry> Keys;
    };

    void Parse(const QString& line);
    QStringList Lines() const;

    QString FFileName;
    QStringList FPreamble;
    TNamedList<TSection> FSections;
    bool FModified = false;
    bool FUnreadable = false;
};
