/*
 * Plays samples through a PulseAudio stream and tells how much of them has been heard. Write opens
 * a stream when there is none, waits until the server has room and adds to FWritten; Drain plays
 * out what is queued and closes the stream. Meanwhile timing reports set FClock, from which Played
 * derives the position and Peaks the level. The server's lock guards this state, and the waits
 * release it so that the callbacks can run.
 */
#include "sound/WaveOutput.h"

#include "sound/PlayClock.h"
#include "sound/SoundServer.h"

#include <pulse/stream.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

using TLock = TSoundServer::TLock;

/// The server asks for this much at a time and queues twice as much, so the writer sleeps long and is never late.
constexpr std::chrono::microseconds RefillTime = 1s;
/// What the server queues beyond the two refills is what it hands to the device, out of reach of a pause or a flush.
constexpr std::chrono::microseconds DeviceLatency = 40ms;

pa_buffer_attr BufferSizes(const pa_sample_spec& spec)
{
    const auto bytes = [&](std::chrono::microseconds time) { return uint32_t(pa_usec_to_bytes(time.count(), &spec)); };
    constexpr auto serversChoice = uint32_t(-1);
    // At 44100 Hz in 16-bit stereo, 176400 bytes a second, this gives a minreq of 176400, a
    // tlength of 359856 (2.04 s) and a prebuf of 14112 (80 ms).
    return {.maxlength = serversChoice,
            .tlength = bytes(2 * RefillTime + DeviceLatency),
            .prebuf = bytes(2 * DeviceLatency),
            .minreq = bytes(RefillTime),
            .fragsize = serversChoice};
}

struct TRelease {
    void operator()(pa_stream* stream) const
    {
        pa_stream_set_latency_update_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }

    void operator()(pa_operation* operation) const
    {
        // Cancelling keeps the callback of FinishStream from writing to a flag that has left its
        // scope.
        pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }
};

/// Holds a stream on the server only while there is something to play, so that an idle device may sleep.
class TWaveOutput final : public TOutput {
public:
    /// The output that was last written to. The server's lock guards it.
    static inline const TWaveOutput* Audible = nullptr;

    TWaveOutput(int device, TSampleFormat format);
    ~TWaveOutput() override;

    void Write(const TSamples& samples, std::stop_token stop) override;
    void Drain(std::stop_token stop) override;
    void Flush() override;
    void SetPaused(bool paused) override;
    TSeconds Heard() const override;

    // Takes no lock: ReadOutputPeaks holds it already, and one thread cannot lock a std::mutex
    // twice.
    TPeaks Peaks() const { return FClock.Running() ? FPeaks.At(FClock.Time()) : TPeaks(); }

private:
    void OpenStream(TLock& lock, TSampleFormat format);
    void FinishStream(TLock& lock, const std::stop_token& stop);
    void TimingReported();
    bool Ready() const { return FStream && pa_stream_get_state(FStream.get()) == PA_STREAM_READY; }
    // The clock may lie before the start or run past the end: with nothing handed over yet and 40
    // ms of latency it is set to -0.04 s, which becomes 0.
    TSeconds Played() const { return std::clamp(FClock.Time(), TSeconds(), FWritten); }
    [[noreturn]] void Fail();

    const std::shared_ptr<TSoundServer> FServer = TSoundServer::Instance();
    const int FDevice;
    std::unique_ptr<pa_stream, TRelease> FStream;
    TSampleFormat FFormat;
    bool FPaused = false;
    TSeconds FWritten{};
    TSeconds FLatency = DeviceLatency;
    TPlayClock FClock;
    TPeakHistory FPeaks;
};

TWaveOutput::TWaveOutput(int device, TSampleFormat format)
    : FDevice(device)
{
    TLock lock = FServer->Lock();
    OpenStream(lock, format);
}

TWaveOutput::~TWaveOutput()
{
    const TLock lock = FServer->Lock();
    FStream.reset();
    // Done under the lock that ReadOutputPeaks takes, so that no reader meets a dangling Audible.
    if (Audible == this)
        Audible = nullptr;
}

void TWaveOutput::Write(const TSamples& samples, std::stop_token stop)
{
    TLock lock = FServer->Lock();
    // A stream keeps one format for life, so the old one is played out first. FWritten runs on
    // across the change.
    if (FStream && samples.Format != FFormat)
        FinishStream(lock, stop);
    if (!FStream && !stop.stop_requested())
        OpenStream(lock, samples.Format);

    // Also ends when the stream breaks; the write then fails and raises the error.
    FServer->News().wait(lock, stop, [this] { return !Ready() || pa_stream_writable_size(FStream.get()) > 0; });
    if (stop.stop_requested())
        return;
    const auto bytes = std::as_bytes(samples.Values);
    if (pa_stream_write(FStream.get(), bytes.data(), bytes.size(), nullptr, 0, PA_SEEK_RELATIVE) < 0)
        Fail();

    FPeaks.ForgetBefore(Played());
    // FWritten is still the time at which these samples begin, so the peaks are added before it
    // grows.
    FPeaks.Add(FWritten, samples);
    FWritten += samples.Duration();
    Audible = this;
}

void TWaveOutput::Drain(std::stop_token stop)
{
    TLock lock = FServer->Lock();
    if (FStream)
        FinishStream(lock, stop);
}

void TWaveOutput::Flush()
{
    const TLock lock = FServer->Lock();
    if (Ready())
        Detach(pa_stream_flush(FStream.get(), nullptr, nullptr));
    // The stream stays open, but time starts again from zero.
    FWritten = {};
    FClock = {};
    FPeaks = {};
}

void TWaveOutput::SetPaused(bool paused)
{
    const TLock lock = FServer->Lock();
    FPaused = paused;
    // Resuming leaves the clock alone; the next timing report that finds the stream playing starts
    // it.
    if (paused)
        FClock.StopAt(Played());
    if (Ready())
        Detach(pa_stream_cork(FStream.get(), paused, nullptr, nullptr));
}

TSeconds TWaveOutput::Heard() const
{
    const TLock lock = FServer->Lock();
    return Played();
}

void TWaveOutput::OpenStream(TLock& lock, TSampleFormat format)
{
    // The sink belongs to a list that callbacks may replace, so it and its name are used before
    // the wait below releases the lock.
    const TSink* sink = FServer->Connect(lock) ? FServer->Sinks().Find(FDevice) : nullptr;
    if (!sink)
        Fail();

    const pa_sample_spec spec{PA_SAMPLE_S16NE, uint32_t(format.Rate), uint8_t(format.Channels)};
    FStream.reset(pa_stream_new(FServer->Context(), "Music", &spec, nullptr));
    if (!FStream)
        Fail();
    FFormat = format;
    const auto reported = [](pa_stream*, void* self) { static_cast<TWaveOutput*>(self)->TimingReported(); };
    pa_stream_set_latency_update_callback(FStream.get(), reported, this);

    // A stream that names no sink goes along when the user chooses another default.
    const char* sinkName = FDevice == 0 ? nullptr : sink->Name.c_str();
    const pa_buffer_attr sizes = BufferSizes(spec);
    pa_stream_connect_playback(FStream.get(), sinkName, &sizes, PA_STREAM_AUTO_TIMING_UPDATE, nullptr, nullptr);
    // A refused connection is not in the creating state either, so it ends the wait at once and
    // fails the check for Ready.
    FServer->News().wait_for(lock, TSoundServer::Patience,
                             [this] { return pa_stream_get_state(FStream.get()) != PA_STREAM_CREATING; });
    if (!Ready())
        Fail();
    if (FPaused)
        Detach(pa_stream_cork(FStream.get(), true, nullptr, nullptr));
}

void TWaveOutput::FinishStream(TLock& lock, const std::stop_token& stop)
{
    // A request to drain times out during a long pause, and is then made again.
    for (bool drained = false; !drained && !stop.stop_requested();) {
        const auto done = [](pa_stream*, int success, void* flag) { *static_cast<bool*>(flag) = success; };
        const std::unique_ptr<pa_operation, TRelease> request(pa_stream_drain(FStream.get(), done, &drained));
        if (!request)
            Fail();
        FServer->News().wait(lock, stop, [&] { return pa_operation_get_state(request.get()) != PA_OPERATION_RUNNING; });
    }
    // The server calls a stream drained once the device has the last sample, which has then yet to be played.
    FServer->News().wait_for(lock, stop, TSeconds(FLatency), [] { return false; });
    FStream.reset();
    FClock.StopAt(FWritten);
}

void TWaveOutput::TimingReported()
{
    const pa_timing_info* timing = pa_stream_get_timing_info(FStream.get());
    // A report during a pause could restart the clock that SetPaused has stopped.
    if (FPaused || !timing || timing->read_index_corrupt || timing->write_index_corrupt)
        return;

    const auto bytesPerSecond = double(pa_bytes_per_second(pa_stream_get_sample_spec(FStream.get())));
    // With 5 s written and 352800 bytes unread at 176400 bytes a second, 3 s have been handed
    // over; a latency of 40 ms then puts the clock at 2.96 s.
    const TSeconds handedOver = FWritten - TSeconds(double(timing->write_index - timing->read_index) / bytesPerSecond);
    if (timing->playing) {
        FLatency = std::chrono::microseconds(timing->sink_usec);
        FClock.RunFrom(handedOver - FLatency);
    } else {
        // Takes the smaller of the two, so that a stalled stream cannot move the position forward.
        FClock.StopAt(std::min(handedOver, Played()));
    }
}

void TWaveOutput::Fail()
{
    // Without a stream the next Write tries to open one, so the output can recover.
    FStream.reset();
    FClock.StopAt(Played());
    throw EOutputError("The wave device is not available");
}

} // namespace

std::unique_ptr<TOutput> OpenWaveOutput(int device, TSampleFormat format)
{
    return std::make_unique<TWaveOutput>(device, format);
}

TPeaks ReadOutputPeaks()
{
    // Held across the test and the call, so that the output cannot be destroyed in between.
    const TLock lock = TSoundServer::Instance()->Lock();
    return TWaveOutput::Audible ? TWaveOutput::Audible->Peaks() : TPeaks();
}
