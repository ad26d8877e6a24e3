#pragma once

#include "toolkit/component/Component.h"
#include "toolkit/component/ValueTypes.h"

class Tf_Inspector;

// The flag of each is true when the handler is called, so one that does nothing allows.

/// Sender, and whether the inspector's window may be shown.
using tShowEvent = TEvent<TObject*, bool&>;
/// An object, and whether the tree shows it (on the first level) or its children (further down).
using TFilterObjectEvent = TEvent<TObject*, bool&>;
/// An object, the name of one of its properties, and whether that gets a row.
using TFilterPropertyEvent = TEvent<TObject*, const QString&, bool&>;

/// Lets the user see and change the published properties of every component while the program runs.
/// The first one that is loaded has the window; any other does nothing.
class TInspector : public TComponent {
    Q_OBJECT
    Q_PROPERTY(tShowEvent BeforeShow MEMBER BeforeShow)
    /// The key code in the low byte, plus $2000 for Shift, $4000 for Ctrl and $8000 for Alt.
    Q_PROPERTY(quint16 HotKey MEMBER HotKey)
    /// Whether the hot key works.
    Q_PROPERTY(bool AutoStart MEMBER AutoStart)
    /// The directory of "Icons.dll", without which the tree has no icons.
    Q_PROPERTY(TShortString DllPath MEMBER DllPath)
    Q_PROPERTY(int IconSize MEMBER IconSize)
    Q_PROPERTY(TFilterObjectEvent OnFilterObject MEMBER OnFilterObject)
    Q_PROPERTY(TFilterPropertyEvent OnFilterProperty MEMBER OnFilterProperty)
    Q_CLASSINFO("Defaults", "AutoStart=True HotKey=$C023 IconSize=24")

public:
    explicit TInspector(TComponent* owner = nullptr);

    /// Null for all but the first inspector.
    Tf_Inspector* InspectorWindow() const;
    /// The owner of the components on the tree's first level.
    TComponent* Root() const { return FRoot; }

    /// Asks BeforeShow first.
    void ShowInspector();
    /// While the window is shown: selects the component's node, or none when the tree has not been opened that far.
    void SelectComponent(TComponent* component);
    /// The same, but opens the tree as far as it takes.
    void RevealComponent(TComponent* component);

    /// The window takes BeforeShow, HotKey and AutoStart as they are when the component is loaded.
    tShowEvent BeforeShow;
    quint16 HotKey;
    bool AutoStart = true;
    TShortString DllPath;
    int IconSize = 24;
    TFilterObjectEvent OnFilterObject;
    TFilterPropertyEvent OnFilterProperty;

protected:
    void Loaded() override;

private:
    TComponent* FRoot = nullptr;
};
