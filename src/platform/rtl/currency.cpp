/*
 * Converts doubles and texts to a whole count of ten-thousandths and does the arithmetic on that
 * count. Both conversions scale a decimal digit string in 128-bit integers and round once, on the
 * magnitude, before the sign is applied. Results outside 64 bits are refused: the arithmetic and
 * the double constructor throw, while the text parser returns false.
 */
#include "platform/rtl/currency.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/floatdigits.h"
#include "platform/rtl/numberscan.h"
#include "platform/rtl/sysutils.h"

namespace {

[[noreturn]] void Overflow()
{
    throw std::overflow_error("Currency value out of range");
}

} // namespace

Currency::Currency(double value)
{
    if (!std::isfinite(value))
        Overflow();
    const zq::FloatDigits rounded = zq::FloatDigitsOf(value);
    const bool negative = rounded.negative;
    __int128 digits = 0;
    for (char c : rounded.Digits())
        digits = digits * 10 + (c - '0');
    const int exponent = rounded.exponent;
    // value = digits * 10^(exponent - 14); in ten-thousandths: digits * 10^(exponent - 10)
    int shift = exponent - 10;
    // 1.00005 has digits 100005000000000 and exponent 0, so the shift is -10. Division gives 10000
    // with exactly half left over, which rounds up to 10001, or 1.0001.
    if (shift >= 0) {
        // Fifteen digits times 10^11 are far beyond 64 bits, and stopping here also keeps the loop
        // within 128 bits.
        if (shift > 10)
            Overflow();
        for (int i = 0; i < shift; ++i)
            digits *= 10;
    } else if (shift < -16) {
        digits = 0;
    } else {
        __int128 divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        __int128 q = digits / divisor;
        if ((digits % divisor) * 2 >= divisor)
            ++q;
        digits = q;
    }
    if (digits > std::numeric_limits<int64_t>::max())
        Overflow();
    Val = static_cast<int64_t>(negative ? -digits : digits);
}

Currency Currency::FromRaw(int64_t tenThousandths)
{
    Currency c;
    c.Val = tenThousandths;
    return c;
}

Currency Currency::operator-() const
{
    // The lowest 64-bit value has no positive counterpart.
    if (Val == std::numeric_limits<int64_t>::min())
        Overflow();
    return FromRaw(-Val);
}

Currency& Currency::operator+=(const Currency& other)
{
    int64_t sum = 0;
    // The sum goes to a local first, so the amount is unchanged when this throws.
    if (__builtin_add_overflow(Val, other.Val, &sum))
        Overflow();
    Val = sum;
    return *this;
}

Currency& Currency::operator-=(const Currency& other)
{
    int64_t difference = 0;
    if (__builtin_sub_overflow(Val, other.Val, &difference))
        Overflow();
    Val = difference;
    return *this;
}

Currency& Currency::operator*=(int64_t factor)
{
    int64_t product = 0;
    if (__builtin_mul_overflow(Val, factor, &product))
        Overflow();
    Val = product;
    return *this;
}

// Never passes through double, so the decimal text is taken exactly. The output is written only on
// success.
bool TryStrToCurr(const AnsiString& text, Currency& value)
{
    zq::ScannedNumber number;
    if (!zq::ScanNumber(text.View(), zq::FloatTextSyntax(), number))
        return false;
    const bool negative = number.negative;
    // Digits beyond 30 cannot be a currency value.
    __int128 digits = 0;
    long scale = 0;
    zq::SignificantDigits(number, 30, digits, scale);
    // To ten-thousandths: shift by 4 - scale places, rounding once when digits drop.
    long shift = 4 - scale;
    // "12.5" arrives as 125 with scale 1 and is multiplied by 10^3 to 125000. Zero is left out
    // because it would never reach the limit that ends the loop early for a huge exponent.
    if (digits != 0 && shift > 0) {
        for (long k = 0; k < shift; ++k) {
            digits *= 10;
            if (digits > std::numeric_limits<int64_t>::max())
                return false;
        }
    } else if (shift < 0) {
        __int128 divisor = 1;
        // The cap keeps the divisor at 10^38 or less, which still fits in 128 bits.
        for (long k = 0; k < -shift && k < 38; ++k)
            divisor *= 10;
        if (-shift > 31) {
            digits = 0; // at most 30 digits: far below half a ten-thousandth
        } else {
            // "1.23455" gives 123455 / 10: 12345 with remainder 5, rounded up to 12346.
            __int128 q = digits / divisor;
            if ((digits % divisor) * 2 >= divisor)
                ++q;
            digits = q;
        }
    }
    if (digits > std::numeric_limits<int64_t>::max())
        return false;
    value = Currency::FromRaw(static_cast<int64_t>(negative ? -digits : digits));
    return true;
}

Currency StrToCurr(const AnsiString& text)
{
    Currency value;
    if (!TryStrToCurr(text, value))
        zq::RaiseInvalidFloat(text);
    return value;
}
