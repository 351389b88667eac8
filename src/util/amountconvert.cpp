/*
 * Converts amounts, rates, percents and dates between display, stored and host forms, mainly by
 * moving digits as text, so that an amount keeps its exact decimals. UnformatAmount drops
 * separators and leading zeros before a number is read. Rates and percents shift the point through
 * zq::Decimal, with a 64-bit integer pass tried first for plain percents. The host field and the
 * date conversion check their input and throw a TException when it does not fit, whereas the Try
 * form returns false.
 */
#include "util/amountconvert.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/stringhelpers.h"
#include "core/texception.h"
#include "platform/rtl/numberscan.h"
#include "util/decimal.h"
#include "util/numberhelpers.h"
#include "util/validators.h"

namespace {

// Cut to `width` characters or padded with "0" at the end.
std::string FixedWidthFraction(std::string_view fraction, size_t width)
{
    // The fraction keeps its place values, so at width 2 "5" becomes "50" and "129" becomes "12".
    std::string out(fraction.substr(0, width));
    out.append(width - out.size(), '0');
    return out;
}

// The runtime's _atoi64: blanks, a sign, digits up to the first other character.
int64_t ReadInt64(std::string_view text)
{
    zq::ScannedNumber number;
    if (!zq::ScanNumber(text, {.leading = zq::NumberSyntax::Blanks::CBlanks}, number))
        return 0;
    uint64_t value = 0;
    for (char c : number.integer)
        if (value <= UINT64_MAX / 10)
            value = value * 10 + static_cast<uint64_t>(c - '0');
    const bool negative = number.negative;
    if (value > static_cast<uint64_t>(INT64_MAX))
        value = negative ? static_cast<uint64_t>(INT64_MAX) + 1 : static_cast<uint64_t>(INT64_MAX);
    // Negated as an unsigned number, because the magnitude 2^63 has no positive int64_t; the
    // conversion then gives INT64_MIN.
    return negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
}

std::string Int64Text(int64_t value)
{
    // Also negated as unsigned, for INT64_MIN. The digits come out lowest first and the second
    // loop turns them round; 24 bytes are enough for the 19 digits at most.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buf[24];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::string out = value < 0 ? "-" : "";
    while (n > 0)
        out += buf[--n];
    return out;
}

} // namespace

namespace zq {

// On false the field is left as it was. An empty amount passes and gives fifteen zeros.
bool TryAmountTextToAs400(const std::string& amount, std::string& field)
{
    // Thousands separators are no part of the amount. Anything else but a "-" in front, digits and
    // one point would be written into the host's record as it stands.
    std::string plain;
    plain.reserve(amount.size());
    bool point = false;
    for (char c : amount) {
        if (c == ',')
            continue;
        if (c == '.' && !point)
            point = true;
        else if (!(c >= '0' && c <= '9') && !(c == '-' && plain.empty()))
            return false;
        plain += c;
    }
    std::string_view text(plain);
    bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    std::string_view whole, fraction;
    zq::SplitAtPoint(text, whole, fraction);
    // With two decimals always present the point can be left out: "-12.5" gives "1250", then
    // "000000000001250", and the sign turns the last "0" into "}". Leading zeros are not stripped
    // here, so they count towards the 15 characters.
    std::string digits = std::string(whole) + FixedWidthFraction(fraction, 2);
    if (digits.size() > 15)
        return false;
    field = PadToWidth(digits, 15, '0', false);
    if (negative) {
        char& last = field[14];
        // Adding 25 moves "1" (49) to "J" (74) and "9" (57) to "R" (82); "0" would land on "I", so
        // it has its own case.
        last = last == '0' ? '}' : static_cast<char>(last + 25);
    }
    return true;
}

} // namespace zq

char* WriteUnformattedAmount(char* out, std::string_view text)
{
    size_t i = 0;
    // A "-" ends this skip, so zeros behind a sign stay.
    while (i < text.size() && (text[i] == ',' || text[i] == '0'))
        ++i;
    if (i == text.size() || text[i] == '.')
        *out++ = '0';
    // Every byte is stored and the separators are then written over: no branch on the digits.
    for (; i < text.size(); ++i) {
        *out = text[i];
        // Moves on only past bytes that are kept: in "1,234" the "," is stored and then
        // overwritten by the "2". A trailing "," lands at the returned end, which is why the
        // buffer needs its extra byte when a "0" was put in front as well.
        out += text[i] != ',';
    }
    return out;
}

std::string UnformatAmount(const std::string& text)
{
    // Written into a local buffer where it fits, and then made in one go.
    char local[64];
    std::string large;
    char* buffer = local;
    if (text.size() + 1 > sizeof local) {
        large.resize(text.size() + 1);
        buffer = large.data();
    }
    return std::string(buffer, WriteUnformattedAmount(buffer, text));
}

double AmountTextToDouble(const std::string& text)
{
    return StrToDouble(UnformatAmount(text));
}

std::string FormatRate(const std::string& rate)
{
    zq::Decimal percent = zq::Decimal::ParseLeading(UnformatAmount(rate)).Shifted(2);
    std::string text = percent.ToFixed(7);
    if (text.find('.') != std::string::npos) {
        // "0.125" is "12.5000000" at this point and ends as "12.5"; a zero rate goes from
        // "0.0000000" to "0." and so must lose its point too.
        text = TrimRightChar(text, '0');
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text + "%";
}

char* WritePlainPercentAsFraction(char* out, std::string_view text)
{
    // Nineteen digits at most, which 64 bits hold whatever they are.
    if (text.size() < 2 || text.size() > 20 || text.back() != '%')
        return nullptr;
    const std::string_view body = text.substr(0, text.size() - 1);
    uint64_t units = 0;
    // A point position equal to the body's length means that no point has been seen, so a second
    // point is refused.
    size_t point = body.size();
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c >= '0' && c <= '9')
            units = units * 10 + static_cast<uint64_t>(c - '0');
        else if (c == '.' && point == body.size() && body.size() > 1)
            point = i;
        else
            return nullptr;
    }
    if (units == 0) {
        *out = '0';
        return out + 1;
    }
    // The decimals of the number plus two for the percent: "12.5%" has units 125 and scale 3,
    // which is 0.125. Trailing zeros then go, so "150%" turns from 150 with scale 2 into 15 with
    // scale 1, written "1.5".
    long scale = static_cast<long>(point < body.size() ? body.size() - point - 1 : 0) + 2;
    for (; units % 10 == 0; units /= 10)
        --scale;
    char buf[20];
    char* const end = buf + sizeof buf;
    char* digits = end;
    for (; units != 0; units /= 10)
        *--digits = static_cast<char>('0' + units % 10);
    const long size = end - digits;
    const long exponent = size - 1 - scale;
    // Beyond 15 digits the general format rounds, and outside these places it takes an exponent.
    if (size > 15 || exponent < -4 || exponent >= 15)
        return nullptr;
    // A scale of zero or less means a whole number with -scale zeros behind it: "5000%" is 5 with
    // scale -1, written "50".
    if (scale <= 0) {
        out = std::copy(digits, end, out);
        return std::fill_n(out, -scale, '0');
    }
    if (size > scale) {
        out = std::copy(digits, end - scale, out);
        *out++ = '.';
        return std::copy(end - scale, end, out);
    }
    *out++ = '0';
    *out++ = '.';
    // Zeros fill the places between the point and the first digit: "0.5%" is 5 with scale 3, so
    // two zeros give "0.005". The longest result is "0.000" and 15 digits, 20 bytes.
    out = std::fill_n(out, scale - size, '0');
    return std::copy(digits, end, out);
}

std::string ParsePercentText(const std::string& text)
{
    char plain[kPlainFractionRoom];
    if (const char* end = WritePlainPercentAsFraction(plain, text))
        return std::string(static_cast<const char*>(plain), end);
    // What reaches this line was refused by the quick pass, such as a text with a sign, a blank or
    // too many digits.
    if (text.size() < 2 || text.back() != '%')
        return text;
    std::string_view body(text.c_str(), text.size() - 1);
    // The number ends at an embedded NUL; without one, find gives npos and the whole body stays.
    body = body.substr(0, body.find('\0'));
    return zq::Decimal::ParseLeading(body).Shifted(-2).ToGeneral(15);
}

TDateTime DateTextToDate(const std::string& text)
{
    // Tested first, so that the substr calls stay in range and StrToLong is given digits only.
    if (text.size() != 8 || !ValidateDigits(text))
        throw TException("BLCVT00");
    int year = static_cast<int>(StrToLong(text.substr(0, 4)));
    int month = static_cast<int>(StrToLong(text.substr(4, 2)));
    int day = static_cast<int>(StrToLong(text.substr(6, 2)));
    TDateTime value;
    if (!TryEncodeDate(year, month, day, value))
        throw TException("BLCVT01  ;" + text);
    return value;
}

Currency AmountTextToCurrency(const std::string& amount)
{
    return StrToCurr(ToAnsiString(amount));
}

std::string ToStdString(const AnsiString& text)
{
    return text.Std();
}

AnsiString ToAnsiString(const std::string& text)
{
    return AnsiString(text);
}

std::string AmountTextToAs400(const std::string& amount)
{
    std::string field;
    // A longer field would shift every column of the host's record after it.
    if (!zq::TryAmountTextToAs400(amount, field))
        throw TException("BLCVT02  ;" + amount);
    return field;
}

std::string FormatAmount(const std::string& amount, unsigned decimals)
{
    // Tested before the count is used as a length, which also stops a negative number that became
    // a huge unsigned one.
    if (decimals > zq::Decimal::kMaxDigits)
        return {};
    std::string_view text = amount.empty() ? std::string_view("0") : std::string_view(amount);
    bool minus = false;
    if (text[0] == '-' || text[0] == '+') {
        minus = text[0] == '-';
        text.remove_prefix(1);
    }
    std::string_view whole, fraction;
    zq::SplitAtPoint(text, whole, fraction);
    if (!text.empty() && text[0] == '.')
        whole = "0";
    // The whole text is sized first and written once; the padding of the fraction is the fill.
    const size_t groups = whole.empty() ? 0 : (whole.size() - 1) / 3;
    // The first group takes what the full groups of three leave, one to three digits: "1234567"
    // has two groups and a lead of 1, giving "1,234,567". Each character of the whole part counts
    // as a digit, so the amount must come without separators.
    const size_t lead = whole.size() - 3 * groups;
    std::string out((minus ? 1 : 0) + whole.size() + groups + (decimals > 0 ? 1 + decimals : 0),
                    '0');
    char* at = out.data();
    if (minus)
        *at++ = '-';
    at = std::copy_n(whole.data(), lead, at);
    for (size_t i = lead; i < whole.size(); i += 3) {
        *at++ = ',';
        at = std::copy_n(whole.data() + i, 3, at);
    }
    if (decimals > 0) {
        *at++ = '.';
        // Only the digits at hand are copied; the "0" fill of the string supplies the rest, so "5"
        // shows as "50" with two decimals.
        std::copy_n(fraction.data(), std::min<size_t>(decimals, fraction.size()), at);
    }
    return out;
}

std::string NormalizeAmountText(const std::string& amount)
{
    if (amount.empty())
        return amount;
    // UnformatAmount keeps the zeros behind a "-"; reading the whole part as an integer removes
    // them below. The sign is held apart because "-0.5" has the whole part 0, which would lose it.
    std::string text = UnformatAmount(amount);
    std::string sign;
    std::string_view rest(text);
    if (!rest.empty() && rest[0] == '-') {
        sign = "-";
        rest.remove_prefix(1);
    }
    std::string_view whole, fraction;
    zq::SplitAtPoint(rest, whole, fraction);
    if (whole.empty())
        whole = "0";
    return sign + Int64Text(ReadInt64(whole)) + "." + FixedWidthFraction(fraction, 2);
}
