#include "controls/input/tcustomqjedit.h"

#include "controls/input/inputfilter.h"
#include "controls/input/msgpool.h"
#include "controls/input/qjfunc.h"
#include "core/stringhelpers.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/inputmessages.h"
#include "platform/win/codepage.h"
#include "util/amountconvert.h"

namespace {

std::string Trimmed(const AnsiString& text) { return Trim(text).Std(); }

}  // namespace

const TClassInfo& TCustomQJEdit::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJEdit>("TCustomQJEdit", TCustomEdit::Info(), &PublishTyped);
    return *info;
}

void TCustomQJEdit::PublishTyped(TPublisher& p)
{
    p.RegisterProperty<TCustomQJEdit>("CheckWhenExit", &TCustomQJEdit::CheckWhenExit, &TCustomQJEdit::SetCheckWhenExit);
    p.RegisterProperty<TCustomQJEdit>("CtrlName", &TCustomQJEdit::CtrlName, &TCustomQJEdit::SetCtrlName);
    p.RegisterProperty<TCustomQJEdit>("DataField", &TCustomQJEdit::DataField, &TCustomQJEdit::SetDataField);
    p.RegisterProperty<TCustomQJEdit>("TextType", &TCustomQJEdit::TextType, &TCustomQJEdit::SetTextType);
    p.RegisterProperty<TCustomQJEdit>("CanBeEmpty", &TCustomQJEdit::CanBeEmpty, &TCustomQJEdit::SetCanBeEmpty);
    p.RegisterProperty<TCustomQJEdit>("MultiLine", &TCustomQJEdit::MultiLine, &TCustomQJEdit::SetMultiLine);
    p.RegisterProperty<TCustomQJEdit>("Language", &TCustomQJEdit::Language, &TCustomQJEdit::SetLanguage);
    p.RegisterProperty<TCustomQJEdit>("Alignment", &TCustomQJEdit::Alignment, &TCustomQJEdit::SetAlignment);
    p.RegisterReadOnly<TCustomQJEdit>("TextFormat", &TCustomQJEdit::TextFormat);
    TControl::Publish(p, {"TabOrder"});
    p.RegisterProperty<TCustomQJEdit>("Text", &TCustomQJEdit::GetText, &TCustomQJEdit::SetText);
    TControl::Publish(p, {"Visible", "Enabled"});
    p.RegisterProperty<TCustomQJEdit>("BorderStyle", &TCustomQJEdit::BorderStyle, &TCustomQJEdit::SetBorderStyle);
    TControl::Publish(p, {"AutoSize"});
    p.RegisterEvent("OnChange", &TCustomEdit::OnChange);
    TControl::Publish(p, {"OnExit"});
    p.RegisterProperty<TCustomEdit>("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly);
    TControl::Publish(p, {"Color", "Font", "ImeName", "ImeMode", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
}

TCustomQJEdit::TCustomQJEdit(TComponent* owner) : TCustomEdit(owner), format_(std::make_unique<TTextFormat>(this))
{
    Claim(Info());
    SetCanBeEmpty(true);
}

TCustomQJEdit::~TCustomQJEdit() = default;

AnsiString TCustomQJEdit::GetText() const
{
    textCopy_ = Text();
    if (textType_ == ttCurrency) {
        std::string trimmed = Trimmed(textCopy_);
        if (!trimmed.empty())
            return AnsiString(UnformatAmount(trimmed));
    }
    return textCopy_;
}

void TCustomQJEdit::SetText(const AnsiString& text)
{
    textCopy_ = text;
    TCustomEdit::SetText(text);
}

zq::input::TTextInput TCustomQJEdit::Input() const
{
    checkedText_ = GetText();
    return {checkedText_.View(), SelStart(), SelLength()};
}

void TCustomQJEdit::SetCanBeEmpty(bool value)
{
    if (value == canBeEmpty_)
        return;
    canBeEmpty_ = value;
    if (HandleAllocated())
        Perform(WM_QJ_REQUIREDCHANGED, 0, 0);
}

void TCustomQJEdit::SetMultiLine(bool value)
{
    if (value == multiLine_)
        return;
    multiLine_ = value;
    RecreateWnd();
}

void TCustomQJEdit::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    RecreateWnd();
}

void TCustomQJEdit::SetTextType(TTextType type)
{
    zq::input::ShowAsTextType(*this, type, *format_);
    textType_ = type;
}

void TCustomQJEdit::CreateParams(TCreateParams& params)
{
    TCustomEdit::CreateParams(params);
    if (alignment_ == taRightJustify)
        params.Style |= ES_RIGHT;
    else if (alignment_ == taCenter)
        params.Style |= ES_CENTER;
    if (multiLine_)
        params.Style = (params.Style | ES_MULTILINE | WS_VSCROLL) & ~ES_AUTOHSCROLL;
}

void TCustomQJEdit::WndProc(TMessage& message)
{
    if (message.Msg == WM_CHAR || message.Msg == WM_PASTE)
        if (zq::input::DropsInput(*this, message, textType_, *format_, Input()))
            return;
    TCustomEdit::WndProc(message);
}

void TCustomQJEdit::DoEnter(zq::FocusKey key)
{
    if (textType_ == ttCurrency) {
        std::string trimmed = Trimmed(GetText());
        if (!trimmed.empty())
            SetText(AnsiString(UnformatAmount(trimmed)));
        Perform(EM_SETSEL, 0, -1);
    }
    TCustomEdit::DoEnter(key);
}

void TCustomQJEdit::DoExit(zq::FocusKey key)
{
    Check();
    TCustomEdit::DoExit(key);
}

void TCustomQJEdit::Check()
{
    const std::string t = Trimmed(GetText());
    if (t.empty())
        return;
    const QJString code = GetCheckMessage(t, textType_, *format_);
    if (!code.empty()) {
        if (CanFocus())
            SetFocus();
        throw Exception(AnsiString(code) + " " + GetPoolMessage(code, language_));
    }
    if (textType_ == ttCurrency) {
        SetText(AnsiString(FormatAmount(t, 2)));
    } else if (textType_ == ttInteger && t.size() > 1) {
        // A field of zeros is the number 0, not an empty field.
        std::string digits = StripLeadingChar(t, '0');
        SetText(AnsiString(digits.empty() ? "0" : digits));
    }
}
