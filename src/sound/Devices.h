#pragma once

#include <cstdint>
#include <optional>

// Wave device 0 is the sound server's default sink; its other sinks follow from 1. The first question connects to
// the server. After that the answers come from memory, which the server keeps current.

/// 65535 is 100 %.
struct TDeviceVolume {
    std::uint16_t Left = 0;
    std::uint16_t Right = 0;

    bool operator==(const TDeviceVolume&) const = default;
};

/// 0 without a sound server.
int WaveDeviceCount();
/// Nothing when there is no such device.
std::optional<int> WaveDeviceChannels(int device);

/// Nothing when there is no such device. A channel above 100 % reads as 100 %.
std::optional<TDeviceVolume> ReadDeviceVolume(int device);
/// Does not wait for the server, yet the next read gives this volume. False when there is no such device.
bool WriteDeviceVolume(int device, TDeviceVolume volume);
