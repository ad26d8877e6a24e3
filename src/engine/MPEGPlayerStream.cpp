// The callbacks through which the decoder library reaches the player's stream events.

#include "engine/MPEGPlayer.h"

namespace {

// The pointer is the one that OpenInLibrary passed as a TMPEGPlayer, so the cast back must name
// that same type.
TMPEGPlayer& PlayerOf(void* player)
{
    return *static_cast<TMPEGPlayer*>(player);
}

} // namespace

/// False when no handler has run to its end.
template <typename Event, typename... Args>
bool TMPEGPlayer::Forward(const Event& event, Args&&... arguments)
{
    // Gives false for an event without a handler, for a missing stream and for a handler that
    // raised an error. Callers then fill in a failure value, and the error itself waits in
    // FHandlerErrors.
    return event && !FStreamMissing && FHandlerErrors.Run([&] { event(std::forward<Args>(arguments)...); });
}

void TMPEGPlayer::OpenStreamProc(void* player, bool* nonseekable, void** context)
{
    TMPEGPlayer& self = PlayerOf(player);
    *context = nullptr;
    // Set anew by each opening, so one failed open does not block the handlers of the next song.
    self.FStreamMissing = !self.FHandlerErrors.Run([&] { self.OnOpenStream(*nonseekable, *context); });
}

void TMPEGPlayer::CloseStreamProc(void* player, void* context)
{
    TMPEGPlayer& self = PlayerOf(player);
    self.Forward(self.OnCloseStream, context);
}

void TMPEGPlayer::RestartStreamProc(void* player, void* context, bool* succeeded)
{
    TMPEGPlayer& self = PlayerOf(player);
    // Overwrites even a true that the handler stored before it raised its error. A handler that
    // ran to its end has its own answer kept.
    if (!self.Forward(self.OnRestartStream, context, *succeeded))
        *succeeded = false;
}

void TMPEGPlayer::ReadStreamProc(void* player, void* context, void* buffer, int count, int* read, bool* succeeded)
{
    TMPEGPlayer& self = PlayerOf(player);
    if (!self.Forward(self.OnReadStream, context, buffer, count, *read, *succeeded))
        *succeeded = false;
}

void TMPEGPlayer::SeekStreamProc(void* player, void* context, int offset, int origin, int* position)
{
    TMPEGPlayer& self = PlayerOf(player);
    // -1 takes the place of a position when no handler could give one.
    if (!self.Forward(self.OnSeekStream, context, offset, origin, *position))
        *position = -1;
}

void TMPEGPlayer::GetStreamSizeProc(void* player, void* context, int* size)
{
    TMPEGPlayer& self = PlayerOf(player);
    if (!self.Forward(self.OnGetStreamSize, context, *size))
        *size = -1;
}
