#include "decoder/FrameReader.h"

#include "decoder/DecoderError.h"

#include <algorithm>
#include <cstdio>

namespace {

/// How far to look for the next frame. A large file that is no song must not be searched to its end.
constexpr long JunkLimit = 1024L * 1024;
/// A seek index of a fixed size thins out as the song goes on, where the usual one would grow.
constexpr long IndexSize = 1000;
/// A frame may keep up to 511 of its bytes in the frames before it, so a seek must decode those too.
constexpr long FramesBeforeSeek = 12;

mpg123_ssize_t ReadSource(void* source, void* buffer, std::size_t count)
{
    return mpg123_ssize_t(static_cast<TSource*>(source)->Read({static_cast<char*>(buffer), count}));
}

off_t SeekSource(void* handle, off_t offset, int origin)
{
    TSource& source = *static_cast<TSource*>(handle);
    const std::int64_t base = origin == SEEK_SET   ? 0
                              : origin == SEEK_CUR ? source.Position()
                                                   : source.Size().value_or(0);
    return source.Seek(base + offset) ? source.Position() : -1;
}

} // namespace

TFrameReader::TFrameReader(TSource& source)
    : FHandle(mpg123_new(nullptr, nullptr), mpg123_delete)
{
    mpg123_handle* handle = FHandle.get();
    if (!handle)
        throw EDecoderError(Mpeg::InternalError);
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2 | MPG123_SEEKBUFFER, 0);
    mpg123_param(handle, MPG123_RESYNC_LIMIT, JunkLimit, 0);
    mpg123_param(handle, MPG123_INDEX_SIZE, IndexSize, 0);
    mpg123_param(handle, MPG123_PREFRAMES, FramesBeforeSeek, 0);
    mpg123_format_none(handle);
    mpg123_format2(handle, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(handle, ReadSource, SeekSource, nullptr);
    if (mpg123_open_handle(handle, &source) != MPG123_OK)
        throw EDecoderError(Mpeg::InputError);
}

std::optional<TFrame> TFrameReader::Next()
{
    const int status = mpg123_framebyframe_next(FHandle.get());
    mpg123_frameinfo info{};
    if ((status != MPG123_OK && status != MPG123_NEW_FORMAT) || mpg123_info(FHandle.get(), &info) != MPG123_OK)
        return std::nullopt;
    return TFrame{.Offset = mpg123_framepos(FHandle.get()),
                  .Size = info.framesize,
                  .Format = {int(info.rate), info.mode == MPG123_M_MONO ? 1 : 2},
                  .Duration = TSeconds(mpg123_tpf(FHandle.get())),
                  .Bitrate = info.bitrate,
                  .StereoMode = info.mode,
                  .Layer = info.layer};
}

std::span<const std::int16_t> TFrameReader::Decode()
{
    unsigned char* audio = nullptr;
    std::size_t size = 0;
    if (mpg123_framebyframe_decode(FHandle.get(), nullptr, &audio, &size) != MPG123_OK)
        return {};
    return {reinterpret_cast<const std::int16_t*>(audio), size / sizeof(std::int16_t)};
}

std::int64_t TFrameReader::StatedSampleCount() const
{
    return std::max<std::int64_t>(mpg123_length(FHandle.get()), 0);
}

bool TFrameReader::SeekToSample(std::int64_t sample)
{
    return mpg123_seek(FHandle.get(), sample, SEEK_SET) >= 0;
}

bool TFrameReader::SeekToFrame(std::int64_t frame)
{
    return mpg123_seek_frame(FHandle.get(), frame, SEEK_SET) >= 0;
}
