#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <stop_token>

using TSeconds = std::chrono::duration<double>;

struct TSampleFormat {
    int Rate = 0;
    int Channels = 0;

    bool operator==(const TSampleFormat&) const = default;
};

/// A view of interleaved samples.
struct TSamples {
    TSampleFormat Format;
    std::span<const std::int16_t> Values;

    TSeconds Duration() const { return TSeconds(double(Values.size()) / (Format.Rate * Format.Channels)); }
};

/// An output that cannot be opened, or that has gone away.
class EOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where sound goes. One thread writes and drains; another may pause it and ask what has been heard meanwhile.
/// A stop request makes a waiting call return with its work undone.
class TOutput {
public:
    virtual ~TOutput() = default;

    /// Waits for room. The format may differ from that of the samples before.
    virtual void Write(const TSamples& samples, std::stop_token stop) = 0;
    /// Waits until the last sample has been played.
    virtual void Drain(std::stop_token stop) = 0;
    /// Drops what has not been played, and counts `Heard` from zero again. Nobody may be writing.
    virtual void Flush() = 0;
    virtual void SetPaused(bool paused) = 0;
    /// How much of what was written has been played.
    virtual TSeconds Heard() const = 0;
};
