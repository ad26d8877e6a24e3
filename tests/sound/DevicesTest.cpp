/*
 * Checks the wave devices against a real sound server, with pactl as the other program that sets
 * or reads volumes. The server answers in its own time, so its side is awaited with WaitFor, while
 * a read after a write must give the new value at once.
 */
#include "sound/Devices.h"

#include "support/SoundServer.h"
#include "support/Support.h"

#include <QRegularExpression>

namespace {

/// The server's own numbers, in which 65536 is 100 %.
QStringList ServerVolumes(const QString& sink)
{
    // The pattern takes the raw number of each channel, the one between the colon and the
    // percentage.
    QStringList volumes;
    for (const auto& match :
         QRegularExpression(": (\\d+) /").globalMatch(RunProgram("pactl", {"get-sink-volume", sink})))
        volumes << match.captured(1);
    return volumes;
}

} // namespace

TEST(Devices, AWrittenVolumeReachesTheServer)
{
    // Full volume is 65535 here and 65536 on the server; 1000 stays 1000.
    ASSERT_TRUE(WriteDeviceVolume(0, {65535, 1000}));
    EXPECT_TRUE(WaitFor([] { return ServerVolumes("out") == QStringList{"65536", "1000"}; }));
}

TEST(Devices, AReadGivesTheLastWriteWhileTheServerStillAnswersEarlierOnes)
{
    // Steps of 51 give 1285 writes. One side rises as the other falls, so an answer to an earlier
    // write cannot pass for the latest.
    for (int i = 0; i < 65535; i += 51) {
        const TDeviceVolume volume{std::uint16_t(i), std::uint16_t(65535 - i)};
        WriteDeviceVolume(0, volume);
        for (int read = 0; read < 200; ++read)
            ASSERT_EQ(ReadDeviceVolume(0), volume) << i;
    }
}

TEST(Devices, FollowsTheVolumeThatAnotherProgramSets)
{
    // Full volume is expected at the start, so a level left over from another test would fail
    // here.
    ASSERT_EQ(ReadDeviceVolume(0), TDeviceVolume(65535, 65535));
    // 90000 is above the server's 100 % and must read as 65535.
    RunProgram("pactl", {"set-sink-volume", "out", "20000", "90000"});
    EXPECT_TRUE(WaitFor([] { return ReadDeviceVolume(0) == TDeviceVolume(20000, 65535); }));
}

TEST(Devices, DeviceZeroIsWhicheverSinkIsTheDefault)
{
    EXPECT_EQ(WaveDeviceChannels(0), 2);
    EXPECT_EQ(WaveDeviceChannels(1), std::nullopt);

    RunProgram("pactl", {"load-module", "module-null-sink", "sink_name=mono", "channels=1"});
    RunProgram("pactl", {"set-default-sink", "mono"});
    ASSERT_TRUE(WaitFor([] { return WaveDeviceChannels(0) == 1; }));
    // The former default has moved from number 0 to 1.
    EXPECT_EQ(WaveDeviceChannels(1), 2);

    // A single channel takes one number for both sides, here 3000, the larger.
    WriteDeviceVolume(0, {100, 3000});
    EXPECT_TRUE(WaitFor([] { return ServerVolumes("mono") == QStringList{"3000"}; }));
}

TEST(Devices, ThereAreNoneOnceTheServerIsGone)
{
    ASSERT_EQ(WaveDeviceCount(), 1);
    KillSoundServer();
    ASSERT_TRUE(WaitFor([] { return WaveDeviceCount() == 0; }));
    EXPECT_EQ(ReadDeviceVolume(0), std::nullopt);
    EXPECT_FALSE(WriteDeviceVolume(0, {}));
}
