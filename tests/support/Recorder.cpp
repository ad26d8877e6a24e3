/*
 * Records the sink's monitor through a parec child process and keeps the latest tenth of a second
 * in a sliding window. Each arrival of output is appended there, and its sounding frames are added
 * to a running count. Peaks, frequency and silence are worked out from the window when asked for.
 * The constructor waits until the window is full, so the queries never see a shorter one.
 */
#include "support/Recorder.h"

#include "support/Support.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Rate = 44100;
constexpr qint64 FrameSize = 2 * sizeof(qint16);
constexpr qsizetype RecentFrames = Rate / 10;
/// Below this, a sample is the encoder's noise rather than sound.
constexpr int NoiseFloor = 8;

double PeakOf(const QList<qint16>& samples, int channel)
{
    int peak = 0;
    for (qsizetype i = channel; i < samples.size(); i += 2)
        peak = std::max(peak, std::abs(samples[i]));
    return peak / 32768.0;
}

/// Counts the swings from one side of the noise to the other.
double FrequencyOf(const QList<qint16>& samples, int channel)
{
    int swings = 0;
    bool above = false;
    for (qsizetype i = channel; i < samples.size(); i += 2) {
        if (above ? samples[i] < -NoiseFloor : samples[i] > NoiseFloor) {
            above = !above;
            ++swings;
        }
    }
    // Two swings make a period: 440 Hz gives about 88 swings in 4410 frames, and 88 / 2 * 44100 /
    // 4410 = 440.
    return swings / 2.0 * Rate / RecentFrames;
}

} // namespace

TRecorder::TRecorder()
{
    QObject::connect(&FProcess, &QProcess::readyReadStandardOutput, [this] { Receive(); });
    FProcess.start("parec", {"--device=out.monitor", "--raw", "--format=s16le", "--channels=2",
                             QString("--rate=%1").arg(Rate), "--latency-msec=20"});
    if (!WaitFor([this] { return FRecent.size() == 2 * RecentFrames; }))
        throw Exception("parec does not record: " + FProcess.readAllStandardError());
}

TRecorder::~TRecorder()
{
    // Otherwise output that arrives during the wait below would still call Receive.
    FProcess.disconnect();
    FProcess.kill();
    FProcess.waitForFinished();
}

THeard TRecorder::Recent() const
{
    const double left = PeakOf(FRecent, 0);
    const double right = PeakOf(FRecent, 1);
    return {left, right, FrequencyOf(FRecent, left >= right ? 0 : 1)};
}

bool TRecorder::Hears(double frequency) const
{
    return std::abs(Recent().Frequency - frequency) <= 0.05 * frequency;
}

bool TRecorder::HearsSilence() const
{
    return std::ranges::all_of(FRecent, [](qint16 sample) { return std::abs(sample) <= NoiseFloor; });
}

double TRecorder::SecondsOfSound() const
{
    return double(FSoundingFrames) / Rate;
}

void TRecorder::Receive()
{
    // A part of a frame stays in the process's buffer for the next call; taking it would swap left
    // and right from then on.
    const qint64 frames = FProcess.bytesAvailable() / FrameSize;
    QList<qint16> samples(2 * frames);
    FProcess.read(reinterpret_cast<char*>(samples.data()), frames * FrameSize);
    for (qsizetype i = 0; i < samples.size(); i += 2)
        FSoundingFrames += std::abs(samples[i]) > NoiseFloor || std::abs(samples[i + 1]) > NoiseFloor;

    FRecent += samples;
    FRecent.remove(0, std::max<qsizetype>(FRecent.size() - 2 * RecentFrames, 0));
}
