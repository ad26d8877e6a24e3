#pragma once

#include "platform/Descriptor.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QStringList>

#include <functional>
#include <memory>

/// Settles which of a user's processes is the running instance, and carries file names to it from the others.
/// The running instance holds a lock, which ends with its process however that ends, and listens on a socket.
class TInstanceChannel {
public:
    enum class TRole {
        /// This is the running instance.
        First,
        /// The running instance has taken the names.
        HandedOver,
        /// The running instance does not answer, or there is no place for the lock. Nobody has taken the names.
        Alone,
    };

    using TReceiver = std::function<void(const QStringList& names)>;

    explicit TInstanceChannel(const QString& name);
    Q_DISABLE_COPY_MOVE(TInstanceChannel)
    ~TInstanceChannel();

    /// Becomes the running instance, or else hands it the names. Empty names are left out. This needs no application
    /// object, so that a later start can end before it has built one.
    TRole Join(const QStringList& names, QDeadlineTimer deadline);
    /// From now on the event loop calls the receiver for each later start, also for one without names. Later starts
    /// that came before are kept waiting until then.
    void Receive(TReceiver receiver);

private:
    class TConnection;

    TRole Listen(TDescriptor lock);
    bool HandOver(const QStringList& names, QDeadlineTimer deadline) const;
    void Accept();

    QString FLockPath;
    QString FSocketPath;
    TReceiver FReceiver;
    TDescriptor FLock;
    TDescriptor FListener;
    /// Also the parent of the open connections.
    std::unique_ptr<QSocketNotifier> FNotifier;
};
