/*
 * Delivers a song's samples in order and moves to other times. A seekable source is surveyed first
 * and then rewound; any other is described by its first frame alone, which is kept so that reading
 * can start without going back. Seeking to zero starts a new reader if needed, while other times
 * move the present one.
 */
#include "decoder/Song.h"

#include "decoder/DecoderError.h"

#include <cmath>
#include <utility>

TSong::TSong(std::unique_ptr<TSource> source)
    : FSource(std::move(source))
{
    if (Seekable()) {
        FLayout = SurveySong(*FSource);
        Rewind();
    } else {
        ReadFromBeginning();
        FLayout.Stretches = {{.First = *FUnreadFirstFrame}};
        FLayout.Length = TSeconds(double(FReader->StatedSampleCount()) / FirstFrame().Format.Rate);
    }
}

std::optional<TSamples> TSong::Read()
{
    while (FReader) {
        // The reader still stands on the kept frame, so Decode works without another Next.
        const std::optional<TFrame> frame = FUnreadFirstFrame ? std::exchange(FUnreadFirstFrame, {}) : FReader->Next();
        if (!frame || frame->Offset >= FLayout.End)
            break;
        // Without a survey only the first format is known, so the format is not checked then.
        if (!frame->IsLayer3() || (Seekable() && !FLayout.HasFormat(frame->Format)))
            continue;
        if (const auto values = FReader->Decode(); !values.empty())
            return TSamples{frame->Format, values};
    }
    return std::nullopt;
}

void TSong::SeekTo(TSeconds time)
{
    if (time == TSeconds::zero()) {
        // While the first frame is unread the song is at its beginning, so even an unseekable
        // stream can pass.
        if (!FUnreadFirstFrame)
            Rewind();
        return;
    }
    if (!Seekable())
        throw EDecoderError(Mpeg::NonSeekable);

    // An earlier seek past the end has dropped the reader.
    if (!FReader)
        Rewind();
    // Otherwise Read would take the kept frame before the one sought.
    FUnreadFirstFrame.reset();
    // Counting samples is exact, but only as long as the rate stays the same.
    const bool found =
        time < Length()
        && (FLayout.Stretches.size() == 1 ? FReader->SeekToSample(std::llround(time.count() * FirstFrame().Format.Rate))
                                          : FReader->SeekToFrame(FLayout.FrameAt(time)));
    // Without a reader, Read gives nothing, which is how the end is marked.
    if (!found)
        FReader.reset();
}

void TSong::ReadFromBeginning()
{
    FUnreadFirstFrame = FReader.emplace(*FSource).Next();
    if (!FUnreadFirstFrame)
        throw EDecoderError(Mpeg::InputError);
}

void TSong::Rewind()
{
    if (!FSource->Rewind())
        throw EDecoderError(Seekable() ? Mpeg::InputError : Mpeg::NonSeekable);
    ReadFromBeginning();
}
