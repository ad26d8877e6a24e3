#include "desktop/MainInstance.h"

#include "platform/Paths.h"
#include "toolkit/widgets/Application.h"

#include <QScopedValueRollback>

#include <cstdlib>

namespace {

constexpr std::chrono::seconds Patience(5);

} // namespace

TMainInstance::TMainInstance(TComponent* owner)
    : TComponent(owner)
    , FChannel(Application().Title(), [this](const QStringList& names) { Receive(names); })
{
    // The owner is only half built and has nothing to save, so nothing is wound down.
    if (SendCommandLine())
        std::_Exit(EXIT_SUCCESS);
}

void TMainInstance::BeginDelivery()
{
    FDeliveryBegun = true;
    Deliver();
}

bool TMainInstance::SendCommandLine()
{
    return FChannel.Join(NamesToHandOver(TApplication::Arguments()), Patience) == TInstanceChannel::TRole::HandedOver;
}

void TMainInstance::Receive(const QStringList& names)
{
    if (!names.isEmpty())
        FWaiting.append(names);
    Application().Restore();
    Application().BringToFront();
    Deliver();
}

void TMainInstance::Deliver()
{
    if (!FDeliveryBegun || FDelivering)
        return;
    const QScopedValueRollback delivering(FDelivering, true);
    while (!FWaiting.isEmpty())
        Application().Guarded([this] { OnPassCommandLine(FWaiting.takeFirst()); });
}

QStringList NamesToHandOver(const QStringList& arguments)
{
    QStringList names;
    for (const QString& argument : arguments) {
        if (ExtractFileName(argument).contains(".EXE", Qt::CaseInsensitive))
            names.clear();
        else if (!argument.isEmpty())
            names.append(ExpandFileName(argument));
    }
    return names;
}
