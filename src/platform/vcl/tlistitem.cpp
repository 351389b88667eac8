#include "platform/vcl/tlistitem.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/tcustomlistview.h"

const TClassInfo& TListItem::Info()
{
    static const TClassInfo info("TListItem", &TPersistent::Info());
    return info;
}

const TClassInfo& TListItems::Info()
{
    static const TClassInfo info("TListItems", &TPersistent::Info());
    return info;
}

TListItem::TListItem(TListItems* owner) : owner_(owner) { Claim(Info()); }

TListItem::~TListItem()
{
    // An item freed on its own leaves its list first, as Delete does. It is looked for from the
    // end: a list empties itself last item first.
    if (!owner_ || owner_->clearing_)
        return;
    auto& items = owner_->items_;
    auto at = std::find(items.rbegin(), items.rend(), this);
    if (at == items.rend())
        return;
    TCustomListView* view = owner_->owner_;
    if (view)
        view->ItemRemoving(this, static_cast<int>(items.rend() - at) - 1);
    // The removal's events may have moved the items: the place is found again.
    items.erase(std::find(items.rbegin(), items.rend(), this).base() - 1);
    if (view)
        view->Changed();
}

TCustomListView* TListItem::ListView() const { return owner_ ? owner_->Owner() : nullptr; }

int TListItem::Index() const { return owner_ ? owner_->IndexOf(this) : -1; }

TListItem::TTexts& TListItem::OwnTexts() const
{
    if (!texts_) {
        texts_ = std::make_unique<TTexts>();
        if (shared_) {
            const TCustomListView* view = ListView();
            texts_->caption = view->SharedText(*this, 0);
            const int count = view->SharedSubItemCount(*this);
            texts_->subItems.SetCapacity(count);
            for (int i = 0; i < count; ++i)
                texts_->subItems.Add(view->SharedText(*this, i + 1));
        }
    }
    shared_ = false;
    return *texts_;
}

AnsiString TListItem::Caption() const
{
    if (shared_)
        return ListView()->SharedText(*this, 0);
    return texts_ ? texts_->caption : AnsiString();
}

TStrings* TListItem::SubItems() const { return &OwnTexts().subItems; }

AnsiString TListItem::SubItemText(int index) const
{
    if (index < 0 || index >= SubItemCount())
        return {};
    return shared_ ? ListView()->SharedText(*this, index + 1) : texts_->subItems.StringRef(index);
}

int TListItem::SubItemCount() const
{
    if (shared_)
        return ListView()->SharedSubItemCount(*this);
    // The list is a TStringList of the item's own: its count needs no virtual call.
    return texts_ ? texts_->subItems.TStringList::Count() : 0;
}

void TListItem::SetCaption(const AnsiString& caption)
{
    if (Caption() == caption)
        return;
    OwnTexts().caption = caption;
    if (TCustomListView* view = ListView()) {
        view->Change(this, ctText);
        view->Changed();
    }
}

void TListItem::SetChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    if (TCustomListView* view = ListView()) {
        view->Change(this, ctState);
        view->Changed();
    }
}

void TListItem::SetSelected(bool selected)
{
    if (selected_ == selected)
        return;
    TCustomListView* view = ListView();
    if (view)
        view->SelectionChanging(this, selected);
    selected_ = selected;
    if (view)
        view->SelectionChanged(this, selected);
}

void TListItem::SetFocused(bool focused)
{
    if (focused_ == focused)
        return;
    TCustomListView* view = ListView();
    if (focused && view)
        view->FocusChanging(this);
    focused_ = focused;
    if (view) {
        view->Change(this, ctState);
        view->Changed();
    }
}

void TListItem::SetImageIndex(int index)
{
    if (imageIndex_ == index)
        return;
    imageIndex_ = index;
    if (TCustomListView* view = ListView()) {
        view->Change(this, ctImage);
        view->Changed();
    }
}

void TListItem::Delete() { delete this; }

TRect TListItem::DisplayRect(TDisplayCode code) const
{
    const TCustomListView* view = ListView();
    return view ? view->ItemRect(Index(), code) : TRect{};
}

void TListItem::MakeVisible(bool)
{
    if (TCustomListView* view = ListView())
        view->EnsureVisible(Index());
}

bool TListItem::EditCaption()
{
    TCustomListView* view = ListView();
    if (!view)
        return false;
    view->StartEdit(this);
    return view->editing_ == this;
}

TListItems::TListItems(TCustomListView* owner) : owner_(owner) { Claim(Info()); }

TListItems::~TListItems()
{
    clearing_ = true;
    for (TListItem* item : items_)
        delete item;
}

TListItem* TListItems::Item(int index) const
{
    if (index < 0 || index >= Count())
        zq::RaiseListIndex(index);
    return items_[static_cast<size_t>(index)];
}

int TListItems::IndexOf(const TListItem* item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index)
{
    if (index < 0 || index > Count())
        zq::RaiseListIndex(index);
    auto item = std::make_unique<TListItem>(this);
    // Room grows by the list's AllocBy where it names a step, so a known number of rows takes
    // no more.
    if (owner_ && owner_->AllocBy() > 0 && items_.size() == items_.capacity())
        items_.reserve(items_.size() + static_cast<size_t>(owner_->AllocBy()));
    items_.insert(items_.begin() + index, item.get());
    if (owner_)
        owner_->ItemAdded();
    return item.release();
}

void TListItems::Delete(int index) { delete Item(index); }

void TListItems::Clear()
{
    BeginUpdate();
    try {
        while (!items_.empty())
            delete items_.back();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TListItems::BeginUpdate() { ++updateCount_; }

void TListItems::EndUpdate()
{
    if (updateCount_ > 0 && --updateCount_ == 0 && owner_)
        owner_->Changed();
}
