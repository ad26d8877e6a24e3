#pragma once

#include <exception>
#include <mutex>
#include <thread>

/// Carries the errors of stream handlers around the decoder library, through which they must not unwind.
/// Of several errors it keeps the first, which is the cause of the others.
class THandlerErrors {
public:
    /// Runs a handler, on any thread. False when it raised an error.
    template <typename Handler>
    bool Run(const Handler& handler) noexcept
    {
        try {
            handler();
            return true;
        } catch (...) {
            Keep(std::current_exception());
            return false;
        }
    }

    /// Raises, once, the error of a handler that ran inside a call to the library.
    void RaiseFromCall();
    /// Raises, once, the error of a handler that ran on the library's own thread.
    void RaiseFromDecoderThread();
    void Forget();

private:
    void Keep(std::exception_ptr error);
    void Raise(std::exception_ptr& kept);

    const std::thread::id FCallingThread = std::this_thread::get_id();
    std::mutex FMutex;
    std::exception_ptr FFromCall;
    std::exception_ptr FFromDecoderThread;
};
