#include "controls/input/tcustommoneyedit.h"

#include "controls/input/currencytable.h"
#include "platform/rtl/create.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/tlabel.h"
#include "util/amountwords.h"
#include "util/englishwords.h"
#include "util/validators.h"

const zq::TEnumNames& zq::EnumNamesOf<TMoneyPosition>::Get()
{
    static const zq::TEnumNames names{{"mpAbove", mpAbove}, {"mpBelow", mpBelow}, {"mpLeft", mpLeft}, {"mpRight", mpRight}};
    return names;
}

namespace {

constexpr const char* kSeparator = "  |  ";

}  // namespace

const TClassInfo& TCustomMoneyEdit::Info()
{
    static const auto info = TClassInfo::Make<TCustomMoneyEdit>("TCustomMoneyEdit", TCustomQJLabeledEdit::Info());
    return *info;
}

void TCustomMoneyEdit::PublishMoney(TPublisher& p)
{
    using M = TCustomMoneyEdit;
    p.RegisterProperty<M>("MoneyDisplay", &M::MoneyDisplay, &M::SetMoneyDisplay);
    p.RegisterReadOnly<M>("MoneyFont", &M::GetMoneyFont);
    p.RegisterProperty<M>("MoneyPosition", &M::MoneyPosition, &M::SetMoneyPosition);
    p.RegisterProperty<M>("MoneyName", &M::GetMoneyName, &M::SetMoneyName);
    p.RegisterProperty<M>("MoneySpacing", &M::MoneySpacing, &M::SetMoneySpacing);
}

TCustomMoneyEdit::TCustomMoneyEdit(TComponent* owner) : TCustomQJLabeledEdit(owner)
{
    Claim(Info());
    SetupInternalLabel();
    SetTextType(ttCurrency);
    SetMoneyDisplay(true);
    SetMoneyPosition(mpRight);
    SetMoneySpacing(8);
    SetMoneyName("RMB  |  人民币");
    SetAlignment(taRightJustify);
}

TCustomMoneyEdit::~TCustomMoneyEdit() = default;

void TCustomMoneyEdit::SetupInternalLabel()
{
    if (!moneyLabel_) {
        moneyLabel_ = Create<TLabel>(this);
        moneyLabel_->FreeNotification(this);
        TFont fresh;
        moneyLabel_->SetFont(&fresh);
        moneyLabel_->SetParentFont(false);
        // Words that size the label anew keep it beside the edit.
        moneyLabel_->OnResize = [this](TObject*) { PlaceMoneyLabel(); };
    }
    zq::input::CurrencyTable();
}

void TCustomMoneyEdit::Notification(TComponent* component, TOperation operation)
{
    TCustomQJLabeledEdit::Notification(component, operation);
    if (operation == opRemove && component == moneyLabel_)
        moneyLabel_ = nullptr;
}

void TCustomMoneyEdit::ShowMoneyLabel()
{
    // Words that are switched off stay hidden, whatever the edit does.
    if (moneyLabel_)
        moneyLabel_->SetVisible(moneyDisplay_ && Visible());
}

void TCustomMoneyEdit::SetMoneyDisplay(bool display)
{
    moneyDisplay_ = display;
    ShowMoneyLabel();
}

void TCustomMoneyEdit::SetMoneyPosition(TMoneyPosition position)
{
    if (!moneyLabel_)
        return;
    moneyPosition_ = position;
    PlaceMoneyLabel();
}

void TCustomMoneyEdit::PlaceMoneyLabel()
{
    if (!moneyLabel_)
        return;
    static constexpr TLabelPosition kSide[] = {lpAbove, lpBelow, lpLeft, lpRight};
    TPoint at = zq::input::PlaceBeside(kSide[moneyPosition_], Left(), Top(), Width(), Height(), moneyLabel_->Width(),
                                       moneyLabel_->Height(), moneySpacing_);
    moneyLabel_->SetBounds(at.X, at.Y, moneyLabel_->Width(), moneyLabel_->Height());
}

void TCustomMoneyEdit::SetMoneySpacing(int spacing)
{
    moneySpacing_ = spacing;
    PlaceMoneyLabel();
}

AnsiString TCustomMoneyEdit::GetMoneyName() const { return moneyName_.Length() < 3 ? moneyName_ : moneyName_.SubString(1, 3); }

void TCustomMoneyEdit::SetMoneyName(const AnsiString& name)
{
    if (name.Length() < 3)
        return;
    const QJProperty* record = zq::input::FindCurrency(name.View().substr(0, 3));
    if (!record)
        return;
    const AnsiString old = moneyName_;
    moneyName_ = AnsiString(record->GetValue("Code") + kSeparator + record->GetValue("Name"));
    if (!old.IsEmpty() && old != moneyName_)
        Change();
}

AnsiString TCustomMoneyEdit::GetMoneyNumber() const
{
    const QJProperty* record = zq::input::FindCurrency(GetMoneyName().View());
    return record ? AnsiString(record->GetValue("Number")) : AnsiString();
}

TFont* TCustomMoneyEdit::GetMoneyFont() const { return moneyLabel_ ? moneyLabel_->Font() : nullptr; }

void TCustomMoneyEdit::SetMoneyFont(const TFont* font)
{
    if (moneyLabel_)
        moneyLabel_->SetFont(font);
}

void TCustomMoneyEdit::Change()
{
    TCustomQJLabeledEdit::Change();
    if (!moneyDisplay_ || !moneyLabel_)
        return;
    const std::string amount = GetText().Std();
    std::string message;
    // No words for what is no amount: old words would name an amount the field no longer holds.
    if (Trim(AnsiString(amount)).IsEmpty() || !ValidateCurrency(amount, message)) {
        moneyLabel_->SetCaption("");
        return;
    }
    const QJProperty* record = zq::input::FindCurrency(GetMoneyName().View());
    if (!record)
        return;
    const std::string number = GetMoneyNumber().Std();
    std::string words;
    switch (Language()) {
    case ltAnsi:
        signText_ = AnsiString("(" + record->GetValue("Sign") + ")");
        words = AmountToEnglishWords(amount);
        break;
    case ltGB:
        signText_ = AnsiString("(" + record->GetValue("Sign") + ")");
        words = zq::SignedAmountToWords(amount, number, false);
        break;
    case ltBIG5:
        signText_ = AnsiString("(" + record->GetValue("Big5Sign") + ")");
        words = zq::SignedAmountToWords(amount, number, true);
        break;
    default:
        return;
    }
    moneyLabel_->SetCaption(signText_ + AnsiString(words));
}

void TCustomMoneyEdit::SetBounds(int left, int top, int width, int height)
{
    TCustomQJLabeledEdit::SetBounds(left, top, width, height);
    PlaceMoneyLabel();
}

void TCustomMoneyEdit::SetParent(TWinControl* parent)
{
    TCustomQJLabeledEdit::SetParent(parent);
    if (moneyLabel_)
        moneyLabel_->SetParent(parent);
    ShowMoneyLabel();
}

void TCustomMoneyEdit::WndProc(TMessage& message)
{
    TCustomQJLabeledEdit::WndProc(message);
    if (!moneyLabel_)
        return;
    switch (message.Msg) {
    case CM_VISIBLECHANGED:
        ShowMoneyLabel();
        break;
    case CM_ENABLEDCHANGED:
        moneyLabel_->SetEnabled(Enabled());
        break;
    case CM_BIDIMODECHANGED:
        moneyLabel_->SetBiDiMode(BiDiMode());
        break;
    default:
        break;
    }
}
