#pragma once

#include "sound/Output.h"

#include <memory>
#include <string>

/// Replaces the file with raw little-endian samples. They count as heard once they are written. Raises EOutputError.
std::unique_ptr<TOutput> OpenFileOutput(const std::string& name);
