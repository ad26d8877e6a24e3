/*
 * Hands out a song's bytes through one buffer, filled from a file or from a caller's callbacks.
 * Read copies from the buffer and has Refill call DoRead when it is used up, while Seek stays
 * inside the buffer if it can. The buffer holds FFilled bytes that begin at FBufferStart, and
 * FNext is the next one to give out. A derived class sets the size in its constructor, and until
 * it does, Seek refuses every position.
 */
#include "decoder/Source.h"

#include "decoder/DecoderError.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

class TFileSource final : public TSource {
public:
    explicit TFileSource(const std::string& name)
    {
        std::error_code notRegular;
        // The size is asked for before opening, so a name that has none is never opened; opening a
        // pipe could already block. With the error_code nothing is thrown here, and each failure
        // ends in the EDecoderError below.
        SetSize(std::int64_t(std::filesystem::file_size(name, notRegular)));
        if (!notRegular)
            FFile.open(name, std::ios::binary);
        if (!FFile.is_open())
            throw EDecoderError(Mpeg::InputError);
    }

private:
    std::size_t DoRead(std::span<char> target) override
    {
        return FFile.read(target.data(), std::ssize(target)).gcount();
    }

    bool DoSeek(std::int64_t position) override
    {
        // A read that meets the end sets failbit, and seekg does nothing while that is set.
        FFile.clear();
        return FFile.seekg(position).good();
    }

    std::ifstream FFile;
};

class TStreamSource final : public TSource {
public:
    explicit TStreamSource(const TStreamCallbacks& callbacks)
        : FCallbacks(callbacks)
    {
        bool nonseekable = false;
        FCallbacks.Open(FCallbacks.Owner, &nonseekable, &FStream);
        // The seek to 0 is a trial. A stream that fails it gets no size and so counts as one that
        // cannot seek.
        if (nonseekable || !DoSeek(0))
            return;
        int size = -1;
        FCallbacks.Size(FCallbacks.Owner, FStream, &size);
        if (size >= 0)
            SetSize(size);
    }

    ~TStreamSource() override { FCallbacks.Close(FCallbacks.Owner, FStream); }

private:
    std::size_t DoRead(std::span<char> target) override
    {
        int count = 0;
        bool succeeded = false;
        FCallbacks.Read(FCallbacks.Owner, FStream, target.data(), int(target.size()), &count, &succeeded);
        // The reported count is kept within the target: of 1000 bytes asked for, 1200 becomes 1000
        // and -1 becomes 0.
        return succeeded ? std::clamp(count, 0, int(target.size())) : 0;
    }

    bool DoSeek(std::int64_t position) override
    {
        int reached = -1;
        // A position too large for the callback's int leaves reached at -1, which equals no
        // position asked for here, so the seek fails.
        if (position <= INT_MAX)
            FCallbacks.Seek(FCallbacks.Owner, FStream, int(position), SEEK_SET, &reached);
        return reached == position;
    }

    bool DoRestart() override
    {
        bool succeeded = false;
        FCallbacks.Restart(FCallbacks.Owner, FStream, &succeeded);
        return succeeded;
    }

    const TStreamCallbacks FCallbacks;
    void* FStream = nullptr;
};

} // namespace

std::size_t TSource::Read(std::span<char> target)
{
    std::size_t done = 0;
    while (done < target.size() && (FNext < FFilled || Refill())) {
        const std::size_t count = std::min(target.size() - done, FFilled - FNext);
        std::copy_n(&FBuffer[FNext], count, &target[done]);
        FNext += count;
        done += count;
    }
    return done;
}

bool TSource::Seek(std::int64_t position)
{
    if (!FSize || position < 0)
        return false;
    // The end of the buffer still counts as inside. With 1000 bytes from position 4000, a seek to
    // 5000 sets FNext to 1000, and the next Read refills from there.
    if (position >= FBufferStart && position <= FBufferStart + std::int64_t(FFilled)) {
        FNext = position - FBufferStart;
        return true;
    }
    if (!DoSeek(position))
        return false;
    EmptyBufferAt(position);
    return true;
}

bool TSource::Rewind()
{
    // The restart is tried first because Seek needs a size, which a source that cannot seek does
    // not have.
    if (!DoRestart())
        return Seek(0);
    EmptyBufferAt(0);
    return true;
}

bool TSource::Refill()
{
    // Position() is worked out before the fields are reset, so the new buffer begins where the old
    // one was used up, and the position holds even when nothing more comes.
    EmptyBufferAt(Position());
    FFilled = DoRead(FBuffer);
    return FFilled > 0;
}

void TSource::EmptyBufferAt(std::int64_t position)
{
    FBufferStart = position;
    FFilled = 0;
    FNext = 0;
}

std::unique_ptr<TSource> OpenFileSource(const std::string& name)
{
    return std::make_unique<TFileSource>(name);
}

std::unique_ptr<TSource> OpenStreamSource(const TStreamCallbacks& callbacks)
{
    if (!callbacks.Open || !callbacks.Close || !callbacks.Restart || !callbacks.Read || !callbacks.Seek
        || !callbacks.Size)
        throw EDecoderError(Mpeg::InputError);
    return std::make_unique<TStreamSource>(callbacks);
}
