#pragma once

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using TMilliseconds = std::chrono::duration<double, std::milli>;

/// How long the action takes, in milliseconds.
template <typename Action>
double Time(const Action& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return TMilliseconds(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// Whether the benchmark runs where it is meant to, on the private desktop with its sound server; when not, says so.
inline bool OnPrivateDesktop()
{
    if (qEnvironmentVariableIsSet("QUOR_PRIVATE_DESKTOP"))
        return true;
    std::fputs("Run this with scripts/private-desktop.\n", stderr);
    return false;
}
