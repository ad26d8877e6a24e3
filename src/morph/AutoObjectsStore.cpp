#include "morph/AutoObjectsStore.h"

TAutoObjectStore::TAutoObjectStore(TCollection* collection, const TComponent* store)
    : TCollectionItem(collection)
    , FStore(store)
{
}

void TAutoObjectStore::SetComponent(TComponent* component)
{
    if (StoreIfChanged(FComponent, component) && !(component && FStore->IsLoading()))
        FStoredProp.Clear();
}

void TAutoObjectStore::SetIsForm(bool isForm)
{
    if (isForm && FStore->IsLoading())
        SetComponent(FStore->Owner());
}

TAutoObjectsStore::TAutoObjectsStore(const TComponent* store)
    : FStore(store)
{
}

TAutoObjectStore* TAutoObjectsStore::AddComponent(TComponent* component)
{
    auto* item = static_cast<TAutoObjectStore*>(Add());
    item->SetComponent(component);
    return item;
}

int TAutoObjectsStore::IndexOfComponent(const TComponent* component) const
{
    for (int index = 0; index < Count(); ++index) {
        if (GetItem(index)->Component() == component)
            return index;
    }
    return -1;
}

void TAutoObjectsStore::RemoveComponent(const TComponent* component)
{
    if (const int index = IndexOfComponent(component); index >= 0)
        Delete(index);
}
