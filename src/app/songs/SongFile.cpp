/*
 * Opens songs by descriptor and reads their size and closing tag for the tag and stream code.
 */
#include "app/songs/SongFile.h"

#include "platform/Files.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

TDescriptor OpenSong(const QString& fileName, int accessMode)
{
    if (!FileExists(fileName))
        return TDescriptor();
    return TDescriptor(open(QFile::encodeName(fileName).constData(), accessMode | O_CLOEXEC | O_NONBLOCK));
}

qint64 SongSize(const TDescriptor& song)
{
    struct stat status = {};
    return fstat(song.Number(), &status) == 0 ? status.st_size : -1;
}

TID3Tag ReadTag(const TDescriptor& song)
{
    TID3Tag tag;
    const qint64 offset = SongSize(song) - qint64(sizeof tag);
    // An unknown size of -1 makes the offset negative, and a short read is discarded, so no
    // half-filled tag gets out.
    return offset >= 0 && pread(song.Number(), &tag, sizeof tag, offset) == sizeof tag ? tag : TID3Tag();
}
