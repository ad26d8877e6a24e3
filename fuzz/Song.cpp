// A song as the decoder library reads it: its layout, every frame's samples and a seek; and its tag.
#include "decoder/Song.h"
#include "app/songs/ID3Tag.h"
#include "decoder/DecoderError.h"
#include "fuzz/FuzzInput.h"

#include <algorithm>
#include <cstring>

namespace {

class TMemorySource : public TSource {
public:
    explicit TMemorySource(QByteArrayView bytes)
        : FBytes(bytes)
    {
        SetSize(bytes.size());
    }

protected:
    std::size_t DoRead(std::span<char> target) override
    {
        const std::size_t count = std::min(target.size(), std::size_t(FBytes.size() - FNext));
        std::memcpy(target.data(), FBytes.data() + FNext, count);
        FNext += qsizetype(count);
        return count;
    }

    bool DoSeek(std::int64_t position) override
    {
        if (position < 0 || position > FBytes.size())
            return false;
        FNext = qsizetype(position);
        return true;
    }

private:
    QByteArrayView FBytes;
    qsizetype FNext = 0;
};

void Decode(QByteArrayView bytes)
{
    try {
        TSong song(std::make_unique<TMemorySource>(bytes));
        // Frames beyond a few thousand only repeat what the first ones showed.
        for (int frame = 0; frame < 4000 && song.Read(); ++frame) {}
        song.SeekTo(song.Length() / 2);
        (void)song.Read();
    } catch (const EDecoderError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes = InputBytes(data, size);
    Decode(bytes);
    const TID3Tag tag = ReadTag(InputFile("song.mp3", bytes));
    (void)GenreName(tag.Genre);
    return 0;
}
