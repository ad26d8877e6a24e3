#pragma once

#include "app/songs/ID3Tag.h"
#include "platform/Descriptor.h"

/// Gives no descriptor for anything but a regular file, and never waits for a pipe or a device.
TDescriptor OpenSong(const QString& fileName, int accessMode);
qint64 SongSize(const TDescriptor& song);
/// The last 128 bytes, or no tag where there are not that many. The file's position stays.
TID3Tag ReadTag(const TDescriptor& song);
