#pragma once

#include "app/songs/ID3Tag.h"

/// The words that mark a bracketed part of a file name as the song's version.
inline constexpr std::array VersionWords = {"mix",     "inch",     "edit",  "dub",       "live",
                                            "version", "acoustic", "vocal", "featuring", "trip"};

/// %0 is the version in brackets, %1 the artist, %2 the title, %3 the album, %4 the year, %5 the comment, %6 the
/// genre, %7 the file's name without extension, %8 its directory and %9 its extension.
inline constexpr QStringView SongCaptionFormat = u"%2 %0- %1";

/// An absolute path that exists, a directory's with a closing "/". Any other name gives an empty text.
QString GetLongFileName(const QString& name);

/// The file's own name, cut where its extension first occurs.
QString NameWithoutExtension(const QString& path);

/// Takes a name like "(Artist) Title (dub mix)" apart. The artist and the title are set only if they come in empty.
void GuessInfoFromFileName(const QString& name, QString& artist, QString& title, QString& version);

/// The text that stands for a song: what its tag says, and what its file name suggests where the tag is silent.
QString SongCaption(const TID3Tag& tag, const QString& path, QStringView format = SongCaptionFormat);

/// What the playlist shows: the file's own name without its first ".mp3".
QString DisplayName(const QString& path);
