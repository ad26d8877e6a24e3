#pragma once

#include "platform/Exception.h"

/// A file that is no executable, or whose resources are missing or damaged.
class EExeError : public Exception {
public:
    explicit EExeError(const QString& message = "The resources in this file are damaged.")
        : Exception(message)
    {
    }
};

/// Runs a step that reads from an executable, and turns its read errors into EExeError.
template <typename TStep>
auto ReadingExe(const TStep& step)
{
    try {
        return step();
    } catch (const EReadError&) {
        throw EExeError();
    }
}
