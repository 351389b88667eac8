/*
 * Keeps a whole number as the text of an edit box. The number itself is not stored: Value() parses
 * the text on each call and limits the result, while SetValue() limits first and then writes the
 * text. The arrow keys step through this pair, and DoExit() uses it to bring what was typed into
 * its normal form.
 */
#include "platform/vcl/tcspinedit.h"

#include <algorithm>

#include "platform/win/keys.h"

const TClassInfo& TCSpinEdit::Info()
{
    static const auto info = TClassInfo::Make<TCSpinEdit>("TCSpinEdit", TCustomEdit::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Color", "Enabled", "Font", "ParentFont", "TabOrder", "TabStop", "Visible", "OnEnter",
                              "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
        p.RegisterEvent("OnChange", &TCustomEdit::OnChange);
        p.RegisterProperty<TCustomEdit>("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength);
        p.RegisterProperty<TCustomEdit>("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly);
        p.RegisterProperty<TCSpinEdit>("Increment", &TCSpinEdit::Increment, &TCSpinEdit::SetIncrement);
        p.RegisterProperty<TCSpinEdit>("MaxValue", &TCSpinEdit::MaxValue, &TCSpinEdit::SetMaxValue);
        p.RegisterProperty<TCSpinEdit>("MinValue", &TCSpinEdit::MinValue, &TCSpinEdit::SetMinValue);
        p.RegisterProperty<TCSpinEdit>("Value", &TCSpinEdit::Value, &TCSpinEdit::SetValue);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TCSpinEdit> registered;
}

TCSpinEdit::TCSpinEdit(TComponent* owner) : TCustomEdit(owner)
{
    Claim(Info());
    SetText("0");
}

int TCSpinEdit::Limited(int value) const
{
    if (maxValue_ == minValue_)
        return value;
    // std::clamp needs its bounds in order, so they are sorted first: a MinValue of 10 with a
    // MaxValue of 0 gives the range 0 to 10.
    return std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

int TCSpinEdit::Value() const { return Limited(Text().Trim().ToIntDef(minValue_)); }

void TCSpinEdit::SetValue(int value) { SetText(AnsiString(static_cast<int32_t>(Limited(value)))); }

void TCSpinEdit::DoExit(zq::FocusKey key)
{
    // The texts are compared, not the numbers, so "007" is rewritten as "7". An unchanged text is
    // not set again.
    if (Text() != AnsiString(static_cast<int32_t>(Value())))
        SetValue(Value());
    TCustomEdit::DoExit(key);
}

void TCSpinEdit::HandleKey(WORD& key, TShiftState shift)
{
    if ((key == VK_UP || key == VK_DOWN) && !ReadOnly()) {
        SetValue(Value() + (key == VK_UP ? increment_ : -increment_));
        SelectAll();
        key = 0;
        return;
    }
    TCustomEdit::HandleKey(key, shift);
}

void TCSpinEdit::HandleChar(char key)
{
    auto byte = static_cast<unsigned char>(key);
    // Control characters pass, because the base handles backspace and the Ctrl shortcuts.
    if (byte >= 0x20 && !(key >= '0' && key <= '9') && key != '-')
        return;
    TCustomEdit::HandleChar(key);
}
