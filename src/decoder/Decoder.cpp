#include "decoder/Decoder.h"

#include "decoder/DecoderError.h"
#include "decoder/FileOutput.h"
#include "sound/WaveOutput.h"

#include <algorithm>
#include <utility>

void TDecoder::Close()
{
    Reset();
    FSong.reset();
    FEnd = {};
}

TSong& TDecoder::Song()
{
    if (!FSong)
        throw EDecoderError(Mpeg::IncorrectMode);
    return *FSong;
}

void TDecoder::Play(TSeconds start, TPlayEnd end)
{
    const TSampleFormat format = Song().FirstFrame().Format;
    ReleaseOutput();
    FEnd = end;
    FOutput = FOutputFile ? OpenFileOutput(*FOutputFile) : OpenWaveOutput(FWaveDevice, format);
    PlayFrom(start);
    FStarted = true;
}

/// Pausing or stopping a song that is over is no error, because it may end while the call is being made.
void TDecoder::SetPaused(bool paused)
{
    RequireStarted();
    if (!FPlayback)
        return;
    if (!paused && !FOutputFile && FPlayback->Failure() != Mpeg::NoError) {
        Reconnect();
        return;
    }
    FPaused = paused;
    FOutput->SetPaused(paused);
}

void TDecoder::Seek(TSeconds time)
{
    if (!Song().Seekable())
        throw EDecoderError(Mpeg::NonSeekable);
    if (!FPlayback)
        throw EDecoderError(Mpeg::IncorrectMode);
    if (FPlayback->Finished())
        return;
    FPlayback.reset();
    FOutput->Flush();
    PlayFrom(time);
}

void TDecoder::Stop()
{
    RequireStarted();
    ReleaseOutput();
}

void TDecoder::Reset()
{
    ReleaseOutput();
    FStarted = false;
}

Mpeg::TMode TDecoder::Mode() const
{
    if (!FSong)
        return Mpeg::Closed;
    if (!FStarted)
        return Mpeg::Opened;
    if (!FPlayback || FPlayback->Finished())
        return Mpeg::Stopped;
    return FPaused ? Mpeg::Paused : Mpeg::Playing;
}

void TDecoder::RaiseUnreportedFailure()
{
    if (FPlayback && FPlayback->Failure() != Mpeg::NoError && !std::exchange(FFailureReported, true))
        throw EDecoderError(FPlayback->Failure());
}

void TDecoder::RequireStarted() const
{
    if (!FStarted)
        throw EDecoderError(Mpeg::IncorrectMode);
}

/// Goes on where the sound broke off. A failure changes nothing, so that it can be tried again.
void TDecoder::Reconnect()
{
    std::unique_ptr<TOutput> output = OpenWaveOutput(FWaveDevice, Song().FirstFrame().Format);
    const TSeconds position = Position();
    ReleaseOutput();
    FOutput = std::move(output);
    PlayFrom(position);
}

void TDecoder::PlayFrom(TSeconds time)
{
    try {
        Song().SeekTo(time);
    } catch (const EDecoderError&) {
        ReleaseOutput();
        throw;
    }
    FFailureReported = false;
    // The playback before this one may have reached its end while it was being replaced.
    if (FEnd.Flag)
        std::atomic_ref(*FEnd.Flag) = false;
    FPlayback.emplace(Song(), *FOutput, std::min(time, Song().Length()), FEnd, FPriority);
}

void TDecoder::ReleaseOutput()
{
    FPlayback.reset();
    FOutput.reset();
    FPaused = false;
}
