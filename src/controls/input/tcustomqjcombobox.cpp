#include "controls/input/tcustomqjcombobox.h"

#include <algorithm>

#include "controls/input/qjcontrolmessages.h"
#include "core/stringhelpers.h"
#include "platform/vcl/controlview.h"
#include "platform/vcl/inputmessages.h"
#include "platform/rtl/tstringlist.h"
#include "platform/win/codepage.h"

const zq::TEnumNames& zq::EnumNamesOf<TShowType>::Get()
{
    static const TEnumNames names{{"stShowValue", stShowValue}, {"stShowKey", stShowKey}, {"stShowBoth", stShowBoth}};
    return names;
}

namespace {

constexpr char kEscape = 27, kEnter = 13, kBackspace = 8, kCopy = 3, kPaste = 22, kTab = 9;

// Exact, case-sensitive: codes differ by case.
int IndexIn(const TStrings& list, const AnsiString& text)
{
    for (int i = 0; i < list.Count(); ++i)
        if (list.Strings(i).View() == text.View())
            return i;
    return -1;
}

AnsiString At(const TStrings& list, int index)
{
    return index >= 0 && index < list.Count() ? list.Strings(index) : AnsiString();
}

LPARAM EditSel(int start, int end)
{
    return static_cast<LPARAM>(static_cast<uint16_t>(start)) | (static_cast<LPARAM>(static_cast<uint16_t>(end)) << 16);
}

}  // namespace

const TClassInfo& TCustomQJComboBox::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJComboBox>("TCustomQJComboBox", TCustomComboBox::Info(), [](TPublisher& p) {
        using C = TCustomQJComboBox;
        TCustomComboBox::Publish(p, {"Items"});
        p.RegisterReadOnly<C>("KeyItems", &C::KeyItems);
        p.RegisterReadOnly<C>("ValueItems", &C::ValueItems);
        p.RegisterReadOnly<C>("Key", &C::GetKey);
        p.RegisterReadOnly<C>("Value", &C::GetValue);
        p.RegisterProperty<C>("AutoMatch", &C::AutoMatch, &C::SetAutoMatch);
        p.RegisterProperty<C>("ShowType", &C::ShowType, &C::SetShowType);
        p.RegisterProperty<C>("LinkSymbol", &C::LinkSymbol, &C::SetLinkSymbol);
        p.RegisterProperty<C>("CanBeEmpty", &C::CanBeEmpty, &C::SetCanBeEmpty);
        p.RegisterProperty<C>("Language", &C::Language, &C::SetLanguage);
        p.RegisterProperty<C>("ReadOnly", &C::ReadOnly, &C::SetReadOnly);
        p.RegisterProperty<C>("AllowUnMatch", &C::AllowUnMatch, &C::SetAllowUnMatch);
        p.RegisterProperty<C>("CheckWhenExit", &C::CheckWhenExit, &C::SetCheckWhenExit);
        p.RegisterProperty<C>("CtrlName", &C::CtrlName, &C::SetCtrlName);
        p.RegisterProperty<C>("DataField", &C::DataField, &C::SetDataField);
    });
    return *info;
}

TCustomQJComboBox::TCustomQJComboBox(TComponent* owner)
    : TCustomComboBox(owner), keyItems_(std::make_unique<TStringList>()), valueItems_(std::make_unique<TStringList>())
{
    Claim(Info());
    // Only the matching below completes what is typed.
    SetAutoComplete(false);
}

TCustomQJComboBox::~TCustomQJComboBox() = default;

void TCustomQJComboBox::ClearPairs()
{
    keyItems_->Clear();
    valueItems_->Clear();
}

void TCustomQJComboBox::AddPair(const std::string& key, const std::string& value)
{
    keyItems_->Add(AnsiString(key));
    valueItems_->Add(AnsiString(value));
}

void TCustomQJComboBox::AddKeyed(const QJProperty& record, const QJStringVector& keys)
{
    for (const QJString& key : keys)
        AddPair(key, record.GetValue(key));
}

void TCustomQJComboBox::AddItems(const QJStringVector& items, const std::string& separator)
{
    int next = keyItems_->Count();
    for (const QJString& item : items) {
        if (separator.empty()) {
            AddPair(std::to_string(next++), item);
            continue;
        }
        const QJStringVector pieces = SplitText(item, separator, false);
        if (pieces.size() == 2)
            AddPair(pieces[0], pieces[1]);
    }
}

void TCustomQJComboBox::Init(const QJProperty& record)
{
    ClearPairs();
    keyItems_->SetCapacity(static_cast<int>(record.size()));
    valueItems_->SetCapacity(static_cast<int>(record.size()));
    for (const auto& [key, value] : record)
        AddPair(key, value);
    Init();
}

void TCustomQJComboBox::Init(const QJProperty& record, const QJStringVector& keys)
{
    ClearPairs();
    Add(record, keys);
}

void TCustomQJComboBox::Init(const QJProperty& record, const std::string& keys, const std::string& separator)
{
    ClearPairs();
    Add(record, keys, separator);
}

void TCustomQJComboBox::Init(const QJStringVector& items, const std::string& separator)
{
    ClearPairs();
    Add(items, separator);
}

void TCustomQJComboBox::Add(const QJProperty& record, const QJStringVector& keys)
{
    AddKeyed(record, keys);
    Init();
}

void TCustomQJComboBox::Add(const QJProperty& record, const std::string& keys, const std::string& separator)
{
    QJStringVector split;
    SplitString(split, keys, separator, false);
    Add(record, split);
}

void TCustomQJComboBox::Add(const QJStringVector& items, const std::string& separator)
{
    AddItems(items, separator);
    Init();
}

void TCustomQJComboBox::Add(const std::string& value)
{
    AddPair(std::to_string(keyItems_->Count() + 1), value);
    Init();
}

void TCustomQJComboBox::Init()
{
    // Before the window exists the lists keep the entries; the window's creation builds them.
    if (!windowMade_)
        return;
    const int remembered = ItemIndex();
    TStrings* shown = Items();
    shown->BeginUpdate();
    shown->Clear();
    shown->SetCapacity(std::max(keyItems_->Count(), valueItems_->Count()));
    switch (showType_) {
    case stShowValue:
        shown->AddStrings(*valueItems_);
        break;
    case stShowKey:
        shown->AddStrings(*keyItems_);
        break;
    case stShowBoth: {
        const int count = std::max(keyItems_->Count(), valueItems_->Count());
        for (int i = 0; i < count; ++i)
            shown->Add(AnsiString(At(*keyItems_, i).Std() + linkSymbol_.Std() + At(*valueItems_, i).Std()));
        break;
    }
    }
    shown->EndUpdate();
    SetItemIndex(remembered < shown->Count() ? remembered : -1);
    built_ = true;
}

void TCustomQJComboBox::SetKeyItems(const TStrings* keys)
{
    keyItems_->Assign(keys);
    Init();
}

void TCustomQJComboBox::SetValueItems(const TStrings* values)
{
    valueItems_->Assign(values);
    Init();
}

void TCustomQJComboBox::SetItems(const TStrings*) {}

void TCustomQJComboBox::CreateWnd()
{
    TCustomComboBox::CreateWnd();
    windowMade_ = true;
    Init();
}

AnsiString TCustomQJComboBox::GetKey() const
{
    // An entry past the keys has none: the last key would be another entry's code.
    return At(*keyItems_, ItemIndex());
}

AnsiString TCustomQJComboBox::GetValue() const { return At(*valueItems_, ItemIndex()); }

int TCustomQJComboBox::FindKeyIndex(const AnsiString& key) const { return IndexIn(*keyItems_, key); }

int TCustomQJComboBox::FindValueIndex(const AnsiString& value) const { return IndexIn(*valueItems_, value); }

AnsiString TCustomQJComboBox::KeyToValue(const AnsiString& key) const { return At(*valueItems_, FindKeyIndex(key)); }

AnsiString TCustomQJComboBox::ValueToKey(const AnsiString& value) const { return At(*keyItems_, FindValueIndex(value)); }

AnsiString TCustomQJComboBox::FindKey(const AnsiString& text) const { return At(*keyItems_, IndexIn(*Items(), text)); }

AnsiString TCustomQJComboBox::FindTextA(const AnsiString& key) const { return At(*Items(), FindKeyIndex(key)); }

int TCustomQJComboBox::FindIndex(const AnsiString& text, bool exactOnly) const
{
    if (!built_)
        return -1;
    const TStrings& shown = *Items();
    const int exact = IndexIn(shown, text);
    if (exact >= 0 || exactOnly)
        return exact;
    for (int i = 0; i < shown.Count(); ++i)
        if (shown.Strings(i).View().starts_with(text.View()))
            return i;
    return -1;
}

bool TCustomQJComboBox::MatchItem(const AnsiString& text)
{
    const int found = FindIndex(text, false);
    const int remembered = ItemIndex();
    if (found >= 0) {
        Perform(CB_SETCURSEL, static_cast<WPARAM>(found));
        Perform(CB_SETEDITSEL, 0, EditSel(static_cast<int>(text.Length()), -1));
    }
    if (ItemIndex() != remembered)
        Change();
    return found >= 0;
}

void TCustomQJComboBox::AutoSetIndexAndText()
{
    if (!TypingStyle())
        return;
    const AnsiString text = Text();
    const int remembered = ItemIndex();
    auto select = [this](int index) { Perform(CB_SETCURSEL, static_cast<WPARAM>(static_cast<intptr_t>(index))); };
    if (text.IsEmpty()) {
        select(-1);
        SetText("");
    } else if (autoMatch_) {
        select(-1);
        int found = FindIndex(text, true);
        if (found < 0 && !allowUnMatch_)
            found = FindIndex(text, false);
        if (found >= 0)
            select(found);
        else
            SetText(allowUnMatch_ ? text : AnsiString());
    }
    const int end = static_cast<int>(Text().Length());
    Perform(CB_SETEDITSEL, 0, EditSel(end, end));
    if (ItemIndex() != remembered)
        Change();
}

void TCustomQJComboBox::SetShowType(TShowType showType)
{
    showType_ = showType;
    Init();
}

void TCustomQJComboBox::SetLinkSymbol(const AnsiString& symbol)
{
    linkSymbol_ = symbol;
    Init();
}

void TCustomQJComboBox::SetCanBeEmpty(bool canBeEmpty)
{
    if (canBeEmpty == canBeEmpty_)
        return;
    canBeEmpty_ = canBeEmpty;
    if (HandleAllocated())
        Perform(WM_QJ_REQUIREDCHANGED);
}

void TCustomQJComboBox::SetReadOnly(bool readOnly)
{
    if (readOnly == readOnly_)
        return;
    readOnly_ = readOnly;
    if (readOnly) {
        SetColor(clBtnFace);
        // No drop-down button while it cannot be changed.
        savedStyle_ = Style();
        SetStyle(csSimple);
    } else {
        SetColor(clWindow);
        SetStyle(savedStyle_);
    }
    SendMessage(EditHandle(), EM_SETREADONLY, readOnly ? 1 : 0, 0);
}

AnsiString TCustomQJComboBox::Candidate(const std::string& typed) const
{
    const std::string text = Text().Std();
    const size_t start = std::min(static_cast<size_t>(std::max(0, SelStart())), text.size());
    const size_t length = std::min(static_cast<size_t>(std::max(0, SelLength())), text.size() - start);
    return AnsiString(text.substr(0, start) + typed + text.substr(start + length));
}

void TCustomQJComboBox::KeyPress(char& key)
{
    TCustomComboBox::KeyPress(key);
    if (key == 0)
        return;
    if (readOnly_) {
        key = 0;
        return;
    }
    if (!TypingStyle() || !autoMatch_)
        return;
    switch (key) {
    case kEscape:
    case kEnter:
    case kBackspace:
    case kCopy:
    case kPaste:
        return;
    case kTab:
        if (DroppedDown())
            SetDroppedDown(false);
        key = 0;
        return;
    default:
        break;
    }
    if (!DroppedDown())
        SetDroppedDown(true);
    if (IsDBCSLeadByte(static_cast<BYTE>(key))) {
        // A double-byte character is matched whole: its second byte waits in the queue.
        MSG next;
        if (!PeekMessage(&next, Handle(), 0, 0, PM_NOREMOVE) || next.message != WM_CHAR)
            return;
        const std::string character{key, static_cast<char>(next.wParam)};
        if (MatchItem(Candidate(character)) || !allowUnMatch_) {
            PeekMessage(&next, Handle(), WM_CHAR, WM_CHAR, PM_REMOVE);
            key = 0;
        }
        return;
    }
    // A match shows the completed entry already; no match refuses the key unless allowed.
    if (MatchItem(Candidate(std::string(1, key))) || !allowUnMatch_)
        key = 0;
}

void TCustomQJComboBox::KeyDown(WORD& key, TShiftState shift)
{
    // Tab moves the focus on before a control sees it; the caret keys still move.
    if (readOnly_ && key != VK_LEFT && key != VK_RIGHT && key != VK_TAB)
        key = 0;
    TCustomComboBox::KeyDown(key, shift);
}

void TCustomQJComboBox::EditWndProc(TMessage& message)
{
    if (message.Msg == WM_PASTE && autoMatch_ && !allowUnMatch_)
        return;
    TCustomComboBox::EditWndProc(message);
}

void TCustomQJComboBox::WndProc(TMessage& message)
{
    TCustomComboBox::WndProc(message);
    if (message.Msg == CB_SHOWDROPDOWN && message.WParam == 0)
        AutoSetIndexAndText();
}

void TCustomQJComboBox::DoExit(zq::FocusKey key)
{
    AutoSetIndexAndText();
    TCustomComboBox::DoExit(key);
}

void TCustomQJComboBox::ViewContent(zq::TControlView& view) const
{
    TCustomComboBox::ViewContent(view);
    if (readOnly_)
        view.states.emplace_back("read-only");
}
