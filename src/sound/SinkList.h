#pragma once

#include "sound/Devices.h"

#include <pulse/introspect.h>

#include <string>
#include <vector>

struct TSink {
    std::string Name;
    pa_channel_map Channels;
    TDeviceVolume Volume;
};

/// A copy of what the sound server knows about its sinks, kept current by subscription.
class TSinkList {
public:
    /// Starts to follow a connection that is ready.
    void Follow(pa_context* context);
    /// Whether the server's first answer has come.
    bool Known() const { return FKnown; }

    int Count() const { return int(FSinks.size()); }
    /// The sink with this wave device number, or null.
    const TSink* Find(int device) const;
    bool SetVolume(int device, TDeviceVolume volume);

private:
    void Refresh();
    void Receive(const pa_sink_info* info);

    pa_context* FContext = nullptr;
    std::string FDefaultName;
    std::vector<TSink> FSinks;
    std::vector<TSink> FArriving;
    int FPendingWrites = 0;
    bool FKnown = false;
};
