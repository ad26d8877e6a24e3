/*
 * Loads a shortcut file into the properties. ReadLink parses the file and resolves its target,
 * with the shortcut's own directory to go by, and Take stores the outcome; Clear stores empty
 * values the same way.
 */
#include "desktop/ShellLink.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Shortcut.h"
#include "toolkit/widgets/MessageBoxes.h"

namespace {

constexpr qsizetype MaxTextLength = 259;

} // namespace

void TShellLink::Clear()
{
    Take({}, {});
}

void TShellLink::ReadLink(const QString& name)
{
    if (name.isEmpty())
        return;
    try {
        const QString path = ExpandFileName(name);
        TShortcut shortcut = ParseShortcut(ReadFile(path));
        shortcut.Target = ResolveTarget(shortcut, ExtractFilePath(path));
        // Take comes last, so a failure in any step before it leaves the former values in place.
        Take(name, shortcut);
    } catch (const Exception&) {
        MessageBox("File not found (or not link)", "!! Error !!", mtError);
    }
}

// The argument has no effect: setting either value reads the link again.
void TShellLink::SetUpdate(bool)
{
    ReadLink(Path());
    FUpdate = true;
}

void TShellLink::Take(const QString& path, const TShortcut& shortcut)
{
    FPath = path;
    // Never cut, because the rest would name another file.
    FTarget = shortcut.Target;
    FWorkingDir = shortcut.WorkingDir.left(MaxTextLength);
    FDescription = shortcut.Description.left(MaxTextLength);
    FArguments = shortcut.Arguments.left(MaxTextLength);
    FIconLocation = shortcut.IconLocation.left(MaxTextLength);
    // The cast keeps the low 16 bits, so -1 becomes 65535.
    FIconNumber = ushort(shortcut.IconNumber);
    FShowCmd = ushort(shortcut.ShowCmd);
    FHotKey = shortcut.HotKey;
}
