#include "util/validators.h"

#include <string_view>
#include <vector>

#include "core/stringhelpers.h"
#include "platform/rtl/numberscan.h"
#include "platform/rtl/tdatetime.h"
#include "platform/win/codepage.h"
#include "util/amountconvert.h"
#include "util/numberhelpers.h"

namespace {

bool AllDigits(std::string_view text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool Refuse(std::string& message, const char* code)
{
    message = code;
    return false;
}

int Field(const std::string& text, size_t pos, size_t count)
{
    return static_cast<int>(StrToLong(text.substr(pos, count)));
}

// The financial-institution words: bank, credit cooperative, cooperative, union of
// cooperatives, trust company, treasury; each in GB and in Big5. The Big5 forms are the same
// characters where Big5 has them; 联 and 库 have none, so 聯 and 庫 stand in their place.
const char* const kInstitutionWords[] = {
    "行", "信用社", "合作社", "联社", "信托", "金库",
    "\xa6\xe6", "\xab\x48\xa5\xce\xaa\xc0", "\xa6\x58\xa7\x40\xaa\xc0", "\xc1\x70\xaa\xc0",
    "\xab\x48\xa6\xab", "\xaa\xf7\xae\x77",
};

// Where each character of the text starts in the process code page.
std::vector<bool> CharacterStarts(const std::string& text)
{
    std::vector<bool> starts(text.size() + 1, false);
    size_t i = 0;
    while (i < text.size()) {
        starts[i] = true;
        bool lead = IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size();
        i += lead ? 2 : 1;
    }
    starts[text.size()] = true;
    return starts;
}

} // namespace

std::string CheckValueByType(const std::string& text, int type)
{
    std::string message;
    switch (type) {
    case ttCurrency:
        ValidateCurrency(UnformatAmount(text), message);
        break;
    case ttAccountNo:
        ValidateAccountNo(text, message);
        break;
    case ttInterestRate:
        ValidateInterestRate(text, message);
        break;
    case ttDateTime:
        ValidateDateTime(text, message);
        break;
    case ttDate:
        ValidateDate(text, message);
        break;
    case ttTime:
        ValidateTime(text, message);
        break;
    case ttPassword:
        ValidatePassword(text, message);
        break;
    case ttMobilePhone:
        ValidateMobilePhone(text, message);
        break;
    case ttEmail:
        ValidateEmail(text, message);
        break;
    case ttBankName:
        ValidateBankName(text, message);
        break;
    default:
        break;
    }
    return message;
}

bool ValidateCurrency(const std::string& text, std::string& message)
{
    std::string_view rest(text);
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-'))
        rest.remove_prefix(1);
    std::string_view whole, fraction;
    zq::SplitAtPoint(rest, whole, fraction);
    if (whole.empty() || whole.size() > 13 || fraction.size() > 2 || !AllDigits(whole) ||
        !AllDigits(fraction))
        return Refuse(message, "BLPUB03");
    return true;
}

bool ValidateInterestRate(const std::string& text, std::string& message)
{
    // One minus in front is a negative rate; a minus anywhere else makes no rate of it.
    std::string_view rate(text);
    if (!rate.empty() && rate[0] == '-')
        rate.remove_prefix(1);
    std::string_view whole, fraction;
    zq::SplitAtPoint(rate, whole, fraction);
    if (whole.size() > 4 || fraction.size() > 7 || !AllDigits(whole) || !AllDigits(fraction))
        return Refuse(message, "BLPUB17");
    return true;
}

bool IsValidDate(int year, int month, int day)
{
    return year >= 1900 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

bool ValidateDate(const std::string& text, std::string& message)
{
    if (text.size() != 8 || !AllDigits(text) ||
        !IsValidDate(Field(text, 0, 4), Field(text, 4, 2), Field(text, 6, 2)))
        return Refuse(message, "BLPUB04");
    return true;
}

bool ValidateTime(const std::string& text, std::string& message)
{
    if (text.size() != 6 || !AllDigits(text) || Field(text, 0, 2) > 23 || Field(text, 2, 2) > 59 ||
        Field(text, 4, 2) > 59)
        return Refuse(message, "BLPUB05");
    return true;
}

bool ValidateDateTime(const std::string& text, std::string& message)
{
    if (text.size() != 14 || !AllDigits(text))
        return Refuse(message, "BLPUB16");
    return ValidateDate(text.substr(0, 8), message) && ValidateTime(text.substr(8, 6), message);
}

bool ValidatePassword(const std::string& text, std::string& message)
{
    if (text.size() < 8 || !AllDigits(text))
        return Refuse(message, "BLPUB18");
    bool equal = true, ascending = true, descending = true;
    for (size_t i = 1; i < text.size(); ++i) {
        equal = equal && text[i] == text[0];
        ascending = ascending && text[i] == text[i - 1] + 1;
        descending = descending && text[i] == text[i - 1] - 1;
    }
    if (equal || ascending || descending)
        return Refuse(message, "BLPUB07");
    return true;
}

bool ValidateMobilePhone(const std::string& text, std::string& message)
{
    if (text.size() < 8 || text.size() > 15 || !AllDigits(text))
        return Refuse(message, "BLPUB09");
    return true;
}

bool ValidateEmail(const std::string& text, std::string& message)
{
    size_t at = text.find('@');
    if (at == std::string::npos || at == 0 || at + 1 == text.size() || text.size() > 35 ||
        text.find('@', at + 1) != std::string::npos ||
        text.find('.', at + 1) == std::string::npos)
        return Refuse(message, "BLPUB11");
    return true;
}

bool ValidateBankName(const std::string& text, std::string& message)
{
    // A word counts only where it starts and ends on characters of the text, never across the
    // bytes of two neighbouring double-byte characters.
    std::vector<bool> starts = CharacterStarts(text);
    for (const char* word : kInstitutionWords) {
        std::string_view w(word);
        for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1))
            if (starts[at] && starts[at + w.size()])
                return true;
    }
    return Refuse(message, "BLPUB12");
}

bool ValidateAccountNo(const std::string& text, std::string& message)
{
    for (char c : text)
        if (!IsDigitChar(static_cast<unsigned char>(c)) && !IsLetterChar(static_cast<unsigned char>(c)) &&
            c != '*' && c != '-')
            return Refuse(message, "BLPUB14");
    return true;
}

bool ValidateDigits(const std::string& text)
{
    return IsDigitString(text);
}

bool ValidateSwiftChars(const std::string& text)
{
    static const std::string kPunctuation = "/-?:().,'+";
    for (char c : text) {
        int b = static_cast<unsigned char>(c);
        if (!IsLetterChar(b) && !IsDigitChar(b) && c != '\r' && c != '\n' && c != ' ' &&
            !IsCharInSet(c, kPunctuation))
            return false;
    }
    return true;
}

bool IsDigitChar(int c)
{
    return c >= 48 && c <= 57;
}

bool IsLetterChar(int c)
{
    return (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
}

bool IsHighByteChar(int c)
{
    return c >= 128;
}

bool IsCharInSet(char c, const std::string& set)
{
    return !set.empty() && set.find(c) != std::string::npos;
}

bool IsBig5CodePage()
{
    return GetACP() == 950;
}

bool IsGBCodePage()
{
    return GetACP() == 936;
}
