#include "morph/StoredEntries.h"

#include "platform/Text.h"

namespace {

bool ResolveStoredEntry(TStrings& list, int index, const TStoredEntry& entry, const TComponent* root)
{
    list.SetObject(index, root ? root->FindComponent(entry.Component) : nullptr);
    return list.Object(index) != nullptr;
}

bool RenameStoredEntry(TStrings& list, int index, const TStoredEntry& entry)
{
    const auto* component = qobject_cast<TComponent*>(list.Object(index));
    if (component)
        list.SetAt(index, MakeStoredEntry(component->Name(), entry.Property));
    return component != nullptr;
}

} // namespace

std::optional<TStoredEntry> SplitStoredEntry(QStringView entry)
{
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    TStoredEntry names{Trim(entry.first(dot)), Trim(entry.sliced(dot + 1))};
    if (names.Component.isEmpty() || names.Property.isEmpty())
        return std::nullopt;
    return names;
}

QString MakeStoredEntry(const QString& component, const QString& property)
{
    return component.isEmpty() || property.isEmpty() ? QString() : component + u'.' + property;
}

void SyncStoredList(const TComponent* root, TStrings& list, bool fromRoot)
{
    for (int index = list.Count() - 1; index >= 0; --index) {
        const std::optional<TStoredEntry> entry = SplitStoredEntry(list.At(index));
        const bool kept =
            entry
            && (fromRoot ? ResolveStoredEntry(list, index, *entry, root) : RenameStoredEntry(list, index, *entry));
        if (!kept)
            list.Delete(index);
    }
}
