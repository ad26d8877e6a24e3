#pragma once

#include "toolkit/component/Property.h"

/// An object's published properties of chosen kinds, sorted by name without regard to letter case.
class TPropInfoList {
public:
    using TKindFilter = bool (*)(TPropertyKind kind);

    /// Empty for no object.
    TPropInfoList(const TObject* object, TKindFilter filter);

    int Count() const { return int(FItems.size()); }
    const TProperty* Items(int index) const { return FItems.at(index); }
    /// Ignores letter case; null when there is none.
    const TProperty* FindByName(QStringView name) const;

private:
    std::vector<const TProperty*> FItems;
};
