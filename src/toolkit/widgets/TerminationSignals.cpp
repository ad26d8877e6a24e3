/*
 * Carries a termination signal out of its handler through an eventfd, so that the callback runs in
 * the event loop and may do what is forbidden inside a signal handler.
 */
#include "toolkit/widgets/TerminationSignals.h"

#include "toolkit/widgets/Application.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <cerrno>
#include <csignal>

namespace {

int Doorbell = -1;

extern "C" void Ring(int)
{
    // The signal may land between a system call and its caller's look at errno, so the write must
    // leave no trace there.
    const int savedError = errno;
    eventfd_write(Doorbell, 1);
    errno = savedError;
}

} // namespace

void OnTerminationSignal(QObject* context, const std::function<void()>& handler)
{
    Doorbell = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (Doorbell < 0)
        return;

    auto* notifier = new QSocketNotifier(Doorbell, QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [handler] {
        eventfd_t rings = 0;
        // Resets the counter, without which the notifier would fire again and again. Several
        // signals that arrive before this read make a single call.
        eventfd_read(Doorbell, &rings);
        CalledByQt(handler);
    });

    struct sigaction action = {};
    action.sa_handler = Ring;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        action.sa_flags = number == SIGINT ? SA_RESTART | SA_RESETHAND : SA_RESTART;
        sigaction(number, &action, nullptr);
    }
}
