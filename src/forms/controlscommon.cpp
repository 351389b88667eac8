#include "forms/controlscommon.h"

#include <string>
#include <string_view>

#include "core/stringhelpers.h"
#include "core/texception.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/twincontrol.h"
#include "util/validators.h"

namespace {

bool PublishedFalse(const TWinControl* control, std::string_view name)
{
    return IsPublishedProp(control, name) && GetOrdProp(control, name) == 0;
}

bool Unavailable(const TWinControl* control)
{
    return PublishedFalse(control, "Visible") || PublishedFalse(control, "Enabled");
}

// Blanks and control characters at either end do not count as input.
std::string TrimInput(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(begin, end - begin);
}

std::string CaptionOf(const TWinControl* control)
{
    if (!IsPublishedProp(control, "Caption"))
        return std::string();
    return TrimRightChar(GetStrProp(control, "Caption").Std(), ':');
}

[[noreturn]] void Refuse(TWinControl* control, const std::string& code, const std::string& parameters = "")
{
    control->SetFocus();
    throw TException(code + "  ;" + CaptionOf(control) + parameters);
}

template <class Rule>
void Walk(TWinControl* control, const Rule& rule)
{
    if (control == nullptr || Unavailable(control))
        return;
    rule(control);
    for (int i = 0; i < control->ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(control->Controls(i)))
            Walk(child, rule);
}

bool IsSignedNumberType(int64_t type)
{
    return type == ttInteger || type == ttNumber || type == ttCurrency || type == ttInterestRate;
}

}  // namespace

bool CheckNotEmpty(TWinControl* control)
{
    if (control == nullptr || Unavailable(control))
        return true;
    if (!IsPublishedProp(control, "CanBeEmpty") || GetOrdProp(control, "CanBeEmpty") != 0 ||
        !IsPublishedProp(control, "Text"))
        return true;
    if (!TrimInput(GetStrProp(control, "Text").Std()).empty())
        return true;
    SetStrProp(control, "Text", AnsiString());
    Refuse(control, "BLBTP01");
}

bool zq::forms::CheckTextFormat(TWinControl* control, bool checkSign)
{
    if (control == nullptr || Unavailable(control) || !IsPublishedProp(control, "Text"))
        return true;
    const std::string text = TrimInput(GetStrProp(control, "Text").Std());
    if (text.empty())
        return true;
    // A control with a type but no length rules has nothing to be held to here.
    if (!IsPublishedProp(control, "TextFormat") || GetObjectProp(control, "TextFormat") == nullptr)
        return true;
    const int64_t type = IsPublishedProp(control, "TextType") ? GetOrdProp(control, "TextType") : int64_t{ttAny};
    const int length = static_cast<int>(text.size());
    const int minLength = static_cast<int>(GetOrdProp(control, "TextFormat.MinLength"));
    const int maxLength = static_cast<int>(GetOrdProp(control, "TextFormat.MaxLength"));
    if (length < minLength)
        Refuse(control, "BLBTP03", " ;" + IntToQJString(minLength - length));
    if ((type == ttAny || GetOrdProp(control, "TextFormat.ContainsChinese") != 0) && maxLength > 0 &&
        length > maxLength)
        Refuse(control, "BLBTP05", " ;" + IntToQJString(length - maxLength));
    if (checkSign && IsSignedNumberType(type) && GetOrdProp(control, "TextFormat.CanBeNegative") == 0 &&
        text.starts_with('-'))
        Refuse(control, "BLBTP04");
    if (!CheckValueByType(text, static_cast<int>(type)).empty())
        Refuse(control, "BLBTP02");
    return true;
}

bool CheckTextFormat(TWinControl* control) { return zq::forms::CheckTextFormat(control, false); }

bool zq::forms::CheckInputs(TWinControl* container, bool checkFocusedFirst, bool checkSign)
{
    if (container == nullptr)
        return true;
    auto notEmpty = [](TWinControl* c) { CheckNotEmpty(c); };
    auto format = [checkSign](TWinControl* c) { zq::forms::CheckTextFormat(c, checkSign); };
    if (checkFocusedFirst) {
        TWinControl* focused = Screen->ActiveControl();
        Walk(focused, notEmpty);
        Walk(focused, format);
    }
    Walk(container, notEmpty);
    Walk(container, format);
    return true;
}

bool CheckContainerInputs(TWinControl* container, bool checkFocusedFirst)
{
    return zq::forms::CheckInputs(container, checkFocusedFirst, false);
}
