// A decoder library that plays nothing. Every call succeeds, and the end flag is left exactly as the player hands it
// over, so a test can tell what the player itself does with the flag. EndSong sets it, as a song's end would.

#include "decoder/EntryPoints.h"

#include <atomic>

namespace {

bool* EndFlag = nullptr;
int Mode = Mpeg::Closed;

} // namespace

extern "C" __attribute__((visibility("default"))) void EndSong()
{
    if (EndFlag)
        std::atomic_ref(*EndFlag).store(true);
    Mode = Mpeg::Stopped;
}

bool Mpeg::init()
{
    return true;
}

void Mpeg::deinit() {}

int Mpeg::LastError()
{
    return NoError;
}

void Mpeg::Open(const char*, int, TOpenProc, TCloseProc, TRestartProc, TReadProc, TSeekProc, TSizeProc, void*)
{
    Mode = Opened;
}

void Mpeg::Close()
{
    Mode = Closed;
    EndFlag = nullptr;
}

void Mpeg::SetPriority(int) {}

void Mpeg::SetOutputDevice(int, const char*) {}

void Mpeg::SetSndDevice(int) {}

int Mpeg::Play(int, int, bool* endFlag)
{
    EndFlag = endFlag;
    Mode = Playing;
    return NoError;
}

void Mpeg::Restart()
{
    Mode = Playing;
}

void Mpeg::Pause(bool resume)
{
    Mode = resume ? Playing : Paused;
}

void Mpeg::Stop()
{
    Mode = Stopped;
}

void Mpeg::Seek(int) {}

void Mpeg::ResetPlayerMode()
{
    Mode = Opened;
}

int Mpeg::GetPlayerMode()
{
    return Mode;
}

int Mpeg::GetCurrentPos()
{
    return 0;
}

int Mpeg::GetLength()
{
    return UnitsPerSecond;
}

int Mpeg::GetFrequency()
{
    return 44100;
}

int Mpeg::GetBitrate()
{
    return 128;
}

int Mpeg::GetStereoMode()
{
    return 0;
}

int Mpeg::GetLayer()
{
    return 3;
}
