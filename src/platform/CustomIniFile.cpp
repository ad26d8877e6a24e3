#include "platform/CustomIniFile.h"

#include "platform/Text.h"

QString TCustomIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return Find(section, key).value_or(defaultValue);
}

qint32 TCustomIniFile::ReadInteger(const QString& section, const QString& key, qint32 defaultValue) const
{
    QString text = Trim(ReadString(section, key));
    if (text.startsWith("0x", Qt::CaseInsensitive))
        text.replace(0, 2, u'$');
    return ParseInteger(text).value_or(defaultValue);
}

bool TCustomIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue) != 0;
}

QStringList TCustomIniFile::ReadSectionValues(const QString& section) const
{
    QStringList lines = ReadSection(section);
    for (QString& line : lines)
        line += u'=' + ReadString(section, line);
    return lines;
}

void TCustomIniFile::WriteInteger(const QString& section, const QString& key, qint32 value)
{
    WriteString(section, key, QString::number(value));
}

void TCustomIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteInteger(section, key, value ? 1 : 0);
}
