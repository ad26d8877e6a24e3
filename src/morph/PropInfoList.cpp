/*
 * Gathers pointers to an object's published properties that pass the filter, in an order that does
 * not depend on their declaration.
 */
#include "morph/PropInfoList.h"

#include "platform/Text.h"

TPropInfoList::TPropInfoList(const TObject* object, TKindFilter filter)
{
    if (!object)
        return;
    for (const TProperty& property : PropertiesOf(object)) {
        // Only the address is kept, so the property must outlive this list.
        if (filter(property.Kind()))
            FItems.push_back(&property);
    }
    std::ranges::sort(FItems, [](const TProperty* a, const TProperty* b) {
        return a->Name().compare(b->Name(), Qt::CaseInsensitive) < 0;
    });
}

const TProperty* TPropInfoList::FindByName(QStringView name) const
{
    const auto found =
        std::ranges::find_if(FItems, [name](const TProperty* property) { return SameText(property->Name(), name); });
    return found == FItems.end() ? nullptr : *found;
}
