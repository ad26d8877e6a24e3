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

    /// Is called from the event loop for each later start, also for one without names.
    using TReceiver = std::function<void(const QStringList& names)>;

    TInstanceChannel(const QString& name, TReceiver receiver);
    Q_DISABLE_COPY_MOVE(TInstanceChannel)
    ~TInstanceChannel();

    /// Becomes the running instance, or else hands it the names. Empty names are left out.
    TRole Join(const QStringList& names, QDeadlineTimer deadline);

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
