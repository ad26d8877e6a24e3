#pragma once

#include "decoder/Playback.h"

/// The state behind the library's entry points: the open song, its output and the mode.
class TDecoder {
public:
    void Open(std::unique_ptr<TSource> source) { FSong.emplace(std::move(source)); }
    void Close();
    /// Raises "incorrect mode" when none is open.
    TSong& Song();

    void SetPriority(int priority) { FPriority = priority; }
    /// Without a name the sound goes to the wave device.
    void SetOutputFile(std::optional<std::string> name) { FOutputFile = std::move(name); }
    void SetWaveDevice(int device) { FWaveDevice = device; }

    void Play(TSeconds start, TPlayEnd end);
    void Restart() { Play({}, FEnd); }
    void SetPaused(bool paused);
    void Seek(TSeconds time);
    void Stop();
    void Reset();

    Mpeg::TMode Mode() const;
    TSeconds Position() const { return FPlayback ? FPlayback->Position() : TSeconds(); }
    /// A failure on the playing thread has no call of its own to be the outcome of, so it waits for this one.
    void RaiseUnreportedFailure();

private:
    void RequireStarted() const;
    void Reconnect();
    void PlayFrom(TSeconds time);
    void ReleaseOutput();

    std::atomic<int> FPriority = 0;
    std::optional<std::string> FOutputFile;
    int FWaveDevice = 0;

    std::optional<TSong> FSong;
    TPlayEnd FEnd;
    bool FStarted = false;
    bool FPaused = false;
    bool FFailureReported = false;
    std::unique_ptr<TOutput> FOutput;
    std::optional<TPlayback> FPlayback;
};
