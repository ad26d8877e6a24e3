#pragma once

#include "platform/InstanceChannel.h"
#include "toolkit/component/Component.h"

/// Keeps the program to one instance for each user, and brings the files of later starts to it.
class TMainInstance : public TComponent {
    Q_OBJECT

public:
    /// Does not return when an instance with the application's title is running: that one gets the command line's
    /// files and comes to the front, and this process ends. An instance that does not answer is given up on.
    /// It takes over the outcome of JoinEarly for the same title, if there was one.
    explicit TMainInstance(TComponent* owner = nullptr);

    /// Settles the same before the application object is built, so that a later start connects to no display and
    /// ends in the least time. It does not return when a running instance has taken the arguments' files.
    static void JoinEarly(const QString& title, const QStringList& arguments);

    /// Raises OnPassCommandLine for the starts so far, and from now on for each as it comes.
    void BeginDelivery();

    /// The absolute names from one later start, never none. A handler is not entered again while it runs.
    TEvent<const QStringList&> OnPassCommandLine;

private:
    /// True when a running instance has taken over.
    bool SendCommandLine();
    void Receive(const QStringList& names);
    void Deliver();

    std::unique_ptr<TInstanceChannel> FChannel;
    QList<QStringList> FWaiting;
    bool FDeliveryBegun = false;
    bool FDelivering = false;
};

/// The arguments as absolute names. One whose file name holds ".EXE" is taken for the end of a launcher's own
/// command, and drops itself and all before it.
QStringList NamesToHandOver(const QStringList& arguments);
