#pragma once

#include "sound/Output.h"

#include <deque>

/// The largest sample magnitudes, from 0 to 32768.
struct TPeaks {
    int Left = 0;
    int Right = 0;

    bool operator==(const TPeaks&) const = default;
};

/// Remembers how loud the queued sound is at each moment, because it is heard long after it was written.
class TPeakHistory {
public:
    /// Mono samples count for both sides.
    void Add(TSeconds start, const TSamples& samples);
    /// The peaks of the short while that ends at this moment.
    TPeaks At(TSeconds moment) const;
    /// Drops what no question about this moment or a later one needs.
    void ForgetBefore(TSeconds moment);

private:
    struct TSlice {
        TSeconds Start;
        TPeaks Peaks;
    };

    std::deque<TSlice> FSlices;
};
