#include "platform/rtl/sysutils.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/rtl/floatdigits.h"
#include "platform/win/codepage.h"

AnsiString CurrencyString;
int CurrencyDecimals = 2;
char ThousandSeparator = ',';
char DecimalSeparator = '.';

namespace {

bool IsSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// Lead bytes by the process code page, asked once per call of a folding function.
class LeadBytes {
public:
    LeadBytes() : codePage_(GetACP()) {}
    bool operator()(unsigned char c) const { return c >= 0x80 && IsDBCSLeadByteEx(codePage_, c); }

private:
    UINT codePage_;
};

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <class Fold>
AnsiString FoldMultiByte(const AnsiString& text, Fold fold)
{
    std::string out = text.Std();
    LeadBytes isLead;
    for (size_t i = 0; i < out.size(); ++i) {
        if (isLead(static_cast<unsigned char>(out[i])) && i + 1 < out.size())
            ++i;
        else
            out[i] = fold(out[i]);
    }
    return AnsiString(std::move(out));
}

}  // namespace

AnsiString Trim(const AnsiString& text)
{
    std::string_view v = text.View();
    size_t b = 0, e = v.size();
    while (b < e && IsSpaceOrControl(v[b]))
        ++b;
    while (e > b && IsSpaceOrControl(v[e - 1]))
        --e;
    return AnsiString(v.substr(b, e - b));
}

AnsiString TrimLeft(const AnsiString& text)
{
    std::string_view v = text.View();
    size_t b = 0;
    while (b < v.size() && IsSpaceOrControl(v[b]))
        ++b;
    return AnsiString(v.substr(b));
}

AnsiString TrimRight(const AnsiString& text)
{
    std::string_view v = text.View();
    size_t e = v.size();
    while (e > 0 && IsSpaceOrControl(v[e - 1]))
        --e;
    return AnsiString(v.substr(0, e));
}

AnsiString UpperCase(const AnsiString& text)
{
    std::string out = text.Std();
    for (char& c : out)
        c = AsciiUpper(c);
    return AnsiString(std::move(out));
}

AnsiString LowerCase(const AnsiString& text)
{
    std::string out = text.Std();
    for (char& c : out)
        c = AsciiLower(c);
    return AnsiString(std::move(out));
}

AnsiString AnsiUpperCase(const AnsiString& text) { return FoldMultiByte(text, AsciiUpper); }
AnsiString AnsiLowerCase(const AnsiString& text) { return FoldMultiByte(text, AsciiLower); }

int AnsiCompareText(const AnsiString& a, const AnsiString& b)
{
    std::string_view x = a.View(), y = b.View();
    size_t n = std::min(x.size(), y.size());
    LeadBytes isLead;
    bool trail = false;  // both sides agree on every byte before a difference, so one flag serves
    for (size_t i = 0; i < n; ++i) {
        unsigned char cx = static_cast<unsigned char>(trail ? x[i] : AsciiLower(x[i]));
        unsigned char cy = static_cast<unsigned char>(trail ? y[i] : AsciiLower(y[i]));
        if (cx != cy)
            return cx < cy ? -1 : 1;
        trail = !trail && isLead(cx);
    }
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

bool AnsiSameText(const AnsiString& a, const AnsiString& b)
{
    return a.Length() == b.Length() && AnsiCompareText(a, b) == 0;
}

AnsiString IntToStr(int32_t value) { return IntToStr(static_cast<int64_t>(value)); }

AnsiString IntToStr(int64_t value)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return AnsiString(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

namespace {

// Decimal, or hexadecimal after "$" / "0x"; leading blanks and a sign. False for anything else
// or a value outside min..max (hexadecimal may use the full unsigned width, up to hexMax).
bool ParseInteger(std::string_view v, int64_t min, int64_t max, uint64_t hexMax, int64_t& out)
{
    zq::ScannedNumber number;
    if (!zq::ScanNumber(v,
                        {.leading = zq::NumberSyntax::Blanks::Spaces, .radix = zq::NumberSyntax::Radix::DecimalOrHex,
                         .whole = true},
                        number))
        return false;
    const bool negative = number.negative;
    const std::string_view digits = number.integer;
    uint64_t magnitude = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, number.hex ? 16 : 10);
    if (r.ec != std::errc())
        return false;
    if (number.hex) {
        if (magnitude > hexMax)
            return false;
        // A full-width hexadecimal value wraps, as the class library's conversion does.
        int64_t value = magnitude > static_cast<uint64_t>(max) ? static_cast<int64_t>(magnitude - hexMax - 1)
                                                              : static_cast<int64_t>(magnitude);
        out = negative ? -value : value;
        return true;
    }
    if (negative) {
        if (magnitude > static_cast<uint64_t>(max) + 1)
            return false;
        out = magnitude == static_cast<uint64_t>(max) + 1 ? min : -static_cast<int64_t>(magnitude);
        return true;
    }
    if (magnitude > static_cast<uint64_t>(max))
        return false;
    out = static_cast<int64_t>(magnitude);
    return true;
}

bool ParseInt32(std::string_view v, int32_t& out)
{
    int64_t value = 0;
    if (!ParseInteger(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                      std::numeric_limits<uint32_t>::max(), value))
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

}  // namespace

int32_t StrToInt(const AnsiString& text)
{
    int32_t value = 0;
    if (!ParseInt32(text.View(), value))
        zq::RaiseInvalidInteger(text);
    return value;
}

int32_t StrToIntDef(const AnsiString& text, int32_t fallback)
{
    int32_t value = 0;
    return ParseInt32(text.View(), value) ? value : fallback;
}

int64_t StrToInt64(const AnsiString& text)
{
    int64_t value = 0;
    if (!ParseInteger(text.View(), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                      std::numeric_limits<uint64_t>::max(), value))
        zq::RaiseInvalidInteger(text);
    return value;
}

zq::NumberSyntax zq::FloatTextSyntax()
{
    return {.leading = NumberSyntax::Blanks::Spaces, .trailingSpaces = true, .point = DecimalSeparator,
            .exponent = true, .whole = true};
}

bool TryStrToFloat(const AnsiString& text, double& value)
{
    zq::ScannedNumber number;
    if (!zq::ScanNumber(text.View(), zq::FloatTextSyntax(), number))
        return false;
    // Rebuilt with "." so that from_chars reads it whatever DecimalSeparator is.
    std::string plain = number.negative ? "-" : "";
    plain.append(number.integer);
    plain += '.';
    plain.append(number.fraction);
    plain += 'e';
    plain += IntToStr(static_cast<int32_t>(number.exponent)).Std();
    double parsed = 0;
    auto r = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (r.ec != std::errc() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double StrToFloat(const AnsiString& text)
{
    double value = 0;
    if (!TryStrToFloat(text, value))
        zq::RaiseInvalidFloat(text);
    return value;
}

AnsiString FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    const zq::FloatDigits rounded = zq::FloatDigitsOf(value);
    std::string digits(rounded.Digits());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = rounded.exponent;
    std::string out = value < 0 ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += DecimalSeparator;
            out.append(digits, 1);
        }
        out += 'E';
        out += IntToStr(exponent).Std();
    } else if (exponent >= 0) {
        size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out += DecimalSeparator;
            out.append(digits, whole);
        }
    } else {
        out += '0';
        out += DecimalSeparator;
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    }
    return AnsiString(std::move(out));
}

namespace zq {

std::string FixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    // The shortest decimal form is what a person reads; round that, not the binary value.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string s(buf, static_cast<size_t>(r.ptr - buf));
    size_t dot = s.find('.');
    std::string whole = dot == std::string::npos ? s : s.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : s.substr(dot + 1);
    bool roundUp = frac.size() > static_cast<size_t>(decimals) && frac[static_cast<size_t>(decimals)] >= '5';
    frac.resize(static_cast<size_t>(decimals), '0');
    std::string all = whole + frac;
    if (roundUp) {
        size_t i = all.size();
        while (i > 0 && all[i - 1] == '9')
            all[--i] = '0';
        if (i == 0)
            all.insert(all.begin(), '1');
        else
            ++all[i - 1];
    }
    std::string out(all, 0, all.size() - static_cast<size_t>(decimals));
    if (decimals > 0)
        out += "." + all.substr(all.size() - static_cast<size_t>(decimals));
    bool zero = out.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + out;
}

namespace {

[[noreturn]] void RaiseBadFormat(std::string_view pattern)
{
    throw EConvertError("Format '" + AnsiString(pattern) + "' invalid or incompatible with argument");
}

std::string DigitText(uint64_t value, int base)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value, base);
    std::string s(buf, static_cast<size_t>(r.ptr - buf));
    for (char& c : s)
        c = AsciiUpper(c);
    return s;
}

}  // namespace

AnsiString FormatArgs(std::string_view pattern, const FormatArg* args, size_t count)
{
    std::string out;
    size_t next = 0;
    auto take = [&]() -> const FormatArg& {
        if (next >= count)
            RaiseBadFormat(pattern);
        return args[next++];
    };
    auto number = [&](size_t& i) -> int {
        if (i < pattern.size() && pattern[i] == '*') {
            ++i;
            const FormatArg& a = take();
            if (a.kind() != FormatArg::Kind::Integer)
                RaiseBadFormat(pattern);
            return static_cast<int>(a.integer());
        }
        int n = 0;
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9')
            n = n * 10 + (pattern[i++] - '0');
        return n;
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        ++i;
        if (i < pattern.size() && pattern[i] == '%') {
            out += '%';
            continue;
        }
        bool left = false;
        if (i < pattern.size() && pattern[i] == '-') {
            left = true;
            ++i;
        }
        int width = number(i);
        int precision = -1;
        if (i < pattern.size() && pattern[i] == '.') {
            ++i;
            precision = number(i);
        }
        if (i >= pattern.size())
            RaiseBadFormat(pattern);
        const FormatArg& a = take();
        std::string field;
        switch (AsciiLower(pattern[i])) {
        case 'd':
        case 'u':
        case 'x': {
            if (a.kind() != FormatArg::Kind::Integer)
                RaiseBadFormat(pattern);
            int64_t v = a.integer();
            char type = AsciiLower(pattern[i]);
            if (type != 'd' && v < 0 && v >= std::numeric_limits<int32_t>::min())
                v = static_cast<int64_t>(static_cast<uint32_t>(v));
            bool negative = type == 'd' && v < 0;
            uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            std::string digits = DigitText(magnitude, type == 'x' ? 16 : 10);
            if (precision > 0 && digits.size() < static_cast<size_t>(precision))
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            field = (negative ? "-" : "") + digits;
            break;
        }
        case 's':
            if (a.kind() != FormatArg::Kind::Text)
                RaiseBadFormat(pattern);
            field = a.text();
            if (precision >= 0 && field.size() > static_cast<size_t>(precision))
                field.resize(static_cast<size_t>(precision));
            break;
        case 'f':
            if (a.kind() != FormatArg::Kind::Float)
                RaiseBadFormat(pattern);
            field = FixedText(a.floating(), precision < 0 ? 2 : std::min(precision, 18));
            if (DecimalSeparator != '.')
                for (char& c : field)
                    if (c == '.')
                        c = DecimalSeparator;
            break;
        default:
            RaiseBadFormat(pattern);
        }
        if (field.size() < static_cast<size_t>(width)) {
            std::string pad(static_cast<size_t>(width) - field.size(), ' ');
            field = left ? field + pad : pad + field;
        }
        out += field;
    }
    return AnsiString(std::move(out));
}

}  // namespace zq
