// A decoder library that has every entry point but one that the player never calls. Nothing here may run.

#include <cstdlib>

extern "C" {

// Exports C functions that abort the process, so a loader can find their names but a call ends the
// test at once. Default visibility keeps them in the dynamic symbol table even if the build hides
// symbols, and extern "C" keeps the names plain for dlsym.
#define QUOR_ENTRY_POINT(name)                                                                                         \
    __attribute__((visibility("default"))) void name()                                                                 \
    {                                                                                                                  \
        std::abort();                                                                                                  \
    }

// GetLayer is the name left out. Adding it would leave the refusal test nothing to refuse.
QUOR_ENTRY_POINT(init)
QUOR_ENTRY_POINT(deinit)
QUOR_ENTRY_POINT(Open)
QUOR_ENTRY_POINT(Pause)
QUOR_ENTRY_POINT(Restart)
QUOR_ENTRY_POINT(Stop)
QUOR_ENTRY_POINT(SetPriority)
QUOR_ENTRY_POINT(SetOutputDevice)
QUOR_ENTRY_POINT(Play)
QUOR_ENTRY_POINT(Close)
QUOR_ENTRY_POINT(GetFrequency)
QUOR_ENTRY_POINT(GetBitrate)
QUOR_ENTRY_POINT(GetStereoMode)
QUOR_ENTRY_POINT(GetPlayerMode)
QUOR_ENTRY_POINT(GetCurrentPos)
QUOR_ENTRY_POINT(GetLength)
QUOR_ENTRY_POINT(ResetPlayerMode)
QUOR_ENTRY_POINT(Seek)
QUOR_ENTRY_POINT(SetSndDevice)
QUOR_ENTRY_POINT(LastError)
}
