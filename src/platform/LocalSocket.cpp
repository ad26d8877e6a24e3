/*
 * Wraps non-blocking Unix stream sockets in descriptors that close themselves on every failure
 * path. ListenAt and ConnectTo share OpenSocket, while AcceptFrom and ConnectTo pass their result
 * through a check of the peer's user. SendAll and ReceiveSome do their waiting in Await, which is
 * where the deadline takes effect.
 */
#include "platform/LocalSocket.h"

#include <QFile>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr int SocketOptions = SOCK_CLOEXEC | SOCK_NONBLOCK;
constexpr qsizetype ChunkSize = qsizetype(64) * 1024;

/// A new socket on which `bind` or `connect` has succeeded.
TDescriptor OpenSocket(const QString& path, int (*attach)(int, const sockaddr*, socklen_t))
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {.sun_family = AF_UNIX, .sun_path = {}};
    // An equal length is refused too, since the zero byte that ends the path needs a place in the
    // zero-filled array.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return TDescriptor();
    std::memcpy(address.sun_path, name.constData(), name.size());

    TDescriptor result(socket(AF_UNIX, SOCK_STREAM | SocketOptions, 0));
    if (!result || attach(result.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return TDescriptor();
    return result;
}

TDescriptor IfPeerIsThisUser(TDescriptor socket)
{
    ucred peer = {};
    socklen_t size = sizeof peer;
    if (!socket || getsockopt(socket.Number(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != geteuid())
        return TDescriptor();
    return socket;
}

bool Await(const TDescriptor& socket, short events, QDeadlineTimer deadline)
{
    pollfd request = {socket.Number(), events, 0};
    // An expired deadline gives 0, so poll only looks and returns; one that never expires gives -1
    // and waits without limit. After a signal the remaining time is worked out anew.
    return TEMP_FAILURE_RETRY(poll(&request, 1, int(deadline.remainingTime()))) > 0;
}

} // namespace

TDescriptor ListenAt(const QString& path)
{
    // bind fails on a path that exists, even when nobody listens there any more.
    QFile::remove(path);
    TDescriptor listener = OpenSocket(path, bind);
    if (!listener || listen(listener.Number(), SOMAXCONN) != 0)
        return TDescriptor();
    return listener;
}

TDescriptor AcceptFrom(const TDescriptor& listener)
{
    // On Linux an accepted socket does not inherit these options from its listener.
    return IfPeerIsThisUser(TDescriptor(accept4(listener.Number(), nullptr, nullptr, SocketOptions)));
}

TDescriptor ConnectTo(const QString& path)
{
    return IfPeerIsThisUser(OpenSocket(path, connect));
}

bool SendAll(const TDescriptor& socket, QByteArrayView bytes, QDeadlineTimer deadline)
{
    while (!bytes.isEmpty()) {
        // MSG_NOSIGNAL turns a vanished peer into an error, where SIGPIPE would end the process. A
        // send may take only part: 40 of 100 bytes leaves 60 for the next round.
        const ssize_t sent = send(socket.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            bytes = bytes.sliced(sent);
        else if (errno != EAGAIN || !Await(socket, POLLOUT, deadline))
            return false;
    }
    return true;
}

bool ReceiveSome(const TDescriptor& socket, QByteArray& bytes, QDeadlineTimer deadline)
{
    if (!Await(socket, POLLIN, deadline))
        return false;
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    const ssize_t received = recv(socket.Number(), chunk.data(), chunk.size(), 0);
    if (received > 0)
        bytes.append(chunk.constData(), received);
    return received > 0;
}
