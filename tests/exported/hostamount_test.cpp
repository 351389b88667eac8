#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "cases.h"
#include "exported/hostamount.h"

namespace {

using Convert = QJString (*)(const std::string&);

struct ConvertCase {
    const char* name;
    Convert convert;
    std::string in;
    std::string out;
    Where where = {};
};

QJString WithTwo(const std::string& amount) { return CurrencyToStrF(amount, 2); }
QJString WithNone(const std::string& amount) { return CurrencyToStrF(amount, 0); }
QJString Percent(const std::string& rate) { return FormatINRT(rate, true); }
QJString NoPercent(const std::string& rate) { return FormatINRT(rate, false); }

const ConvertCase kCases[] = {
    {"CurrencyToAs400", CurrencyToAs400, "1234.5", "000000000123450"},
    {"CurrencyToAs400", CurrencyToAs400, "-1234.567", "00000000012345O"},
    {"CurrencyToAs400", CurrencyToAs400, "-0", "00000000000000}"},
    {"CurrencyToAs400", CurrencyToAs400, "-", "00000000000000}"},
    {"CurrencyToAs400", CurrencyToAs400, "", "000000000000000"},
    {"CurrencyToAs400", CurrencyToAs400, "9999999999999.99", "999999999999999"},
    {"CurrencyToAs400", CurrencyToAs400, "-12.49", "00000000000124R"},
    // Fourteen integer digits would be a field for another amount.
    {"CurrencyToAs400", CurrencyToAs400, "10000000000000", ""},
    // Anything but "-", digits and one point would be written into the field as it stands.
    {"CurrencyToAs400", CurrencyToAs400, "+12", ""},
    {"CurrencyToAs400", CurrencyToAs400, " 12", ""},
    {"CurrencyToAs400", CurrencyToAs400, "12abc", ""},
    {"CurrencyToAs400", CurrencyToAs400, "1.2.3", ""},
    {"CurrencyToAs400", CurrencyToAs400, "1-2", ""},
    {"CurrencyToAs400", CurrencyToAs400, "-1,234.5", "00000000012345}"},
    {"As400ToCurrency", As400ToCurrency, "000000000123450", "1234.50"},
    {"As400ToCurrency", As400ToCurrency, "00000000012345O", "-1234.56"},
    {"As400ToCurrency", As400ToCurrency, "00000000000000}", "-0.00"},
    {"As400ToCurrency", As400ToCurrency, "000000000000000", "0.00"},
    {"As400ToCurrency", As400ToCurrency, "0000000001234", ""},
    {"As400ToCurrency", As400ToCurrency, "0000000000001234", ""},
    {"As400ToCurrency", As400ToCurrency, "00000000012A450", ""},
    {"As400ToCurrency", As400ToCurrency, "-00000000012345", ""},
    {"As400ToCurrency", As400ToCurrency, "00000000012345S", ""},
    {"As400ToCurrency", As400ToCurrency, "00000000012345 ", ""},
    {"As400ToStrF", As400ToStrF, "00000000012345O", "-1,234.56"},
    {"As400ToStrF", As400ToStrF, "12", ""},
    {"CurrencyToStrF 2", WithTwo, "1234567.891", "1,234,567.89"},
    {"CurrencyToStrF 2", WithTwo, "-1234", "-1,234.00"},
    {"CurrencyToStrF 2", WithTwo, "", "0.00"},
    {"CurrencyToStrF 0", WithNone, "+12", "12."},
    {"CurrencyToStrF 2", WithTwo, ".5", ".50"},
    {"CurrencyToStrF 2", WithTwo, "000123", "000,123.00"},
    {"CurrencyToStrF 2", WithTwo, "123", "123.00"},
    {"StrFToCurrency", StrFToCurrency, "1,234.50", "1234.50"},
    {"StrFToCurrency", StrFToCurrency, "0,000.5", "0.5"},
    {"StrFToCurrency", StrFToCurrency, "000", "0"},
    {"StrFToCurrency", StrFToCurrency, "-0,012", "-0012"},
    {"StrFToAs400", StrFToAs400, "-1,234.56", "00000000012345O"},
    {"StrToCurrency", StrToCurrency, "1,234.5", "1234.50"},
    {"StrToCurrency", StrToCurrency, "-0012.345", "-12.34"},
    {"StrToCurrency", StrToCurrency, "+5", "5.00"},
    {"StrToCurrency", StrToCurrency, "abc", "0.00"},
    {"StrToCurrency", StrToCurrency, "12x", "12.00"},
    {"StrToCurrency", StrToCurrency, "", ""},
    // Beyond 64 bits the integer part keeps its digits.
    {"StrToCurrency", StrToCurrency, "123456789012345678901.5", "123456789012345678901.50"},
    {"INRTToAs400", INRTToAs400, "5.31", "00053100000"},
    {"INRTToAs400", INRTToAs400, "12", "00120000000"},
    {"INRTToAs400", INRTToAs400, ".5", "00005000000"},
    {"INRTToAs400", INRTToAs400, "", "00000000000"},
    {"FormatINRT true", Percent, "5.31", "5.31%"},
    {"FormatINRT false", NoPercent, "5.31", "5.31"},
    {"FormatINRT true", Percent, "", ""},
    {"GetCurInteger", GetCurInteger, "000000000123450", "1234"},
    {"GetCurInteger", GetCurInteger, "12345", "123"},
    {"GetCurInteger", GetCurInteger, "", "0"},
};

TEST(HostAmount, ConversionsGiveTheDocumentedTexts)
{
    for (const ConvertCase& c : kCases) {
        ZQ_ROW_TRACE(c, std::string(c.name) + " \"" + c.in + "\"");
        EXPECT_EQ(c.convert(c.in), c.out);
    }
}

TEST(HostAmount, TheLastDigitCarriesTheSign)
{
    const char negative[] = "}JKLMNOPQR";
    for (char d = '0'; d <= '9'; ++d) {
        SCOPED_TRACE(d);
        const std::string amount = std::string("0.0") + d;
        const std::string positive = std::string(14, '0') + d;
        const std::string overpunched = std::string(14, '0') + negative[d - '0'];
        EXPECT_EQ(CurrencyToAs400(amount), positive);
        EXPECT_EQ(CurrencyToAs400("-" + amount), overpunched);
        EXPECT_EQ(As400ToCurrency(positive), amount);
        EXPECT_EQ(As400ToCurrency(overpunched), "-" + amount);
    }
}

TEST(HostAmount, DecimalsBeyondTheDecimalTypesDigitsAreRefused)
{
    EXPECT_EQ(CurrencyToStrF("12", -1), "");
    EXPECT_EQ(CurrencyToStrF("12", 36), "12." + std::string(36, '0'));
    EXPECT_EQ(CurrencyToStrF("12", 37), "");
    EXPECT_EQ(CurrencyToStrF("12", std::numeric_limits<int>::max()), "");
}

TEST(HostAmount, NumbersAreReadWithAPointWhateverTheLocale)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(StrFToDouble("1,234.5")), 1234.5);
    EXPECT_DOUBLE_EQ(CurrencyToDouble("1,234.5"), 1.0);
    EXPECT_DOUBLE_EQ(CurrencyToDouble("  -12.25abc"), -12.25);
    EXPECT_DOUBLE_EQ(CurrencyToDouble("+1e2"), 100.0);
    EXPECT_DOUBLE_EQ(CurrencyToDouble("abc"), 0.0);
    EXPECT_DOUBLE_EQ(CurrencyToDouble(""), 0.0);
    EXPECT_DOUBLE_EQ(CurrencyToDouble("+-1"), 0.0);
    // Too large for a double: infinity, as strtod gives, not 0.
    EXPECT_EQ(CurrencyToDouble("1e999"), std::numeric_limits<double>::infinity());
}

}  // namespace
