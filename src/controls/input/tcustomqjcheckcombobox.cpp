#include "controls/input/tcustomqjcheckcombobox.h"

#include <algorithm>

#include "controls/input/refusedtext.h"
#include "core/stringhelpers.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstringlist.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/tchecklistbox.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tspeedbutton.h"

namespace {

constexpr int kRowHeight = 14;
constexpr int kButtonWidth = 20;

TWinControl* WindowedOwner(TComponent* owner)
{
    // The control stands on its owner from the start, and its list on the owner's form.
    auto* windowed = dynamic_cast<TWinControl*>(owner);
    if (!windowed)
        throw EInvalidOperation("A check combo box needs a windowed owner to stand on");
    return windowed;
}

}  // namespace

const TClassInfo& TCustomQJCheckComboBox::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJCheckComboBox>("TCustomQJCheckComboBox", TCustomQJLabeledEdit::Info());
    return *info;
}

TCustomQJCheckComboBox::TCustomQJCheckComboBox(TComponent* owner)
    : TCustomQJLabeledEdit(owner), keyItems_(std::make_unique<TStringList>()), valueItems_(std::make_unique<TStringList>())
{
    Claim(Info());
    SetParent(WindowedOwner(owner));
    parentForm_ = GetParentForm();
    SetupInternalLabel();
    SetWidth(120);
    SetButtonSpacing(0);
    SetTextType(ttAny);
}

TCustomQJCheckComboBox::~TCustomQJCheckComboBox() = default;

void TCustomQJCheckComboBox::SetupInternalLabel()
{
    if (!button_) {
        button_ = Create<TSpeedButton>(this);
        button_->SetFlat(true);
        button_->SetParent(Parent());
        button_->OnClick = [this](TObject*) { ButtonOnClick(); };
    }
    if (!checkList_) {
        checkList_ = Create<TCheckListBox>(this);
        checkList_->SetVisible(false);
        checkList_->SetParent(parentForm_);
        checkList_->OnExit = [this](TObject*) { CheckListBoxOnExit(); };
        checkList_->OnClickCheck = [this](TObject*) { CheckListBoxOnClickCheck(); };
    }
    SetButtonPosition();
    SetCheckListBoxPosition();
}

void TCustomQJCheckComboBox::Notification(TComponent* component, TOperation operation)
{
    TCustomQJLabeledEdit::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == button_)
        button_ = nullptr;
    if (component == checkList_)
        checkList_ = nullptr;
}

TWinControl* TCustomQJCheckComboBox::GetParentForm() const
{
    const TControl* c = this;
    while (!c->Is<TCustomForm>() && c->Parent())
        c = c->Parent();
    return c->Is<TWinControl>() ? const_cast<TWinControl*>(static_cast<const TWinControl*>(c)) : nullptr;
}

void TCustomQJCheckComboBox::AddItems(const QJStringVector& items, const std::string& separator)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (separator.empty()) {
            keyItems_->Add(AnsiString(std::to_string(i)));
            valueItems_->Add(AnsiString(items[i]));
            continue;
        }
        const QJStringVector pieces = SplitText(items[i], separator, false);
        if (pieces.size() == 2) {
            keyItems_->Add(AnsiString(pieces[0]));
            valueItems_->Add(AnsiString(pieces[1]));
        }
    }
}

void TCustomQJCheckComboBox::Init(const QJProperty& record)
{
    keyItems_->Clear();
    valueItems_->Clear();
    for (const auto& [key, value] : record) {
        keyItems_->Add(AnsiString(key));
        valueItems_->Add(AnsiString(value));
    }
    Init();
}

void TCustomQJCheckComboBox::Init(const QJStringVector& items, const std::string& separator)
{
    keyItems_->Clear();
    valueItems_->Clear();
    AddItems(items, separator);
    Init();
}

void TCustomQJCheckComboBox::Init()
{
    if (!checkList_)
        return;
    TStrings* rows = checkList_->Items();
    rows->BeginUpdate();
    rows->Clear();
    const int count = std::min(keyItems_->Count(), valueItems_->Count());
    for (int i = 0; i < count; ++i)
        rows->Add(AnsiString(keyItems_->Strings(i).Std() + linkSymbol_.Std() + valueItems_->Strings(i).Std()));
    rows->EndUpdate();
}

QJStringVector TCustomQJCheckComboBox::Checked(const TStringList& list) const
{
    QJStringVector checked;
    if (checkList_)
        for (int i = 0; i < checkList_->Items()->Count(); ++i)
            if (checkList_->Checked(i))
                checked.push_back(list.Strings(i).Std());
    return checked;
}

QJStringVector TCustomQJCheckComboBox::GetCheckedKeys() const { return Checked(*keyItems_); }

QJStringVector TCustomQJCheckComboBox::GetCheckedValues() const { return Checked(*valueItems_); }

AnsiString TCustomQJCheckComboBox::GetListCheckBoxData() const
{
    return AnsiString(JoinStrings(GetCheckedKeys(), sepChar_.Std(), false));
}

void TCustomQJCheckComboBox::SetCheckListBoxChecked()
{
    if (!checkList_)
        return;
    const QJStringVector pieces = SplitText(Text().Std(), sepChar_.Std(), false);
    for (int i = 0; i < checkList_->Items()->Count(); ++i)
        checkList_->SetChecked(i, IsInStringVector(pieces, keyItems_->Strings(i).Std()));
}

int TCustomQJCheckComboBox::GetCheckListHeight(int leastRows) const
{
    const int count = checkList_ ? checkList_->Items()->Count() : 0;
    const int rows = count > 0 ? count : leastRows;
    return std::min(rows * kRowHeight, checkListHeight_);
}

void TCustomQJCheckComboBox::GetTopLeftRelative2Form(int& top, int& left) const
{
    top = 0;
    left = 0;
    for (const TControl* c = this; c && !c->Is<TCustomForm>(); c = c->Parent()) {
        top += c->Top();
        left += c->Left();
    }
}

void TCustomQJCheckComboBox::SetCheckListBoxPosition()
{
    if (!checkList_ || !parentForm_)
        return;
    int t = 0, l = 0;
    GetTopLeftRelative2Form(t, l);
    const int formHeight = parentForm_->ClientHeight(), h = Height(), d = GetCheckListHeight(0);
    if (t + h + d <= formHeight) {
        checkList_->SetBounds(l, t + h, Width(), d);
    } else if (d >= t) {
        // It fits neither below nor above: the side with more room takes as much as it has.
        if (formHeight - t - h <= t)
            checkList_->SetBounds(l, 0, Width(), t);
        else
            checkList_->SetBounds(l, t + h, Width(), formHeight - h - t);
    } else {
        checkList_->SetBounds(l, t - d, Width(), d);
    }
}

void TCustomQJCheckComboBox::ShowCheckListBox()
{
    if (!checkList_)
        return;
    checkList_->SetVisible(!checkList_->Visible());
    if (!checkList_->Visible())
        return;
    SetCheckListBoxPosition();
    checkList_->SetHeight(GetCheckListHeight(1));
    checkList_->BringToFront();
}

void TCustomQJCheckComboBox::SetButtonPosition()
{
    if (button_)
        button_->SetBounds(Left() + Width() + buttonSpacing_, Top() + (Height() - button_->Height()) / 2, kButtonWidth,
                           Height());
}

void TCustomQJCheckComboBox::SetButtonSpacing(int spacing)
{
    buttonSpacing_ = spacing;
    SetButtonPosition();
}

TBitmap* TCustomQJCheckComboBox::GetGlyph() const { return button_ ? button_->Glyph() : nullptr; }

void TCustomQJCheckComboBox::SetGlyph(const TBitmap* glyph)
{
    if (button_)
        button_->SetGlyph(glyph);
}

void TCustomQJCheckComboBox::ButtonOnClick()
{
    zq::input::ClearRefusedText(*this);
    SetCheckListBoxChecked();
    ShowCheckListBox();
}

void TCustomQJCheckComboBox::CheckListBoxOnClickCheck()
{
    // A disabled control's choice cannot change: the marks go back to what its text says.
    if (Enabled())
        SetText(GetListCheckBoxData());
    else
        SetCheckListBoxChecked();
}

void TCustomQJCheckComboBox::CheckListBoxOnExit()
{
    SetText(GetListCheckBoxData());
    if (checkList_)
        checkList_->Hide();
}

void TCustomQJCheckComboBox::SetBounds(int left, int top, int width, int height)
{
    TCustomQJLabeledEdit::SetBounds(left, top, width, height);
    SetButtonPosition();
    SetCheckListBoxPosition();
}

void TCustomQJCheckComboBox::SetParent(TWinControl* parent)
{
    TCustomQJLabeledEdit::SetParent(parent);
    if (button_) {
        button_->SetParent(parent);
        button_->SetVisible(true);
    }
    if (checkList_)
        checkList_->SetParent(parentForm_);
}

void TCustomQJCheckComboBox::WndProc(TMessage& message)
{
    TCustomQJLabeledEdit::WndProc(message);
    switch (message.Msg) {
    case CM_VISIBLECHANGED:
        if (button_) {
            button_->SetVisible(Visible());
            button_->BringToFront();
        }
        if (checkList_ && !Visible())
            checkList_->Hide();
        break;
    case CM_BIDIMODECHANGED:
        for (TControl* part : {static_cast<TControl*>(button_), static_cast<TControl*>(checkList_)})
            if (part)
                part->SetBiDiMode(BiDiMode());
        break;
    default:
        break;
    }
}
