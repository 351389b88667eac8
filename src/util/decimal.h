#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtl/currency.h"

namespace zq {

// An exact decimal number: a 128-bit integer of units times a power of ten. Products and
// quotients of amounts, rates and percentages are computed with it and rounded once, to the
// digits the caller names, half away from zero. Results that do not fit raise
// std::overflow_error; a division by zero raises std::domain_error.
class Decimal {
public:
    // The significant digits a value keeps; a text asking for more decimals than these asks for
    // digits that no value has.
    static constexpr int kMaxDigits = 36;

    Decimal() = default;

    // value * 10^-scale
    static Decimal FromInt(int64_t value, int scale = 0);
    static Decimal FromCurrency(const Currency& value) { return FromInt(value.Val, 4); }
    // The double as its 15 significant digits show it (the floating-point text the class
    // library writes), so that 0.1 is 0.1 and not the binary neighbour.
    static Decimal FromDouble(double value, int significant = 15);

    // A whole text of the plain form: optional sign, digits, optionally "." and digits (at least
    // one digit in all). False for anything else, blanks included.
    static bool TryParse(std::string_view text, Decimal& out);
    // The number at the start of a text as the runtime's strtod reads it: blanks skipped, a sign,
    // digits with "." as the point, an optional exponent; reading stops at the first character
    // that does not fit. No number gives 0. `used` receives the count of characters read (0 when
    // none).
    static Decimal ParseLeading(std::string_view text, size_t* used = nullptr);

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // a / b rounded once to `decimals` places.
    static Decimal Divide(const Decimal& a, const Decimal& b, int decimals);

    // Exact: the value times 10^exponent.
    Decimal Shifted(int exponent) const
    {
        Decimal d = *this;
        d.scale_ -= exponent;
        return d;
    }
    Decimal Round(int decimals) const;    // half away from zero
    Decimal Truncate(int decimals) const; // towards zero
    Decimal RoundSignificant(int digits) const;

    int Sign() const { return units_ > 0 ? 1 : units_ < 0 ? -1 : 0; }
    bool IsZero() const { return units_ == 0; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return Compare(a, b) < 0; }
    friend bool operator>(const Decimal& a, const Decimal& b) { return Compare(a, b) > 0; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return Compare(a, b) <= 0; }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return Compare(a, b) >= 0; }

    // Rounded half away from zero to exactly `decimals` places ("." and no point when 0); a
    // value that rounds to zero has no sign. The empty text beyond kMaxDigits decimals.
    std::string ToFixed(int decimals) const;
    // The exact value without trailing fraction zeros and without exponent ("12.5", "-3", "0").
    std::string ToString() const;
    // The class library's general floating format (FloatToStr): at most `significant` digits,
    // plain from 1E-4 up to the number of significant digits, else "dE[-]x" ("1E-5", "1.5E20").
    std::string ToGeneral(int significant = 15) const;

    // Rounded half away from zero to ten-thousandths; out of range raises std::overflow_error.
    Currency ToCurrency() const;
    // Rounded half away from zero to `decimals` places, as a count of 10^-decimals.
    int64_t ToUnits(int decimals) const;
    double ToDouble() const;

private:
    static int Compare(const Decimal& a, const Decimal& b);
    Decimal Normalized() const;
    Decimal Reduced(int decimals, bool truncate) const;
    std::string FixedText(int decimals) const;

    __int128 units_ = 0;
    int scale_ = 0; // value = units_ * 10^-scale_; negative for large values
};

} // namespace zq
