// Measures players from outside, in alternating rounds, and prints medians and the first player's ratios to the rest.
//
// Usage, on the private desktop: bench_players ROUNDS COMMAND [COMMAND...]
// A command is a player's whole command line but for the file, such as "audacious --qt".

#include "bench/Measure.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/Songs.h"
#include "support/Support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#include <unistd.h>

#include <cstdio>
#include <ctime>

using namespace std::chrono_literals;

namespace {

constexpr int PlaylistEntries = 10'000;
constexpr auto SettlingTime = 2s;
constexpr auto MeasuringTime = 8s;

enum TFigure { FirstSound, FirstSoundOfPlaylist, Memory, Processor, FigureCount };
constexpr std::array<const char*, FigureCount> FigureNames{
    "start to first sound (ms)", "the same with a 10,000-entry M3U (ms)", "resident memory while playing (MiB)",
    "processor time while playing (% of a core)"};
using TSamples = std::array<std::vector<double>, FigureCount>;

/// Hears the sink with as little delay as the sound server allows.
class TEar {
public:
    TEar() { FRecorder.start("parec", {"--device=out.monitor", "--raw", "--format=s16le", "--latency-msec=5"}); }
    ~TEar()
    {
        FRecorder.kill();
        FRecorder.waitForFinished();
    }

    /// Listens for that long, or with `untilSound` no longer than to the first sound; tells whether there was any.
    bool Listen(std::chrono::milliseconds time, bool untilSound = false)
    {
        bool heard = false;
        for (const QDeadlineTimer end(time); !end.hasExpired() && !(heard && untilSound);) {
            FRecorder.waitForReadyRead(int(end.remainingTime()));
            heard |= std::ranges::any_of(FRecorder.readAll(), [](char byte) { return byte != 0; });
        }
        return heard;
    }

private:
    QProcess FRecorder;
};

double ProcessorMilliseconds(qint64 process)
{
    clockid_t clock = 0;
    timespec time = {};
    if (clock_getcpuclockid(pid_t(process), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw Exception("The player has ended");
    return TMilliseconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

double ResidentMebibytes(qint64 process)
{
    QFile statistics(QString("/proc/%1/statm").arg(process));
    statistics.open(QIODevice::ReadOnly);
    return statistics.readAll().split(' ').value(1).toDouble() * getpagesize() / (1024 * 1024);
}

/// Starts the player on the file, lets `whilePlaying` measure it, ends it, and gives the time to its first sound.
double Play(TEar& ear, const QString& command, const QString& file, const std::function<void(qint64)>& whilePlaying)
{
    while (ear.Listen(500ms)) {}
    QStringList words = QProcess::splitCommand(command) << file;
    QProcess player;
    const double time = Time([&] {
        player.start(words.takeFirst(), words);
        if (!ear.Listen(20s, true))
            throw Exception(command + " plays nothing");
    });
    whilePlaying(player.processId());
    player.terminate();
    if (!player.waitForFinished(5000))
        player.kill();
    player.waitForFinished();
    return time;
}

void MeasureRound(TEar& ear, const QString& command, const QString& song, const QString& playlist, TSamples& samples)
{
    samples[FirstSound].push_back(Play(ear, command, song, [&](qint64 process) {
        ear.Listen(SettlingTime);
        const double before = ProcessorMilliseconds(process);
        const double elapsed = Time([&] { ear.Listen(MeasuringTime); });
        samples[Processor].push_back(100 * (ProcessorMilliseconds(process) - before) / elapsed);
        samples[Memory].push_back(ResidentMebibytes(process));
    }));
    samples[FirstSoundOfPlaylist].push_back(Play(ear, command, playlist, [&](qint64) { ear.Listen(500ms); }));
}

/// Its loudness changes all the time, as music's does, so that a level display has something to draw.
QString MakeLivelySong()
{
    QList<TTone> notes;
    for (int note = 0; note < 1200; ++note)
        notes.append({220.0 + 55 * (note % 9), 0.05, 0.2 + 0.1 * (note * 5 % 7), 0.2 + 0.1 * (note * 3 % 8)});
    return MakeFile("song.mp3", EncodeSong(notes, {.Options = {"-b", "192"}}));
}

QString MakePlaylist(const QString& song)
{
    const QString playlist = MakeFile("many/list.m3u");
    QStringList entries;
    for (int entry = 0; entry < PlaylistEntries; ++entry) {
        entries.append(ExtractFilePath(playlist) + QString("Song %1.mp3").arg(entry));
        QFile::link(song, entries.last());
    }
    WriteLines(playlist, entries);
    return playlist;
}

void Print(const QStringList& commands, const std::vector<TSamples>& samples)
{
    for (int figure = 0; figure < FigureCount; ++figure) {
        std::printf("%s\n", FigureNames.at(figure));
        for (int player = 0; player < commands.size(); ++player) {
            const double median = Median(samples[player].at(figure));
            std::printf("  %8.1f  %s", median,
                        qPrintable(ExtractFileName(QProcess::splitCommand(commands[player]).first())));
            if (player > 0)
                std::printf("  (the first takes %.2f of this)", Median(samples[0].at(figure)) / median);
            std::printf("\n");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const int rounds = QCoreApplication::arguments().value(1).toInt();
    const QStringList commands = QCoreApplication::arguments().mid(2);
    if (rounds < 1 || commands.isEmpty() || !qEnvironmentVariableIsSet("QUOR_PRIVATE_DESKTOP")) {
        std::fputs("usage, on the private desktop: bench_players ROUNDS COMMAND [COMMAND...]\n", stderr);
        return 2;
    }

    const QString song = MakeLivelySong();
    const QString playlist = MakePlaylist(song);
    TEar ear;
    // A first start fills caches and writes settings, and does not count.
    for (const QString& command : commands)
        Play(ear, command, song, [&](qint64) { ear.Listen(1s); });

    std::vector<TSamples> samples(commands.size());
    for (int round = 0; round < rounds; ++round) {
        for (int player = 0; player < commands.size(); ++player)
            MeasureRound(ear, commands[player], song, playlist, samples[player]);
    }
    Print(commands, samples);
}
