#include "decoder/SongLayout.h"

#include "decoder/DecoderError.h"

#include <algorithm>
#include <string_view>

namespace {

/// Any data holds bytes that look like a frame's header, but hardly this many frames in a row.
constexpr int ConvincingRun = 6;
/// A source that shows this many frames without a convincing run is no song.
constexpr int StrayFrameLimit = 200;
constexpr std::int64_t LargestFrame = 3456;

std::int64_t BigEndian32(std::string_view bytes)
{
    std::int64_t value = 0;
    for (const char byte : bytes.substr(0, 4))
        value = value << 8 | std::uint8_t(byte);
    return value;
}

/// Where the audio ends according to the encoder's note, which fills the frame before the first one. The note is a
/// marker and then three numbers: flags for what follows, the count of frames and the count of bytes.
std::optional<std::int64_t> StatedEnd(TSource& source, const TFrame& first)
{
    const std::int64_t start = std::max<std::int64_t>(first.Offset - LargestFrame, 0);
    std::string lead(first.Offset - start, '\0');
    if (!source.Seek(start) || source.Read(lead) != lead.size())
        return std::nullopt;

    constexpr std::int64_t hasBothCounts = 3;
    for (const char* marker : {"Xing", "Info"}) {
        const std::size_t at = lead.rfind(marker);
        const std::string_view note = std::string_view(lead).substr(std::min(at, lead.size()));
        if (note.size() >= 16 && (BigEndian32(note.substr(4)) & hasBothCounts) == hasBothCounts)
            return start + std::int64_t(at) + BigEndian32(note.substr(12));
    }
    return std::nullopt;
}

/// The note is wrong for a song that was cut off, or joined to another, after it was encoded.
std::optional<TSongLayout> StatedLayout(TSource& source)
{
    TFrameReader reader(source);
    const std::optional<TFrame> first = reader.Next();
    if (!first)
        throw EDecoderError(Mpeg::InputError);
    const TSeconds length(double(reader.StatedSampleCount()) / first->Format.Rate);
    const std::optional<std::int64_t> end = StatedEnd(source, *first);

    // A closing tag fits into this, and at the lowest bit rate it is half a second.
    constexpr std::int64_t tolerance = 500;
    if (!end || std::abs(*end - source.Size().value_or(0)) > tolerance)
        return std::nullopt;
    return TSongLayout{.Stretches = {{.First = *first}}, .Length = length};
}

/// Builds a layout from frames, taking only those that stand in a run.
class TLayoutBuilder {
public:
    void Add(const TFrame& frame)
    {
        if (frame.Offset != FRunEnd || frame.Format != FRun.First.Format || frame.Layer != FRun.First.Layer) {
            FRun = {.First = frame, .FirstIndex = FCount, .Start = FLayout.Length};
            FRunDuration = {};
        }
        ++FCount;
        FRunEnd = frame.End();
        FRunDuration += frame.Duration;
        if (FCount - FRun.FirstIndex >= ConvincingRun)
            AcceptRun();
    }

    bool Hopeless() const { return FLayout.Stretches.empty() && FCount > StrayFrameLimit; }

    TSongLayout Finish(std::int64_t sourceSize)
    {
        // A song can be too short to convince, but then there is little else in the source.
        if (FLayout.Stretches.empty() && FRunEnd - FRun.First.Offset > sourceSize / 2)
            AcceptRun();
        if (FLayout.Stretches.empty())
            throw EDecoderError(Mpeg::InputError);
        return FLayout;
    }

private:
    void AcceptRun()
    {
        if (!FRun.First.IsLayer3())
            return;
        if (FLayout.Stretches.empty() || FLayout.Stretches.back().First.Format != FRun.First.Format)
            FLayout.Stretches.push_back(FRun);
        FLayout.Length = FRun.Start + FRunDuration;
        FLayout.End = FRunEnd;
    }

    TSongLayout FLayout;
    std::int64_t FCount = 0;
    TStretch FRun;
    std::int64_t FRunEnd = 0;
    TSeconds FRunDuration{};
};

TSongLayout ScannedLayout(TSource& source)
{
    if (!source.Seek(0))
        throw EDecoderError(Mpeg::InputError);
    TFrameReader reader(source);
    TLayoutBuilder builder;
    for (auto frame = reader.Next(); frame && !builder.Hopeless(); frame = reader.Next())
        builder.Add(*frame);
    return builder.Finish(source.Size().value_or(0));
}

} // namespace

bool TSongLayout::HasFormat(TSampleFormat format) const
{
    return std::ranges::any_of(Stretches, [&](const TStretch& stretch) { return stretch.First.Format == format; });
}

std::int64_t TSongLayout::FrameAt(TSeconds time) const
{
    const TStretch& stretch = *std::prev(std::ranges::upper_bound(Stretches, time, {}, &TStretch::Start));
    return stretch.FirstIndex + std::int64_t((time - stretch.Start) / stretch.First.Duration);
}

TSongLayout SurveySong(TSource& source)
{
    const std::optional<TSongLayout> stated = StatedLayout(source);
    return stated ? *stated : ScannedLayout(source);
}
