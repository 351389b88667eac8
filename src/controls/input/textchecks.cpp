#include "controls/input/textchecks.h"

#include <string>

#include "controls/input/ttextformat.h"
#include "util/validators.h"

namespace zq::input {
namespace {

bool IsControlCode(int key) { return key >= 1 && key <= 31; }
bool IsDigit(int key) { return key >= '0' && key <= '9'; }
bool IsLetter(int key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }

bool IsExtra(int key, const TTextFormat& format)
{
    if (!format.ContainsExtraChar() || key == 0)
        return false;
    const char c = static_cast<char>(key);
    return format.ExtraChar().View().find(c) != std::string_view::npos;
}

bool Digits(int key) { return IsControlCode(key) || IsDigit(key); }

}  // namespace

namespace {

// The character classes of the format; typedHighBytes says whether a double-byte character's
// byte counts also when it is typed (codes 128 and above) or only when pasted (below 0).
bool CheckClasses(int key, const TTextFormat& format, bool typedHighBytes)
{
    if (IsControlCode(key))
        return true;
    if (IsDigit(key))
        return format.ContainsNumber();
    if (IsLetter(key))
        return format.ContainsLetter();
    if (IsExtra(key, format))
        return true;
    return format.ContainsChinese() && (key < 0 || (typedHighBytes && key >= 128));
}

}  // namespace

bool CheckString(int key, const TTextFormat& format) { return CheckClasses(key, format, true); }

bool CheckEMail(int key, const TTextFormat& format) { return CheckClasses(key, format, false); }

bool CheckAccountNo(int key, const TTextFormat& format)
{
    return IsControlCode(key) || IsDigit(key) || IsLetter(key) || IsExtra(key, format);
}

int FindDecimalDigits(std::string_view text)
{
    const size_t point = text.find('.');
    return point == std::string_view::npos ? -1 : static_cast<int>(text.size() - point - 1);
}

bool CheckNumber(int key, const TTextFormat& format, const TTextInput& input)
{
    if (IsControlCode(key))
        return true;
    const std::string_view t = input.text;
    const int length = static_cast<int>(t.size());
    const bool negative = !t.empty() && t[0] == '-';
    const int d = FindDecimalDigits(t);
    const int intDigits = length - (negative ? 1 : 0) - (d != -1 ? d + 1 : 0);
    const int fracDigits = d == -1 ? 0 : d;
    const int s = input.selStart, l = input.selLength;
    // Nothing may stand before a minus sign.
    const bool beforeSign = negative && s == 0 && l == 0;
    if (IsDigit(key)) {
        if (length - d > s) {
            if (beforeSign)
                return false;
            return format.IntLength() > intDigits || l > 0;
        }
        return format.DecLength() > fracDigits || l > 0;
    }
    if (key == '.')
        return d == -1 && !beforeSign;
    if (key == '-') {
        if (!format.CanBeNegative())
            return false;
        return !negative || (s == 0 && l > 0);
    }
    return false;
}

bool CheckInteger(int key, const TTextFormat& format, const TTextInput& input)
{
    return key != '.' && CheckNumber(key, format, input);
}

bool CheckDateTime(int key) { return Digits(key); }
bool CheckPhone(int key) { return Digits(key); }
bool CheckPassword(int key) { return Digits(key); }
bool CheckBankName(int) { return true; }

bool CheckTypedKey(int key, TTextType type, const TTextFormat& format, const TTextInput& input)
{
    switch (type) {
    case ttString:
    case ttDigit:
    case ttSwift:
    case ttCltnbr:
        return CheckString(key, format);
    // A point can be typed into an integer field; its exit check refuses it.
    case ttInteger:
    case ttNumber:
    case ttCurrency:
    case ttInterestRate:
        return CheckNumber(key, format, input);
    case ttDateTime:
    case ttDate:
    case ttTime:
        return CheckDateTime(key);
    case ttTelephone:
    case ttMobilePhone:
        return CheckPhone(key);
    case ttPassword:
        return CheckPassword(key);
    case ttEmail:
        return CheckEMail(key, format);
    case ttAccountNo:
        return CheckAccountNo(key, format);
    case ttAny:
    case ttBankName:
        return true;
    }
    return true;
}

bool CheckAllType(std::string_view text, TTextType type, const TTextFormat& format, const TTextInput& input)
{
    if (text.empty() || type == ttAny)
        return true;
    std::string code;
    if (type == ttBankName)
        return ValidateBankName(std::string(text), code);
    if (type == ttSwift)
        return ValidateSwiftChars(std::string(text));
    for (char c : text) {
        const int key = static_cast<signed char>(c);
        bool accepted = false;
        switch (type) {
        case ttString:
        case ttDigit:
        case ttCltnbr:
            accepted = CheckString(key, format);
            break;
        case ttInteger:
            accepted = CheckInteger(key, format, input);
            break;
        default:
            accepted = CheckTypedKey(key, type, format, input);
            break;
        }
        if (!accepted)
            return false;
    }
    return true;
}

TTypeLook ApplyTypeDefaults(TTextType type, TTextFormat& format)
{
    TTypeLook look;
    if (type == ttAny || type == ttString) {
        if (type == ttString)
            format.SetCanBeNegative(false);
        return look;
    }
    constexpr int kLeave = -1;
    struct Defaults {
        bool letter, number, chinese, extra;
        const char* chars;
        int intLength, decLength, maxLength;
    };
    Defaults d{false, true, false, false, "", 0, 0, kLeave};
    switch (type) {
    case ttDigit:
    case ttInteger:
    case ttNumber:
        d = {false, true, false, false, "", kLeave, kLeave, 0};
        break;
    case ttCurrency:
        d = {false, true, false, false, "", 13, 2, 0};
        look.alignment = taRightJustify;
        break;
    case ttAccountNo:
        d = {true, true, false, true, "*-", 0, 0, kLeave};
        break;
    case ttInterestRate:
        d = {false, true, false, false, "", 4, 7, 0};
        break;
    case ttDateTime:
        d.maxLength = 14;
        break;
    case ttDate:
        d.maxLength = 8;
        break;
    case ttTime:
        d.maxLength = 6;
        break;
    case ttPassword:
        look.password = true;
        break;
    case ttTelephone:
        d.maxLength = 20;
        break;
    case ttMobilePhone:
        d.maxLength = 15;
        break;
    case ttEmail:
        d = {true, true, true, true, "-_.@", 0, 0, 35};
        break;
    case ttBankName:
        d = {false, false, false, false, "", 0, 0, 0};
        break;
    case ttSwift:
        d = {true, true, false, true, " /-?:().,'+", 0, 0, 0};
        break;
    case ttCltnbr:
        d = {true, true, false, false, "", 0, 0, 4};
        format.SetMinLength(4);
        break;
    default:
        break;
    }
    format.SetContainsLetter(d.letter);
    format.SetContainsNumber(d.number);
    format.SetContainsChinese(d.chinese);
    format.SetContainsExtraChar(d.extra);
    format.SetExtraChar(d.chars);
    if (d.intLength != kLeave)
        format.SetIntLength(d.intLength);
    if (d.decLength != kLeave)
        format.SetDecLength(d.decLength);
    if (d.maxLength != kLeave)
        format.SetMaxLength(d.maxLength);
    format.SetCanBeNegative(false);
    return look;
}

bool IsNumberOfFormat(std::string_view text, bool decimals, const TTextFormat& format)
{
    std::string_view rest = text;
    if (!rest.empty() && rest[0] == '-') {
        if (!format.CanBeNegative())
            return false;
        rest.remove_prefix(1);
    }
    const size_t point = rest.find('.');
    std::string_view whole = rest.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    if (point != std::string_view::npos && !decimals)
        return false;
    if (whole.empty() && fraction.empty())
        return false;
    for (std::string_view part : {whole, fraction})
        for (char c : part)
            if (!IsDigit(c))
                return false;
    if (format.IntLength() > 0 && static_cast<int>(whole.size()) > format.IntLength())
        return false;
    if (format.DecLength() > 0 && static_cast<int>(fraction.size()) > format.DecLength())
        return false;
    return true;
}

}  // namespace zq::input
