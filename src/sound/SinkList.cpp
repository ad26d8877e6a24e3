#include "sound/SinkList.h"

#include "sound/SoundServer.h"

#include <pulse/subscribe.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double FullVolume = 65535;

bool IsLeft(pa_channel_position_t position)
{
    return position == PA_CHANNEL_POSITION_FRONT_LEFT || position == PA_CHANNEL_POSITION_SIDE_LEFT
           || position == PA_CHANNEL_POSITION_REAR_LEFT;
}

bool IsRight(pa_channel_position_t position)
{
    return position == PA_CHANNEL_POSITION_FRONT_RIGHT || position == PA_CHANNEL_POSITION_SIDE_RIGHT
           || position == PA_CHANNEL_POSITION_REAR_RIGHT;
}

/// A sink without that side, a mono one for example, answers with its loudest channel.
std::uint16_t SideVolume(const pa_sink_info& sink, pa_channel_position_t side)
{
    const pa_volume_t volume = pa_channel_map_has_position(&sink.channel_map, side)
                                   ? pa_cvolume_get_position(&sink.volume, &sink.channel_map, side)
                                   : pa_cvolume_max(&sink.volume);
    return std::uint16_t(std::lround(std::min(volume, PA_VOLUME_NORM) * FullVolume / PA_VOLUME_NORM));
}

/// Channels in the middle follow the louder side.
pa_cvolume ChannelVolumes(const pa_channel_map& channels, TDeviceVolume volume)
{
    pa_cvolume result{.channels = channels.channels, .values = {}};
    for (int i = 0; i < channels.channels; ++i) {
        const std::uint16_t value = IsLeft(channels.map[i])    ? volume.Left
                                    : IsRight(channels.map[i]) ? volume.Right
                                                               : std::max(volume.Left, volume.Right);
        result.values[i] = pa_volume_t(std::lround(value / FullVolume * PA_VOLUME_NORM));
    }
    return result;
}

TSinkList& ListOf(void* self)
{
    return *static_cast<TSinkList*>(self);
}

} // namespace

void TSinkList::Follow(pa_context* context)
{
    FContext = context;
    const auto changed = [](pa_context*, pa_subscription_event_type_t, uint32_t, void* self) {
        ListOf(self).Refresh();
    };
    pa_context_set_subscribe_callback(context, changed, this);
    const auto topics = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER);
    Detach(pa_context_subscribe(context, topics, nullptr, nullptr));
    Refresh();
}

const TSink* TSinkList::Find(int device) const
{
    int others = 0;
    for (const TSink& sink : FSinks) {
        if (device == (sink.Name == FDefaultName ? 0 : ++others))
            return &sink;
    }
    return nullptr;
}

bool TSinkList::SetVolume(int device, TDeviceVolume volume)
{
    const TSink* sink = Find(device);
    if (!sink)
        return false;

    const auto written = [](pa_context*, int, void* self) {
        if (--ListOf(self).FPendingWrites == 0)
            ListOf(self).Refresh();
    };
    const pa_cvolume volumes = ChannelVolumes(sink->Channels, volume);
    if (!Detach(pa_context_set_sink_volume_by_name(FContext, sink->Name.c_str(), &volumes, written, this)))
        return false;
    ++FPendingWrites;
    FSinks[sink - FSinks.data()].Volume = volume;
    return true;
}

void TSinkList::Refresh()
{
    const auto gotServer = [](pa_context*, const pa_server_info* info, void* self) {
        ListOf(self).FDefaultName = info && info->default_sink_name ? info->default_sink_name : "";
    };
    const auto gotSink = [](pa_context*, const pa_sink_info* info, int, void* self) { ListOf(self).Receive(info); };
    Detach(pa_context_get_server_info(FContext, gotServer, this));
    Detach(pa_context_get_sink_info_list(FContext, gotSink, this));
}

void TSinkList::Receive(const pa_sink_info* info)
{
    if (info) {
        const TDeviceVolume volume{SideVolume(*info, PA_CHANNEL_POSITION_FRONT_LEFT),
                                   SideVolume(*info, PA_CHANNEL_POSITION_FRONT_RIGHT)};
        FArriving.push_back({info->name, info->channel_map, volume});
        return;
    }
    // The server answers in order, so a list that comes before a write is confirmed still has the old volume.
    if (FPendingWrites == 0)
        FSinks.swap(FArriving);
    FArriving.clear();
    FKnown = true;
}
