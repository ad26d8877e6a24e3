#pragma once

#include "app/songs/ID3Tag.h"
#include "platform/Descriptor.h"

/// A song, open for reading only. Nothing but the constructor raises errors, and any one thread may use it.
class TSongStream {
public:
    /// Raises EFileError, also for anything but a regular file.
    explicit TSongStream(const QString& fileName);

    /// Gives the number of bytes read, which is 0 at the end and after an error.
    int Read(void* buffer, int count);
    /// Moves from the beginning (0), the present position (1) or the end (2). Gives the new position, or -1.
    int Seek(int offset, int moveMethod);
    int Size() const;

    /// The last 128 bytes as they were when the song was opened.
    TID3Tag Tag() const { return FTag; }

private:
    TDescriptor FSong;
    TID3Tag FTag;
};
