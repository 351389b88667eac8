/*
 * Converts amounts between the host's zoned field, a plain decimal text such as -1234.50 and a
 * grouped text such as -1,234.50. The plain text is the hub: As400ToStrF and StrFToAs400 go
 * through it instead of converting directly. Values stay text until CurrencyToDouble or
 * StrFToDouble is asked for a number. Most conversions report unusable input as the empty text, so
 * callers have to test for that before using a result.
 */
#include "exported/hostamount.h"

#include <string_view>

#include "core/stringhelpers.h"
#include "platform/rtl/numberscan.h"
#include "util/amountconvert.h"
#include "util/decimal.h"
#include "util/numberhelpers.h"

namespace {

// Decimals are cut or filled, never rounded.
std::string AdjustDecimals(std::string decimals, std::size_t places)
{
    decimals.resize(places, '0');
    return decimals;
}

std::string WithoutLeadingZeros(const std::string& digits)
{
    // Trimming takes a lone 0 away too, so 0000 comes back from here as a single 0.
    std::string rest = TrimLeadingChar(digits, '0');
    return rest.empty() ? std::string("0") : rest;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

QJString FormatINRT(const std::string& rate, bool withPercent)
{
    // An empty rate stays empty instead of turning into a bare percent sign.
    if (withPercent && !rate.empty())
        return rate + "%";
    return rate;
}

QJString INRTToAs400(const std::string& rate)
{
    std::string_view whole, decimals;
    zq::SplitAtPoint(rate, whole, decimals);
    // The whole part is filled in front and the decimals at the end, which keeps the value: 5.25
    // becomes 0005 and 2500000.
    return PadToWidth(std::string(whole), 4, '0', false) + PadToWidth(std::string(decimals), 7, '0', true);
}

namespace zq {

bool IsHostAmountField(std::string_view field)
{
    // The length has to be tested first, because the checks below read up to position 14.
    if (field.size() != kHostFieldLength)
        return false;
    for (std::size_t i = 0; i + 1 < kHostFieldLength; ++i)
        if (!IsDigit(field[i]))
            return false;
    const char last = field[14];
    return IsDigit(last) || last == '}' || (last >= 'J' && last <= 'R');
}

}  // namespace zq

QJString As400ToCurrency(const std::string& field)
{
    // Anything but a whole field is no amount: its bytes would pass into the amount as they stand.
    if (!zq::IsHostAmountField(field))
        return {};
    std::string copy = field;
    const signed char last = static_cast<signed char>(copy[14]);
    // The closing brace also sorts above J, so this one test covers all the negative signs that
    // IsHostAmountField lets through.
    const bool negative = last >= 'J';
    if (copy[14] == '}')
        copy[14] = '0';
    else if (negative)
        copy[14] = static_cast<char>(copy[14] - 25);
    return (negative ? "-" : "") + WithoutLeadingZeros(copy.substr(0, 13)) + "." +
           copy.substr(13, 2);
}

QJString As400ToStrF(const std::string& field)
{
    const QJString amount = As400ToCurrency(field);
    // The empty text must be caught here, since CurrencyToStrF reads it as 0 and would show 0.00
    // for a bad field.
    return amount.empty() ? QJString() : CurrencyToStrF(amount, 2);
}

QJString CurrencyToAs400(const std::string& amount)
{
    // More integer digits than the field holds would give a field for another amount.
    std::string field;
    // The empty text doubles as the failure sign; it cannot be mistaken for a field, which has 15
    // characters.
    return zq::TryAmountTextToAs400(amount, field) ? QJString(std::move(field)) : QJString();
}

QJString CurrencyToStrF(const std::string& amount, const int decimals)
{
    // No amount has more decimals than the decimal type's digits.
    if (decimals < 0 || decimals > zq::Decimal::kMaxDigits)
        return {};
    std::string_view rest = amount.empty() ? std::string_view("0") : std::string_view(amount);
    // The sign comes off before grouping so that it is not counted as a digit; a plus is not
    // written back.
    const bool negative = rest[0] == '-';
    if (negative || rest[0] == '+')
        rest.remove_prefix(1);
    std::string_view whole, fraction;
    zq::SplitAtPoint(rest, whole, fraction);
    std::string grouped;
    grouped.reserve(whole.size() + whole.size() / 3 + 1);
    // The first group takes what is left over from threes, or a full three so that no comma leads:
    // 1234567 gives 1,234,567 and 123456 gives 123,456.
    const std::size_t lead = whole.size() % 3 == 0 && !whole.empty() ? 3 : whole.size() % 3;
    grouped.append(whole, 0, lead);
    for (std::size_t i = lead; i < whole.size(); i += 3) {
        grouped += ',';
        grouped.append(whole, i, 3);
    }
    return (negative ? "-" : "") + grouped + "." +
           AdjustDecimals(std::string(fraction), static_cast<std::size_t>(decimals));
}

QJString StrFToCurrency(const std::string& grouped)
{
    return QJString(UnformatAmount(grouped));
}

QJString StrFToAs400(const std::string& grouped)
{
    return CurrencyToAs400(StrFToCurrency(grouped));
}

QJString StrToCurrency(const std::string& amount)
{
    if (amount.empty())
        return {};
    std::string plain = StrFToCurrency(amount);
    std::string sign;
    if (plain.starts_with('-')) {
        sign = "-";
        plain.erase(0, 1);
    }
    std::string_view integer, decimals;
    zq::SplitAtPoint(plain, integer, decimals);
    // The integer part is read as a number: blanks, a sign, digits up to the first other byte.
    // It is kept as digits, so a part beyond 64 bits keeps its value.
    zq::ScannedNumber whole;
    const bool read = zq::ScanNumber(integer, {.leading = zq::NumberSyntax::Blanks::CBlanks}, whole);
    std::string digits = WithoutLeadingZeros(std::string(whole.integer));
    // A minus found by the scan, for instance after blanks, is dropped when the integer part is
    // zero.
    if (read && whole.negative && digits != "0")
        digits.insert(0, "-");
    return sign + digits + "." + AdjustDecimals(std::string(decimals), 2);
}

double CurrencyToDouble(const std::string& amount)
{
    return StrToDouble(amount);
}

// The value is computed as a double and then widened, so the wider type adds no precision.
long double StrFToDouble(const std::string& grouped)
{
    return CurrencyToDouble(StrFToCurrency(grouped));
}

QJString GetCurInteger(const std::string& field)
{
    // Filling in front makes short input count from its last two digits, the decimals: 12345 gives
    // 123. The sign sits on the last position and is cut off with them.
    return WithoutLeadingZeros(PadToWidth(field, zq::kHostFieldLength, '0', false).substr(0, 13));
}
