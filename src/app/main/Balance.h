#pragma once

#include "sound/Devices.h"

/// The positions of the two sliders.
struct TVolumeSetting {
    static constexpr int MaxVolume = 255;
    static constexpr int MaxBalance = 173;

    int Volume = 0;
    /// Negative to the left.
    int Balance = 0;

    bool operator==(const TVolumeSetting&) const = default;
};

/// The louder channel has the volume, and the balance takes a share of that from the other.
TDeviceVolume ToDeviceVolume(TVolumeSetting setting);
/// Gives back every setting that ToDeviceVolume was given, as long as its volume is above 0.
TVolumeSetting ToVolumeSetting(TDeviceVolume volume);
