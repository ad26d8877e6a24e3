// Opening, pausing, stopping and seeking, and how the window shows them.

#include "app/main/MainForm.h"
#include "app/main/Readouts.h"
#include "controls/LCDLabel.h"
#include "controls/PxfLabel.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "engine/MPEGPlayer.h"
#include "platform/Files.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/MessageBoxes.h"
#include "toolkit/widgets/TrayIcon.h"

#include <QScopedValueRollback>

namespace {

/// From this length on, a song text would lose its beginning if it were centred.
constexpr int LongSongText = 30;

} // namespace

QString TQ1MainForm::CurrentSong() const
{
    return OpenDialog1->FileName();
}

void TQ1MainForm::OpenSong(const QString& path)
{
    OpenDialog1->SetFileName(path);
    try {
        MPlayer->SetStreamName(path);
    } catch (const Exception& error) {
        // The last song's tag could not be written, which is no reason to keep this one from playing.
        Application().HandleExceptionLater(error);
    }
    Drive([this] { MPlayer->Open(); });
    UpdatePlayerDisplay();
}

void TQ1MainForm::UpdatePlayerDisplay()
{
    SongPositionSlider->SetMaxValue(MPlayer->StreamLength());
    SongPositionSlider->SetValue(0);
    SongPositionSliderChange(this);
    ShowSongText();
    SongAndArtist->SetAlignmentX(SongAndArtist->Caption().size() >= LongSongText ? taLeftJustify : taCenter);
}

/// Runs an operation of the player and shows the state that it leads to.
void TQ1MainForm::Drive(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const Exception& error) {
        return PlaybackFailed(error);
    }
    if (!MPlayer->Playing())
        SetTransportState(TTransportState::Stopped);
    else
        SetTransportState(MPlayer->Paused() ? TTransportState::Paused : TTransportState::Playing);
}

void TQ1MainForm::PlaybackFailed(const Exception& error)
{
    const auto* playerError = dynamic_cast<const TMPEGError*>(&error);
    const bool songIsTheCause = playerError && playerError->ErrorCode() == Mpeg::InputError;
    Application().HandleExceptionLater(songIsTheCause ? Exception(error.Message() + ": " + CurrentSong()) : error);

    // Closed, so that the next start begins afresh.
    try {
        if (MPlayer->Opened())
            MPlayer->Close();
    } catch (const Exception& closeError) {
        Application().HandleExceptionLater(closeError);
    }
    SongPositionSlider->SetValue(0);
    SetTransportState(TTransportState::Stopped);
}

void TQ1MainForm::SetTransportState(TTransportState state)
{
    const bool playing = state == TTransportState::Playing;
    PlayBtn->SetEnabled(!playing);
    PauseBtn->SetEnabled(playing);
    StopBtn->SetEnabled(state != TTransportState::Stopped);
    PlayStopTrayIcon->SetIconIndex(playing ? 1 : 0);
}

void TQ1MainForm::UpdateButtonsDown()
{
    if (MPlayer->StreamName().isEmpty())
        return;
    const bool atStart = SongPositionSlider->Value() == 0;
    PlayBtn->SetDown(!PlayBtn->Enabled());
    StopBtn->SetDown(PlayBtn->Enabled() && atStart);
    PauseBtn->SetDown(PlayBtn->Enabled() && !atStart);
}

void TQ1MainForm::RestartSong()
{
    if (MPlayer->Opened())
        Drive([this] { MPlayer->Restart(); });
    else
        OpenSong(CurrentSong());
}

void TQ1MainForm::TogglePause()
{
    // A song may have ended since the timer last looked; its end is about to be handled.
    if (!MPlayer->Ended())
        Drive([this] { MPlayer->SetPaused(!MPlayer->Paused()); });
}

/// Says so when it is not.
bool TQ1MainForm::SongFileIsThere()
{
    const bool isThere = FileExists(MPlayer->StreamName());
    if (!isThere)
        ShowMessage("File Moved!");
    return isThere;
}

void TQ1MainForm::PlayBtnClick(TObject*)
{
    if (MPlayer->Paused())
        Drive([this] { MPlayer->SetPaused(false); });
    else if (SongFileIsThere())
        RestartSong();
}

void TQ1MainForm::PauseBtnClick(TObject*)
{
    if (!MPlayer->Paused() || SongFileIsThere())
        TogglePause();
}

void TQ1MainForm::StopBtnClick(TObject*)
{
    SongPositionSlider->SetValue(0);
    // The player refuses to stop a song that has just ended, and would then go on to the next.
    Drive([this] { MPlayer->Ended() ? MPlayer->Close() : MPlayer->Stop(); });
}

void TQ1MainForm::PlayStopTrayIconClick(TObject* sender)
{
    if (!MPlayer->Paused() && !FileExists(MPlayer->StreamName()))
        OpenBtnClick(sender);
    else if (MPlayer->Playing())
        PauseBtnClick(sender);
    else
        RestartSong();
}

void TQ1MainForm::MPlayerPlayEnd(TObject*)
{
    SongPositionSlider->SetValue(0);
    if (AdvanceAfterSong())
        return;
    if (LoopedCB->Checked())
        RestartSong();
    else
        SetTransportState(TTransportState::Stopped);
}

void TQ1MainForm::MPlayerPosUpdate(int, int)
{
    if (SongPositionSlider->ThumbTracking())
        return;
    const QScopedValueRollback updating(FUpdatingPos, true);
    SongPositionSlider->SetValue(MPlayer->GetCurrentPos());
}

void TQ1MainForm::SongPositionSliderStopTracking(TObject*)
{
    if (FUpdatingPos || !MPlayer->Opened())
        return;
    Drive([this] {
        if (const int mode = MPlayer->GetPlayerMode(); mode == Mpeg::Playing || mode == Mpeg::Paused)
            MPlayer->Seek(SongPositionSlider->Value());
    });
}

void TQ1MainForm::SongPositionSliderChange(TObject*)
{
    PosLabel->SetCaption(TimeText(SongPositionSlider->Value(), SongPositionSlider->MaxValue(), ShowTimeLeft));
}

void TQ1MainForm::PosLabelClick(TObject* sender)
{
    ShowTimeLeft = !ShowTimeLeft;
    SongPositionSliderChange(sender);
}
