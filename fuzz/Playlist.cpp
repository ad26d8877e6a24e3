// A playlist file of either kind, with a song beside it that some entries may name.
#include "app/songs/PlaylistFile.h"
#include "fuzz/FuzzInput.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes = InputBytes(data, size);
    static const QString song = InputFile("Song.mp3", "");
    for (const char* name : {"list.m3u", "list.pls"}) {
        try {
            (void)ReadPlaylist(InputFile(name, bytes));
        } catch (const Exception&) {
        }
    }
    return 0;
}
