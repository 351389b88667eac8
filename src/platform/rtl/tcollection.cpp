/*
 * Keeps an owned, ordered list and its items consistent from both ends. An item may be deleted
 * directly or through its collection: its destructor takes it out of the list, unless clearing_
 * says the whole list is going. Insertions, moves and removals then reach Changed, which stays
 * silent while updateCount_ is above zero and otherwise calls Update, which fires OnChange.
 */
#include "platform/rtl/tcollection.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"

const TClassInfo& TCollectionItem::Info()
{
    static const TClassInfo info("TCollectionItem", &TPersistent::Info());
    return info;
}

const TClassInfo& TCollection::Info()
{
    static const TClassInfo info("TCollection", &TPersistent::Info());
    return info;
}

TCollectionItem::TCollectionItem(TCollection* collection) : collection_(collection)
{
    Claim(Info());
    // The counter is not set back by Delete or Clear, so an ID is not reused: after items 0, 1 and
    // 2, deleting 2 makes the next one 3.
    if (collection_)
        id_ = collection_->nextId_++;
}

TCollectionItem::~TCollectionItem()
{
    // An item freed on its own leaves its collection.
    if (collection_ && !collection_->clearing_) {
        auto& items = collection_->items_;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
        collection_->Changed(nullptr);
    }
}

int TCollectionItem::Index() const
{
    if (!collection_)
        return -1;
    auto& items = collection_->items_;
    return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index)
{
    if (!collection_)
        return;
    auto& items = collection_->items_;
    if (index < 0 || index >= collection_->Count())
        zq::RaiseListIndex(index);
    int current = Index();
    if (current == index)
        return;
    items.erase(items.begin() + current);
    // The index is the final position, counted after the erase: A moved to 2 in A B C D leaves B C
    // D, then gives B C A D.
    items.insert(items.begin() + index, this);
    collection_->Changed(nullptr);
}

TCollection::TCollection(ItemFactory makeItem) : makeItem_(makeItem) { Claim(Info()); }

TCollection::~TCollection()
{
    clearing_ = true;
    for (TCollectionItem* item : items_)
        delete item;
}

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        zq::RaiseListIndex(index);
    return items_[static_cast<size_t>(index)];
}

TCollectionItem* TCollection::Add() { return Insert(Count()); }

TCollectionItem* TCollection::Insert(int index)
{
    if (index < 0 || index > Count())
        zq::RaiseListIndex(index);
    // Until release the pointer owns the item: if a change handler throws, the item is freed and
    // its destructor takes it out of the list again.
    std::unique_ptr<TCollectionItem> item(makeItem_(this));
    items_.insert(items_.begin() + index, item.get());
    Changed(item.get());
    return item.release();
}

void TCollection::Delete(int index)
{
    TCollectionItem* item = Items(index);
    delete item;  // leaves the list in its destructor
}

void TCollection::Clear()
{
    if (items_.empty())
        return;
    // Keeps the item destructors from erasing out of the vector this loop walks, and from
    // reporting a change for each item.
    clearing_ = true;
    for (TCollectionItem* item : items_)
        delete item;
    items_.clear();
    clearing_ = false;
    Changed(nullptr);
}

TCollectionItem* TCollection::FindItemID(int id) const
{
    for (TCollectionItem* item : items_)
        if (item->id_ == id)
            return item;
    return nullptr;
}

void TCollection::EndUpdate()
{
    // Updates nest, and the outermost end reports one change for the whole batch, even if nothing
    // changed. A call without a matching BeginUpdate does nothing.
    if (updateCount_ > 0 && --updateCount_ == 0)
        Changed(nullptr);
}

void TCollection::Assign(const TPersistent* source)
{
    if (auto* other = dynamic_cast<const TCollection*>(source)) {
        // Clear would otherwise free the very items about to be copied.
        if (other == this)
            return;
        BeginUpdate();
        Clear();
        for (TCollectionItem* item : other->items_)
            Add()->Assign(item);
        EndUpdate();
        return;
    }
    TPersistent::Assign(source);
}

void TCollection::Changed(TCollectionItem* item)
{
    if (updateCount_ == 0)
        Update(item);
}

void TCollection::Update(TCollectionItem*)
{
    if (OnChange)
        OnChange(this);
}
