#include "exported/validation.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/qjtypes.h"
#include "core/stringhelpers.h"
#include "exported/wordtables.h"
#include "platform/rtl/tdatetime.h"
#include "util/validators.h"

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
}

// Double-byte characters of GB and Big5 start with a byte of 0x81 or above.
bool IsLeadByte(unsigned char c) { return c >= 0x81; }

// Exactly three runs of digits between two separators: "2024-1-15", never "-2024-1-15" or "1a".
bool ReadThreeNumbers(const std::string& text, const char* separator, long out[3])
{
    QJStringVector parts;
    SplitString(parts, text, separator, true);
    if (parts.size() != 3)
        return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (parts[i].empty() || !AllDigits(parts[i]))
            return false;
        out[i] = StringToLong(parts[i]);
    }
    return true;
}

bool InRange(long v, long lo, long hi) { return v >= lo && v <= hi; }

// A suffix only counts when it starts on a character, not on the trail byte of one before it.
bool EndsWithOnBoundary(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    const std::size_t start = text.size() - suffix.size();
    if (text.substr(start) != suffix)
        return false;
    std::size_t i = 0;
    while (i < start)
        i += IsLeadByte(text[i]) ? 2 : 1;
    return i == start;
}

bool EndsWithPlaceSuffix(const std::string& text, std::initializer_list<zq::Word> suffixes)
{
    if (text.size() > 20)
        return false;
    const bool big5 = IsSystemBig5();
    for (zq::Word w : suffixes)
        if (EndsWithOnBoundary(text, zq::WordText(w, big5)))
            return true;
    return false;
}

}  // namespace

bool IsName(const std::string& text)
{
    static constexpr std::string_view kSpecial = "~`!@#$%^&*()|\\{}[]:;\"'<>,/?";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if (IsLeadByte(c)) {
            ++i;
            continue;
        }
        if (kSpecial.find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    return true;
}

bool IsAllDigit(const std::string& text)
{
    return IsDigitString(text);
}

bool IsDateA(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

bool IsDate(const std::string& text)
{
    long ymd[3];
    if (text.size() == 8 && AllDigits(text)) {
        ymd[0] = StringToLong(text.substr(0, 4));
        ymd[1] = StringToLong(text.substr(4, 2));
        ymd[2] = StringToLong(text.substr(6, 2));
    } else if (text.size() != 10 || !ReadThreeNumbers(text, "-", ymd)) {
        return false;
    }
    // Runs of ten digits would not fit an int; no such value is a date anyway.
    if (!InRange(ymd[0], 1, 9999) || !InRange(ymd[1], 1, 12) || !InRange(ymd[2], 1, 31))
        return false;
    return IsDateA(static_cast<int>(ymd[0]), static_cast<int>(ymd[1]), static_cast<int>(ymd[2]));
}

bool IsTime(const std::string& text)
{
    long hms[3];
    if (text.size() == 8) {
        if (!ReadThreeNumbers(text, ":", hms))
            return false;
    } else if (text.size() == 6 && AllDigits(text)) {
        hms[0] = StringToLong(text.substr(0, 2));
        hms[1] = StringToLong(text.substr(2, 2));
        hms[2] = StringToLong(text.substr(4, 2));
    } else {
        return false;
    }
    return InRange(hms[0], 0, 23) && InRange(hms[1], 0, 59) && InRange(hms[2], 0, 59);
}

bool IsCurrency(const std::string& text)
{
    // The same amount rule as the input check, without its message code.
    std::string message;
    return ValidateCurrency(text, message);
}

bool IsAlphanumeric(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) {
        const unsigned char c = ch;
        return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

bool IsMobil(const std::string& text)
{
    return text.size() == 11 && AllDigits(text) && text[0] == '1' && text[1] >= '3';
}

bool IsTelphone(const std::string& text)
{
    if (text.size() < 6 || text.size() > 22)
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return IsDigit(c) || c == '-' || c == '(' || c == ')' || c == ' ';
    });
}

bool IsAllChar(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) {
        const unsigned char c = ch;
        return c >= 33 && c <= 126;
    });
}

bool IsEmail(const std::string& text)
{
    const std::size_t at = text.find('@');
    return at != std::string::npos && at + 1 < text.size() && text.size() < 36;
}

bool IsAccount(const std::string& text)
{
    return text.size() >= 11 && text.size() <= 35 && AllDigits(text);
}

bool IsProvince(const std::string& text)
{
    return EndsWithPlaceSuffix(text, {zq::kSheng, zq::kShi, zq::kZiZhiQu});
}

bool IsCity(const std::string& text)
{
    return EndsWithPlaceSuffix(text, {zq::kShi, zq::kXian, zq::kZhou, zq::kMeng, zq::kDiQu,
                                      zq::kKouAn, zq::kLinQu});
}

bool CheckLength(const std::string& text, int min, int max)
{
    const long long length = static_cast<long long>(text.size());
    return min <= length && length <= max;
}
