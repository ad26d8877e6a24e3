#include "platform/RegIniFile.h"

TRegIniFile::TRegIniFile(const QString& baseKey)
    : FRegistry("Registry.json")
    , FBaseKey(baseKey)
{
}

QStringList TRegIniFile::ReadSection(const QString& section) const
{
    return FRegistry.ValueNames(KeyOf(section));
}

void TRegIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    FRegistry.WriteString(KeyOf(section), key, value);
    FModified = true;
}

void TRegIniFile::EraseSection(const QString& section)
{
    FRegistry.DeleteKey(KeyOf(section));
    FModified = true;
}

void TRegIniFile::UpdateFile()
{
    if (FModified)
        FRegistry.Flush();
    FModified = false;
}

std::optional<QString> TRegIniFile::Find(const QString& section, const QString& key) const
{
    return FRegistry.ReadString(KeyOf(section), key);
}
