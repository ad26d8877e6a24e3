/*
 * Plays constant levels through a real output and compares the time heard, the recorded sound and
 * the peaks. WriteLevel supplies samples whose peak is known in advance.
 */
#include "sound/WaveOutput.h"

#include "sound/Devices.h"
#include "support/Recorder.h"
#include "support/Support.h"

#include <vector>

namespace {

constexpr TSampleFormat Stereo{44100, 2};

void WriteLevel(TOutput& output, TSampleFormat format, double seconds, std::int16_t level)
{
    // The count is whole frames times channels: 1.5 seconds of Stereo are 66150 frames and 132300
    // values.
    const std::vector<std::int16_t> values(std::size_t(seconds * format.Rate) * format.Channels, level);
    output.Write({format, values}, {});
}

} // namespace

TEST(WaveOutput, PlaysEverySampleAcrossAChangeOfFormat)
{
    const TRecorder recorder;
    const auto output = OpenWaveOutput(0, Stereo);
    WriteLevel(*output, Stereo, 0.3, 1000);
    WriteLevel(*output, {22050, 1}, 0.02, 2000);
    output->Drain({});

    EXPECT_NEAR(output->Heard().count(), 0.32, 0.001);
    // Waiting for silence as well makes the total final, so that surplus sound would show too.
    ASSERT_TRUE(WaitFor([&] { return recorder.SecondsOfSound() > 0.315 && recorder.HearsSilence(); }));
    EXPECT_NEAR(recorder.SecondsOfSound(), 0.32, 0.005);
}

TEST(WaveOutput, PeaksAreThoseBeingHeardBeforeTheVolume)
{
    WriteDeviceVolume(0, {20000, 20000});
    const auto output = OpenWaveOutput(0, Stereo);
    WriteLevel(*output, Stereo, 1.5, 1000);
    // The peak of -32768 is 32768, beyond a signed 16-bit value. Ten seconds keep the output busy
    // until the pause.
    WriteLevel(*output, Stereo, 10, -32768);

    ASSERT_TRUE(WaitFor([] { return ReadOutputPeaks() == TPeaks(1000, 1000); }));
    ASSERT_TRUE(WaitFor([] { return ReadOutputPeaks() == TPeaks(32768, 32768); }));
    // The second peak must not show before the first 1.5 seconds have nearly been heard.
    EXPECT_GE(output->Heard().count(), 1.45);

    output->SetPaused(true);
    EXPECT_EQ(ReadOutputPeaks(), TPeaks());
}
