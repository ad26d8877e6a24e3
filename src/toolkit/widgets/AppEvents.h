#pragma once

#include "toolkit/widgets/Application.h"

/// Lets a description bind handlers to the events of the application and the screen. Once it is loaded, each of its
/// events is raised after the handler that was there before.
class TAppEvents : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnActivate MEMBER OnActivate)
    Q_PROPERTY(TNotifyEvent OnActiveFormChange MEMBER OnActiveFormChange)
    Q_PROPERTY(TApplication::TIdleEvent OnIdle MEMBER OnIdle)
    Q_PROPERTY(TNotifyEvent OnMinimize MEMBER OnMinimize)
    Q_PROPERTY(TNotifyEvent OnRestore MEMBER OnRestore)

public:
    using TComponent::TComponent;

    TNotifyEvent OnActivate;
    TNotifyEvent OnActiveFormChange;
    TApplication::TIdleEvent OnIdle;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;

protected:
    void Loaded() override;

private:
    template <typename... Args>
    void Chain(TEvent<Args...>& source, TEvent<Args...> TAppEvents::* own);
};
