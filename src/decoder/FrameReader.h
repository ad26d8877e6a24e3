#pragma once

#include "decoder/Source.h"
#include "sound/Output.h"

#include <mpg123.h>

/// What the header of an MPEG frame says, and where the frame lies.
struct TFrame {
    std::int64_t Offset = 0;
    int Size = 0;
    TSampleFormat Format;
    TSeconds Duration{};
    int Bitrate = 0;
    int StereoMode = 0;
    int Layer = 0;

    std::int64_t End() const { return Offset + Size; }
    /// Tables of numbers often look like frames of the other two layers, and decoding those can print warnings.
    bool IsLayer3() const { return Layer == 3; }
};

/// Walks through the frames of a source, past tags, junk and damage, and decodes them on demand.
class TFrameReader {
public:
    /// The source must stand at its beginning.
    explicit TFrameReader(TSource& source);

    /// Nothing at the end, and where the damage is beyond repair.
    std::optional<TFrame> Next();
    /// The samples of the frame that Next gave, less the encoder's padding. They last until the next call.
    std::span<const std::int16_t> Decode();

    /// The length that the encoder noted in front of the song. Without a note it is a guess from the size.
    std::int64_t StatedSampleCount() const;

    bool SeekToSample(std::int64_t sample);
    bool SeekToFrame(std::int64_t frame);

private:
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> FHandle;
};
