#pragma once

#include <functional>

class QObject;

/// Has the event loop call the handler after SIGTERM, SIGINT or SIGHUP, for as long as `context` lives.
/// A second SIGINT ends the process, so that Ctrl+C stops a program that hangs. The other two often come twice, to
/// the process and to its group, and must not cut the orderly close short.
void OnTerminationSignal(QObject* context, const std::function<void()>& handler);
