/*
 * Connects inspectors to the single window that they share. The first one loaded outside design
 * mode creates and owns it, and requests to another inspector do nothing.
 */
#include "inspector/Inspector.h"

#include "inspector/HotKey.h"
#include "inspector/InspectorWindow.h"
#include "platform/Paths.h"

namespace {

// Turns null by itself when the window is destroyed, so a later Loaded can create a new one.
QPointer<Tf_Inspector> TheWindow;

} // namespace

TInspector::TInspector(TComponent* owner)
    : TComponent(owner)
    , HotKey(CtrlAltEnd)
{
    if (!IsDesigning())
        DllPath.Text = ProgramDirectory().left(TShortString::MaxLength);
}

Tf_Inspector* TInspector::InspectorWindow() const
{
    // Null for an inspector that does not own the window, so callers must test the result.
    return TheWindow && TheWindow->Owner() == this ? TheWindow.data() : nullptr;
}

void TInspector::ShowInspector()
{
    if (Tf_Inspector* window = InspectorWindow())
        window->ShowIfAllowed(this);
}

void TInspector::SelectComponent(TComponent* component)
{
    if (Tf_Inspector* window = InspectorWindow())
        window->SelectComponent(component);
}

void TInspector::RevealComponent(TComponent* component)
{
    if (Tf_Inspector* window = InspectorWindow())
        window->RevealComponent(component);
}

void TInspector::Loaded()
{
    TComponent::Loaded();
    if (IsDesigning() || TheWindow)
        return;
    FRoot = &Application();
    TheWindow = new Tf_Inspector(this);
    if (AutoStart)
        TheWindow->InstallHotKeyHook();
}
