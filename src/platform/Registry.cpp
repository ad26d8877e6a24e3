#include "platform/Registry.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString CleanKey(const QString& key)
{
    return key.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

bool TMemoryRegistry::KeyExists(const QString& key) const
{
    return FKeys.Find(CleanKey(key)) != nullptr;
}

QStringList TMemoryRegistry::SubKeys(const QString& key) const
{
    const QString parent = CleanKey(key);
    QStringList names;
    for (const TKey& candidate : FKeys) {
        if (SameText(candidate.Name.section(u'\\', 0, -2), parent))
            names.append(candidate.Name.section(u'\\', -1));
    }
    return names;
}

QStringList TMemoryRegistry::ValueNames(const QString& key) const
{
    QStringList names;
    if (const TKey* found = FKeys.Find(CleanKey(key))) {
        for (const TValue& value : found->Values)
            names.append(value.Name);
    }
    return names;
}

std::optional<QString> TMemoryRegistry::ReadString(const QString& key, const QString& name) const
{
    const TKey* found = FKeys.Find(CleanKey(key));
    const TValue* value = found ? found->Values.Find(name) : nullptr;
    return value ? std::optional(value->Text) : std::nullopt;
}

void TMemoryRegistry::WriteString(const QString& key, const QString& name, const QString& value)
{
    CreateKey(key).Values.FindOrAdd(name).Text = value;
}

void TMemoryRegistry::DeleteKey(const QString& key)
{
    const QString prefix = CleanKey(key) + u'\\';
    FKeys.RemoveIf([&](const TKey& each) { return (each.Name + u'\\').startsWith(prefix, Qt::CaseInsensitive); });
}

TMemoryRegistry::TKey& TMemoryRegistry::CreateKey(const QString& key)
{
    const QString path = CleanKey(key);
    for (qsizetype end = path.indexOf(u'\\'); end >= 0; end = path.indexOf(u'\\', end + 1))
        FKeys.FindOrAdd(path.first(end));
    return FKeys.FindOrAdd(path);
}

// The file is JSON, with arrays wherever order matters: [{"key": path, "values": [[name, text], ...]}, ...].
TFileRegistry::TFileRegistry(const QString& fileName)
    : FFileName(SettingsDirectory() + u'/' + fileName)
{
    if (!QFileInfo(FFileName).isReadable() || !FileExists(FFileName))
        return;
    const QJsonArray keys = QJsonDocument::fromJson(ReadFile(FFileName)).array();
    for (const QJsonValue key : keys) {
        TNamedList<TValue>& target = CreateKey(key["key"].toString()).Values;
        const QJsonArray values = key["values"].toArray();
        for (const QJsonValue value : values)
            target.FindOrAdd(value[0].toString()).Text = value[1].toString();
    }
}

void TFileRegistry::Flush()
{
    QDir().mkpath(ExtractFilePath(FFileName));
    WriteFile(FFileName, Content());
}

QByteArray TFileRegistry::Content() const
{
    QJsonArray keys;
    for (const TKey& key : Keys()) {
        QJsonArray values;
        for (const TValue& value : key.Values)
            values.append(QJsonArray{value.Name, value.Text});
        keys.append(QJsonObject{{"key", key.Name}, {"values", values}});
    }
    return QJsonDocument(keys).toJson();
}
