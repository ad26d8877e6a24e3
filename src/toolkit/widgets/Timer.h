#pragma once

#include "toolkit/component/Component.h"

#include <QBasicTimer>

/// Raises OnTimer from the event loop. It does not run while it is being loaded, or with an interval of 0.
class TTimer : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    /// In milliseconds.
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(TNotifyEvent OnTimer MEMBER OnTimer)
    Q_CLASSINFO("Defaults", "Enabled=True Interval=1000")

public:
    explicit TTimer(TComponent* owner = nullptr);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    int Interval() const { return FInterval; }
    void SetInterval(int interval);

    TNotifyEvent OnTimer;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Restart();

    QBasicTimer FTimer;
    int FInterval = 1000;
    bool FEnabled = true;
};
