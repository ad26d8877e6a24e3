#pragma once

#include <QStringList>

// A file's kind is told by its own name, which may hold the extension anywhere and in any letter case. A name with
// both ".pls" and ".m3u" is a PLS file.

bool IsShortcutName(const QString& path);
bool IsPlaylistName(const QString& path);

/// The paths that a PLS or M3U file lists, those of missing songs included; none for a name of neither kind.
/// Relative names are taken from the playlist's folder. Raises EFileError for an M3U file that cannot be read.
QStringList ReadPlaylist(const QString& fileName);

/// Replaces an M3U file; of a PLS file only the count and the keys that are needed. Raises EFileError, also for a name
/// of neither kind.
void WritePlaylist(const QString& fileName, const QStringList& paths);
