/*
 * Reads and writes the 128-byte tag at the end of a song file and names its genre. Each operation
 * opens the song anew through OpenSong and works at offsets counted from the file's size. WriteTag
 * reads the old tag first, because it decides where the new one goes and how a failed write is
 * undone; SaveTag turns such a failure into an error.
 */
#include "app/songs/ID3Tag.h"

#include "app/songs/SongFile.h"
#include "platform/Exception.h"

#include <fcntl.h>

#include <tuple>

// clang-format off
constexpr std::array<const char*, 126> GenreNames = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal", "New Age",
    "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial", "Alternative", "Ska",
    "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal", "Jazz & Funk", "Fusion",
    "Trance", "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise", "Alternative-Rock",
    "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop", "Instrumental Rock", "Ethnic", "Gothic",
    "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream", "Southern Rock", "Comedy", "Cult",
    "Gangsta", "Top 40", "Christian Rap", "Pop/Funk", "Jungle", "Native American", "Cabaret", "New Wave", "Psychedelic",
    "Rave", "Show Tunes", "Trailer", "Lo-Fi", "Tribal", "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical",
    "Rock & Roll", "Hard Rock", "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebop", "Latin",
    "Revival", "Celtic", "Bluegrass", "Avant-garde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock",
    "Symphonic Rock", "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour", "Speech", "Chanson",
    "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus", "Porn Groove", "Satire", "Slow Jam", "Club",
    "Tango", "Samba", "Folklore", "Ballad", "Power Ballad", "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock",
    "Drum Solo", "Acapella", "Euro-House", "Dance Hall",
};
// clang-format on

QString GenreName(quint8 genre)
{
    // The table covers 0 to 125; higher numbers, NoGenre among them, have no name.
    return genre < GenreNames.size() ? GenreNames[genre] : QString();
}

TID3Tag ReadTag(const QString& fileName)
{
    return ReadTag(OpenSong(fileName, O_RDONLY));
}

bool WriteTag(const QString& fileName, const TID3Tag& tag)
{
    const TDescriptor song = OpenSong(fileName, O_RDWR);
    const qint64 size = SongSize(song);
    if (size < 0)
        return false;
    const TID3Tag old = ReadTag(song);
    // A tagged file of 1000 bytes gets the new tag at 872 and keeps its size; an untagged one gets
    // it at 1000 and grows to 1128.
    const qint64 offset = old.IsTag() ? size - qint64(sizeof old) : size;
    // Some file systems find out that they are full only when the data goes to the disk.
    if (pwrite(song.Number(), &tag, sizeof tag, offset) == sizeof tag && fdatasync(song.Number()) == 0)
        return true;

    // Puts the old tag back, or cuts off whatever part of a new one was appended. The result is
    // dropped because the answer is false either way.
    std::ignore = old.IsTag() ? pwrite(song.Number(), &old, sizeof old, offset) : ftruncate(song.Number(), size);
    return false;
}

void SaveTag(const QString& fileName, const TID3Tag& tag)
{
    if (!WriteTag(fileName, tag))
        throw EFileError(QString("Unable to write the ID3 tag to %1").arg(fileName));
}
