// Decoding to a file, against the mpg123 program, and the memory that a short and a long song take.

#include "bench/LoadedDecoder.h"
#include "bench/Measure.h"
#include "platform/Files.h"
#include "support/Songs.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <thread>

using namespace std::chrono_literals;

namespace {

// An odd count, so the median is a measured time: the sixth of the eleven sorted values.
constexpr int Rounds = 11;

std::size_t HeapInUse()
{
    // The allocator counts large blocks that it maps directly in hblkhd and not in uordblks, so a
    // big buffer would go unseen without the sum.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Gives the most heap memory that it took, in bytes.
std::size_t Decode(const TLoadedDecoder& decoder, const QString& song, const QString& output)
{
    decoder.SetOutputDevice(Mpeg::PcmFile, qPrintable(output));
    const std::size_t before = HeapInUse();
    // Starting from the level before the song keeps the result from falling below zero, even if
    // the heap shrinks meanwhile.
    std::size_t most = before;
    decoder.Start(song);
    // The first sample comes at once and the rest about a millisecond apart, so a peak between two
    // samples is missed. The last sleep also counts in the times that CompareSpeed takes, which
    // adds up to about a millisecond.
    for (; decoder.GetPlayerMode() == Mpeg::Playing; std::this_thread::sleep_for(1ms))
        most = std::max(most, HeapInUse());
    decoder.Close();
    return most - before;
}

void DecodeWithMpg123(const QString& song, const QString& output)
{
    QProcess process;
    process.setStandardOutputFile(output);
    process.start("mpg123", {"-q", "-s", song});
    // The wait gives up after Qt's default of 30 seconds, and also fails when the program cannot
    // be started.
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw Exception("mpg123 failed");
}

void CompareSpeed(const TLoadedDecoder& decoder, const QString& song, const QString& output)
{
    std::vector<double> ours;
    std::vector<double> theirs;
    // The two decoders take turns, so that a change in the machine's load falls on both. The
    // output is removed outside the timed part, so each run creates its file anew and the deletion
    // costs it nothing.
    for (int round = 0; round < Rounds; ++round) {
        QFile::remove(output);
        ours.push_back(Time([&] { Decode(decoder, song, output); }));
        QFile::remove(output);
        theirs.push_back(Time([&] { DecodeWithMpg123(song, output); }));
    }
    std::printf("%-24s %6.1f ms, mpg123 -s %6.1f ms, ratio %.2f\n", qPrintable(ExtractFileName(song)), Median(ours),
                Median(theirs), Median(ours) / Median(theirs));
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const TLoadedDecoder decoder;
    const QTemporaryDir folder;
    const auto save = [&](const QString& name, const QByteArray& song) {
        WriteFile(folder.filePath(name), song);
        return folder.filePath(name);
    };

    const QList<TTone> fourMinutes{{.Seconds = 240, .Left = 0.8, .Right = 0.3}};
    const QByteArray withoutNote = EncodeSong(fourMinutes, {.Options = {"-b", "192", "-t"}});
    const QString shortSong = save("4 min, length unstated", withoutNote);
    CompareSpeed(decoder, save("4 min, variable rate", EncodeSong(fourMinutes, {.Options = {"-V2"}})),
                 folder.filePath("out"));
    CompareSpeed(decoder, shortSong, folder.filePath("out"));

    // Fifteen copies of the four-minute stream laid end to end make the 60 minutes, which saves
    // encoding an hour of sound.
    const QString longSong = save("60 min, length unstated", withoutNote.repeated(15));
    for (const QString& song : {shortSong, longSong}) {
        // Writing to /dev/null keeps an hour of decoded sound off the disk. The division drops any
        // part of a KiB.
        std::printf("%-24s %6zu KiB of heap at most\n", qPrintable(ExtractFileName(song)),
                    Decode(decoder, song, "/dev/null") / 1024);
    }
}
