#pragma once

#include "sound/SinkList.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

/// Lets a request run on unwatched. False when it could not be sent.
bool Detach(pa_operation* operation);

/// The process's one connection to the sound server, and the thread that serves it.
///
/// One lock guards the connection and all that hangs on it. Callbacks run with it held, and every other member
/// must be called with it held.
class TSoundServer {
public:
    using TLock = std::unique_lock<std::mutex>;

    /// A server that takes longer than this to answer counts as gone.
    static constexpr std::chrono::seconds Patience{5};

    static std::shared_ptr<TSoundServer> Instance();

    TSoundServer();
    ~TSoundServer();

    [[nodiscard]] TLock Lock() { return TLock(FMutex); }
    /// Is notified whenever the server has had its say.
    std::condition_variable_any& News() { return FNews; }

    /// Connects unless the connection stands. False when there is no server.
    bool Connect(TLock& lock);
    /// Connects unless that has been tried before, so that polling a missing server costs nothing.
    void ConnectOnce(TLock& lock);

    pa_context* Context() const { return FContext.get(); }
    /// Empty while there is no connection.
    TSinkList& Sinks() { return FSinks; }

private:
    struct TRelease {
        void operator()(pa_mainloop* loop) const { pa_mainloop_free(loop); }
        void operator()(pa_context* context) const;
    };

    void Serve();
    void BeginConnecting();
    void StateChanged();
    bool Alive() const;

    std::mutex FMutex;
    std::condition_variable_any FNews;
    TSinkList FSinks;
    std::unique_ptr<pa_mainloop, TRelease> FLoop;
    std::unique_ptr<pa_context, TRelease> FContext;
    std::jthread FThread;
};
