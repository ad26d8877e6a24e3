#pragma once

#include "decoder/DecoderLibrary.h"
#include "engine/HandlerErrors.h"
#include "engine/MPEGError.h"
#include "toolkit/component/Component.h"

#include <atomic>
#include <optional>

class TTimer;

/// Nonseekable, Context. The other stream events receive the context that this one gives.
using TOpenStreamEvent = TEvent<bool&, void*&>;
/// Context.
using TCloseStreamEvent = TEvent<void*>;
/// Context, succeeded.
using TRestartStreamEvent = TEvent<void*, bool&>;
/// Context, buffer, bytes to read, bytes read, succeeded.
using TReadStreamEvent = TEvent<void*, void*, int, int&, bool&>;
/// Context, offset, origin (0 the beginning, 1 the current position, 2 the end), the new position.
using TSeekStreamEvent = TEvent<void*, int, int, int&>;
/// Context, size.
using TGetStreamSizeEvent = TEvent<void*, int&>;
/// Position, length.
using TPosUpdateEvent = TEvent<int, int>;

/// Plays one song at a time through the decoder library, from a file or from the stream events. Positions and
/// lengths are in 1/Mpeg::UnitsPerSecond of a second. Failures are raised as TMPEGError.
///
/// While a song plays, OnReadStream and OnSeekStream run on the library's thread and must touch nothing but the
/// stream. An error that a stream handler raises leaves the operation that caused the call, as it is. One from the
/// library's thread ends the song, and leaves the next GetCurrentPos or Close.
class TMPEGPlayer : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Seekable READ Seekable WRITE SetSeekable)
    Q_PROPERTY(bool FromStream READ FromStream WRITE SetFromStream)
    Q_PROPERTY(TPlayPriority PlayerPriority READ GetPlayerPriority WRITE SetPlayerPriority)
    Q_PROPERTY(bool UseTimer READ UseTimer WRITE SetUseTimer)
    /// The interval of the position timer in milliseconds, as of the next LoadDLL.
    Q_PROPERTY(int TimerFreq READ TimerFreq WRITE SetTimerFreq)
    Q_PROPERTY(bool AutoPlay READ AutoPlay WRITE SetAutoPlay)
    /// Writing it closes the open song.
    Q_PROPERTY(QString StreamName READ StreamName WRITE SetStreamName)
    Q_PROPERTY(TOutputDevice OutputDevice READ GetOutputDevice WRITE SetOutputDevice)
    Q_PROPERTY(int WaveDeviceNum READ WaveDeviceNum WRITE SetWaveDeviceNum)
    Q_PROPERTY(QString OutFilename READ OutFilename WRITE SetOutFilename)
    Q_PROPERTY(QString PathToDLL READ PathToDLL WRITE SetPathToDLL)
    Q_PROPERTY(int StartPos READ StartPos WRITE SetStartPos)
    /// 0 is the song's own end.
    Q_PROPERTY(int EndPos READ EndPos WRITE SetEndPos)
    /// 1 after Open, and one more for each start.
    Q_PROPERTY(int PlayedXTimes READ PlayedXTimes)
    Q_PROPERTY(TOpenStreamEvent OnOpenStream MEMBER OnOpenStream)
    Q_PROPERTY(TCloseStreamEvent OnCloseStream MEMBER OnCloseStream)
    Q_PROPERTY(TRestartStreamEvent OnRestartStream MEMBER OnRestartStream)
    Q_PROPERTY(TGetStreamSizeEvent OnGetStreamSize MEMBER OnGetStreamSize)
    Q_PROPERTY(TSeekStreamEvent OnSeekStream MEMBER OnSeekStream)
    Q_PROPERTY(TReadStreamEvent OnReadStream MEMBER OnReadStream)
    Q_PROPERTY(TPosUpdateEvent OnPosUpdate MEMBER OnPosUpdate)
    Q_PROPERTY(TNotifyEvent OnPlayEnd MEMBER OnPlayEnd)

public:
    enum TPlayPriority { Idle, Lowest, BelowNormal, Normal, AboveNormal, Highest, TimeCritical };
    Q_ENUM(TPlayPriority)
    enum TOutputDevice { wavemapper, pcmfile };
    Q_ENUM(TOutputDevice)

    using TComponent::TComponent;
    ~TMPEGPlayer() override;

    void LoadDLL();
    void UnloadDLL();

    void Open();
    void Close();
    /// Resumes, starts or restarts, and opens the song first if need be.
    void Play();
    void Restart();
    void SetPaused(bool value);
    void Stop();
    void Seek(int position);
    void ApplyWaveDevice(int deviceNumber);

    /// A Mpeg::TMode.
    int GetPlayerMode();
    int GetCurrentPos();
    int GetLength();
    int LastErrorCode() const { return FLibrary ? FLibrary->LastError() : 0; }

    bool Opened() const { return FOpened; }
    /// Stays true during a pause.
    bool Playing() const { return FPlaying; }
    bool Paused() const { return FPaused; }
    /// From the last sample until OnPlayEnd reports it, or until the next start.
    bool Ended() const { return std::atomic_ref(FEnded).load(); }
    int StreamLength() const { return FStreamLength; }
    int PlayedXTimes() const { return FPlayedXTimes; }

    bool Seekable() const { return FSeekable; }
    void SetSeekable(bool value) { FSeekable = value; }
    bool FromStream() const { return FFromStream; }
    void SetFromStream(bool value) { FFromStream = value; }
    TPlayPriority GetPlayerPriority() const { return FPlayerPriority; }
    void SetPlayerPriority(TPlayPriority value);
    bool UseTimer() const { return FUseTimer; }
    void SetUseTimer(bool value) { FUseTimer = value; }
    int TimerFreq() const { return FTimerFreq; }
    void SetTimerFreq(int value);
    bool AutoPlay() const { return FAutoPlay; }
    void SetAutoPlay(bool value) { FAutoPlay = value; }
    QString StreamName() const { return FStreamName; }
    void SetStreamName(const QString& value);
    TOutputDevice GetOutputDevice() const { return FOutputDevice; }
    void SetOutputDevice(TOutputDevice value) { FOutputDevice = value; }
    int WaveDeviceNum() const { return FWaveDeviceNum; }
    void SetWaveDeviceNum(int value) { FWaveDeviceNum = value; }
    QString OutFilename() const { return FOutFilename; }
    void SetOutFilename(const QString& value) { FOutFilename = value; }
    QString PathToDLL() const { return FPathToDLL; }
    void SetPathToDLL(const QString& value) { FPathToDLL = value; }
    int StartPos() const { return FStartPos; }
    void SetStartPos(int value) { FStartPos = value; }
    int EndPos() const { return FEndPos; }
    void SetEndPos(int value) { FEndPos = value; }

    TOpenStreamEvent OnOpenStream;
    TCloseStreamEvent OnCloseStream;
    TRestartStreamEvent OnRestartStream;
    TGetStreamSizeEvent OnGetStreamSize;
    TSeekStreamEvent OnSeekStream;
    TReadStreamEvent OnReadStream;
    TPosUpdateEvent OnPosUpdate;
    TNotifyEvent OnPlayEnd;
    /// An error that the position timer meets has no caller to reach. Without a handler it goes to the application.
    TEvent<const Exception&> OnTimerError;

protected:
    virtual void TimerTick(TObject* sender);
    void BeforeDestruction() override;

private:
    static void OpenStreamProc(void* player, bool* nonseekable, void** context);
    static void CloseStreamProc(void* player, void* context);
    static void RestartStreamProc(void* player, void* context, bool* succeeded);
    static void ReadStreamProc(void* player, void* context, void* buffer, int count, int* read, bool* succeeded);
    static void SeekStreamProc(void* player, void* context, int offset, int origin, int* position);
    static void GetStreamSizeProc(void* player, void* context, int* size);
    template <typename Event, typename... Args>
    bool Forward(const Event& event, Args&&... arguments);

    const TDecoderLibrary& Library() const;
    void CheckOutcome();
    int Checked(int answer);

    void OpenInLibrary();
    void FirstStart(int position);
    void Started();
    void TickFromTimer(TObject* sender);
    void SetEnded(bool ended) { std::atomic_ref(FEnded).store(ended); }
    void Abandon();

    bool FSeekable = false;
    bool FFromStream = false;
    TPlayPriority FPlayerPriority = Normal;
    bool FUseTimer = false;
    int FTimerFreq = 0;
    bool FAutoPlay = false;
    QString FStreamName;
    TOutputDevice FOutputDevice = wavemapper;
    int FWaveDeviceNum = 0;
    QString FOutFilename;
    QString FPathToDLL;
    int FStartPos = 0;
    int FEndPos = 0;

    bool FOpened = false;
    bool FPlaying = false;
    bool FPaused = false;
    /// The library sets this from its own thread.
    mutable bool FEnded = false;
    int FStreamLength = 0;
    int FPlayedXTimes = 0;

    std::optional<TDecoderLibrary> FLibrary;
    TTimer* FTimer = nullptr;
    THandlerErrors FHandlerErrors;
    /// OnOpenStream has failed, so there is no stream that the other handlers could be given.
    bool FStreamMissing = false;
};
