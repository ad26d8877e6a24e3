#pragma once

#include "decoder/Song.h"

#include <atomic>
#include <thread>

/// Where playing ends, and the flag that says that it has.
struct TPlayEnd {
    TSeconds Time = TSeconds::max();
    bool* Flag = nullptr;
};

/// The thread that carries a song's samples to an output, from where the song stands. While it lives, nobody else
/// may read the song or write to the output; that is all the locking there is.
class TPlayback {
public:
    TPlayback(TSong& song, TOutput& output, TSeconds start, TPlayEnd end, const std::atomic<int>& priority);

    TSeconds Position() const { return FStart + FOutput.Heard(); }
    bool Finished() const { return FFinished; }
    /// Why it finished before the end; the end flag is then not set.
    Mpeg::TErrorCode Failure() const { return FFailure; }

private:
    void Run(const std::stop_token& stop);
    void CarrySamples(const std::stop_token& stop);
    void FollowPriority();

    TSong& FSong;
    TOutput& FOutput;
    const TSeconds FStart;
    const TPlayEnd FEnd;
    const std::atomic<int>& FWantedPriority;
    int FPriority = 0;
    std::atomic<Mpeg::TErrorCode> FFailure = Mpeg::NoError;
    std::atomic<bool> FFinished = false;
    /// Last, so that the thread starts after the fields above and is joined before they go.
    std::jthread FThread;
};
