/*
 * Joins a string list and an inner edit into one control with a list that opens below the box. The
 * text is held twice, in the control and in the edit, and ShowText() writes it under syncing_ so
 * that the change reports of the two do not answer each other. The operator's choice goes through
 * Choose(), which fires the events, while an index set in code goes straight to ShowItemText(). A
 * change of the items arrives at ItemsChanged(), which brings the index and the first visible row
 * back into range.
 */
#include "platform/vcl/tcustomcombobox.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/rtl/create.h"
#include "platform/rtl/publishcatalog.h"
#include "platform/rtl/tstringlist.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/tcustomedit.h"

const zq::TEnumNames& zq::EnumNamesOf<TComboBoxStyle>::Get()
{
    static const TEnumNames names{{"csDropDown", csDropDown},
                                  {"csSimple", csSimple},
                                  {"csDropDownList", csDropDownList},
                                  {"csOwnerDrawFixed", csOwnerDrawFixed},
                                  {"csOwnerDrawVariable", csOwnerDrawVariable}};
    return names;
}

// The edit part: its messages go through the combo box's EditWndProc, and its changes of text
// become the combo box's.
class TCustomComboBox::EditPart : public TCustomEdit {
public:
    // The edit gets no owner, because the combo box's edit_ pointer alone owns it.
    explicit EditPart(TCustomComboBox& combo) : TCustomEdit(nullptr), combo_(combo) {}

    void WndProc(TMessage& message) override { combo_.EditWndProc(message); }
    // The qualified call goes past the override above. A plain WndProc() here would lead back to
    // EditWndProc() and never end.
    void DefaultWndProc(TMessage& message) { TCustomEdit::WndProc(message); }

protected:
    void Change() override { combo_.EditTextChanged(); }

private:
    TCustomComboBox& combo_;
};

namespace {

// The strip at the right edge that acts as the button: in a box 145 wide, a press at X 128 or
// more.
constexpr int kButtonWidth = 17;
// Rows the open list moves for one full wheel step of 120.
constexpr int kWheelRows = 3;

// Each entry registers one property or event under its name, so a derived class publishes just
// those it lists.
constexpr zq::PublishEntry kCatalog[] = {
    {"Style", [](TPublisher& p) { p.RegisterProperty<TCustomComboBox>("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle); }},
    {"Items", [](TPublisher& p) { p.RegisterReadOnly<TCustomComboBox>("Items", &TCustomComboBox::Items); }},
    {"ItemIndex", [](TPublisher& p) { p.RegisterProperty<TCustomComboBox>("ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex); }},
    {"ItemHeight", [](TPublisher& p) { p.RegisterProperty<TCustomComboBox>("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight); }},
    {"DropDownCount", [](TPublisher& p) { p.RegisterProperty<TCustomComboBox>("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount); }},
    {"Sorted", [](TPublisher& p) { p.RegisterProperty<TCustomComboBox>("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted); }},
    {"AutoComplete", [](TPublisher& p) { p.RegisterProperty<TCustomComboBox>("AutoComplete", &TCustomComboBox::AutoComplete, &TCustomComboBox::SetAutoComplete); }},
    {"MaxLength", [](TPublisher& p) { p.RegisterProperty<TCustomComboBox>("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength); }},
    {"OnChange", [](TPublisher& p) { p.RegisterEvent("OnChange", &TCustomComboBox::OnChange); }},
    {"OnSelect", [](TPublisher& p) { p.RegisterEvent("OnSelect", &TCustomComboBox::OnSelect); }},
    {"OnDropDown", [](TPublisher& p) { p.RegisterEvent("OnDropDown", &TCustomComboBox::OnDropDown); }},
    {"OnCloseUp", [](TPublisher& p) { p.RegisterEvent("OnCloseUp", &TCustomComboBox::OnCloseUp); }},
};

}  // namespace

const TClassInfo& TCustomComboBox::Info()
{
    static const auto info = TClassInfo::Make<TCustomComboBox>("TCustomComboBox", TWinControl::Info());
    return *info;
}

void TCustomComboBox::Publish(TPublisher& p, std::initializer_list<std::string_view> names)
{
    zq::PublishNamed(p, kCatalog, names, &TControl::Publish);
}

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<TStringList>()), edit_(zq::MakeObject<EditPart>(*this))
{
    Claim(Info());
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetColor(clWindow);
    // Code that works on Items() directly bypasses this class, so the list itself has to report
    // its changes.
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
}

// Defined here because the owning pointers need the complete types of the list and the edit part.
TCustomComboBox::~TCustomComboBox() = default;

TStrings* TCustomComboBox::Items() const { return items_.get(); }

void TCustomComboBox::SetItems(const TStrings* items) { items_->Assign(items); }

bool TCustomComboBox::Sorted() const { return items_->Sorted(); }

void TCustomComboBox::SetSorted(bool sorted) { items_->SetSorted(sorted); }

int TCustomComboBox::MaxLength() const { return edit_->MaxLength(); }

void TCustomComboBox::SetMaxLength(int length) { edit_->SetMaxLength(length); }

int TCustomComboBox::SelStart() const { return edit_->SelStart(); }
void TCustomComboBox::SetSelStart(int start) { edit_->SetSelStart(start); }
int TCustomComboBox::SelLength() const { return edit_->SelLength(); }
void TCustomComboBox::SetSelLength(int length) { edit_->SetSelLength(length); }
AnsiString TCustomComboBox::SelText() const { return edit_->SelText(); }
void TCustomComboBox::SelectAll() { edit_->SelectAll(); }

void TCustomComboBox::Clear()
{
    // Emptying the items already drops the index through ItemsChanged(), but an editable combo box
    // keeps its text then, so the text is emptied separately.
    items_->Clear();
    SetText("");
}

HWND TCustomComboBox::EditHandle() { return edit_->Handle(); }

// With 3 items and a DropDownCount of 8 this is 3; with 20 items it is 8.
int TCustomComboBox::DropRowCount() const { return std::min(items_->Count(), dropDownCount_); }

void TCustomComboBox::SetStyle(TComboBoxStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    // A list-only style cannot keep a typed text: with no item selected the text becomes empty.
    if (!Editable())
        ShowItemText();
    RecreateWnd();
}

void TCustomComboBox::CreateWnd() { TWinControl::CreateWnd(); }

void TCustomComboBox::ShowText(const AnsiString& text, bool inEdit)
{
    // The destructor resets the flag, so an exception while the text is set cannot leave later
    // changes unreported.
    struct Syncing {
        bool& flag;
        explicit Syncing(bool& f) : flag(f) { flag = true; }
        ~Syncing() { flag = false; }
    } syncing(syncing_);
    SetText(text);
    // A text that came from the edit is not written back, since setting it there would move the
    // operator's caret to the start.
    if (inEdit)
        edit_->SetText(text);
}

void TCustomComboBox::ShowItemText()
{
    ShowText(itemIndex_ >= 0 ? items_->Strings(itemIndex_) : AnsiString(), true);
    edit_->SelectAll();
}

void TCustomComboBox::SetItemIndex(int index)
{
    // While a resource is read the items may come after the index.
    pendingIndex_ = ComponentState().Contains(csLoading) && index >= items_->Count() ? index : -1;
    // With 3 items, index 5 becomes -1 and the text is emptied. During loading the 5 is also kept
    // in pendingIndex_ until ItemsChanged() finds at least 6 items.
    itemIndex_ = index >= 0 && index < items_->Count() ? index : -1;
    ShowItemText();
}

void TCustomComboBox::TextChanged()
{
    // A text set in code: the edit part shows it; a list-only combo selects the item it names.
    if (!syncing_) {
        if (!Editable()) {
            // An empty text skips the search, so it cannot select an item that is itself empty. A
            // text that names no item gives -1, and ShowItemText() then empties the box.
            itemIndex_ = Text().IsEmpty() ? -1 : items_->IndexOf(Text());
            ShowItemText();
        } else {
            ShowText(Text(), true);
        }
    }
    TWinControl::TextChanged();
}

void TCustomComboBox::EditTextChanged()
{
    if (syncing_)
        return;
    // Typing leaves no item selected, as the window does.
    itemIndex_ = -1;
    // The control's text is updated before Change(), so an OnChange handler reads what was just
    // typed.
    ShowText(edit_->Text(), false);
    Change();
}

void TCustomComboBox::ItemsChanged()
{
    if (pendingIndex_ >= 0 && pendingIndex_ < items_->Count()) {
        // The pending index is cleared as it is taken; otherwise the next change of the items
        // would select it again.
        itemIndex_ = std::exchange(pendingIndex_, -1);
        ShowItemText();
    }
    if (itemIndex_ >= items_->Count())
        itemIndex_ = -1;
    // With 10 items and 8 visible rows the list can start at item 2 at most. After items are
    // removed the old first row may lie beyond that.
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, items_->Count() - DropRowCount()));
    // The item at the index may have another text now, so a list-only box shows it afresh.
    if (!Editable())
        ShowItemText();
}

void TCustomComboBox::ScrollToSelected()
{
    // Moves the list no further than needed. With 8 rows starting at item 0, selecting item 10
    // makes item 3 the first, so that 10 is the last row shown.
    int rows = DropRowCount();
    if (itemIndex_ < 0)
        topIndex_ = 0;
    else if (itemIndex_ < topIndex_)
        topIndex_ = itemIndex_;
    else if (itemIndex_ >= topIndex_ + rows)
        topIndex_ = itemIndex_ - rows + 1;
}

void TCustomComboBox::SetDroppedDown(bool dropped) { Perform(CB_SHOWDROPDOWN, dropped ? 1 : 0); }

void TCustomComboBox::ShowDropDown(bool dropped)
{
    // The first test keeps the events paired with real changes: DoExit() closes on each exit, yet
    // OnCloseUp fires only if the list was open. A csSimple box does not open a list.
    if (dropped == dropped_ || (dropped && style_ == csSimple))
        return;
    // The state changes before the events, so a handler that reads DroppedDown sees the new one.
    dropped_ = dropped;
    if (dropped) {
        ScrollToSelected();
        DropDown();
    } else {
        CloseUp();
    }
}

void TCustomComboBox::Choose(int index, bool closing)
{
    // Index and text are set before the events run, so the handlers see the new choice.
    itemIndex_ = index;
    ShowItemText();
    if (closing)
        ShowDropDown(false);
    else
        ScrollToSelected();
    Click();
    Select();
}

void TCustomComboBox::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomComboBox::Select()
{
    if (OnSelect)
        OnSelect(this);
    else
        Change();
}

void TCustomComboBox::DropDown()
{
    if (OnDropDown)
        OnDropDown(this);
}

void TCustomComboBox::CloseUp()
{
    if (OnCloseUp)
        OnCloseUp(this);
}

// A derived class can override this to see or hold back the edit's messages. Calling this version
// passes them on to the edit.
void TCustomComboBox::EditWndProc(TMessage& message) { edit_->DefaultWndProc(message); }

void TCustomComboBox::DoEnter(zq::FocusKey key)
{
    edit_->SelectAll();
    TWinControl::DoEnter(key);
}

void TCustomComboBox::DoExit(zq::FocusKey key)
{
    ShowDropDown(false);
    TWinControl::DoExit(key);
}

void TCustomComboBox::SetEditSel(int start, int end)
{
    // A negative start drops the selection and leaves the caret where it began.
    if (start < 0) {
        edit_->SetSelLength(0);
        return;
    }
    int length = Text().Length();
    // A negative end, or one past the text, means the end of the text: 0 and -1 select everything.
    if (end < 0 || end > length)
        end = length;
    edit_->Perform(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

// Claims the two keys only while the list is open, which is when HandleKey() uses them to close
// it.
bool TCustomComboBox::WantsKey(WORD key) const { return dropped_ && (key == VK_RETURN || key == VK_ESCAPE); }

void TCustomComboBox::HandleKey(WORD& key, TShiftState shift)
{
    int count = items_->Count();
    bool alt = shift.Contains(ssAlt);
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        ShowDropDown(!dropped_);
        key = 0;
        return;
    }
    // Both keys only close the list. The arrow keys have already made their choice, so Return has
    // nothing to confirm and Escape does not bring back the former item.
    if (dropped_ && (key == VK_RETURN || key == VK_ESCAPE)) {
        ShowDropDown(false);
        key = 0;
        return;
    }
    // -2 means that the key does not move in the list. -1 cannot serve for that, because Down in
    // an empty list yields it.
    int target = -2;
    switch (key) {
    case VK_DOWN:
        target = std::min(count - 1, itemIndex_ + 1);
        break;
    case VK_UP:
        target = itemIndex_ < 0 ? 0 : std::max(0, itemIndex_ - 1);
        break;
    case VK_HOME:
    case VK_END:
        // In an editable box Home and End move the caret, so they go on to the edit below.
        if (Editable())
            break;
        target = key == VK_HOME ? 0 : count - 1;
        break;
    default:
        break;
    }
    if (target != -2) {
        // An empty list has nothing to choose, though Up gives 0 there. At either end the target
        // equals the present index, and no event fires. The key counts as used in both cases.
        if (count > 0 && target != itemIndex_)
            Choose(target, false);
        key = 0;
        return;
    }
    if (Editable())
        edit_->Perform(WM_KEYDOWN, key);
}

void TCustomComboBox::HandleChar(char key)
{
    if (Editable()) {
        // The cast keeps a byte above 0x7F from being widened as a negative number.
        edit_->Perform(WM_CHAR, static_cast<unsigned char>(key));
        return;
    }
    // A list-only combo goes to the next item that begins with the letter.
    auto byte = static_cast<unsigned char>(key);
    if (byte < 0x20 || byte >= 0x80)
        return;
    int count = items_->Count();
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
    // Starts after the selected item, wraps round and ends on that item itself: with 5 items and
    // index 3 the order is 4, 0, 1, 2, 3. With nothing selected it starts at 0.
    for (int step = 1; step <= count; ++step) {
        int i = (itemIndex_ + step) % count;
        AnsiString item = items_->Strings(i);
        if (!item.IsEmpty() && lower(static_cast<unsigned char>(item.View()[0])) == lower(byte)) {
            if (i != itemIndex_)
                Choose(i, false);
            return;
        }
    }
}

void TCustomComboBox::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CB_SETCURSEL:
        // The cast through a signed type keeps -1, which clears the selection.
        SetItemIndex(static_cast<int>(static_cast<intptr_t>(message.WParam)));
        message.Result = itemIndex_ >= 0 ? itemIndex_ : CB_ERR;
        return;
    case CB_GETCURSEL:
        // With nothing selected this is -1, the same value as CB_ERR.
        message.Result = itemIndex_;
        return;
    case CB_GETCOUNT:
        message.Result = items_->Count();
        return;
    case CB_SHOWDROPDOWN:
        ShowDropDown(message.WParam != 0);
        message.Result = 1;
        return;
    case CB_GETDROPPEDSTATE:
        message.Result = dropped_ ? 1 : 0;
        return;
    case CB_SETEDITSEL: {
        if (!Editable()) {
            message.Result = CB_ERR;
            return;
        }
        // The halves are read as signed, so 0xFFFF arrives in SetEditSel() as -1.
        const int low = static_cast<int16_t>(LOWORD(message.LParam)), high = static_cast<int16_t>(HIWORD(message.LParam));
        SetEditSel(low, high);
        message.Result = 1;
        return;
    }
    case CB_GETEDITSEL: {
        if (!Editable()) {
            message.Result = CB_ERR;
            return;
        }
        message.Result = edit_->Perform(EM_GETSEL, message.WParam, message.LParam);
        return;
    }
    case WM_PASTE:
    case WM_COPY:
    case WM_CUT:
    case WM_CLEAR:
        if (Editable())
            message.Result = edit_->Perform(message.Msg, message.WParam, message.LParam);
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        TPoint at = PointFromLParam(message.LParam);
        // A press in the open list is the list's; one on the box may open or close it.
        if (dropped_ && at.Y >= Height())
            return;
        bool wasFocused = Focused();
        // The base sees the press first, because the focus may move here in the course of it. If
        // the box has no focus before or after, the list stays as it is.
        TWinControl::WndProc(message);
        if (!Focused() && !wasFocused)
            return;
        // A list-only box opens from anywhere on it; an editable one only from the button strip,
        // since a press elsewhere is meant for the text.
        if (style_ != csSimple && (!Editable() || at.X >= Width() - kButtonWidth))
            ShowDropDown(!dropped_);
        return;
    }
    case WM_LBUTTONUP: {
        TPoint at = PointFromLParam(message.LParam);
        if (dropped_ && at.Y >= Height()) {
            // Rows begin right below the box. With height 21, row height 13 and Y 50 the row is 29
            // / 13 = 2; if the list starts at item 3, item 5 is chosen. Choosing the item already
            // selected fires the events too, unlike the keys.
            int row = (at.Y - Height()) / itemHeight_;
            if (row < DropRowCount() && at.X >= 0 && at.X < Width())
                Choose(topIndex_ + row, true);
            return;
        }
        // The box itself clicks nothing: OnClick belongs to a choice in the list.
        MouseUp(mbLeft, zq::InputShift(), at.X, at.Y);
        return;
    }
    case WM_MOUSEWHEEL:
        if (dropped_) {
            int delta = WheelDelta(message.WParam);
            // The division is in whole steps: 120 moves 3 rows towards the start, and a delta
            // below 120 moves none. Only the view scrolls; the selection stays.
            int rows = delta / 120 * kWheelRows;
            topIndex_ = std::clamp(topIndex_ - rows, 0, std::max(0, items_->Count() - DropRowCount()));
            return;
        }
        break;
    default:
        break;
    }
    TWinControl::WndProc(message);
}

void TCustomComboBox::ViewContent(zq::TControlView& view) const
{
    view.text = Text();
    view.AddRows(*Items());
    // The index counts from the first item, not from the first visible row, which matches the full
    // list of rows added above.
    view.selectedRow = ItemIndex();
}
