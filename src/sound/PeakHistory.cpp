#include "sound/PeakHistory.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int SlicesPerSecond = 100;
/// A little more than a level display's interval, so that no beat falls between two readings.
constexpr TSeconds Window{0.05};

TPeaks PeaksOf(const TSamples& samples)
{
    const std::size_t channels = samples.Format.Channels;
    TPeaks peaks;
    for (std::size_t i = 0; i + channels <= samples.Values.size(); i += channels) {
        peaks.Left = std::max(peaks.Left, std::abs(samples.Values[i]));
        peaks.Right = std::max(peaks.Right, std::abs(samples.Values[i + channels - 1]));
    }
    return peaks;
}

} // namespace

void TPeakHistory::Add(TSeconds start, const TSamples& samples)
{
    const auto sliceSize = std::size_t(samples.Format.Rate / SlicesPerSecond) * samples.Format.Channels;
    for (auto rest = samples.Values; !rest.empty();) {
        const TSamples slice{samples.Format, rest.first(std::min(sliceSize, rest.size()))};
        FSlices.push_back({start, PeaksOf(slice)});
        start += slice.Duration();
        rest = rest.subspan(slice.Values.size());
    }
}

TPeaks TPeakHistory::At(TSeconds moment) const
{
    TPeaks peaks;
    for (const TSlice& slice : FSlices) {
        if (slice.Start >= moment)
            break;
        if (slice.Start >= moment - Window)
            peaks = {std::max(peaks.Left, slice.Peaks.Left), std::max(peaks.Right, slice.Peaks.Right)};
    }
    return peaks;
}

void TPeakHistory::ForgetBefore(TSeconds moment)
{
    while (!FSlices.empty() && FSlices.front().Start < moment - Window)
        FSlices.pop_front();
}
