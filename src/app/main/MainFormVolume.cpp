// The device's volume and balance, and the level display.

#include "app/main/Balance.h"
#include "app/main/MainForm.h"
#include "app/main/Readouts.h"
#include "controls/ExtProgressBar.h"
#include "controls/Slider.h"
#include "engine/MPEGPlayer.h"
#include "engine/Vumeter.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Timer.h"

#include <QScopedValueRollback>
#include <QThread>

// VolumeUpdateEnabled is off while the sliders are set, so a change handler that runs meanwhile
// cannot write the values straight back to the device.
void TQ1MainForm::ReadVolumesUpdate()
{
    const std::optional<TDeviceVolume> volume = ReadDeviceVolume(MPlayer->WaveDeviceNum());
    if (!VolumeUpdateEnabled || !volume)
        return;
    const QScopedValueRollback reading(VolumeUpdateEnabled, false);
    const TVolumeSetting setting = ToVolumeSetting(*volume);
    // Set ahead of the sliders, because ShowBalance takes its text from FBalance and not from the
    // slider.
    FBalance = setting.Balance;
    VolumeTrackBar->SetValue(setting.Volume);
    BalanceTrackBar->SetValue(setting.Balance);
}

void TQ1MainForm::WriteVolumesUpdate()
{
    if (!VolumeUpdateEnabled)
        return;
    const QScopedValueRollback writing(VolumeUpdateEnabled, false);
    const TDeviceVolume volume = ToDeviceVolume({VolumeTrackBar->Value(), BalanceTrackBar->Value()});
    // Converted back from the device's values, so the label shows the balance that they can
    // express, which may differ from the slider's.
    FBalance = ToVolumeSetting(volume).Balance;
    WriteDeviceVolume(MPlayer->WaveDeviceNum(), volume);
}

void TQ1MainForm::VolumeTrackBarChange(TObject*)
{
    // A slider that changes while the application is inactive leaves the device alone.
    if (TApplication::Active())
        WriteVolumesUpdate();
}

void TQ1MainForm::BalanceTrackBarChange(TObject* sender)
{
    VolumeTrackBarChange(sender);
    ShowBalance();
}

void TQ1MainForm::BalanceLabelClick(TObject* sender)
{
    BalanceTrackBar->SetValue(0);
    // Called directly, so that the balance is written and shown even if the slider was at 0
    // already.
    BalanceTrackBarChange(sender);
}

void TQ1MainForm::ShowBalance()
{
    BalanceLabel->SetCaption(FBalance == 0 ? QString(" Bal") : NumberText(FBalance));
}

void TQ1MainForm::Timer2Timer(TObject*)
{
    // Without new peaks the bars and numbers keep their last values.
    if (!Vumeter1->ReadPeaks())
        return;
    LeftVolumeLevelBar->SetPosition(Vumeter1->LeftPeak());
    RightVolumeLevelBar->SetPosition(Vumeter1->RightPeak());
    LeftVolumeLevelNumber->SetCaption(NumberText(Vumeter1->LeftPeak()));
    RightVolumeLevelNumber->SetCaption(NumberText(Vumeter1->RightPeak()));
}

// Blocks the calling thread for two timer intervals, 100 ms for an interval of 50, then handles
// the messages that have piled up. Handlers may therefore run inside this call. ResumeGEUpdates
// must follow, or the level display stays still.
void TQ1MainForm::SuspendGEUpdates()
{
    Timer2->SetEnabled(false);
    QThread::msleep(2UL * std::max(Timer2->Interval(), 0));
    Application().ProcessMessages();
}

void TQ1MainForm::ResumeGEUpdates()
{
    Timer2->SetEnabled(true);
}
