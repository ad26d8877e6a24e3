/*
 * Runs a PulseAudio main loop on a thread of its own and keeps one context on it. That thread
 * holds FMutex while callbacks run and lets go of it in PollUnlocked, which is when other threads
 * get their turn. A caller locks, calls Connect and may wait on FNews, which Serve notifies after
 * each round of the loop.
 */
#include "sound/SoundServer.h"

#include <poll.h>
#include <pthread.h>

namespace {

/// The serving thread gives up the lock only while it sleeps.
int PollUnlocked(pollfd* files, unsigned long count, int timeout, void* mutex)
{
    static_cast<std::mutex*>(mutex)->unlock();
    const int result = poll(files, count, timeout);
    static_cast<std::mutex*>(mutex)->lock();
    return result;
}

} // namespace

bool Detach(pa_operation* operation)
{
    // PulseAudio returns null for a request it could not send. Dropping the reference does not
    // cancel one that was sent.
    if (operation)
        pa_operation_unref(operation);
    return operation != nullptr;
}

std::shared_ptr<TSoundServer> TSoundServer::Instance()
{
    static const auto instance = std::make_shared<TSoundServer>();
    return instance;
}

TSoundServer::TSoundServer()
    : FLoop(pa_mainloop_new())
{
    if (FLoop)
        FThread = std::jthread([this] { Serve(); });
}

TSoundServer::~TSoundServer()
{
    // Quitting ends the loop in Serve. The lock is released before FThread, declared last and so
    // destroyed first, is joined; held longer, it would block the join.
    const TLock lock = Lock();
    FContext.reset();
    if (FLoop)
        pa_mainloop_quit(FLoop.get(), 0);
}

bool TSoundServer::Connect(TLock& lock)
{
    if (FLoop && !Alive())
        BeginConnecting();
    // An attempt that timed out is disconnected, so that Alive turns false and the next Connect
    // starts afresh.
    if (!FNews.wait_for(lock, Patience, [this] { return FSinks.Known() || !Alive(); }))
        pa_context_disconnect(Context());
    return FSinks.Known();
}

void TSoundServer::ConnectOnce(TLock& lock)
{
    // A context whose connection failed stays in place, so later calls do nothing.
    if (!FContext)
        Connect(lock);
}

void TSoundServer::Serve()
{
    pthread_setname_np(pthread_self(), "sound");
    const TLock lock = Lock();
    pa_mainloop_set_poll_func(FLoop.get(), PollUnlocked, &FMutex);
    while (pa_mainloop_iterate(FLoop.get(), true, nullptr) >= 0)
        FNews.notify_all();
}

void TSoundServer::BeginConnecting()
{
    FContext.reset(pa_context_new(pa_mainloop_get_api(FLoop.get()), "Quor"));
    if (!FContext)
        return;
    const auto changed = [](pa_context*, void* self) { static_cast<TSoundServer*>(self)->StateChanged(); };
    pa_context_set_state_callback(Context(), changed, this);
    if (pa_context_connect(Context(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        pa_context_disconnect(Context());
}

void TSoundServer::StateChanged()
{
    FSinks = {};
    if (pa_context_get_state(Context()) == PA_CONTEXT_READY)
        FSinks.Follow(Context());
}

bool TSoundServer::Alive() const
{
    return FContext && PA_CONTEXT_IS_GOOD(pa_context_get_state(Context()));
}

void TSoundServer::TRelease::operator()(pa_context* context) const
{
    // Otherwise the disconnect would call StateChanged, which no longer finds this context in
    // Context().
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
}
