/*
 * Compares the meter's peaks with songs of known loudness in each channel, on the default device,
 * on a mono one and with no sound server.
 */
#include "engine/Vumeter.h"

#include "engine/PlayerFixture.h"
#include "support/SoundServer.h"
#include "support/Windows.h"

namespace {

class Vumeter : public TPlayerFixture {
protected:
    bool Shows(int left, int right)
    {
        // The tolerance is a tenth in whole numbers: 145 accepts 131 to 159, 36 accepts 33 to 39,
        // and 0 accepts nothing but 0.
        const auto near = [](int peak, int expected) { return std::abs(peak - expected) <= expected / 10; };
        return Meter.ReadPeaks() && near(Meter.LeftPeak(), left) && near(Meter.RightPeak(), right);
    }

    TVumeter Meter;
};

} // namespace

TEST_F(Vumeter, FollowsEachChannelOfTheSong)
{
    Meter.OpenMixer();
    // The louder side changes between the two parts, so mixed-up channels would be noticed.
    Play(MakeFile("song.mp3",
                  EncodeSong({{.Seconds = 2, .Left = 0.8, .Right = 0.2}, {.Seconds = 20, .Left = 0.3, .Right = 0.6}},
                             {.Options = {"-b", "256"}})));
    EXPECT_TRUE(WaitFor([&] { return Shows(145, 36); }));
    EXPECT_TRUE(WaitFor([&] { return Shows(54, 109); }));

    Player.Stop();
    EXPECT_TRUE(Shows(0, 0));
    Meter.CloseMixer();
    EXPECT_FALSE(Meter.ReadPeaks());
}

TEST_F(Vumeter, OnAMonoDeviceOnlyTheLeftPeakMoves)
{
    RunProgram("pactl", {"load-module", "module-null-sink", "sink_name=mono", "channels=1", "norewinds=1"});
    // The mono sink must be the default before the mixer and the song open their device.
    RunProgram("pactl", {"set-default-sink", "mono"});
    Meter.OpenMixer();
    Play(MakeSong("song.mp3", {.Seconds = 10}));
    EXPECT_TRUE(WaitFor([&] { return Shows(90, 0); }));
}

TEST_F(Vumeter, WithoutADeviceItSaysSoOnceAndStaysStill)
{
    KillSoundServer();
    TDialogAnswers dialogs;
    Meter.SetLeftPeak(7);
    Meter.OpenMixer();
    EXPECT_FALSE(Meter.ReadPeaks());
    // The failed reading leaves the earlier peak as it was.
    EXPECT_EQ(Meter.LeftPeak(), 7);
    EXPECT_EQ(dialogs.Messages, QStringList{"No Wave Devices to open"});
}
