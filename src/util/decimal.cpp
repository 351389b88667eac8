/*
 * Does exact decimal arithmetic on a signed 128-bit integer units_ and a scale_, the value being
 * units_ / 10^scale_: 12.50 is 1250 with scale 2, and a negative scale stands for zeros behind the
 * digits. Sums, products and quotients first strip trailing zeros through Normalized to gain
 * headroom, then align or combine the scales. Results that outgrow the integer throw
 * std::overflow_error instead of wrapping. Rounding works on magnitudes, half away from zero
 * unless truncation is asked for, and the text forms are built from the rounded digits.
 */
#include "util/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/rtl/floatdigits.h"
#include "platform/rtl/numberscan.h"

namespace zq {
namespace {

using i128 = __int128;
using u128 = unsigned __int128;

// Significant digits a parsed text keeps; further digits cannot change any rounding the
// module asks for (at most 15 significant digits or 8 decimals of an amount).
constexpr int kMaxDigits = Decimal::kMaxDigits;
// Beyond the range of a double, a text's exponent saturates.
constexpr int kMaxExponent = 400;

[[noreturn]] void Overflow()
{
    throw std::overflow_error("Decimal value out of range");
}

// 10^0 to 10^38: every power of ten a 128-bit magnitude holds.
constexpr auto kPow10 = [] {
    std::array<u128, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

u128 Pow10(int n)
{
    if (n >= 0 && n < static_cast<int>(kPow10.size()))
        return kPow10[static_cast<size_t>(n)];
    u128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

u128 Magnitude(i128 v)
{
    // Subtracting from an unsigned zero also handles the smallest i128, whose magnitude 2^127 has
    // no positive i128.
    return v < 0 ? u128(0) - static_cast<u128>(v) : static_cast<u128>(v);
}

int DigitCount(u128 v)
{
    // Zero counts as one digit. The table bounds the count at 39, the most that 128 bits can hold.
    int n = 1;
    while (n < static_cast<int>(kPow10.size()) && v >= kPow10[static_cast<size_t>(n)])
        ++n;
    return n;
}

i128 Signed(u128 magnitude, bool negative)
{
    if (magnitude > static_cast<u128>(std::numeric_limits<i128>::max()))
        Overflow();
    i128 v = static_cast<i128>(magnitude);
    return negative ? -v : v;
}

i128 MulPow10(i128 v, int n)
{
    // Zero comes first because it stays zero under any power, even one above 38 that would
    // otherwise throw.
    if (v == 0)
        return 0;
    if (n > 38)
        Overflow();
    i128 out = 0;
    if (__builtin_mul_overflow(v, static_cast<i128>(Pow10(n)), &out))
        Overflow();
    return out;
}

// v / 10^n, rounded half away from zero, or towards zero when truncating.
i128 DivPow10(i128 v, int n, bool truncate)
{
    // A negative n means multiplying, so a caller can pass a difference of scales of either sign.
    if (n <= 0)
        return MulPow10(v, -n);
    u128 m = Magnitude(v);
    if (n >= 39)
        return 0; // every 128-bit value is below half of 10^39
    const u128 d = Pow10(n);
    u128 q = 0, r = 0;
    // Most values and divisors fit 64 bits, where a division is one instruction.
    if (m <= UINT64_MAX && d <= UINT64_MAX) {
        q = static_cast<uint64_t>(m) / static_cast<uint64_t>(d);
        r = static_cast<uint64_t>(m) % static_cast<uint64_t>(d);
    } else {
        q = m / d;
        r = m % d;
    }
    // The remainder is at least half of d: 125 / 10 leaves 5, and 5 >= 10 - 5 raises 12 to 13. The
    // sign is put back afterwards, so -125 gives -13.
    if (!truncate && r >= d - r)
        ++q;
    return Signed(q, v < 0);
}

// The decimal digits of v written at the end of a buffer that ends at end (40 bytes hold any);
// returns where they start.
char* WriteDigits(u128 v, char* end)
{
    constexpr uint64_t kChunk = 10'000'000'000'000'000'000ull; // 10^19, the most a uint64_t takes
    char* first = end;
    while (v > UINT64_MAX) {
        // Each chunk writes exactly 19 digits, zeros included, because higher digits still come in
        // front of it. The last part below stops at its leading digit and writes "0" for zero.
        uint64_t low = static_cast<uint64_t>(v % kChunk);
        v /= kChunk;
        for (int i = 0; i < 19; ++i, low /= 10)
            *--first = static_cast<char>('0' + low % 10);
    }
    // Most values fit 64 bits, where a division by 10 is a multiplication.
    uint64_t rest = static_cast<uint64_t>(v);
    do {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    return first;
}

std::string Digits(u128 v)
{
    char buf[40];
    return std::string(WriteDigits(v, buf + sizeof buf), buf + sizeof buf);
}

std::string SignedText(long v)
{
    // Widened before the sign is turned, since the smallest long has no positive counterpart.
    return v < 0 ? "-" + Digits(static_cast<u128>(-static_cast<i128>(v))) : Digits(static_cast<u128>(v));
}

} // namespace

Decimal Decimal::FromInt(int64_t value, int scale)
{
    Decimal d;
    d.units_ = value;
    d.scale_ = scale;
    return d;
}

Decimal Decimal::FromDouble(double value, int significant)
{
    if (!std::isfinite(value))
        throw std::domain_error("Not a finite number");
    if (significant < 1)
        significant = 1;
    // Seventeen digits are enough to identify any double, and they fit the 64-bit sum below.
    if (significant > 17)
        significant = 17;
    const FloatDigits rounded = FloatDigitsOf(value, significant);
    uint64_t units = 0;
    for (char c : rounded.Digits())
        units = units * 10 + static_cast<uint64_t>(c - '0');
    Decimal d;
    if (units == 0)
        return d;
    d.units_ = rounded.negative ? -static_cast<i128>(units) : static_cast<i128>(units);
    // The exponent is the place of the first digit: 12.5 has the digits 125, count 3 and exponent
    // 1, so the scale is 1.
    d.scale_ = rounded.count - 1 - rounded.exponent;
    return d.Normalized();
}

bool Decimal::TryParse(std::string_view text, Decimal& out)
{
    ScannedNumber number;
    if (!ScanNumber(text, {.point = '.', .whole = true}, number))
        return false;
    u128 units = 0;
    long scale = 0;
    if (!SignificantDigits(number, kMaxDigits, units, scale))
        return false;
    // out is first written here, so a text that was refused leaves it unchanged.
    out.units_ = Signed(units, number.negative);
    out.scale_ = static_cast<int>(scale);
    return true;
}

Decimal Decimal::ParseLeading(std::string_view text, size_t* used)
{
    // The common text, digits with at most one point and nothing else, read in 64 bits: 19
    // digits fit whatever they are.
    if (text.size() <= 19) {
        uint64_t units = 0;
        size_t i = 0, point = text.size();
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9')
                units = units * 10 + static_cast<uint64_t>(c - '0');
            else if (c == '.' && point == text.size())
                point = i;
            else
                break;
        }
        // At least one digit is needed, so "" and "." go on to the scanner below.
        if (i == text.size() && text.size() > (point < text.size() ? 1u : 0u)) {
            if (used)
                *used = text.size();
            Decimal d;
            // A zero keeps the default scale, so "0.00" carries no decimals, while "12.50" stays
            // 1250 with scale 2.
            if (units != 0) {
                d.units_ = static_cast<i128>(units);
                d.scale_ = point < text.size() ? static_cast<int>(text.size() - point - 1) : 0;
            }
            return d;
        }
    }
    if (used)
        *used = 0;
    ScannedNumber number;
    if (!ScanNumber(text, {.leading = NumberSyntax::Blanks::CBlanks, .point = '.', .exponent = true}, number))
        return Decimal();
    u128 units = 0;
    long scale = 0;
    SignificantDigits(number, kMaxDigits, units, scale);
    // Set before the tests for zero, so that a zero that was read can be told from a text without
    // a number, where used stays 0.
    if (used)
        *used = number.end;
    Decimal d;
    if (units == 0)
        return d;
    if (scale > kMaxExponent + kMaxDigits)
        return d; // below any digit anyone asks for
    if (scale < -kMaxExponent)
        scale = -kMaxExponent;
    d.units_ = Signed(units, number.negative);
    d.scale_ = static_cast<int>(scale);
    return d;
}

Decimal Decimal::Normalized() const
{
    Decimal d = *this;
    // Zero must leave here: 0 % 10 is 0, so the loops below would never end.
    if (d.units_ == 0) {
        d.scale_ = 0;
        return d;
    }
    // In 64 bits while the value fits: a 128-bit remainder is a call.
    while (d.units_ > INT64_MIN && d.units_ <= INT64_MAX && static_cast<int64_t>(d.units_) % 10 == 0) {
        d.units_ = static_cast<int64_t>(d.units_) / 10;
        --d.scale_;
    }
    // Strips values outside the 64-bit range; after the loop above it finds nothing more to
    // remove.
    while (d.units_ % 10 == 0) {
        d.units_ /= 10;
        --d.scale_;
    }
    return d;
}

Decimal Decimal::operator-() const
{
    Decimal d = *this;
    d.units_ = -d.units_;
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    Decimal x = a.Normalized(), y = b.Normalized();
    // Both are brought to the larger scale, which loses no digit: 1.5 + 0.25 is 150 + 25 at scale
    // 2, so 1.75.
    int scale = x.scale_ > y.scale_ ? x.scale_ : y.scale_;
    i128 xu = MulPow10(x.units_, scale - x.scale_);
    i128 yu = MulPow10(y.units_, scale - y.scale_);
    Decimal d;
    if (__builtin_add_overflow(xu, yu, &d.units_))
        Overflow();
    d.scale_ = scale;
    return d;
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    Decimal x = a.Normalized(), y = b.Normalized();
    Decimal d;
    if (__builtin_mul_overflow(x.units_, y.units_, &d.units_))
        Overflow();
    // The scales add up: 1.5 * 0.25 is 15 * 25 = 375 with scale 1 + 2, so 0.375.
    d.scale_ = x.scale_ + y.scale_;
    return d;
}

Decimal Decimal::Divide(const Decimal& a, const Decimal& b, int decimals)
{
    if (b.units_ == 0)
        throw std::domain_error("Division by zero");
    Decimal x = a.Normalized(), y = b.Normalized();
    Decimal d;
    d.scale_ = decimals;
    if (x.units_ == 0)
        return d;
    // The power of ten that makes the integer quotient come out in units of the wanted decimals.
    // For 2 / 3 with two decimals k is 2: 200 / 3 is 66 with remainder 2, rounded up to 67, so
    // 0.67. A negative k enlarges the divisor instead.
    long k = static_cast<long>(decimals) + y.scale_ - x.scale_;
    u128 num = Magnitude(x.units_);
    u128 den = Magnitude(y.units_);
    if (k >= 0) {
        num = static_cast<u128>(MulPow10(static_cast<i128>(num), static_cast<int>(k)));
    } else {
        // The divisor would be at least 10^39 and the dividend is at most 2^127, about 1.7 *
        // 10^38, so the quotient rounds to zero.
        if (-k > 38)
            return d;
        u128 scaled = 0;
        if (__builtin_mul_overflow(den, Pow10(static_cast<int>(-k)), &scaled))
            return d; // the quotient is far below half a unit
        den = scaled;
    }
    u128 q = num / den, r = num % den;
    // Compared without doubling r, which could pass 128 bits when den is large.
    if (r >= den - r)
        ++q;
    d.units_ = Signed(q, (x.units_ < 0) != (y.units_ < 0));
    return d;
}

Decimal Decimal::Reduced(int decimals, bool truncate) const
{
    // A value with fewer decimals keeps its own smaller scale; FixedText and ToUnits add the
    // missing zeros themselves.
    if (scale_ <= decimals)
        return *this;
    Decimal d;
    d.units_ = DivPow10(units_, scale_ - decimals, truncate);
    d.scale_ = decimals;
    return d;
}

Decimal Decimal::Round(int decimals) const
{
    return Reduced(decimals, false);
}

Decimal Decimal::Truncate(int decimals) const
{
    return Reduced(decimals, true);
}

Decimal Decimal::RoundSignificant(int digits) const
{
    if (units_ == 0)
        return Decimal();
    int count = DigitCount(Magnitude(units_));
    if (count <= digits)
        return *this;
    // The decimals may become negative: 1234.56 to three digits is 123456 with scale 2, rounded at
    // -1 to 123 with scale -1, which is 1230.
    return Round(scale_ - (count - digits));
}

int Decimal::Compare(const Decimal& a, const Decimal& b)
{
    int sa = a.Sign(), sb = b.Sign();
    if (sa != sb)
        return sa < sb ? -1 : 1;
    if (sa == 0)
        return 0;
    Decimal x = a.Normalized(), y = b.Normalized();
    u128 mx = Magnitude(x.units_), my = Magnitude(y.units_);
    // Place of the leading digit decides first; within one place the aligned digits fit.
    long px = DigitCount(mx) - static_cast<long>(x.scale_);
    long py = DigitCount(my) - static_cast<long>(y.scale_);
    int magnitude = 0;
    if (px != py) {
        magnitude = px < py ? -1 : 1;
    } else {
        // With equal places only the scales differ: 12.5 and 12.34 both have place 2, so 125
        // becomes 1250 and is compared with 1234.
        if (x.scale_ < y.scale_)
            mx *= Pow10(y.scale_ - x.scale_);
        else
            my *= Pow10(x.scale_ - y.scale_);
        magnitude = mx < my ? -1 : mx > my ? 1 : 0;
    }
    // Of two negative numbers the one with the larger magnitude is the smaller.
    return sa > 0 ? magnitude : -magnitude;
}

std::string Decimal::ToFixed(int decimals) const
{
    return decimals > kMaxDigits ? std::string() : FixedText(decimals);
}

std::string Decimal::FixedText(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    Decimal r = Round(decimals);
    // Tested after the rounding, so -0.004 with two decimals gives "0.00" without a sign.
    if (r.units_ == 0)
        return decimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0');
    std::string digits = Digits(Magnitude(r.units_));
    digits.append(static_cast<size_t>(decimals - r.scale_), '0');
    // Room for one digit before the point: 0.05 with two decimals has the digits "5", filled up to
    // "005" and then split into "0.05".
    if (digits.size() <= static_cast<size_t>(decimals))
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
    return r.units_ < 0 ? "-" + digits : digits;
}

std::string Decimal::ToString() const
{
    Decimal n = Normalized();
    return n.FixedText(n.scale_ > 0 ? n.scale_ : 0);
}

std::string Decimal::ToGeneral(int significant) const
{
    // Normalised after the rounding, because a carry leaves zeros: 999.96 to four digits is 10000
    // with scale 1, then 1 with scale -3.
    Decimal r = RoundSignificant(significant).Normalized();
    if (r.units_ == 0)
        return "0";
    // The text is sized first and written once: the exports write a rate of every row this way.
    char buf[40];
    const char* const end = buf + sizeof buf;
    const char* const digits = WriteDigits(Magnitude(r.units_), buf + sizeof buf);
    const long size = end - digits;
    // The place of the first digit: 0.00125 is 125 with scale 5, so 3 - 1 - 5 = -3, which still
    // takes the plain form.
    const long exponent = size - 1 - r.scale_;
    const size_t sign = r.units_ < 0 ? 1 : 0;
    std::string out;
    char* at = nullptr;
    // Sizes the text, fills it with "0" and sets at behind any sign, so each branch writes only
    // its digits and point.
    auto start = [&](long length) {
        out.assign(sign + static_cast<size_t>(length), '0');
        at = out.data();
        if (sign)
            *at++ = '-';
    };
    if (exponent >= -4 && exponent < significant) {
        // The exact value, as ToString writes it.
        if (r.scale_ <= 0) {
            start(size - r.scale_); // the zeros after the digits are the fill
            std::copy(digits, end, at);
        } else if (size > r.scale_) {
            start(size + 1);
            at = std::copy(digits, end - r.scale_, at);
            *at++ = '.';
            std::copy(end - r.scale_, end, at);
        } else {
            start(2 + r.scale_);
            at[1] = '.';
            // The fill supplies the zeros after the point: for 0.00125 the digits start 5 - 3 = 2
            // places behind it.
            std::copy(digits, end, at + 2 + (r.scale_ - size));
        }
        return out;
    }
    const std::string power = SignedText(exponent);
    // First digit, a point only when more digits follow, "E" and the power without a "+": 1.5E20
    // or 2E-7.
    start(size + (size > 1 ? 1 : 0) + 1 + static_cast<long>(power.size()));
    *at++ = digits[0];
    if (size > 1) {
        *at++ = '.';
        at = std::copy(digits + 1, end, at);
    }
    *at++ = 'E';
    std::copy(power.begin(), power.end(), at);
    return out;
}

int64_t Decimal::ToUnits(int decimals) const
{
    Decimal r = Round(decimals);
    // Raises a shorter scale to the wanted one: 12.5 in units of four decimals is 125 * 10^3 =
    // 125000.
    i128 units = MulPow10(r.units_, decimals - r.scale_);
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        Overflow();
    return static_cast<int64_t>(units);
}

Currency Decimal::ToCurrency() const
{
    return Currency::FromRaw(ToUnits(4));
}

double Decimal::ToDouble() const
{
    // Read back from text such as "125e-1", so that from_chars rounds once to the nearest double;
    // converting the units and then dividing could round twice.
    std::string text = Digits(Magnitude(units_)) + "e" + SignedText(-static_cast<long>(scale_));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return units_ < 0 ? -value : value;
}

} // namespace zq
