#pragma once

// A double rounded to its significant digits, as the class library's floating-point text shows
// it; every reader of a double as a decimal number starts here.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace zq {

// A finite value rounded to `significant` significant digits (1 to 17; 15 is what the class
// library's floating-point text shows): its sign, the digits, trailing zeros kept, and the power
// of ten of the first digit. Zero is all zeros with exponent 0.
struct FloatDigits {
    bool negative = false;
    int count = 0;
    char digits[17] = {};
    int exponent = 0;

    std::string_view Digits() const { return std::string_view(digits, static_cast<std::size_t>(count)); }
};

inline FloatDigits FloatDigitsOf(double value, int significant = 15)
{
    // d.ddde[+-]x, from the library's exact conversion: rounded once, on the binary value.
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    FloatDigits out;
    out.negative = std::signbit(value);
    const std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            out.digits[out.count++] = s[i];
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), out.exponent);
    return out;
}

}  // namespace zq
