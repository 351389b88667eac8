#pragma once

// The one scanner of number texts. Every reader of numbers scans the same way (blanks, a sign,
// a radix prefix, digits, a point and its digits, an exponent) and differs only in what its
// syntax allows; each turns the digits into its own type, with its own limits.

#include <cstddef>
#include <string_view>

namespace zq {

struct NumberSyntax {
    enum class Blanks {
        None,
        Spaces,   // " " only
        CBlanks,  // " " and "\t" to "\r", as the C runtime's readers skip them
    };
    enum class Radix {
        Decimal,
        Hex,           // hexadecimal digits, after an optional "0x"
        DecimalOrHex,  // hexadecimal after "$" or "0x", decimal otherwise
    };
    Blanks leading = Blanks::None;
    bool trailingSpaces = false;  // " " after the number, before the end of a whole text
    Radix radix = Radix::Decimal;
    char group = 0;  // between groups of three integer digits ("12,345"); 0 for none
    char point = 0;  // 0: no fraction
    bool exponent = false;
    bool whole = false;  // the number fills the text; otherwise the leading number is read
};

struct ScannedNumber {
    bool negative = false;
    bool hex = false;
    std::string_view integer;   // the digits before the point, group separators included
    std::string_view fraction;  // the digits after it
    long exponent = 0;          // 0 without one; it stops growing past 100000
    size_t begin = 0;           // the first digit or point, past blanks, sign and prefix
    size_t end = 0;             // past the number: its last digit, or its exponent
};

namespace scan {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline bool IsBlank(NumberSyntax::Blanks blanks, char c)
{
    switch (blanks) {
    case NumberSyntax::Blanks::Spaces: return c == ' ';
    case NumberSyntax::Blanks::CBlanks: return c == ' ' || (c >= '\t' && c <= '\r');
    default: return false;
    }
}

// Integer digits from at; with a group separator, groups of three after a first of one to three.
inline bool ScanInteger(std::string_view text, size_t& at, bool hex, char group)
{
    const size_t start = at;
    bool grouped = false;
    size_t groupLength = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (group != 0 && c == group) {
            if (at == start || (grouped && groupLength != 3) || (!grouped && groupLength > 3))
                return false;
            grouped = true;
            groupLength = 0;
            continue;
        }
        if (!(hex ? IsHexDigit(c) : IsDigit(c)))
            break;
        ++groupLength;
    }
    return !grouped || groupLength == 3;
}

}  // namespace scan

// False when the text holds no number: no digit at all, misplaced group separators, or, for a
// whole text, anything after the number. An exponent without digits is no part of the number.
inline bool ScanNumber(std::string_view text, const NumberSyntax& syntax, ScannedNumber& out)
{
    out = ScannedNumber();
    size_t i = 0;
    while (i < text.size() && scan::IsBlank(syntax.leading, text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        out.negative = text[i++] == '-';
    // A prefix counts only before a hexadecimal digit: "0x" alone is the digit 0.
    auto beforeDigit = [&](size_t length) { return i + length < text.size() && scan::IsHexDigit(text[i + length]); };
    const bool zeroX = i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
                       beforeDigit(2);
    const bool dollar = i < text.size() && text[i] == '$' && beforeDigit(1);
    if (syntax.radix == NumberSyntax::Radix::Hex) {
        out.hex = true;
        i += zeroX ? 2 : 0;
    } else if (syntax.radix == NumberSyntax::Radix::DecimalOrHex && (dollar || zeroX)) {
        out.hex = true;
        i += dollar ? 1 : 2;
    }
    out.begin = i;
    if (!scan::ScanInteger(text, i, out.hex, out.hex ? 0 : syntax.group))
        return false;
    out.integer = text.substr(out.begin, i - out.begin);
    if (syntax.point != 0 && !out.hex && i < text.size() && text[i] == syntax.point) {
        const size_t start = ++i;
        while (i < text.size() && scan::IsDigit(text[i]))
            ++i;
        out.fraction = text.substr(start, i - start);
    }
    if (out.integer.empty() && out.fraction.empty())
        return false;
    if (syntax.exponent && !out.hex && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            negative = text[j++] == '-';
        if (j < text.size() && scan::IsDigit(text[j])) {
            long exponent = 0;
            for (; j < text.size() && scan::IsDigit(text[j]); ++j)
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j] - '0');
            out.exponent = negative ? -exponent : exponent;
            i = j;
        }
    }
    out.end = i;
    if (!syntax.whole)
        return true;
    if (syntax.trailingSpaces)
        while (i < text.size() && text[i] == ' ')
            ++i;
    return i == text.size();
}

// The number's decimal digits as one integer of at most keep significant digits, and the power of
// ten below it: the value is units / 10^scale, the exponent included. Digits past keep are
// dropped (an integer digit still counts its place); false when any was.
template <class Int>
bool SignificantDigits(const ScannedNumber& number, int keep, Int& units, long& scale)
{
    // A wide integer reads the common short number in 64 bits: 19 digits fit whatever they are.
    if constexpr (sizeof(Int) > sizeof(unsigned long long)) {
        if (keep >= 19 && number.integer.size() + number.fraction.size() <= 19) {
            unsigned long long narrow = 0;
            const bool whole = SignificantDigits(number, keep, narrow, scale);
            units = static_cast<Int>(narrow);
            return whole;
        }
    }
    units = 0;
    scale = -number.exponent;
    int significant = 0;
    bool whole = true;
    auto take = [&](char c, bool fraction) {
        if (significant > 0 || c != '0')
            ++significant;
        if (significant > keep) {
            whole = false;
            if (!fraction)
                --scale;
            return;
        }
        units = units * 10 + static_cast<Int>(c - '0');
        if (fraction)
            ++scale;
    };
    for (char c : number.integer)
        take(c, false);
    for (char c : number.fraction)
        take(c, true);
    return whole;
}

// A number text cut at its first ".": what stands before it, and what after (empty without one).
inline void SplitAtPoint(std::string_view text, std::string_view& whole, std::string_view& fraction)
{
    const size_t point = text.find('.');
    whole = text.substr(0, point);
    fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
}

}  // namespace zq
