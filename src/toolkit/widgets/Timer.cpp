/*
 * Raises OnTimer from a basic timer, which Restart starts or stops whenever one of the two
 * properties changes.
 */
#include "toolkit/widgets/Timer.h"

#include "toolkit/widgets/Application.h"

TTimer::TTimer(TComponent* owner)
    : TComponent(owner)
{
    Restart();
}

void TTimer::SetEnabled(bool enabled)
{
    if (StoreIfChanged(FEnabled, enabled))
        Restart();
}

void TTimer::SetInterval(int interval)
{
    if (StoreIfChanged(FInterval, interval))
        Restart();
}

void TTimer::timerEvent(QTimerEvent*)
{
    // Ticks during loading or destruction are dropped, not made up for later.
    if (!IsLoading() && !IsDestroying())
        CalledByQt([this] { OnTimer(this); });
}

void TTimer::Restart()
{
    // Starting a timer that already runs begins a full new period.
    if (FEnabled && FInterval > 0)
        FTimer.start(FInterval, this);
    else
        FTimer.stop();
}
