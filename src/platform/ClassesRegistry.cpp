#include "platform/ClassesRegistry.h"

#include "platform/DefaultApplications.h"

namespace {

struct TKind {
    QStringView Key;
    const char* MimeType;
    /// Whether Quor opens this kind, and so may change who does.
    bool Playable;
};

constexpr TKind Kinds[] = {
    {u".mp3", "audio/mpeg", true},
    {u".pls", "audio/x-scpls", true},
    {u".m3u", "audio/x-mpegurl", true},
    // What counts for web pages is the browser; their own type may well belong to a text editor.
    {u".html", "x-scheme-handler/http", false},
    {u".htm", "x-scheme-handler/http", false},
    {u"mailto", "x-scheme-handler/mailto", false},
};

constexpr char OpenCommand[] = "\\shell\\open\\command";
constexpr char FileArgument[] = " %1";

const TKind* KindOf(const QString& root)
{
    const TKind* kind = std::ranges::find(Kinds, QStringView(root.toLower()), &TKind::Key);
    return kind == std::end(Kinds) ? nullptr : kind;
}

QString RootOf(const QString& key)
{
    return CleanKey(key).section(u'\\', 0, 0);
}

bool IsEntryId(const QString& name)
{
    return name.endsWith(".desktop");
}

void WriteTypeKey(TRegistry& registry, const TDesktopApplication& application)
{
    registry.WriteString(application.Id, {}, application.Name);
    registry.WriteString(application.Id + "\\DefaultIcon", {}, application.Icon);
    registry.WriteString(application.Id + OpenCommand, {}, application.Program + FileArgument);
}

} // namespace

TClassesRegistry::TClassesRegistry()
    : FStored("Classes.json")
{
}

bool TClassesRegistry::KeyExists(const QString& key) const
{
    return SourceOf(key).KeyExists(key);
}

QStringList TClassesRegistry::SubKeys(const QString& key) const
{
    return SourceOf(key).SubKeys(key);
}

QStringList TClassesRegistry::ValueNames(const QString& key) const
{
    return SourceOf(key).ValueNames(key);
}

std::optional<QString> TClassesRegistry::ReadString(const QString& key, const QString& name) const
{
    return SourceOf(key).ReadString(key, name);
}

void TClassesRegistry::WriteString(const QString& key, const QString& name, const QString& value)
{
    FStored.WriteString(key, name, value);
    const QString root = RootOf(key).toLower();
    FFromDesktop[root] = false;
    if (!FWrittenRoots.contains(root))
        FWrittenRoots.append(root);
}

void TClassesRegistry::DeleteKey(const QString& key)
{
    FStored.DeleteKey(key);
}

void TClassesRegistry::Flush()
{
    FStored.Flush();
}

void TClassesRegistry::NotifyAssociationsChanged()
{
    for (const QString& root : std::exchange(FWrittenRoots, {})) {
        const TKind* kind = KindOf(root);
        const QString program = StoredProgram(root);
        if (!kind || !kind->Playable || program.isEmpty())
            continue;
        // An association that was read from the desktop and is written back gives the type back to its application.
        QString id = FStored.ReadString(root).value_or(QString());
        if (!IsEntryId(id) || id == QuorEntryId) {
            id = QuorEntryId.toString();
            InstallQuorEntry(program, StoredMimeTypes());
        }
        SetDefaultApplication(kind->MimeType, id);
    }
}

const TRegistry& TClassesRegistry::SourceOf(const QString& key) const
{
    const QString root = RootOf(key);
    if (!FFromDesktop.contains(root.toLower()))
        FFromDesktop.insert(root.toLower(), AskDesktop(root));
    if (FFromDesktop.value(root.toLower()))
        return FDesktop;
    return FStored;
}

/// Puts the desktop's answer into FDesktop. False when the stored key holds.
bool TClassesRegistry::AskDesktop(const QString& root) const
{
    const TKind* kind = KindOf(root);
    if (!kind && !IsEntryId(root))
        return false;
    const auto application = kind ? DefaultApplication(kind->MimeType) : FindApplication(root);
    if (!application)
        return true;
    if (kind && application->Id == QuorEntryId && application->Program == StoredProgram(root))
        return false;

    if (kind)
        FDesktop.WriteString(root, {}, application->Id);
    WriteTypeKey(FDesktop, *application);
    FFromDesktop.insert(application->Id.toLower(), true);
    return true;
}

QString TClassesRegistry::StoredProgram(const QString& extension) const
{
    const QString type = FStored.ReadString(extension).value_or(QString());
    return FStored.ReadString(type + OpenCommand).value_or(QString()).section(FileArgument, 0, 0);
}

QStringList TClassesRegistry::StoredMimeTypes() const
{
    QStringList mimeTypes;
    for (const TKind& kind : Kinds) {
        if (kind.Playable && FStored.KeyExists(kind.Key.toString()))
            mimeTypes.append(kind.MimeType);
    }
    return mimeTypes;
}
