/*
 * Adds the listed component properties to each save and restore of the placement, in the same
 * section. The list's objects are the components themselves, so the list is synchronised with the
 * owner when loading ends and before a description is written, and entries leave it as their
 * components are removed.
 */
#include "morph/FormStorage.h"

#include "morph/PropsStorage.h"

void TFormStorage::SetStoredProps(const TStrings* entries)
{
    FStoredProps.Assign(entries);
    WatchStoredComponents();
}

void TFormStorage::DefineProperties(TFiler&)
{
    // A description is about to be written, and its entries must carry the components' present names.
    if (!IsLoading())
        SyncStoredList(Owner(), FStoredProps, false);
}

void TFormStorage::Loaded()
{
    TFormPlacement::Loaded();
    SyncStoredList(Owner(), FStoredProps, true);
}

void TFormStorage::Notification(TComponent* removed)
{
    if (IsDestroying())
        return;
    // Backwards, because a deletion moves the later entries down, and several may carry the same
    // component.
    for (int index = FStoredProps.Count() - 1; index >= 0; --index) {
        if (FStoredProps.Object(index) == removed)
            FStoredProps.Delete(index);
    }
}

void TFormStorage::WritePlacementState()
{
    TFormPlacement::WritePlacementState();
    WritePropertyValues();
}

void TFormStorage::ReadPlacementState()
{
    TFormPlacement::ReadPlacementState();
    ReadPropertyValues();
}

void TFormStorage::WatchStoredComponents()
{
    for (int index = 0; index < FStoredProps.Count(); ++index) {
        if (auto* component = qobject_cast<TComponent*>(FStoredProps.Object(index)))
            component->FreeNotification(this);
    }
}

void TFormStorage::WritePropertyValues()
{
    // IniObject is null outside a pass, so this may be called only from the state methods.
    TPropsStorage(*IniObject(), GetIniSection()).WriteStoredProperties(Owner(), FStoredProps);
}

void TFormStorage::ReadPropertyValues()
{
    TPropsStorage(*IniObject(), GetIniSection()).ReadStoredProperties(Owner(), FStoredProps);
}
