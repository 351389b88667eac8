/*
 * Keeps a list of texts together with a parallel vector of row data, so that selection and state
 * follow each row as items come and go. The nested string list reports every single insertion,
 * deletion, exchange and clearing to the list box, while changes it does not describe, such as a
 * sort, arrive through OnChange and only fit the vector to the new count. Code sets the choice
 * through SetItemIndex; mouse and keyboard go through Choose, which also fires the click. The
 * vector must have as many entries as there are items before a row is indexed.
 */
#include "platform/vcl/tcustomlistbox.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstringlist.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/scrolling.h"

// The items, telling the list box where rows come and go so that what a row holds stays with it.
class TCustomListBox::Strings : public TStringList {
public:
    explicit Strings(TCustomListBox& box) : box_(box) {}

    int Add(const AnsiString& text) override
    {
        // The count shows whether a row really came: an Add that leaves the list as long as it was
        // gets no row data. The index is the list's own answer, as a sorted list may put the text
        // in the middle.
        int before = Count();
        int index = Tracked([&] { return TStringList::Add(text); });
        if (Count() > before)
            box_.RowsInserted(index);
        return index;
    }
    void Insert(int index, const AnsiString& text) override
    {
        // The comma gives the void call the int result that Tracked expects.
        Tracked([&] { return TStringList::Insert(index, text), 0; });
        box_.RowsInserted(index);
    }
    void Delete(int index) override
    {
        Tracked([&] { return TStringList::Delete(index), 0; });
        box_.RowDeleted(index);
    }
    void Clear() override
    {
        Tracked([&] { return TStringList::Clear(), 0; });
        box_.RowsCleared();
    }
    void Exchange(int a, int b) override
    {
        Tracked([&] { return TStringList::Exchange(a, b), 0; });
        std::swap(box_.rows_[static_cast<size_t>(a)], box_.rows_[static_cast<size_t>(b)]);
    }

private:
    // The list box follows the row itself; the change notification must not guess it.
    template <class F>
    int Tracked(F step)
    {
        // While this is set RowsChanged leaves rows_ alone. It is cleared on the exception path
        // too, or later sorts would be mistaken for tracked steps.
        box_.tracking_ = true;
        try {
            int result = step();
            box_.tracking_ = false;
            return result;
        } catch (...) {
            box_.tracking_ = false;
            throw;
        }
    }

    TCustomListBox& box_;
};

const TClassInfo& TCustomListBox::Info()
{
    static const auto info = TClassInfo::Make<TCustomListBox>("TCustomListBox", TWinControl::Info());
    return *info;
}

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner), items_(std::make_unique<Strings>(*this))
{
    Claim(Info());
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    items_->OnChange = [this](TObject*) { RowsChanged(); };
}

// Defined here because unique_ptr needs the complete Strings class to delete it, and the header
// only declares that class.
TCustomListBox::~TCustomListBox() = default;

TStrings* TCustomListBox::Items() const { return items_.get(); }

void TCustomListBox::SetItems(const TStrings* items) { items_->Assign(items); }

bool TCustomListBox::Sorted() const { return items_->Sorted(); }

void TCustomListBox::SetSorted(bool sorted)
{
    // Sorting moves the texts; what the rows held does not follow them.
    items_->SetSorted(sorted);
    if (sorted)
        rows_.assign(static_cast<size_t>(items_->Count()), RowData{});
}

TCustomListBox::RowData& TCustomListBox::Row(int index)
{
    if (index < 0 || index >= static_cast<int>(rows_.size()))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return rows_[static_cast<size_t>(index)];
}

const TCustomListBox::RowData& TCustomListBox::Row(int index) const { return const_cast<TCustomListBox&>(*this).Row(index); }

void TCustomListBox::RowsInserted(int index)
{
    rows_.insert(rows_.begin() + index, RowData{});
    // A choice at or after the new row moves down with its text: with row 2 chosen, an insertion
    // at 1 makes it 3, one at 3 leaves it.
    if (itemIndex_ >= index)
        ++itemIndex_;
    // An index held back during loading is applied as soon as its row exists: 4 waits until the
    // fifth item is in.
    if (pendingIndex_ >= 0 && pendingIndex_ < items_->Count())
        SetItemIndex(std::exchange(pendingIndex_, -1));
}

void TCustomListBox::RowDeleted(int index)
{
    rows_.erase(rows_.begin() + index);
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
}

void TCustomListBox::RowsCleared()
{
    // pendingIndex_ is left as it is, so an index waiting for its items outlasts a clearing.
    rows_.clear();
    itemIndex_ = -1;
    topIndex_ = 0;
}

void TCustomListBox::RowsChanged()
{
    Invalidate();
    if (tracking_)
        return;
    // A change the list box was not told of in detail (a sort): the rows keep their places.
    rows_.resize(static_cast<size_t>(items_->Count()));
    if (itemIndex_ >= items_->Count())
        itemIndex_ = -1;
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs a range that is
    // not reversed.
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, items_->Count() - 1));
}

void TCustomListBox::SetItemIndex(int index)
{
    // While a resource is read the items may come after the index.
    pendingIndex_ = ComponentState().Contains(csLoading) && index >= items_->Count() ? index : -1;
    if (index < 0 || index >= items_->Count())
        index = -1;
    // With MultiSelect the other rows keep their marks and the new row is added to them.
    if (!multiSelect_)
        for (RowData& r : rows_)
            r.selected = false;
    itemIndex_ = index;
    if (index >= 0) {
        rows_[static_cast<size_t>(index)].selected = true;
        ScrollTo(index);
    }
    Invalidate();
}

void TCustomListBox::SetMultiSelect(bool value)
{
    if (value == multiSelect_)
        return;
    multiSelect_ = value;
    // Changing the mode in either direction leaves at most the row at itemIndex_ selected.
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        rows_[static_cast<size_t>(i)].selected = i == itemIndex_;
    RecreateWnd();
}

bool TCustomListBox::Selected(int index) const { return Row(index).selected; }

void TCustomListBox::SetSelected(int index, bool selected)
{
    if (!multiSelect_) {
        // A single choice list: selecting is choosing the row, unselecting it chooses none.
        if (selected)
            SetItemIndex(index);
        else if (Row(index).selected)
            SetItemIndex(-1);
        return;
    }
    Row(index).selected = selected;
    if (selected)
        itemIndex_ = index;
    Invalidate();
}

int TCustomListBox::SelCount() const
{
    if (!multiSelect_)
        return -1;
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const RowData& r) { return r.selected; }));
}

void TCustomListBox::ClearSelection()
{
    for (RowData& r : rows_)
        r.selected = false;
    // With MultiSelect itemIndex_ is the focus mark, which stays though no row is selected.
    if (!multiSelect_)
        itemIndex_ = -1;
    Invalidate();
}

void TCustomListBox::SelectAll()
{
    if (!multiSelect_)
        return;
    for (RowData& r : rows_)
        r.selected = true;
    Invalidate();
}

void TCustomListBox::Clear() { items_->Clear(); }

// Counts whole rows and at least one: a client height of 97 with rows of 13 gives 7.
int TCustomListBox::VisibleRows() const { return std::max(1, ClientHeight() / itemHeight_); }

zq::ScrollRange TCustomListBox::VerticalRange() const
{
    return {0, std::max(0, items_->Count() - 1), VisibleRows(), topIndex_};
}

void TCustomListBox::SetTopIndex(int index)
{
    topIndex_ = std::clamp(index, 0, std::max(0, items_->Count() - 1));
    Invalidate();
}

void TCustomListBox::ScrollTo(int index)
{
    // Scrolls no further than needed: from top 0 with 7 rows shown, index 9 gives top 3, making it
    // the last shown row. The callers ask for the repaint.
    if (index < topIndex_)
        topIndex_ = index;
    else if (index >= topIndex_ + VisibleRows())
        topIndex_ = index - VisibleRows() + 1;
}

int TCustomListBox::ItemAtPos(TPoint at, bool existing) const
{
    // A negative Y is tested first because division rounds toward zero: -5 / 13 would name the top
    // row.
    int index = at.Y < 0 ? -1 : topIndex_ + at.Y / itemHeight_;
    // Without existing, a miss answers the item count, the place after the last row.
    if (index >= items_->Count() || at.Y < 0 || at.X < 0 || at.X >= ClientWidth())
        return existing ? -1 : items_->Count();
    return index;
}

std::optional<TPoint> TCustomListBox::RowPoint(int row) const
{
    if (row < topIndex_ || row >= items_->Count() || (row - topIndex_ + 1) * itemHeight_ > ClientHeight())
        return std::nullopt;
    return TPoint{ClientWidth() / 2, (row - topIndex_) * itemHeight_ + itemHeight_ / 2};
}

void TCustomListBox::Choose(int index, TShiftState shift)
{
    // The index must be a valid row, since the plain branch does not check it. Click comes last so
    // that a handler sees the finished selection and scroll position.
    if (multiSelect_ && shift.Contains(ssCtrl)) {
        RowData& r = Row(index);
        r.selected = !r.selected;
        itemIndex_ = index;
    } else {
        for (RowData& r : rows_)
            r.selected = false;
        itemIndex_ = index;
        rows_[static_cast<size_t>(index)].selected = true;
    }
    ScrollTo(index);
    Invalidate();
    Click();
}

void TCustomListBox::RowPressed(int, TPoint) {}

void TCustomListBox::HandleKey(WORD& key, TShiftState shift)
{
    int count = items_->Count();
    if (count == 0)
        return;
    int target;
    switch (key) {
    case VK_DOWN:
        // With nothing chosen itemIndex_ is -1, so both Down and Up land on row 0.
        target = std::min(count - 1, itemIndex_ + 1);
        break;
    case VK_UP:
        target = std::max(0, itemIndex_ - 1);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = count - 1;
        break;
    default:
        return;
    }
    key = 0;
    // At either end of the list the key repeats no click, unless the row has lost its mark. Ctrl
    // is taken out of the shift state so that a key never toggles a row.
    if (target != itemIndex_ || (itemIndex_ >= 0 && !rows_[static_cast<size_t>(itemIndex_)].selected))
        Choose(target, shift >> ssCtrl);
}

void TCustomListBox::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case LB_GETCOUNT:
        message.Result = items_->Count();
        return;
    case LB_GETCURSEL:
        message.Result = itemIndex_;
        return;
    case LB_SETCURSEL:
        // The cast through a signed type keeps -1, which chooses no row.
        SetItemIndex(static_cast<int>(static_cast<intptr_t>(message.WParam)));
        message.Result = itemIndex_;
        return;
    case LB_GETTOPINDEX:
        message.Result = topIndex_;
        return;
    case SBM_GETSCROLLINFO:
        if (message.WParam == static_cast<WPARAM>(SB_VERT))
            zq::AnswerScrollInfo(message, VerticalRange());
        return;
    case WM_VSCROLL:
        SetTopIndex(zq::ScrollTarget(message.WParam, VerticalRange()));
        return;
    case WM_LBUTTONDOWN: {
        TPoint at = PointFromLParam(message.LParam);
        bool wasFocused = Focused();
        TWinControl::WndProc(message);
        // If the list box did not have the focus and could not get it, the press chooses nothing.
        // The row is looked up after this, so it reflects what handlers did to the items.
        if (!Focused() && !wasFocused)
            return;
        int index = ItemAtPos(at, true);
        if (index >= 0) {
            Choose(index, zq::InputShift());
            RowPressed(index, at);
        }
        return;
    }
    case WM_LBUTTONUP: {
        // The choice was the press's; a list box clicks only by choosing.
        TPoint at = PointFromLParam(message.LParam);
        MouseUp(mbLeft, zq::InputShift(), at.X, at.Y);
        return;
    }
    default:
        break;
    }
    TWinControl::WndProc(message);
}

void TCustomListBox::ViewContent(zq::TControlView& view) const
{
    view.AddRows(*Items());
    view.selectedRow = ItemIndex();
}
