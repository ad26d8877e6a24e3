#pragma once

/// The contract of the decoder library, which plays one song at a time. All calls must come from one thread.
namespace Mpeg {

constexpr const char* LibraryName = "mpegdll.dll";

/// The unit of all positions and lengths.
constexpr int UnitsPerSecond = 1003;

enum TErrorCode : int { NoError, InternalError, IncorrectMode, InputError, NonSeekable, OutputFailure };
enum TMode : int { Closed, Opened, Stopped, Playing, Paused };
/// A file receives raw interleaved signed 16-bit little-endian samples, as fast as they decode.
enum TDeviceCode : int { WaveDevice = 0, PcmFile = 2 };

// The callbacks run on the caller's thread or on the library's own, but never two at a time. They must not throw.
using TOpenProc = void (*)(void* owner, bool* nonseekable, void** stream);
using TCloseProc = void (*)(void* owner, void* stream);
using TRestartProc = void (*)(void* owner, void* stream, bool* succeeded);
using TReadProc = void (*)(void* owner, void* stream, void* buffer, int count, int* read, bool* succeeded);
/// The origin is 0 for the beginning, 1 for the current position and 2 for the end. A position below 0 is a failure.
using TSeekProc = void (*)(void* owner, void* stream, int offset, int origin, int* position);
using TSizeProc = void (*)(void* owner, void* stream, int* size);

extern "C" {

bool init();
void deinit();
/// The outcome of the call before: a TErrorCode.
int LastError();

/// Opens the named file, or, when `fromStream` is not 0, the stream behind the callbacks. A stream that was opened
/// is always closed again, also when it turns out to hold no song.
void Open(const char* name, int fromStream, TOpenProc open, TCloseProc close, TRestartProc restart, TReadProc read,
          TSeekProc seek, TSizeProc size, void* owner);
void Close();

/// From -15 (idle) over 0 to 15 (time-critical). A priority that the system refuses is no error.
void SetPriority(int priority);
/// Takes effect at the next start, as does SetSndDevice.
void SetOutputDevice(int deviceCode, const char* fileName);
void SetSndDevice(int deviceNumber);

/// An end of 0 is the song's own. The flag is set, atomically, when the last sample has been played, and must live
/// until the song is closed. Gives the same code as LastError.
int Play(int start, int end, bool* endFlag);
/// Plays from the beginning, with the end and the flag of the last Play.
void Restart();
/// Resuming after the wave device has failed connects again, and goes on where the sound broke off.
void Pause(bool resume);
void Stop();
void Seek(int position);
/// Stops, and returns to the mode of a song that has just been opened.
void ResetPlayerMode();

/// A TMode.
int GetPlayerMode();
/// The position that is being heard. When the output has failed since the last call, this reports it, once.
int GetCurrentPos();
/// 0 when a stream that cannot seek does not tell.
int GetLength();

// These four describe the song's first frame.
int GetFrequency();
/// In kbit/s.
int GetBitrate();
/// 0 stereo, 1 joint stereo, 2 dual channel, 3 mono.
int GetStereoMode();
int GetLayer();

} // extern "C"

} // namespace Mpeg
