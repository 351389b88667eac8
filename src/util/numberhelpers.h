#pragma once

#include <cstdint>
#include <string>

#include "core/stringhelpers.h"

// Number and text helpers of the business forms. The decimal point is always "."; nothing here
// reads the C locale, and nothing raises: a text without a number reads as 0.

// The number at the start of the text (up to its first NUL) as strtod reads it: blanks, a sign,
// digits with ".", an optional exponent; the rest is ignored, and no number gives 0.
double StrToDouble(const std::string& text);

// "0x"/"0X" and hexadecimal digits, else the decimal number at the start, as a 32-bit value.
inline long StrToLong(const std::string& text)
{
    return StringToLong(text);
}

inline std::string IntToString(int value)
{
    return IntToQJString(value);
}

inline std::string LongToString(int32_t value)
{
    return IntToQJString(value);
}

inline std::string TrimLeftChar(const std::string& text, char c)
{
    return TrimLeadingChar(text, c);
}

inline std::string TrimRightSpace(const std::string& text)
{
    return TrimRightBlanks(text);
}

// The value as its 15 significant digits show it, rounded half away from zero to `decimals`
// places, always with the point ("12." for 0 decimals) and a "0" before it below 1. A value
// that rounds to zero has no minus sign. Beyond the decimal type's digits the empty text.
std::string DoubleToStr(double value, int decimals);

// The amount without separators, rounded half away from zero on its third decimal, with exactly
// two decimals. The empty text stays empty; an exponent form ("1E-5") is read as its plain
// value first; other characters pass through.
std::string RoundAmountText(const std::string& amount);
