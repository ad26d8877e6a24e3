#pragma once

#include "platform/Descriptor.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

// Stream sockets between processes of one user. A peer of another user is refused in both directions.
// They are the system's own, because Qt's would load a network library at every start and cannot name the peer's user.
// No call blocks beyond its deadline, and a failure gives no descriptor or false.

/// Replaces whatever an earlier listener left at the path.
TDescriptor ListenAt(const QString& path);
TDescriptor AcceptFrom(const TDescriptor& listener);
TDescriptor ConnectTo(const QString& path);

bool SendAll(const TDescriptor& socket, QByteArrayView bytes, QDeadlineTimer deadline = {});
/// Waits for bytes and appends what has arrived. False when there were none: the peer has gone, or time is up.
bool ReceiveSome(const TDescriptor& socket, QByteArray& bytes, QDeadlineTimer deadline = {});
