#pragma once

#include "toolkit/component/Component.h"

/// The peaks of what Quor is playing at this moment, before the volume, from 0 to 182.
/// The mixer is opened and closed for all meters of the process at once.
class TVumeter : public TComponent {
    Q_OBJECT
    /// On a mono device this is the only peak that moves.
    Q_PROPERTY(int LeftPeak READ LeftPeak WRITE SetLeftPeak)
    Q_PROPERTY(int RightPeak READ RightPeak WRITE SetRightPeak)

public:
    using TComponent::TComponent;

    /// Says in a message box when there is no device to meter.
    void OpenMixer();
    void CloseMixer();
    /// False, with the peaks left as they are, unless the mixer is open.
    bool ReadPeaks();

    int LeftPeak() const { return FLeftPeak; }
    void SetLeftPeak(int peak) { FLeftPeak = peak; }
    int RightPeak() const { return FRightPeak; }
    void SetRightPeak(int peak) { FRightPeak = peak; }

private:
    int FLeftPeak = 0;
    int FRightPeak = 0;
};
