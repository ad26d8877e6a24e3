/*
 * Serves a song's bytes through int-sized calls that report failure by value once the constructor
 * has succeeded.
 */
#include "app/songs/SongStream.h"

#include "app/songs/SongFile.h"
#include "platform/Exception.h"

#include <fcntl.h>

#include <cerrno>
#include <climits>

namespace {

int Saturated(qint64 position)
{
    // Positions past INT_MAX are capped there, while the -1 of a failed call passes through
    // unchanged.
    return int(std::min<qint64>(position, INT_MAX));
}

} // namespace

TSongStream::TSongStream(const QString& fileName)
    : FSong(OpenSong(fileName, O_RDONLY))
    , FTag(ReadTag(FSong))
{
    if (!FSong)
        throw EFileError(QString("Cannot open file %1").arg(fileName));
}

int TSongStream::Read(void* buffer, int count)
{
    // An interrupted read is repeated, and a negative count reads nothing.
    return std::max(int(TEMP_FAILURE_RETRY(read(FSong.Number(), buffer, std::size_t(std::max(count, 0))))), 0);
}

int TSongStream::Seek(int offset, int moveMethod)
{
    static_assert(SEEK_SET == 0 && SEEK_CUR == 1 && SEEK_END == 2);
    return moveMethod > SEEK_END ? -1 : Saturated(lseek(FSong.Number(), offset, moveMethod));
}

int TSongStream::Size() const
{
    return Saturated(SongSize(FSong));
}
