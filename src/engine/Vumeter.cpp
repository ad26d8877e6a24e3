/*
 * Turns the current output peaks into meter steps, using a channel count that all meters share and
 * that OpenMixer must fill first.
 */
#include "engine/Vumeter.h"

#include "sound/Devices.h"
#include "sound/WaveOutput.h"
#include "toolkit/widgets/MessageBoxes.h"

#include <algorithm>

namespace {

// The division drops the remainder, so a 16-bit peak of 32767 becomes 182.
constexpr int SampleValuesPerStep = 180;

/// The channel count of the metered device; nothing while the mixer is closed.
std::optional<int> MixerChannels;

} // namespace

void TVumeter::OpenMixer()
{
    MixerChannels = WaveDeviceChannels(0);
    if (!MixerChannels)
        ShowMessage(WaveDeviceCount() == 0 ? "No Wave Devices to open" : "Unable to get mixer ID");
}

void TVumeter::CloseMixer()
{
    MixerChannels.reset();
}

bool TVumeter::ReadPeaks()
{
    if (!MixerChannels)
        return false;
    const TPeaks peaks = ReadOutputPeaks();
    // One channel shows the louder of the two sides, and FRightPeak keeps its last value.
    if (*MixerChannels == 1) {
        FLeftPeak = std::max(peaks.Left, peaks.Right) / SampleValuesPerStep;
    } else {
        FLeftPeak = peaks.Left / SampleValuesPerStep;
        FRightPeak = peaks.Right / SampleValuesPerStep;
    }
    return true;
}
