#pragma once

#include "toolkit/component/Persistent.h"

#include <memory>

class TCollection;

/// An element of a collection; a description holds its published properties.
class TCollectionItem : public TPersistent {
    Q_OBJECT

public:
    explicit TCollectionItem(TCollection* collection)
        : FCollection(collection)
    {
    }

    TCollection* Collection() const { return FCollection; }

private:
    TCollection* FCollection;
};

/// A property value that owns any number of items of one class.
class TCollection : public TPersistent {
    Q_OBJECT

public:
    int Count() const { return int(FItems.size()); }
    TCollectionItem* Item(int index) const { return FItems.at(index).get(); }

    TCollectionItem* Add();
    void Delete(int index);
    void Clear();

    /// Between the two, any number of changes lead to one Update. The brackets nest.
    void BeginUpdate() { ++FUpdateDepth; }
    void EndUpdate();

protected:
    virtual std::unique_ptr<TCollectionItem> CreateItem() = 0;
    /// The items have changed.
    virtual void Update() {}

private:
    void Changed();

    std::vector<std::unique_ptr<TCollectionItem>> FItems;
    int FUpdateDepth = 0;
};
