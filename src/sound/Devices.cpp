#include "sound/Devices.h"

#include "sound/SoundServer.h"

namespace {

template <typename Action>
auto WithSinks(const Action& action)
{
    const std::shared_ptr<TSoundServer> server = TSoundServer::Instance();
    TSoundServer::TLock lock = server->Lock();
    server->ConnectOnce(lock);
    return action(server->Sinks());
}

} // namespace

int WaveDeviceCount()
{
    return WithSinks([](const TSinkList& sinks) { return sinks.Count(); });
}

std::optional<int> WaveDeviceChannels(int device)
{
    return WithSinks([&](const TSinkList& sinks) {
        const TSink* sink = sinks.Find(device);
        return sink ? std::optional<int>(sink->Channels.channels) : std::nullopt;
    });
}

std::optional<TDeviceVolume> ReadDeviceVolume(int device)
{
    return WithSinks([&](const TSinkList& sinks) {
        const TSink* sink = sinks.Find(device);
        return sink ? std::optional(sink->Volume) : std::nullopt;
    });
}

bool WriteDeviceVolume(int device, TDeviceVolume volume)
{
    return WithSinks([&](TSinkList& sinks) { return sinks.SetVolume(device, volume); });
}
