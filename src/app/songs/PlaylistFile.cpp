/*
 * Reads and writes PLS and M3U playlists, choosing the format by the file's name. ReadPlaylist
 * collects the raw names with ReadPls or ReadM3u, skips blank ones and has Locate turn each into a
 * path with a note whether the file exists. WritePlaylist takes paths as they are and refuses a
 * name of neither kind.
 */
#include "app/songs/PlaylistFile.h"

#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/FindFile.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QRegularExpression>

#include <set>

namespace {

const QString Section = "playlist";
const QString CountKey = "NumberOfEntries";
const QString EntryKeyPrefix = "File";

bool NameHolds(QStringView path, QStringView extension)
{
    // Without a slash lastIndexOf gives -1, so the search starts at 0. An extension in a folder's
    // name does not count.
    return path.sliced(path.lastIndexOf(u'/') + 1).contains(extension, Qt::CaseInsensitive);
}

bool IsPlsName(const QString& path)
{
    return NameHolds(path, u".pls");
}

bool IsM3uName(const QString& path)
{
    return NameHolds(path, u".m3u");
}

QString EntryKey(int number)
{
    return EntryKeyPrefix + QString::number(number);
}

QStringList ReadPls(const QString& fileName)
{
    const TIniFile file(fileName);
    const int count = file.ReadInteger(Section, CountKey);
    // The keys that are there lead the way, because the count can be any number.
    std::set<int> numbers;
    // Text that is no number converts to 0 and drops out, as the count's own key does. The set
    // sorts by number and drops repeats, so File10 comes after File2 whatever the order in the
    // file.
    for (const QString& key : file.ReadSection(Section)) {
        if (const int number = QStringView(key).mid(EntryKeyPrefix.size()).toInt(); number >= 1 && number <= count)
            numbers.insert(numbers.end(), number);
    }
    QStringList names;
    for (const int number : numbers)
        names.append(file.ReadString(Section, EntryKey(number)));
    return names;
}

QStringList ReadM3u(const QString& fileName)
{
    QStringList lines = ReadLines(fileName);
    lines.removeIf([](const QString& line) { return line.startsWith(u'#'); });
    return lines;
}

void WritePls(const QString& fileName, const QStringList& paths)
{
    TIniFile file(fileName);
    // A shorter list leaves old keys behind: two songs written over five keep File3 to File5,
    // which ReadPls passes over because they exceed the count.
    file.WriteInteger(Section, CountKey, int(paths.size()));
    for (int number = 0; const QString& path : paths)
        file.WriteString(Section, EntryKey(++number), path);
    file.UpdateFile();
}

/// A drive path, a network share or an address stays as written, so that saving the playlist again does not spoil it.
TPlaylistSong Locate(const QString& name, const QString& folder)
{
    static const QRegularExpression foreign(R"(^([A-Za-z]:[\\/]|\\\\|[A-Za-z]+://))");
    if (!name.startsWith(u'/') && name.contains(foreign))
        return {name, false};
    // Most songs are where the playlist says, which one look at the disk settles. It is the larger part of the cost.
    const QString asWritten = ExpandFileName(name.startsWith(u'/') ? name : folder + u'/' + name);
    if (FileExists(asWritten))
        return {asWritten, true};
    const QString found = FindFile(name, folder);
    // If the search ends at the path just tried, that one is already known to be missing and needs
    // no second look.
    return {found, found != asWritten && FileExists(found)};
}

} // namespace

bool IsShortcutName(const QString& path)
{
    return NameHolds(path, u".lnk");
}

bool IsPlaylistName(const QString& path)
{
    return IsPlsName(path) || IsM3uName(path);
}

QList<TPlaylistSong> ReadPlaylist(const QString& fileName)
{
    if (!IsPlaylistName(fileName))
        return {};
    const QString path = ExpandFileName(fileName);
    // Drops the closing slash. For a playlist in the root folder nothing remains, which is why "/"
    // is put in below.
    const QString folder = ExtractFilePath(path).chopped(1);
    QList<TPlaylistSong> songs;
    for (const QString& name : IsPlsName(path) ? ReadPls(path) : ReadM3u(path)) {
        if (!Trim(name).isEmpty())
            songs.append(Locate(name, folder.isEmpty() ? "/" : folder));
    }
    return songs;
}

void WritePlaylist(const QString& fileName, const QStringList& paths)
{
    if (IsPlsName(fileName))
        WritePls(ExpandFileName(fileName), paths);
    else if (IsM3uName(fileName))
        WriteLines(fileName, paths);
    else
        throw EFileError(QString("Nothing was written to %1: a playlist's name ends in .pls or .m3u.").arg(fileName));
}
