/*
 * Turns the library's plain functions into calls on one shared TDecoder. Calls that can fail pass
 * through Run, which catches what the decoder raises and stores its code; LastError only reads
 * that code, so asking twice gives the same answer. Queries add Ask on top, and positions change
 * between library units and seconds on their way in and out. Nothing here is locked, which is why
 * callers must keep to one thread.
 */
#include "decoder/EntryPoints.h"

#include "decoder/Decoder.h"
#include "decoder/DecoderError.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

TDecoder Decoder;
Mpeg::TErrorCode LastCode = Mpeg::NoError;

template <typename Action>
void Run(const Action& action)
{
    LastCode = ErrorCodeOf(action);
}

/// Gives 0 when the question fails.
template <typename Question>
int Ask(const Question& question)
{
    int answer = 0;
    // 0 can also be a real answer, such as Closed or stereo, so LastError must tell a failure
    // apart.
    Run([&] { answer = question(); });
    return answer;
}

TSeconds ToTime(int position)
{
    return TSeconds(double(std::max(position, 0)) / Mpeg::UnitsPerSecond);
}

int ToPosition(TSeconds time)
{
    // Capped before the cast, since a double too large for an int has no defined conversion. 2.5
    // seconds make 2507.5 units and become 2508.
    return int(std::min(std::round(time.count() * Mpeg::UnitsPerSecond), double(INT_MAX)));
}

} // namespace

bool Mpeg::init()
{
    LastCode = NoError;
    return true;
}

void Mpeg::deinit()
{
    Close();
}

int Mpeg::LastError()
{
    return LastCode;
}

void Mpeg::Open(const char* name, int fromStream, TOpenProc open, TCloseProc close, TRestartProc restart,
                TReadProc read, TSeekProc seek, TSizeProc size, void* owner)
{
    Run([&] {
        Decoder.Close();
        Decoder.Open(fromStream ? OpenStreamSource({open, close, restart, read, seek, size, owner})
                                : OpenFileSource(name ? name : ""));
    });
}

void Mpeg::Close()
{
    Run([] { Decoder.Close(); });
}

void Mpeg::SetPriority(int priority)
{
    Run([&] { Decoder.SetPriority(priority); });
}

void Mpeg::SetOutputDevice(int deviceCode, const char* fileName)
{
    Run([&] {
        // An unknown code, such as 1, is refused before the earlier choice is touched.
        if (deviceCode != WaveDevice && deviceCode != PcmFile)
            throw EDecoderError(OutputFailure);
        Decoder.SetOutputFile(deviceCode == PcmFile ? std::optional<std::string>(fileName ? fileName : "")
                                                    : std::nullopt);
    });
}

void Mpeg::SetSndDevice(int deviceNumber)
{
    Run([&] { Decoder.SetWaveDevice(std::max(deviceNumber, 0)); });
}

int Mpeg::Play(int start, int end, bool* endFlag)
{
    // An end of 0 or less becomes the largest time, so nothing is cut off. Play(1003, 3009) runs
    // from second 1 to second 3.
    Run([&] { Decoder.Play(ToTime(start), {end > 0 ? ToTime(end) : TSeconds::max(), endFlag}); });
    return LastCode;
}

void Mpeg::Restart()
{
    Run([] { Decoder.Restart(); });
}

void Mpeg::Pause(bool resume)
{
    Run([&] { Decoder.SetPaused(!resume); });
}

void Mpeg::Stop()
{
    Run([] { Decoder.Stop(); });
}

void Mpeg::Seek(int position)
{
    Run([&] { Decoder.Seek(ToTime(position)); });
}

void Mpeg::ResetPlayerMode()
{
    Run([] { Decoder.Reset(); });
}

int Mpeg::GetPlayerMode()
{
    return Ask([] { return Decoder.Mode(); });
}

int Mpeg::GetCurrentPos()
{
    return Ask([] {
        // Must come first: a failure raised here leaves the answer at 0 and its code for
        // LastError.
        Decoder.RaiseUnreportedFailure();
        return ToPosition(Decoder.Position());
    });
}

int Mpeg::GetLength()
{
    return Ask([] { return ToPosition(Decoder.Song().Length()); });
}

int Mpeg::GetFrequency()
{
    return Ask([] { return Decoder.Song().FirstFrame().Format.Rate; });
}

int Mpeg::GetBitrate()
{
    return Ask([] { return Decoder.Song().FirstFrame().Bitrate; });
}

int Mpeg::GetStereoMode()
{
    return Ask([] { return Decoder.Song().FirstFrame().StereoMode; });
}

int Mpeg::GetLayer()
{
    return Ask([] { return Decoder.Song().FirstFrame().Layer; });
}
