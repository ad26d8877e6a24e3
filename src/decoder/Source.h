#pragma once

#include "decoder/EntryPoints.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// The bytes of a song. It reads ahead, because the parser asks for a few bytes at a time.
class TSource {
public:
    virtual ~TSource() = default;

    /// Nothing for a source that cannot seek.
    std::optional<std::int64_t> Size() const { return FSize; }
    std::int64_t Position() const { return FBufferStart + std::int64_t(FNext); }

    /// Gives fewer bytes than asked for only at the end. A failure counts as the end.
    std::size_t Read(std::span<char> target);
    bool Seek(std::int64_t position);
    /// Goes back to the beginning, which also some sources can do that cannot seek.
    bool Rewind();

protected:
    void SetSize(std::int64_t size) { FSize = size; }

    virtual std::size_t DoRead(std::span<char> target) = 0;
    virtual bool DoSeek(std::int64_t position) = 0;
    virtual bool DoRestart() { return false; }

private:
    bool Refill();
    void EmptyBufferAt(std::int64_t position);

    std::optional<std::int64_t> FSize;
    std::vector<char> FBuffer = std::vector<char>(64 * 1024);
    std::int64_t FBufferStart = 0;
    std::size_t FFilled = 0;
    std::size_t FNext = 0;
};

struct TStreamCallbacks {
    Mpeg::TOpenProc Open;
    Mpeg::TCloseProc Close;
    Mpeg::TRestartProc Restart;
    Mpeg::TReadProc Read;
    Mpeg::TSeekProc Seek;
    Mpeg::TSizeProc Size;
    void* Owner;
};

/// Only a regular file is accepted, since a pipe or a device could keep its reader waiting for ever.
std::unique_ptr<TSource> OpenFileSource(const std::string& name);
std::unique_ptr<TSource> OpenStreamSource(const TStreamCallbacks& callbacks);
