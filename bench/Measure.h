#pragma once

#include <algorithm>
#include <chrono>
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
