// How soon each command is heard, and what playing costs. Run it with scripts/private-desktop.
// The times are taken at the sink's monitor, which reports every 20 ms. A real device adds its own latency, for which
// Quor asks 40 ms.

#include "bench/LoadedDecoder.h"
#include "bench/Measure.h"
#include "sound/WaveOutput.h"
#include "support/Recorder.h"
#include "support/Songs.h"
#include "support/Support.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <thread>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr int Rounds = 9;
/// The song has a minute of sound and a minute of silence in turn.
constexpr int Minute = 60 * Mpeg::UnitsPerSecond;

/// When the recorder first had sound after a command, and when it first had silence, in milliseconds.
struct TResponse {
    std::optional<double> Sound;
    std::optional<double> Silence;
};

TResponse Listen(const TRecorder& recorder, const std::function<void()>& command)
{
    TResponse response;
    double sound = recorder.SecondsOfSound();
    for (double now = Time(command); now < 500;) {
        now += Time([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
        if (std::exchange(sound, recorder.SecondsOfSound()) < recorder.SecondsOfSound())
            response = {.Sound = response.Sound.value_or(now), .Silence = {}};
        else
            response.Silence = response.Silence.value_or(now);
    }
    return response;
}

void MeasureResponses(const TLoadedDecoder& decoder, const QString& song, int lateMinute)
{
    const TRecorder recorder;
    const auto seekInto = [&](int minute) { decoder.Seek(minute * Minute + Minute / 2); };
    std::map<std::string, std::vector<double>> times;
    for (int round = 0; round < Rounds; ++round) {
        times["open and play"].push_back(Listen(recorder, [&] { decoder.Start(song); }).Sound.value());
        times["pause"].push_back(Listen(recorder, [&] { decoder.Pause(false); }).Silence.value());
        times["resume"].push_back(Listen(recorder, [&] { decoder.Pause(true); }).Sound.value());
        times["seek to silence"].push_back(Listen(recorder, [&] { seekInto(1); }).Silence.value());
        times["seek far ahead"].push_back(Listen(recorder, [&] { seekInto(lateMinute); }).Sound.value());
        times["stop"].push_back(Listen(recorder, [&] { decoder.Stop(); }).Silence.value());
    }
    std::printf("%s\n", qPrintable(ExtractFileName(song)));
    for (const auto& [command, values] : times)
        std::printf("  %-16s median %5.1f ms, worst %5.1f ms\n", command.c_str(), Median(values),
                    std::ranges::max(values));
}

void MeasureLoad(const TLoadedDecoder& decoder, const QString& song)
{
    decoder.Start(song);
    const std::clock_t start = std::clock();
    const double elapsed = Time([] {
        for (int reading = 0; reading < 240; ++reading) {
            std::this_thread::sleep_for(42ms);
            ReadOutputPeaks();
        }
    });
    const double busy = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("playing, with the peaks read every 42 ms: %.2f %% of a core\n", 100 * busy / elapsed);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (!OnPrivateDesktop())
        return EXIT_FAILURE;

    const TLoadedDecoder decoder;
    const QList<TTone> tones{{.Seconds = 60}, {.Seconds = 60, .Left = 0, .Right = 0}};
    const QString song = MakeFile("4 min", EncodeSong(tones + tones));
    MeasureResponses(decoder, song, 2);
    MeasureResponses(decoder, MakeFile("60 min, length unstated", EncodeSong(tones, {.Options = {"-t"}}).repeated(30)),
                     58);
    MeasureLoad(decoder, song);
}
