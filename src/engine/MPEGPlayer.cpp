/*
 * Takes the decoder library through the life of a song: load, open, start, pause, stop and close.
 * LoadDLL has to come first, because Library() raises NotLoaded without it, while Play opens the
 * song by itself. CheckOutcome turns a handler's error or the library's error code into an
 * exception after a library call. FOpened, FPlaying and FPaused are the player's own view, whereas
 * FEnded is written by the library. With the timer in use, TimerTick polls the position, notices
 * the end and calls OnPlayEnd.
 */
#include "engine/MPEGPlayer.h"

#include "toolkit/widgets/Timer.h"

#include <QFile>
#include <QScopeGuard>

#include <array>
#include <utility>

namespace {

int PriorityNumber(TMPEGPlayer::TPlayPriority priority)
{
    constexpr std::array numbers{-15, -2, -1, 0, 1, 2, 15};
    // The table follows the order of TPlayPriority, so Lowest, which is 1, gives -2. A value
    // outside the enum gives 0, and a negative one becomes huge in the cast and fails the same
    // test.
    return std::size_t(priority) < numbers.size() ? numbers[priority] : 0;
}

QString LibraryFile(const QString& directory)
{
    return directory + (directory.isEmpty() || directory.endsWith(u'/') ? "" : "/") + Mpeg::LibraryName;
}

} // namespace

TMPEGPlayer::~TMPEGPlayer()
{
    Abandon();
}

void TMPEGPlayer::LoadDLL()
{
    UnloadDLL();
    // A throw below empties FLibrary again, so a library that stays set has passed init, and
    // UnloadDLL calls deinit on no other.
    auto refuse = qScopeGuard([this] { FLibrary.reset(); });
    FLibrary.emplace(QFile::encodeName(LibraryFile(FPathToDLL)).constData());
    if (!FLibrary->Loaded())
        throw TMPEGError("Can't load MPEG library", TMPEGError::NotLoaded);
    if (!FLibrary->Complete())
        throw TMPEGError(TMPEGError::NotLoaded);
    if (!FLibrary->init())
        throw TMPEGError(FLibrary->LastError());
    refuse.dismiss();

    if (!FTimer)
        FTimer = new TTimer(this);
    FTimer->SetEnabled(false);
    // An interval of 0 keeps Started from using the timer, so switching UseTimer on after this
    // point has no effect until the next LoadDLL.
    FTimer->SetInterval(FUseTimer ? FTimerFreq : 0);
    FTimer->OnTimer = {this, &TMPEGPlayer::TickFromTimer};
    FStreamLength = 0;
}

void TMPEGPlayer::UnloadDLL()
{
    if (!FLibrary)
        return;
    if (FOpened)
        Close();
    FLibrary->deinit();
    FLibrary.reset();
}

void TMPEGPlayer::Open()
{
    if (FOpened)
        Close();
    OpenInLibrary();
    FOpened = true;
    // 1 means opened but not yet started. The first successful start makes it 2, which is why Play
    // and Restart compare with 1.
    FPlayedXTimes = 1;
    FStreamLength = GetLength();
    if (FAutoPlay)
        Play();
}

void TMPEGPlayer::Close()
{
    const TDecoderLibrary& library = Library();
    // Reset before the library is called, so the player counts as closed even when an error is
    // raised below.
    FOpened = FPaused = FPlaying = false;
    FPlayedXTimes = 0;
    library.Close();
    const auto leaveNothingForTheNextSong = qScopeGuard([this] { FHandlerErrors.Forget(); });
    CheckOutcome();
    FHandlerErrors.RaiseFromDecoderThread();
}

void TMPEGPlayer::Play()
{
    Library();
    // Must come before the test of FPlaying, which is also true during a pause and would return
    // without resuming.
    if (FPaused) {
        SetPaused(false);
        return;
    }
    if (FPlaying)
        return;
    if (!FOpened)
        Open();
    if (!FOpened)
        return;
    if (FPlayedXTimes > 1)
        Restart();
    else
        FirstStart(FStartPos);
}

void TMPEGPlayer::Restart()
{
    const TDecoderLibrary& library = Library();
    if (!FOpened)
        throw TMPEGError(Mpeg::IncorrectMode);
    // Until a start has succeeded, the library knows neither the output nor the end flag.
    if (FPlayedXTimes <= 1) {
        FirstStart(0);
        return;
    }
    // Cleared before the start, because the library may set the flag as soon as it plays, and
    // clearing it later could wipe out the end of a very short song.
    SetEnded(false);
    library.Restart();
    Started();
}

void TMPEGPlayer::SetPaused(bool value)
{
    const TDecoderLibrary& library = Library();
    // Without a playing song, asking for a pause is an error, but asking to resume is accepted and
    // just clears FPaused.
    if (!FPlaying || Ended()) {
        FPaused = false;
        if (value)
            throw TMPEGError(Mpeg::IncorrectMode);
        return;
    }
    // The library's argument is the reverse of ours: SetPaused(true) calls Pause(false).
    library.Pause(!value);
    CheckOutcome();
    FPaused = value;
}

void TMPEGPlayer::Stop()
{
    if (!FPlaying || Ended())
        throw TMPEGError(Mpeg::IncorrectMode);
    Library().Stop();
    CheckOutcome();
    // FPlayedXTimes keeps its value, so the next Play goes through Restart and not through
    // FirstStart.
    FPlaying = FPaused = false;
}

void TMPEGPlayer::Seek(int position)
{
    Library().Seek(position);
    CheckOutcome();
}

void TMPEGPlayer::ApplyWaveDevice(int deviceNumber)
{
    Library().SetSndDevice(deviceNumber);
    CheckOutcome();
}

int TMPEGPlayer::GetPlayerMode()
{
    return Checked(Library().GetPlayerMode());
}

int TMPEGPlayer::GetCurrentPos()
{
    // Errors from the library's thread have no call of their own to leave by, so this regular
    // query picks them up, for the timer as well.
    FHandlerErrors.RaiseFromDecoderThread();
    return Checked(Library().GetCurrentPos());
}

int TMPEGPlayer::GetLength()
{
    return Checked(Library().GetLength());
}

void TMPEGPlayer::SetPlayerPriority(TPlayPriority value)
{
    // Kept even without a library, since FirstStart applies it again.
    FPlayerPriority = value;
    if (FLibrary) {
        FLibrary->SetPriority(PriorityNumber(value));
        CheckOutcome();
    }
}

void TMPEGPlayer::SetTimerFreq(int value)
{
    FTimerFreq = value;
    if (value == 0)
        FUseTimer = false;
}

void TMPEGPlayer::SetStreamName(const QString& value)
{
    FStreamName = value;
    if (FOpened)
        Close();
}

void TMPEGPlayer::TimerTick(TObject*)
{
    if (!FOpened || !FPlaying) {
        FTimer->SetEnabled(false);
        return;
    }
    const int position = GetCurrentPos();
    // A position past the length is reported as 0: with a length of 5000, 5010 becomes 0 and 5000
    // stays.
    OnPosUpdate(position > FStreamLength ? 0 : position, FStreamLength);
    if (!Ended())
        return;

    // Timer and state are settled before OnPlayEnd runs, so its handler can start a song without
    // having that undone here.
    FTimer->SetEnabled(false);
    FPlaying = FPaused = false;
    if (OnPlayEnd) {
        SetEnded(false);
        OnPlayEnd(this);
    }
}

void TMPEGPlayer::TickFromTimer(TObject* sender)
{
    try {
        TimerTick(sender);
    } catch (const Exception& error) {
        if (!OnTimerError)
            throw;
        OnTimerError(error);
    }
}

void TMPEGPlayer::BeforeDestruction()
{
    Abandon();
}

const TDecoderLibrary& TMPEGPlayer::Library() const
{
    if (!FLibrary)
        throw TMPEGError(TMPEGError::NotLoaded);
    return *FLibrary;
}

/// A handler's own error goes first, because it says more than the input error that the library makes of it.
void TMPEGPlayer::CheckOutcome()
{
    FHandlerErrors.RaiseFromCall();
    // Codes of 0 and below count as success.
    if (const int code = LastErrorCode(); code > 0)
        throw TMPEGError(code);
}

// The library call is made while the argument is evaluated, so the check already sees its outcome.
int TMPEGPlayer::Checked(int answer)
{
    CheckOutcome();
    return answer;
}

void TMPEGPlayer::OpenInLibrary()
{
    const TDecoderLibrary& library = Library();
    if (FFromStream) {
        // The last argument, this, comes back as the first parameter of the callbacks.
        library.Open(nullptr, 1, OpenStreamProc, CloseStreamProc, RestartStreamProc, ReadStreamProc, SeekStreamProc,
                     GetStreamSizeProc, this);
    } else if (FStreamName.isEmpty()) {
        throw TMPEGError("Can't play non-specified stream", TMPEGError::NoStreamName);
    } else {
        library.Open(QFile::encodeName(FStreamName).constData(), 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr);
    }

    // The library may have made do with what it read before a handler failed.
    auto undo = qScopeGuard([&] {
        // FOpened is still false here, so neither Close nor Abandon would release the song. Forget
        // comes second, to drop errors that handlers raise during this closing too.
        library.Close();
        FHandlerErrors.Forget();
    });
    CheckOutcome();
    undo.dismiss();
}

void TMPEGPlayer::FirstStart(int position)
{
    const TDecoderLibrary& library = Library();
    // The output settings are passed on only here, so a new OutputDevice, OutFilename or EndPos
    // waits for the next first start.
    SetPlayerPriority(FPlayerPriority);
    library.SetOutputDevice(FOutputDevice == wavemapper ? Mpeg::WaveDevice : Mpeg::PcmFile,
                            QFile::encodeName(FOutFilename).constData());
    CheckOutcome();
    ApplyWaveDevice(FWaveDeviceNum);

    SetEnded(false);
    if (library.Play(position, FEndPos, &FEnded) != 0) {
        FHandlerErrors.RaiseFromCall();
        throw TMPEGError(LastErrorCode());
    }
    Started();
}

/// What follows the library's Play and Restart alike.
void TMPEGPlayer::Started()
{
    // The library may be playing although a handler has failed.
    auto undo = qScopeGuard([this] { FLibrary->Stop(); });
    CheckOutcome();
    undo.dismiss();

    FPlaying = true;
    FPaused = false;
    ++FPlayedXTimes;
    if (FUseTimer && FTimer->Interval() != 0) {
        FTimer->SetEnabled(true);
        // The first tick comes at once, without waiting for an interval. It bypasses
        // TickFromTimer, so an error reaches the caller of the start and not OnTimerError.
        TimerTick(this);
    }
}

/// The library's thread must not outlive the end flag and the handlers. Nobody is left to hear of an error.
void TMPEGPlayer::Abandon()
{
    // The exchange makes a second call harmless, as when the destructor follows BeforeDestruction.
    if (std::exchange(FOpened, false))
        FLibrary->Close();
}
