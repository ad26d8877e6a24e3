#pragma once

#include "toolkit/widgets/Form.h"

/// Size limits for a window. A 0 leaves the form's own limit.
class TWinMinMaxInfo : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int MaxPosLeft MEMBER MaxPosLeft)
    Q_PROPERTY(int MaxPosTop MEMBER MaxPosTop)
    Q_PROPERTY(int MaxSizeHeight MEMBER MaxSizeHeight)
    Q_PROPERTY(int MaxSizeWidth MEMBER MaxSizeWidth)
    Q_PROPERTY(int MaxTrackHeight MEMBER MaxTrackHeight)
    Q_PROPERTY(int MaxTrackWidth MEMBER MaxTrackWidth)
    Q_PROPERTY(int MinTrackHeight MEMBER MinTrackHeight)
    Q_PROPERTY(int MinTrackWidth MEMBER MinTrackWidth)
    Q_CLASSINFO("Defaults", "MaxPosLeft=0 MaxPosTop=0 MaxSizeHeight=0 MaxSizeWidth=0 MaxTrackHeight=0 "
                            "MaxTrackWidth=0 MinTrackHeight=0 MinTrackWidth=0")

public:
    bool IsEmpty() const;
    void Assign(const TPersistent* source) override;
    void ApplyTo(TSizeLimits& limits) const;

    int MaxPosLeft = 0;
    int MaxPosTop = 0;
    int MaxSizeHeight = 0;
    int MaxSizeWidth = 0;
    int MaxTrackHeight = 0;
    int MaxTrackWidth = 0;
    int MinTrackHeight = 0;
    int MinTrackWidth = 0;
};
