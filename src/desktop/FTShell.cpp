/*
 * Reads and writes the registry keys that tie a file extension to a program. The extension's key
 * names a type key, and below that stand the icon, the open command and the other verbs.
 * ReadFromRegistry fills the fields from these keys. WriteAssociation writes them back, with
 * names, icon and program from its arguments, but QuickView, the verbs and ParamPos from the
 * fields. SaveToKey and LoadFromKey keep and restore a copy by placing the extension's key below a
 * prefix.
 */
#include "desktop/FTShell.h"

#include "desktop/RegWork.h"
#include "desktop/ShellCommands.h"
#include "platform/ClassesRegistry.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "toolkit/widgets/MessageBoxes.h"

namespace {

constexpr char OpenCommand[] = "\\shell\\open\\command";

QString WithDot(const QString& extension)
{
    // A dot anywhere is enough: "txt" becomes ".txt", but "Backup\.txt" stays as it is.
    // LoadFromKey needs this, because ReadFromRegistry normalises the prefixed name too.
    return extension.contains(u'.') ? extension : u'.' + extension;
}

} // namespace

void TFTShell::SetExtension(const QString& extension)
{
    FExtension = extension;
    ReadFromRegistry();
}

QString TFTShell::GetAssociatedApp()
{
    NormaliseExtension();
    const auto classes = OpenClasses();
    const QString type = RegQueryDefault(*classes, FExtension);
    if (!HasClassesKey(type + OpenCommand))
        return RegQueryDefault(*classes, type);
    return TrimAfterExe(RegQueryDefault(*classes, type + OpenCommand));
}

bool TFTShell::ReadFromRegistry()
{
    NormaliseExtension();
    const auto classes = OpenClasses();
    if (!HasClassesKey(FExtension)) {
        ClearAssociation();
        return false;
    }
    FKeyName = RegQueryDefault(*classes, FExtension);
    FIconPath = RegQueryDefault(*classes, FKeyName + "\\DefaultIcon");
    FPathToApp = TrimAfterExe(RegQueryDefault(*classes, FKeyName + OpenCommand));
    FTypeName = RegQueryDefault(*classes, FKeyName);
    FQuickView = HasClassesKey(FKeyName + "\\QuickView");
    FShowInNew = HasClassesKey(FExtension + "\\ShellNew");
    // This comes after FKeyName and FPathToApp are set, since it looks below the one and strips
    // the other from each command.
    FShellCommands = ReadShellCommands();
    return true;
}

QString TFTShell::ReadShellCommands() const
{
    const auto classes = OpenClasses();
    QStringList verbs;
    RegEnumSubKeys(*classes, &verbs, FKeyName + "\\Shell");
    QString list;
    for (const QString& verb : std::as_const(verbs)) {
        // The open command is kept apart, as FPathToApp.
        if (SameText(verb, u"open"))
            continue;
        const QString command = RegQueryDefault(*classes, FKeyName + "\\Shell\\" + verb + "\\command");
        // With the program "C:\a.exe", the verb "print" and its command "C:\a.exe /p %1" give
        // "print|/p ,".
        list += verb + u'|' + CleanCommand(command, FPathToApp) + u',';
    }
    return list;
}

bool TFTShell::HasClassesKey(const QString& key) const
{
    return OpenClasses()->KeyExists(key);
}

bool TFTShell::CanRegister() const
{
    // A lone "." is what NormaliseExtension makes of an empty extension, so it counts as none.
    return !FKeyName.isEmpty() && !FExtension.isEmpty() && FExtension != "." && !FIconPath.isEmpty()
           && !FTypeName.isEmpty() && FileExists(FPathToApp);
}

void TFTShell::Register()
{
    if (!CanRegister())
        return;
    FExtension = WithDot(FExtension);
    // Holding the registry here makes WriteAssociation use the same one, so the notice goes out
    // from the registry that was written, after the last value.
    const auto classes = OpenClasses();
    WriteAssociation(FExtension, FPathToApp, FIconPath, FKeyName, FTypeName, FShowInNew);
    classes->NotifyAssociationsChanged();
}

void TFTShell::WriteAssociation(const QString& extension, const QString& program, const QString& iconPath,
                                const QString& keyName, const QString& typeName, bool showInNew)
{
    if (!FileExists(program)) {
        ShowMessage("Error: Program not found: " + program);
        return;
    }
    const auto classes = OpenClasses();
    WriteRegValue(*classes, extension.toLower(), {}, keyName);
    // ReadFromRegistry takes ShowInNew from the extension's ShellNew key alone, not from the
    // type's.
    if (showInNew) {
        WriteRegValue(*classes, extension.toLower() + "\\ShellNew", "Nullfile", {});
        WriteRegValue(*classes, keyName + "\\ShellNew", {}, "Nullfile");
    }
    WriteRegValue(*classes, keyName, {}, typeName);
    WriteRegValue(*classes, keyName + OpenCommand, {}, program + " %1");
    WriteRegValue(*classes, keyName + "\\DefaultIcon", {}, iconPath);
    if (FQuickView)
        WriteRegValue(*classes, keyName + "\\QuickView", {}, "*");
    for (const QString& item : SplitCommaList(FShellCommands)) {
        // An item needs a verb before its "|": "print|/p" is written, while "print" and "|/p" are
        // passed over.
        if (const qsizetype bar = item.indexOf(u'|'); bar > 0)
            WriteShellCommand(program, item.first(bar), item.sliced(bar + 1));
    }
}

void TFTShell::WriteShellCommand(const QString& program, const QString& verb, const QString& parameters)
{
    QStringList words = {program, "%1"};
    // For the program "a.exe" and the parameters "/p", ppBefore gives "a.exe /p %1" and ppAfter
    // gives "a.exe %1 /p".
    if (!parameters.isEmpty())
        words.insert(FParamPos == ppBefore ? 1 : 2, parameters);
    WriteRegValue(*OpenClasses(), FKeyName + "\\shell\\" + verb + "\\command", {}, words.join(u' '));
}

void TFTShell::WriteRegValue(TRegistry& root, const QString& key, const QString& name, const QString& value)
{
    // An EFileError from either call leaves as ERegistryException. The message names the value,
    // not the key, and that name is empty for a key's default value.
    try {
        root.WriteString(key, name, value);
        root.Flush();
    } catch (const EFileError&) {
        throw ERegistryException(QString("Failed to set data for '%1'").arg(name));
    }
}

bool TFTShell::SaveToKey(const QString& prefix)
{
    // The fields are loaded afresh first, so the copy holds what the registry has and not property
    // values that were set but never registered.
    if (!ReadFromRegistry())
        return false;
    WriteAssociation(ExtensionBelow(prefix), FPathToApp, FIconPath, FKeyName, FTypeName, FShowInNew);
    return ReadFromRegistry();
}

bool TFTShell::LoadFromKey(const QString& prefix)
{
    NormaliseExtension();
    // The copy's name, such as "Backup\.txt", stands in FExtension only while the copy is read. It
    // is put back before Register, which must write to the extension's own key.
    const QString extension = std::exchange(FExtension, ExtensionBelow(prefix));
    // The key is tested first because ReadFromRegistry would clear the fields if there were no
    // copy.
    const bool found = HasClassesKey(FExtension) && ReadFromRegistry();
    FExtension = extension;
    if (!found)
        return false;
    Register();
    return ReadFromRegistry();
}

std::shared_ptr<TRegistry> TFTShell::OpenClasses() const
{
    // FOpenRegistry is weak, so a registry made here lives only as long as a caller holds it. A
    // method that keeps the pointer shares it with the methods it calls, and once it returns the
    // next call makes a new one.
    std::shared_ptr<TRegistry> classes = FOwnRegistry ? FOwnRegistry : FOpenRegistry.lock();
    if (!classes)
        FOpenRegistry = classes = std::make_shared<TClassesRegistry>();
    return classes;
}

void TFTShell::NormaliseExtension()
{
    FExtension = WithDot(FExtension.toLower());
}

void TFTShell::ClearAssociation()
{
    // FExtension and FParamPos stay, as neither is a value that ReadFromRegistry loads.
    FKeyName = FIconPath = FPathToApp = FTypeName = FShellCommands = QString();
    FQuickView = FShowInNew = false;
}

QString TFTShell::ExtensionBelow(const QString& prefix) const
{
    return prefix.isEmpty() || prefix.endsWith(u'\\') ? prefix + FExtension : prefix + u'\\' + FExtension;
}
