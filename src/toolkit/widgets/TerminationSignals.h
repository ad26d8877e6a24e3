#pragma once

#include <functional>

class QObject;

/// Has the event loop call the handler after SIGTERM, SIGINT or SIGHUP, for as long as `context` lives.
/// The same signal a second time ends the process, so that a program that hangs can still be stopped.
void OnTerminationSignal(QObject* context, const std::function<void()>& handler);
