/*
 * Scales the volume up to a 16-bit level for the louder channel and cuts the other by the balance,
 * then recovers both positions from the two levels.
 */
#include "app/main/Balance.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Must not fall below MaxBalance, or rounding loses positions. Volume 1 with balance 1 writes 253
// and 255, whose share rounds up to 172 and gives balance 1 again.
constexpr int DeviceStepsPerVolume = 255;
constexpr int MaxBalance = TVolumeSetting::MaxBalance;

} // namespace

TDeviceVolume ToDeviceVolume(TVolumeSetting setting)
{
    const int louder = std::clamp(setting.Volume, 0, TVolumeSetting::MaxVolume) * DeviceStepsPerVolume;
    const int balance = std::clamp(setting.Balance, -MaxBalance, MaxBalance);
    const int quieter = louder * (MaxBalance - std::abs(balance)) / MaxBalance;
    return {std::uint16_t(balance > 0 ? quieter : louder), std::uint16_t(balance < 0 ? quieter : louder)};
}

TVolumeSetting ToVolumeSetting(TDeviceVolume volume)
{
    const int louder = std::max(volume.Left, volume.Right);
    const int quieter = std::min(volume.Left, volume.Right);
    if (louder == 0)
        return {};
    // Rounded up, because the write rounds down.
    const int share = (quieter * MaxBalance + louder - 1) / louder;
    return {std::min(louder / DeviceStepsPerVolume, TVolumeSetting::MaxVolume),
            volume.Right > volume.Left ? MaxBalance - share : share - MaxBalance};
}
