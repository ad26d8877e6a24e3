/*
 * Hands the command line's files to an instance that already runs, or else becomes the one that
 * receives them. The channel is joined by JoinEarly, which leaves it in EarlyJoin, or else by the
 * constructor, which then starts to receive on it. Names that arrive queue in FWaiting, and
 * Deliver passes them on once BeginDelivery has been called.
 */
#include "desktop/MainInstance.h"

#include "platform/Paths.h"
#include "toolkit/widgets/Application.h"

#include <QScopedValueRollback>

#include <cstdlib>

namespace {

constexpr std::chrono::seconds Patience(5);

/// What JoinEarly settled, until a guard takes it over.
struct TEarlyJoin {
    QString Title;
    std::unique_ptr<TInstanceChannel> Channel;
};

TEarlyJoin EarlyJoin;

bool HasHandedOver(TInstanceChannel& channel, const QStringList& arguments)
{
    return channel.Join(NamesToHandOver(arguments), Patience) == TInstanceChannel::TRole::HandedOver;
}

} // namespace

TMainInstance::TMainInstance(TComponent* owner)
    : TComponent(owner)
{
    if (EarlyJoin.Channel && EarlyJoin.Title == Application().Title()) {
        FChannel = std::move(EarlyJoin.Channel);
    } else {
        FChannel = std::make_unique<TInstanceChannel>(Application().Title());
        // The owner is only half built and has nothing to save, so nothing is wound down.
        if (SendCommandLine())
            std::_Exit(EXIT_SUCCESS);
    }
    FChannel->Receive([this](const QStringList& names) { CalledByQt([&] { Receive(names); }); });
}

void TMainInstance::JoinEarly(const QString& title, const QStringList& arguments)
{
    auto channel = std::make_unique<TInstanceChannel>(title);
    // std::_Exit ends the process at once, without running destructors or exit handlers.
    if (HasHandedOver(*channel, arguments))
        std::_Exit(EXIT_SUCCESS);
    EarlyJoin = {title, std::move(channel)};
}

void TMainInstance::BeginDelivery()
{
    FDeliveryBegun = true;
    Deliver();
}

bool TMainInstance::SendCommandLine()
{
    return HasHandedOver(*FChannel, TApplication::Arguments());
}

void TMainInstance::Receive(const QStringList& names)
{
    // A start without files still brings the window to the front, but queues nothing, so the event
    // never carries an empty list.
    if (!names.isEmpty())
        FWaiting.append(names);
    Application().Restore();
    Application().BringToFront();
    Deliver();
}

void TMainInstance::Deliver()
{
    // If Receive comes in while a handler runs, its names just stay in FWaiting, and the loop of
    // the outer call picks them up.
    if (!FDeliveryBegun || FDelivering)
        return;
    const QScopedValueRollback delivering(FDelivering, true);
    // Names leave the queue before the handler sees them, so a handler that fails does not get
    // them again.
    while (!FWaiting.isEmpty())
        Application().Guarded([this] { OnPassCommandLine(FWaiting.takeFirst()); });
}

QStringList NamesToHandOver(const QStringList& arguments)
{
    QStringList names;
    for (const QString& argument : arguments) {
        // From "run", "C:\App.exe" and "a.txt" only the last is left.
        if (ExtractFileName(argument).contains(".EXE", Qt::CaseInsensitive))
            names.clear();
        else if (!argument.isEmpty())
            names.append(ExpandFileName(argument));
    }
    return names;
}
