#pragma once

#include "toolkit/component/Collection.h"
#include "toolkit/component/Component.h"
#include "toolkit/component/Strings.h"

/// One component of an automatic store, with the top-level names of the properties to keep.
class TAutoObjectStore : public TCollectionItem {
    Q_OBJECT
    /// Another component empties StoredProp, except while a description is read.
    Q_PROPERTY(TComponent* Component READ Component WRITE SetComponent)
    /// Whether the component is the store's owner. Only a description can write it.
    Q_PROPERTY(bool IsForm READ IsForm WRITE SetIsForm)
    Q_PROPERTY(TStrings* StoredProp READ StoredProp WRITE SetStoredProp)
    Q_CLASSINFO("Defaults", "IsForm=False")

public:
    TAutoObjectStore(TCollection* collection, const TComponent* store);

    TComponent* Component() const { return FComponent; }
    void SetComponent(TComponent* component);
    bool IsForm() const { return FComponent && FComponent == FStore->Owner(); }
    void SetIsForm(bool isForm);
    TStrings* StoredProp() { return &FStoredProp; }
    void SetStoredProp(const TStrings* names) { FStoredProp.Assign(names); }

private:
    const TComponent* FStore;
    QPointer<TComponent> FComponent;
    TStrings FStoredProp;
};

class TAutoObjectsStore : public TCollection {
    Q_OBJECT

public:
    explicit TAutoObjectsStore(const TComponent* store);

    TAutoObjectStore* GetItem(int index) const { return static_cast<TAutoObjectStore*>(Item(index)); }
    TAutoObjectStore* AddComponent(TComponent* component);
    /// Of its first item, or -1.
    int IndexOfComponent(const TComponent* component) const;
    void RemoveComponent(const TComponent* component);

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override { return std::make_unique<TAutoObjectStore>(this, FStore); }

private:
    const TComponent* FStore;
};
