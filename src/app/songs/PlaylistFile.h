#pragma once

#include <QStringList>

// A file's kind is told by its own name, which may hold the extension anywhere and in any letter case. A name with
// both ".pls" and ".m3u" is a PLS file.

bool IsShortcutName(const QString& path);
bool IsPlaylistName(const QString& path);

/// A song that a playlist names, and whether it was there as a file when the playlist was read.
struct TPlaylistSong {
    QString Path;
    bool Exists = false;

    bool operator==(const TPlaylistSong&) const = default;
};

/// The songs that a PLS or M3U file lists, missing ones included; none for a name of neither kind. Relative names are
/// taken from the playlist's folder. Raises EFileError for an M3U file that cannot be read.
QList<TPlaylistSong> ReadPlaylist(const QString& fileName);

/// Replaces an M3U file; of a PLS file only the count and the keys that are needed. Raises EFileError, also for a name
/// of neither kind.
void WritePlaylist(const QString& fileName, const QStringList& paths);
