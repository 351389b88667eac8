#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rtl/ansistring.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numberscan.h"

// The class library's formatting globals. The module sets them once at start; the number and
// currency conversions read them. Nothing here depends on the C locale.
extern AnsiString CurrencyString;
extern int CurrencyDecimals;
extern char ThousandSeparator;
extern char DecimalSeparator;

// Without leading and trailing bytes up to 32 (blanks and control characters).
AnsiString Trim(const AnsiString& text);
AnsiString TrimLeft(const AnsiString& text);
AnsiString TrimRight(const AnsiString& text);
// a-z to A-Z only; every other byte, double-byte characters included, unchanged.
AnsiString UpperCase(const AnsiString& text);
AnsiString LowerCase(const AnsiString& text);
// Letters folded by the code page's rules: the trail byte of a double-byte character is kept.
AnsiString AnsiUpperCase(const AnsiString& text);
AnsiString AnsiLowerCase(const AnsiString& text);
// Comparison ignoring the case of letters, by the code page's rules: <0, 0 or >0.
int AnsiCompareText(const AnsiString& a, const AnsiString& b);
bool AnsiSameText(const AnsiString& a, const AnsiString& b);

AnsiString IntToStr(int32_t value);
AnsiString IntToStr(int64_t value);
// Decimal (leading blanks allowed) or hexadecimal with "$" or "0x"; anything else, or a value
// outside 32 bits, raises EConvertError "'text' is not a valid integer value".
int32_t StrToInt(const AnsiString& text);
int32_t StrToIntDef(const AnsiString& text, int32_t fallback);
int64_t StrToInt64(const AnsiString& text);
// Blanks around, a sign, digits with DecimalSeparator, an optional exponent; raises
// EConvertError "'text' is not a valid floating point value" otherwise.
double StrToFloat(const AnsiString& text);
bool TryStrToFloat(const AnsiString& text, double& value);
// The general form: at most 15 significant digits, exponent form from 1E15 and below 1E-4.
AnsiString FloatToStr(double value);
// StrToCurr is with Currency (platform/rtl/currency.h).

namespace zq {

// A floating or currency value as StrToFloat and StrToCurr read it: the whole text, spaces
// around it, DecimalSeparator as the point, an optional exponent.
NumberSyntax FloatTextSyntax();

// One argument of Format: an integer, a floating value or a text.
class FormatArg {
public:
    enum class Kind { Integer, Float, Text };
    FormatArg(int value) : kind_(Kind::Integer), i_(value) {}
    FormatArg(unsigned value) : kind_(Kind::Integer), i_(value) {}
    FormatArg(long value) : kind_(Kind::Integer), i_(value) {}
    FormatArg(long long value) : kind_(Kind::Integer), i_(value) {}
    FormatArg(unsigned long value) : kind_(Kind::Integer), i_(static_cast<int64_t>(value)) {}
    FormatArg(double value) : kind_(Kind::Float), d_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), s_(value ? value : "") {}
    FormatArg(const AnsiString& value) : kind_(Kind::Text), s_(value.View()) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), s_(value) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), s_(value) {}

    Kind kind() const { return kind_; }
    int64_t integer() const { return i_; }
    double floating() const { return d_; }
    std::string_view text() const { return s_; }

private:
    Kind kind_;
    int64_t i_ = 0;
    double d_ = 0;
    std::string_view s_;
};

AnsiString FormatArgs(std::string_view pattern, const FormatArg* args, size_t count);

// Fixed-point text of a value with the given decimals, "." as the point, rounded half away
// from zero on its shortest decimal form.
std::string FixedText(double value, int decimals);

}  // namespace zq

// The specifiers %d %u %x %s %f with width, precision, "-", "0" and "*"; %% for "%".
// A specifier that does not fit its argument, or too few arguments, raises EConvertError.
template <class... Args>
AnsiString Format(std::string_view pattern, const Args&... args)
{
    const zq::FormatArg list[] = {zq::FormatArg(args)..., zq::FormatArg(0)};
    return zq::FormatArgs(pattern, list, sizeof...(Args));
}
