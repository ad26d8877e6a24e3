#pragma once

#include "platform/CustomIniFile.h"
#include "platform/Registry.h"

/// Sections and keys below one key of the user's registry: a subkey for each section, a value for each key.
/// Values come back exactly as they were written.
class TRegIniFile : public TCustomIniFile {
public:
    explicit TRegIniFile(const QString& baseKey);

    QStringList ReadSection(const QString& section) const override;
    void WriteString(const QString& section, const QString& key, const QString& value) override;
    void EraseSection(const QString& section) override;
    void UpdateFile() override;

protected:
    std::optional<QString> Find(const QString& section, const QString& key) const override;

private:
    QString KeyOf(const QString& section) const { return FBaseKey + u'\\' + section; }

    TFileRegistry FRegistry;
    QString FBaseKey;
    bool FModified = false;
};
