/*
 * Changes the items of a collection and calls Update after each change, or at the outermost
 * EndUpdate if updates are bracketed.
 */
#include "toolkit/component/Collection.h"

TCollectionItem* TCollection::Add()
{
    TCollectionItem* item = FItems.emplace_back(CreateItem()).get();
    Changed();
    return item;
}

void TCollection::Delete(int index)
{
    // A bad index throws here, before anything has changed.
    FItems.at(index).reset();
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TCollection::Clear()
{
    FItems.clear();
    Changed();
}

// Leads to an Update even if nothing changed since BeginUpdate.
void TCollection::EndUpdate()
{
    --FUpdateDepth;
    Changed();
}

void TCollection::Changed()
{
    if (FUpdateDepth == 0)
        Update();
}
