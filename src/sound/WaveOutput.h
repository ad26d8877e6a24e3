#pragma once

#include "sound/Output.h"
#include "sound/PeakHistory.h"

#include <memory>

/// Opens a wave device (see Devices.h), connecting to the sound server anew if need be. Raises EOutputError.
std::unique_ptr<TOutput> OpenWaveOutput(int device, TSampleFormat format);

/// The peaks of what this process is playing at this moment, before the volume; zero while it plays nothing.
TPeaks ReadOutputPeaks();
