#pragma once

#include <compare>
#include <cstdint>

// The class library's currency: a 64-bit count of ten-thousandths, so that sums and
// comparisons of amounts are exact. Overflow raises std::overflow_error instead of wrapping.
class Currency {
public:
    Currency() = default;
    Currency(int units) : Val(static_cast<int64_t>(units) * 10000) {}
    // The value rounded to 15 significant digits, as its text shows it, then half away from zero
    // to four decimals.
    Currency(double value);

    static Currency FromRaw(int64_t tenThousandths);

    explicit operator double() const { return static_cast<double>(Val) / 10000.0; }

    Currency operator-() const;
    Currency& operator+=(const Currency& other);
    Currency& operator-=(const Currency& other);
    Currency& operator*=(int64_t factor);

    friend Currency operator+(Currency a, const Currency& b) { return a += b; }
    friend Currency operator-(Currency a, const Currency& b) { return a -= b; }
    friend Currency operator*(Currency a, int64_t factor) { return a *= factor; }

    friend bool operator==(const Currency& a, const Currency& b) { return a.Val == b.Val; }
    friend std::strong_ordering operator<=>(const Currency& a, const Currency& b)
    {
        return a.Val <=> b.Val;
    }

    int64_t Val = 0;
};

class AnsiString;

// Blanks around, a sign, digits with DecimalSeparator, an optional exponent, read exactly and
// rounded half away from zero to four decimals. Anything else, or a value beyond the range,
// raises EConvertError "'text' is not a valid floating point value".
Currency StrToCurr(const AnsiString& text);
bool TryStrToCurr(const AnsiString& text, Currency& value);
