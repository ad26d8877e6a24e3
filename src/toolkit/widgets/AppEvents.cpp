#include "toolkit/widgets/AppEvents.h"

#include "toolkit/widgets/Screen.h"

void TAppEvents::Loaded()
{
    TComponent::Loaded();
    Chain(Application().OnActivate, &TAppEvents::OnActivate);
    Chain(Screen().OnActiveFormChange, &TAppEvents::OnActiveFormChange);
    Chain(Application().OnIdle, &TAppEvents::OnIdle);
    Chain(Application().OnMinimize, &TAppEvents::OnMinimize);
    Chain(Application().OnRestore, &TAppEvents::OnRestore);
}

/// The link outlives the component and then only passes the event on, since others may have chained after it.
template <typename... Args>
void TAppEvents::Chain(TEvent<Args...>& source, TEvent<Args...> TAppEvents::* own)
{
    source = [previous = source, self = QPointer(this), own](Args... arguments) {
        previous(arguments...);
        if (self && !self->IsDestroying())
            (self.data()->*own)(arguments...);
    };
}
