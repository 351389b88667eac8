#include "platform/rtl/tstringlist.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"

const TClassInfo& TStringList::Info()
{
    static const TClassInfo info("TStringList", &TStrings::Info());
    return info;
}

int TStringList::Compare(const AnsiString& a, const AnsiString& b) const
{
    if (caseSensitive_)
        return a < b ? -1 : (b < a ? 1 : 0);
    return AnsiCompareText(a, b);
}

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        zq::RaiseStringListIndex(index);
}

AnsiString TStringList::Strings(int index) const { return StringRef(index); }


void TStringList::SetStrings(int index, const AnsiString& text)
{
    if (sorted_)
        throw EStringListError("Operation not allowed on sorted list");
    CheckIndex(index);
    Changing();
    items_[static_cast<size_t>(index)].text = text;
    Changed();
}

TObject* TStringList::Objects(int index) const
{
    CheckIndex(index);
    return items_[static_cast<size_t>(index)].object;
}

void TStringList::SetObjects(int index, TObject* object)
{
    CheckIndex(index);
    Changing();
    items_[static_cast<size_t>(index)].object = object;
    Changed();
}

int TStringList::Add(const AnsiString& text)
{
    int index = Count();
    if (sorted_ && Find(text, index)) {
        if (duplicates_ == dupIgnore)
            return index;
        if (duplicates_ == dupError)
            throw EStringListError("String list does not allow duplicates");
    }
    InsertItem(index, text);
    return index;
}

void TStringList::Insert(int index, const AnsiString& text)
{
    if (sorted_)
        throw EStringListError("Operation not allowed on sorted list");
    if (index < 0 || index > Count())
        zq::RaiseStringListIndex(index);
    InsertItem(index, text);
}

void TStringList::InsertItem(int index, const AnsiString& text)
{
    Changing();
    items_.insert(items_.begin() + index, Item{text, nullptr});
    Changed();
}

void TStringList::SetCapacity(int capacity)
{
    if (capacity > Count())
        items_.reserve(static_cast<size_t>(capacity));
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    Changing();
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    if (items_.empty())
        return;
    Changing();
    items_.clear();
    Changed();
}

void TStringList::Exchange(int a, int b)
{
    CheckIndex(a);
    CheckIndex(b);
    Changing();
    std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
    Changed();
}

int TStringList::IndexOf(const AnsiString& text) const
{
    if (!sorted_) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (Compare(items_[i].text, text) == 0)
                return static_cast<int>(i);
        return -1;
    }
    int index = 0;
    return Find(text, index) ? index : -1;
}

bool TStringList::Find(const AnsiString& text, int& index) const
{
    // The first of equal entries, so that IndexOf on a sorted list agrees with a linear one.
    auto at = std::lower_bound(items_.begin(), items_.end(), text,
                               [this](const Item& item, const AnsiString& t) { return Compare(item.text, t) < 0; });
    index = static_cast<int>(at - items_.begin());
    return at != items_.end() && Compare(at->text, text) == 0;
}

void TStringList::Sort()
{
    Changing();
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const Item& a, const Item& b) { return Compare(a.text, b.text) < 0; });
    Changed();
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted == sorted_)
        return;
    if (sorted)
        Sort();
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == caseSensitive_)
        return;
    caseSensitive_ = caseSensitive;
    if (sorted_)
        Sort();
}

void TStringList::Changing()
{
    if (UpdateCount() == 0 && OnChanging)
        OnChanging(this);
}

void TStringList::Changed()
{
    if (UpdateCount() == 0 && OnChange)
        OnChange(this);
}

void TStringList::SetUpdateState(bool updating)
{
    // The count already says "updating" here, so the events are fired directly.
    TNotifyEvent& event = updating ? OnChanging : OnChange;
    if (event)
        event(this);
}
