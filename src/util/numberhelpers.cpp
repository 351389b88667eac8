#include "util/numberhelpers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/rtl/numberscan.h"
#include "util/amountconvert.h"
#include "util/decimal.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A minus in front of nothing but zeros and the point is dropped: "-0.00" is "0.00".
std::string WithoutNegativeZero(std::string text)
{
    if (text.empty() || text[0] != '-')
        return text;
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] != '0' && text[i] != '.')
            return text;
    return text.substr(1);
}

// A whole text in exponent form, rewritten as its plain decimal value.
std::string PlainNotation(const std::string& text)
{
    if (text.find_first_of("eE") == std::string::npos)
        return text;
    size_t used = 0;
    zq::Decimal value = zq::Decimal::ParseLeading(text, &used);
    if (used != text.size() || IsBlank(text[0]))
        return text;
    return value.ToString();
}

} // namespace

double StrToDouble(const std::string& text)
{
    std::string_view s(text.c_str()); // up to the first NUL
    // Only digits and the point begin a number here: no "inf", "nan" or hexadecimal forms.
    zq::ScannedNumber number;
    if (!zq::ScanNumber(s, {.leading = zq::NumberSyntax::Blanks::CBlanks, .point = '.', .exponent = true}, number))
        return 0;
    const std::string_view digits = s.substr(number.begin, number.end - number.begin);
    double value = 0;
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // As strtod: a huge value saturates, a tiny one is 0.
        zq::Decimal d = zq::Decimal::ParseLeading(digits);
        value = d >= zq::Decimal::FromInt(1) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc()) {
        return 0;
    }
    return number.negative ? -value : value;
}

std::string DoubleToStr(double value, int decimals)
{
    if (decimals > zq::Decimal::kMaxDigits)
        return {};
    return DoubleToText(value, decimals);
}

std::string RoundAmountText(const std::string& amount)
{
    if (amount.empty())
        return amount;
    std::string text = PlainNotation(UnformatAmount(amount));
    size_t point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (whole.empty())
        whole = "0";
    bool up = fraction.size() > 2 && fraction[2] >= '5' && fraction[2] <= '9';
    fraction = fraction.substr(0, 2);
    fraction.append(2 - fraction.size(), '0');
    std::string digits = whole + fraction;
    if (up) {
        size_t i = digits.size();
        bool carry = true;
        while (carry && i > 0) {
            char& c = digits[i - 1];
            if (!IsDigit(c)) {
                digits.insert(i, 1, '1'); // a sign or other character stays in front
                carry = false;
            } else if (c == '9') {
                c = '0';
                --i;
            } else {
                ++c;
                carry = false;
            }
        }
        if (carry)
            digits.insert(0, 1, '1');
    }
    std::string out = digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
    return WithoutNegativeZero(out);
}
