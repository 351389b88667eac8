#include "core/stringhelpers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/qjstringbuffer.h"
#include "platform/rtl/floatdigits.h"
#include "platform/rtl/numberscan.h"

namespace {

constexpr unsigned kFirstBlock = 20480;
constexpr unsigned kGrowBlock = 10240;

std::string_view LeftTrimmed(std::string_view s, char c)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == c)
        ++i;
    return s.substr(i);
}

std::string_view RightTrimmed(std::string_view s, char c)
{
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == c)
        --n;
    return s.substr(0, n);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%x" into a 32-bit unsigned: blanks, a sign, an optional 0x, hex digits; wraps like the
// C conversion and is read back as a 32-bit long.
long ReadHex(std::string_view s)
{
    zq::ScannedNumber number;
    if (!zq::ScanNumber(s, {.leading = zq::NumberSyntax::Blanks::CBlanks, .radix = zq::NumberSyntax::Radix::Hex},
                        number))
        return 0;
    uint32_t value = 0;
    for (char c : number.integer) {
        uint64_t next = uint64_t{value} * 16 + static_cast<uint64_t>(HexDigit(c));
        value = next > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                             : static_cast<uint32_t>(next);
    }
    if (number.negative)
        value = 0u - value;
    return static_cast<int32_t>(value);
}

// atol of a 32-bit long: saturates where the digits do not fit.
long ReadDecimal(std::string_view s)
{
    zq::ScannedNumber number;
    if (!zq::ScanNumber(s, {.leading = zq::NumberSyntax::Blanks::CBlanks}, number))
        return 0;
    int64_t value = 0;
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (char c : number.integer) {
        value = value * 10 + (c - '0');
        if (value > kLimit)
            value = kLimit;
    }
    if (number.negative)
        return static_cast<long>(-value);
    return static_cast<long>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

// Only the ASCII letters change, as in the classic locale, wherever they stand.
QJString MapBytes(const std::string& text, char first, char last, char to)
{
    QJString out(text);
    for (char& c : out)
        if (c >= first && c <= last)
            c = static_cast<char>(c - first + to);
    return out;
}

} // namespace

QJString TrimString(const std::string& text)
{
    return QJString(RightTrimmed(LeftTrimmed(text, ' '), ' '));
}

QJString TrimBlanks(const std::string& text)
{
    return TrimString(text);
}

QJString TrimLeftBlanks(const std::string& text)
{
    return QJString(LeftTrimmed(text, ' '));
}

QJString TrimRightBlanks(const std::string& text)
{
    return QJString(RightTrimmed(text, ' '));
}

QJString TrimLeadingChar(const std::string& text, char c)
{
    return QJString(LeftTrimmed(text, c));
}

QJString StripLeadingChar(const std::string& text, char c)
{
    return TrimLeadingChar(text, c);
}

QJString TrimRightChar(const std::string& text, char c)
{
    return QJString(RightTrimmed(text, c));
}

QJString UpperCaseString(const std::string& text)
{
    return MapBytes(text, 'a', 'z', 'A');
}

QJString LowerCaseString(const std::string& text)
{
    return MapBytes(text, 'A', 'Z', 'a');
}

bool IsDigitString(const std::string& text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

QJString PadString(const std::string& text, unsigned width, char fill, bool atEnd)
{
    if (text.size() >= width)
        return QJString(text);
    QJString pad(width - text.size(), fill);
    if (atEnd)
        return QJString(text + pad);
    pad += text;
    return pad;
}

QJString PadToWidth(const std::string& text, unsigned width, char fill, bool atEnd)
{
    return PadString(text, width, fill, atEnd);
}

QJString IntToQJString(int value)
{
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return QJString(buf, r.ptr);
}

long StringToLong(const std::string& text)
{
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ReadHex(std::string_view(text).substr(2));
    return ReadDecimal(text);
}

int StringToInt(const std::string& text)
{
    return static_cast<int>(StringToLong(text));
}

// The fixed-point text of the value as the host's floating-point text shows it: 15
// significant digits first, then rounded at the decimals with an exact tie away from zero, so
// that 9.995 is 10.00. A negative value that rounds to zero has no sign: "-0.00" is no amount.
QJString DoubleToText(double value, int decimals)
{
    if (!std::isfinite(value)) {
        char buf[8];
        auto r = std::to_chars(buf, buf + sizeof buf, value);
        return QJString(buf, r.ptr);
    }
    if (decimals < 0)
        decimals = 0;
    const zq::FloatDigits rounded = zq::FloatDigitsOf(value);
    const std::string significant(rounded.Digits());
    const int point = rounded.exponent + 1;

    std::string whole;
    std::string frac;
    if (point >= static_cast<int>(significant.size())) {
        whole = significant + std::string(static_cast<std::size_t>(point) - significant.size(), '0');
    } else if (point > 0) {
        whole = significant.substr(0, static_cast<std::size_t>(point));
        frac = significant.substr(static_cast<std::size_t>(point));
    } else {
        frac = std::string(static_cast<std::size_t>(-point), '0') + significant;
    }
    const std::size_t keep = static_cast<std::size_t>(decimals);
    std::string digits = whole;
    bool up = false;
    if (frac.size() > keep) {
        up = frac[keep] >= '5';
        digits.append(frac, 0, keep);
    } else {
        digits += frac;
        digits.append(keep - frac.size(), '0');
    }
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    const std::size_t wholeLength = digits.size() - keep;
    std::size_t lead = 0;
    while (lead < wholeLength && digits[lead] == '0')
        ++lead;
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    QJString out;
    if (std::signbit(value) && !zero)
        out += '-';
    if (lead == wholeLength)
        out += '0';
    else
        out.append(digits, lead, wholeLength - lead);
    out += '.';
    out.append(digits, wholeLength, keep);
    return out;
}

// An empty from text would never advance; the text comes back as it is.
QJString ReplaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return QJString(text);
    std::size_t found = text.find(from);
    if (found == std::string::npos)
        return QJString(text);
    QJStringBuffer buf(kFirstBlock, kGrowBlock);
    std::size_t pos = 0;
    while (found != std::string::npos) {
        buf.Write(text.data() + pos, found - pos);
        buf << to;
        pos = found + from.size();
        found = text.find(from, pos);
    }
    buf.Write(text.data() + pos, text.size() - pos);
    return QJString(buf.ToString());
}

void SplitLines(const std::string& text, QJStringVector& out, bool keepEmpty)
{
    if (text.empty())
        return;
    std::size_t pos = 0;
    for (;;) {
        std::size_t lf = text.find('\n', pos);
        if (lf == std::string::npos)
            break;
        std::size_t end = (lf > pos && text[lf - 1] == '\r') ? lf - 1 : lf;
        if (end > pos || keepEmpty)
            out.emplace_back(text, pos, end - pos);
        pos = lf + 1;
    }
    if (pos < text.size() || keepEmpty)
        out.emplace_back(text, pos, text.size() - pos);
}

void SplitString(QJStringVector& out, const std::string& text, const std::string& separator,
                 bool keepEmpty)
{
    if (text.empty() || separator.empty())
        return;
    out.clear();
    if (text.size() < separator.size()) {
        out.emplace_back(text);
        return;
    }
    if (separator == "\r\n" || separator == "\n") {
        SplitLines(text, out, keepEmpty);
        return;
    }
    std::size_t pos = 0;
    for (;;) {
        std::size_t found = text.find(separator, pos);
        if (found == std::string::npos) {
            if (pos < text.size())
                out.emplace_back(text, pos, text.size() - pos);
            return;
        }
        if (found == pos) {
            if (keepEmpty)
                out.emplace_back();
        } else {
            out.emplace_back(text, pos, found - pos);
        }
        pos = found + separator.size();
        if (pos == text.size() && keepEmpty) {
            out.emplace_back();
            return;
        }
    }
}

QJStringVector SplitText(const std::string& text, const std::string& separator, bool keepEmpty)
{
    QJStringVector out;
    SplitString(out, text, separator, keepEmpty);
    return out;
}

void SplitTable(QJStringVector2D& out, const std::string& text, const std::string& columnSeparator,
                const std::string& rowSeparator, bool keepEmpty)
{
    if (text.empty() || columnSeparator.empty())
        return;
    out.clear();
    QJStringVector rows;
    SplitString(rows, text, rowSeparator, false);
    for (const QJString& row : rows) {
        QJStringVector columns;
        SplitString(columns, row, columnSeparator, keepEmpty);
        out.push_back(std::move(columns));
    }
}

QJString JoinStrings(const QJStringVector& items, const std::string& separator, bool trailing)
{
    QJStringBuffer buf(kFirstBlock, kGrowBlock);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            buf << separator;
        buf << items[i];
    }
    if (trailing)
        buf << separator;
    return QJString(buf.ToString());
}

int IndexOfString(const QJStringVector& items, const std::string& text)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return static_cast<int>(i);
    return -1;
}

bool IsInStringVector(const QJStringVector& items, const std::string& text)
{
    return IndexOfString(items, text) != -1;
}
