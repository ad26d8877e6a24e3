/*
 * Carries frames from a song to an output on a thread of its own, until the song ends, the end
 * time is reached or a stop is requested. Errors do not leave the thread: they are kept as a code
 * that the owner can ask for.
 */
#include "decoder/Playback.h"

#include "decoder/DecoderError.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace {

TSamples Shortened(const TSamples& samples, TSeconds limit)
{
    if (samples.Duration() <= limit)
        return samples;
    // Counts whole frames across the channels: 0.01 seconds at 44100 Hz is 441 frames, or 882
    // values in stereo. A negative limit gives none.
    const auto frames = std::size_t(std::llround(std::max(limit.count(), 0.0) * samples.Format.Rate));
    return {samples.Format, samples.Values.first(frames * samples.Format.Channels)};
}

int NiceValue(int priority)
{
    // Nice values run the other way: 1 becomes -5, and 4 or more becomes -20.
    return -5 * std::clamp(priority, -4, 4);
}

} // namespace

TPlayback::TPlayback(TSong& song, TOutput& output, TSeconds start, TPlayEnd end, const std::atomic<int>& priority)
    : FSong(song)
    , FOutput(output)
    , FStart(start)
    , FEnd(end)
    , FWantedPriority(priority)
    , FThread([this](const std::stop_token& stop) { Run(stop); })
{
}

void TPlayback::Run(const std::stop_token& stop)
{
    pthread_setname_np(pthread_self(), "decoder");
    FFailure = ErrorCodeOf([&] {
        CarrySamples(stop);
        if (!stop.stop_requested())
            FOutput.Drain(stop);
    });
    // Set after the failure, so whoever sees the thread finished also finds its final code.
    FFinished = true;
    if (FEnd.Flag && FFailure == Mpeg::NoError && !stop.stop_requested())
        std::atomic_ref(*FEnd.Flag) = true;
}

void TPlayback::CarrySamples(const std::stop_token& stop)
{
    for (TSeconds left = FEnd.Time - FStart; !stop.stop_requested();) {
        FollowPriority();
        const std::optional<TSamples> frame = FSong.Read();
        const TSamples samples = frame ? Shortened(*frame, left) : TSamples();
        // Empty at the song's end, and also once no time is left.
        if (samples.Values.empty())
            return;
        FOutput.Write(samples, stop);
        left -= samples.Duration();
    }
}

void TPlayback::FollowPriority()
{
    if (FPriority == FWantedPriority)
        return;
    FPriority = FWantedPriority;
    // On Linux a thread's id limits this to that thread.
    setpriority(PRIO_PROCESS, gettid(), NiceValue(FPriority));
}
