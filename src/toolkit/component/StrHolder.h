#pragma once

#include "toolkit/component/Component.h"
#include "toolkit/component/Strings.h"

/// Gives a string list a name on a form, so that a store can keep it.
class TStrHolder : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(TStrings* Strings READ Strings WRITE SetStrings)
    Q_CLASSINFO("Defaults", "Sorted=False")

public:
    using TComponent::TComponent;

    bool Sorted() const { return FStrings.Sorted(); }
    void SetSorted(bool sorted) { FStrings.SetSorted(sorted); }
    TStrings* Strings() { return &FStrings; }
    void SetStrings(const TStrings* strings) { FStrings.Assign(strings); }

private:
    TStringList FStrings;
};
