#pragma once

#include "sound/Output.h"

/// Tells how far the sound has come between two of the sound server's rare reports.
class TPlayClock {
public:
    bool Running() const { return FRunning; }
    TSeconds Time() const { return FRunning ? FTime + TSeconds(std::chrono::steady_clock::now() - FSetAt) : FTime; }

    void RunFrom(TSeconds time)
    {
        FTime = time;
        FSetAt = std::chrono::steady_clock::now();
        FRunning = true;
    }

    void StopAt(TSeconds time)
    {
        FTime = time;
        FRunning = false;
    }

private:
    TSeconds FTime{};
    std::chrono::steady_clock::time_point FSetAt;
    bool FRunning = false;
};
