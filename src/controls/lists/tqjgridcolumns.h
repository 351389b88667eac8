#pragma once

#include "controls/lists/tqjgridcolumn.h"
#include "platform/rtl/tcollection.h"

class TCustomListView;

// The column definitions of the editable grid. Its owner is a list view it does not own.
class TQJGridColumns : public TCollection {
public:
    explicit TQJGridColumns(TCustomListView* owner);
    static const TClassInfo& Info();

    // Raises the collection's index error outside 0 to Count() - 1.
    TQJGridColumn* GetItem(int index) const { return static_cast<TQJGridColumn*>(Items(index)); }
    // Copies the column's list-column properties into the item at index.
    void SetItem(int index, TQJGridColumn* column) { GetItem(index)->Assign(column); }
    TQJGridColumn* operator[](int index) const { return GetItem(index); }
    TCustomListView* GetOwner() const { return owner_; }
    TQJGridColumn* Add() { return static_cast<TQJGridColumn*>(TCollection::Add()); }

private:
    TCustomListView* owner_;
};
