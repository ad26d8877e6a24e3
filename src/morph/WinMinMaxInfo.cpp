#include "morph/WinMinMaxInfo.h"

namespace {

constexpr std::array Limits{
    &TWinMinMaxInfo::MaxPosLeft,     &TWinMinMaxInfo::MaxPosTop,      &TWinMinMaxInfo::MaxSizeHeight,
    &TWinMinMaxInfo::MaxSizeWidth,   &TWinMinMaxInfo::MaxTrackHeight, &TWinMinMaxInfo::MaxTrackWidth,
    &TWinMinMaxInfo::MinTrackHeight, &TWinMinMaxInfo::MinTrackWidth,
};

void Override(int& limit, int value)
{
    if (value != 0)
        limit = std::clamp(value, -TControl::MaxExtent, TControl::MaxExtent);
}

} // namespace

bool TWinMinMaxInfo::IsEmpty() const
{
    return std::ranges::all_of(Limits, [this](auto limit) { return this->*limit == 0; });
}

void TWinMinMaxInfo::Assign(const TPersistent* source)
{
    const auto* info = qobject_cast<const TWinMinMaxInfo*>(source);
    if (!info)
        return TPersistent::Assign(source);
    for (const auto limit : Limits)
        this->*limit = info->*limit;
}

void TWinMinMaxInfo::ApplyTo(TSizeLimits& limits) const
{
    Override(limits.MaxPosition.rx(), MaxPosLeft);
    Override(limits.MaxPosition.ry(), MaxPosTop);
    Override(limits.MaxSize.rheight(), MaxSizeHeight);
    Override(limits.MaxSize.rwidth(), MaxSizeWidth);
    Override(limits.MaxTrackSize.rheight(), MaxTrackHeight);
    Override(limits.MaxTrackSize.rwidth(), MaxTrackWidth);
    Override(limits.MinTrackSize.rheight(), MinTrackHeight);
    Override(limits.MinTrackSize.rwidth(), MinTrackWidth);
}
