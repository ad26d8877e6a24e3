#pragma once

#include "decoder/SongLayout.h"

/// An open song: its samples, from any moment on.
class TSong {
public:
    /// Raises an input error when the source holds no song.
    explicit TSong(std::unique_ptr<TSource> source);

    bool Seekable() const { return FSource->Size().has_value(); }
    TSeconds Length() const { return FLayout.Length; }
    const TFrame& FirstFrame() const { return FLayout.Stretches.front().First; }

    /// The next frame's samples, which last until the next call; nothing at the end.
    std::optional<TSamples> Read();
    /// A time beyond the end, or beyond damage that cannot be passed, leaves the song at its end.
    void SeekTo(TSeconds time);

private:
    void ReadFromBeginning();
    void Rewind();

    const std::unique_ptr<TSource> FSource;
    TSongLayout FLayout;
    /// Empty at the end.
    std::optional<TFrameReader> FReader;
    /// Holds the first frame until it is read, which saves a stream that cannot seek from going back for it.
    std::optional<TFrame> FUnreadFirstFrame;
};
