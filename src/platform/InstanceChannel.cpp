#include "platform/InstanceChannel.h"

#include "platform/LocalSocket.h"

#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace {

// A message is each name and a zero byte, then one more zero byte. The answer is this receipt.
constexpr QByteArrayView Receipt = "!";

constexpr int RetryIntervalMs = 5;

QByteArray MessageOf(const QStringList& names)
{
    QByteArray message;
    for (const QString& name : names) {
        if (!name.isEmpty())
            message += name.toUtf8() + '\0';
    }
    return message + '\0';
}

bool IsComplete(const QByteArray& message)
{
    return message.endsWith('\0') && (message.size() == 1 || message[message.size() - 2] == '\0');
}

QStringList NamesOf(const QByteArray& message)
{
    return QString::fromUtf8(message).split(QChar::Null, Qt::SkipEmptyParts);
}

} // namespace

/// Collects one message without ever waiting for it, so that a stalled sender cannot stall the player.
class TInstanceChannel::TConnection : public QObject {
public:
    TConnection(TDescriptor socket, TReceiver receiver, QObject* parent)
        : QObject(parent)
        , FSocket(std::move(socket))
        , FNotifier(FSocket.Number(), QSocketNotifier::Read)
        , FReceiver(std::move(receiver))
    {
        connect(&FNotifier, &QSocketNotifier::activated, this, &TConnection::Receive);
    }

private:
    void Receive()
    {
        const bool open = ReceiveSome(FSocket, FMessage);
        if (open && !IsComplete(FMessage))
            return;
        FNotifier.setEnabled(false);
        deleteLater();
        // A sender that no longer takes the receipt has given up on us and opens its files itself.
        if (open && SendAll(FSocket, Receipt))
            std::exchange(FReceiver, {})(NamesOf(FMessage));
    }

    TDescriptor FSocket;
    QSocketNotifier FNotifier;
    TReceiver FReceiver;
    QByteArray FMessage;
};

TInstanceChannel::TInstanceChannel(const QString& name)
{
    // Qt gives the directory only when it belongs to this user and is closed to all others.
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!directory.isEmpty()) {
        FLockPath = directory + u'/' + name + ".lock";
        FSocketPath = directory + u'/' + name + ".socket";
    }
}

// The lock file stays: removing it would let two processes lock two different files of the same name.
TInstanceChannel::~TInstanceChannel()
{
    if (FListener)
        QFile::remove(FSocketPath);
}

TInstanceChannel::TRole TInstanceChannel::Join(const QStringList& names, QDeadlineTimer deadline)
{
    TDescriptor lock(open(QFile::encodeName(FLockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    // The holder of the lock may not be listening yet, or may be on its way out.
    while (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || deadline.hasExpired())
            return TRole::Alone;
        if (HandOver(names, deadline))
            return TRole::HandedOver;
        QThread::msleep(RetryIntervalMs);
    }
    return Listen(std::move(lock));
}

TInstanceChannel::TRole TInstanceChannel::Listen(TDescriptor lock)
{
    FListener = ListenAt(FSocketPath);
    if (!FListener)
        return TRole::Alone;
    FLock = std::move(lock);
    return TRole::First;
}

void TInstanceChannel::Receive(TReceiver receiver)
{
    FReceiver = std::move(receiver);
    if (!FListener || FNotifier)
        return;
    FNotifier = std::make_unique<QSocketNotifier>(FListener.Number(), QSocketNotifier::Read);
    QObject::connect(FNotifier.get(), &QSocketNotifier::activated, [this] { Accept(); });
}

bool TInstanceChannel::HandOver(const QStringList& names, QDeadlineTimer deadline) const
{
    const TDescriptor socket = ConnectTo(FSocketPath);
    QByteArray answer;
    return socket && SendAll(socket, MessageOf(names), deadline) && ReceiveSome(socket, answer, deadline);
}

void TInstanceChannel::Accept()
{
    if (TDescriptor socket = AcceptFrom(FListener))
        new TConnection(std::move(socket), FReceiver, FNotifier.get());
}
