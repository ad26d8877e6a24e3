/*
 * Parks the exceptions of handlers in two slots, one for the thread that built the object and one
 * for other threads, until a Raise call lets them out.
 */
#include "engine/HandlerErrors.h"

#include <utility>

void THandlerErrors::RaiseFromCall()
{
    Raise(FFromCall);
}

void THandlerErrors::RaiseFromDecoderThread()
{
    Raise(FFromDecoderThread);
}

void THandlerErrors::Forget()
{
    const std::scoped_lock lock(FMutex);
    FFromCall = nullptr;
    FFromDecoderThread = nullptr;
}

void THandlerErrors::Keep(std::exception_ptr error)
{
    const std::scoped_lock lock(FMutex);
    std::exception_ptr& kept = std::this_thread::get_id() == FCallingThread ? FFromCall : FFromDecoderThread;
    if (!kept)
        kept = std::move(error);
}

void THandlerErrors::Raise(std::exception_ptr& kept)
{
    const std::scoped_lock lock(FMutex);
    // The exchange empties the slot before the throw, so a second call finds nothing to raise.
    if (kept)
        std::rethrow_exception(std::exchange(kept, nullptr));
}
