#pragma once

#include "decoder/FrameReader.h"

#include <limits>

/// Frames of one format that follow each other.
struct TStretch {
    TFrame First;
    std::int64_t FirstIndex = 0;
    TSeconds Start{};
};

/// Which frames of a source are the song, and when each is due.
struct TSongLayout {
    /// In order, and never empty.
    std::vector<TStretch> Stretches;
    TSeconds Length{};
    /// The offset behind the last frame.
    std::int64_t End = std::numeric_limits<std::int64_t>::max();

    /// False for the frames that the parser imagines in junk and damage, whose format is a matter of chance.
    bool HasFormat(TSampleFormat format) const;
    std::int64_t FrameAt(TSeconds time) const;
};

/// Goes by the encoder's note where that fits the source, and else visits every frame. Raises an input error when
/// there is no song. The source must be able to seek, and is left anywhere.
TSongLayout SurveySong(TSource& source);
