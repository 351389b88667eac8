#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/tpersistent.h"

class TCollection;

// One item of a collection; it knows its collection and its index there.
class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;
    static const TClassInfo& Info();

    TCollection* Collection() const { return collection_; }
    int Index() const;
    // Moves the item within its collection; raises EListError outside the list.
    void SetIndex(int index);
    int ID() const { return id_; }

private:
    friend class TCollection;
    TCollection* collection_ = nullptr;
    int id_ = 0;
};

// An owned, ordered list of items of one class. Indexes outside the list raise EListError
// ("List index out of bounds (n)").
class TCollection : public TPersistent {
public:
    using ItemFactory = TCollectionItem* (*)(TCollection* collection);

    explicit TCollection(ItemFactory makeItem);
    ~TCollection() override;
    static const TClassInfo& Info();

    template <class Item>
    static TCollectionItem* MakeItem(TCollection* collection)
    {
        return new Item(collection);
    }

    int Count() const { return static_cast<int>(items_.size()); }
    TCollectionItem* Items(int index) const;
    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    TCollectionItem* FindItemID(int id) const;
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

protected:
    // After any change of the items, outside updates.
    virtual void Update(TCollectionItem* item);

private:
    friend class TCollectionItem;
    void Changed(TCollectionItem* item);

    ItemFactory makeItem_;
    std::vector<TCollectionItem*> items_;
    int nextId_ = 0;
    int updateCount_ = 0;
    bool clearing_ = false;
};
