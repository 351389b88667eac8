/*
 * Checks the conversions between texts and numbers and the rounding of amounts. Reading is
 * lenient: a number at the start counts, what follows is ignored, and a text without one gives 0.
 * Writing uses fixed decimals, rounds half away from zero and never shows a negative zero. The
 * last test holds DoubleToStr, FormatAmount and Decimal::ToFixed to one common limit on decimals.
 */
#include <gtest/gtest.h>

#include <limits>
#include <source_location>
#include <string>

#include "util/amountconvert.h"
#include "util/decimal.h"
#include "util/numberhelpers.h"
#include "support/textcase.h"


TEST(StrToDouble, ReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {"  -3.25abc", -3.25}, {"1,234.50", 1}, {".5", 0.5},  {"1e3", 1000},
        {"abc", 0},     {"", 0},               {"+7", 7},       {"-.25", -0.25}, {"inf", 0},
        {"1e400", std::numeric_limits<double>::infinity()},     {"1e-400", 0},
    };
    // Reading stops at a comma, so 1,234.50 gives 1. The word inf is not taken as a number, yet
    // 1e400 overflows to infinity and 1e-400 falls to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToDouble(c.text), c.value);
    }
    // The literal is split because \034 would be read as one octal escape. The string holds five
    // characters, and reading ends at the zero byte.
    EXPECT_EQ(StrToDouble(std::string("12\0" "34", 5)), 12);
}

TEST(StrToLong, ReadsHexadecimalAfter0xAndDecimalOtherwise)
{
    struct Case {
        const char* text;
        long value;
    } cases[] = {
        {"0x1F", 31}, {"0XfF", 255}, {"0xFFFFFFFF", -1}, {"0x", 0},     {"0xG1", 0},
        {"012", 12},  {"-42abc", -42}, {"x12", 0},       {"", 0},       {" 7", 7},
    };
    // Hexadecimal is read as 32 bits with a sign, so 0xFFFFFFFF is -1 even where long has 64 bits.
    // A leading zero does not mean octal: 012 is 12.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToLong(c.text), c.value);
    }
}

TEST(IntToString, WritesEveryThirtyTwoBitValue)
{
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(-5), "-5");
    EXPECT_EQ(LongToString(2147483647), "2147483647");
    // Written as a subtraction because 2147483648 by itself does not fit a 32-bit int.
    EXPECT_EQ(LongToString(-2147483647 - 1), "-2147483648");
}

TEST(DoubleToStr, WritesFixedDecimals)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
        std::source_location where = std::source_location::current();
    } cases[] = {
        {1234.5, 2, "1234.50"},  {0.5, 2, "0.50"},   {0.05, 2, "0.05"},
        {-0.05, 2, "-0.05"},     {0.0012, 4, "0.0012"}, {0, 2, "0.00"},
        {-12.5, 7, "-12.5000000"}, {12, 0, "12."},    {1e-5, 5, "0.00001"},
        {1.005, 2, "1.01"},      {2.675, 2, "2.68"},  {-0.004, 2, "0.00"},  // no "-0.00"
        {-1e-9, 2, "0.00"},      {123456789.123, 2, "123456789.12"},
        {0.1 + 0.2, 8, "0.30000000"},
    };
    // With no decimals the point stays, so 12 gives "12." where Decimal::ToFixed gives "12". 1.005
    // and 2.675 round as written, although their doubles lie slightly below.
    for (const Case& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.text);
        EXPECT_EQ(DoubleToStr(c.value, c.decimals), c.text);
    }
}

TEST(RoundAmountText, RoundsOnTheThirdDecimal)
{
    const TextCase cases[] = {
        Row("", ""),           Row("0", "0.00"),         Row("12", "12.00"),
        Row("12.", "12.00"),   Row(".5", "0.50"),        Row("007.1", "7.10"),
        Row("1,234.5", "1234.50"), Row("1.2349", "1.23"), Row("0.125", "0.13"),
        Row("1.295", "1.30"),  Row("9.995", "10.00"),    Row("99.999", "100.00"),
        Row("-2.675", "-2.68"), Row("-0.995", "-1.00"),  Row("1.23x", "1.23"),
        // Exponent forms as the floating-point text writes small and large products.
        Row("1E-5", "0.00"),   Row("5E-3", "0.01"),      Row("-1.5E-2", "-0.02"),
        Row("1.23456789E15", "1234567890000000.00"),
        // Zero is never negative.
        Row("-0.001", "0.00"), Row("-0", "0.00"),        Row("-4E-3", "0.00"),
    };
    // Commas are dropped here, so 1,234.5 gives 1234.50, unlike in StrToDouble. A carry can
    // lengthen the number, as 9.995 becomes 10.00, and the empty text stays empty instead of
    // becoming 0.00.
    for (const TextCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.text);
        EXPECT_EQ(RoundAmountText(c.text), c.expected);
    }
}

TEST(TrimHelpers, TrimOnlyTheirCharacter)
{
    EXPECT_EQ(TrimLeftChar("000120", '0'), "120");
    EXPECT_EQ(TrimLeftChar("0000", '0'), "");
    EXPECT_EQ(TrimRightSpace("ab  "), "ab");
    // A tab is not a space and stays.
    EXPECT_EQ(TrimRightSpace("ab\t"), "ab\t");
}

// One count of decimals must not cost gigabytes: no value has more than the decimal type's digits.
TEST(DecimalTexts, MoreDecimalsThanTheDecimalTypeHasGiveTheEmptyText)
{
    // 36 decimals are the most accepted: the 5 and 35 zeros.
    EXPECT_EQ(DoubleToStr(1.5, 36), "1.5" + std::string(35, '0'));
    EXPECT_EQ(FormatAmount("1.5", 36), "1.5" + std::string(35, '0'));
    EXPECT_EQ(zq::Decimal::FromInt(15, 1).ToFixed(36), "1.5" + std::string(35, '0'));
    // One past the limit and the largest int behave alike, so the count has to be checked before a
    // text of that length is built. FromInt(15, 1) is 15 with one decimal, that is 1.5.
    for (const int decimals : {37, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(decimals);
        EXPECT_EQ(DoubleToStr(1.5, decimals), "");
        EXPECT_EQ(FormatAmount("1.5", static_cast<unsigned>(decimals)), "");
        EXPECT_EQ(zq::Decimal::FromInt(15, 1).ToFixed(decimals), "");
    }
    // A value's own digits stay in its text, however small it is.
    EXPECT_EQ(zq::Decimal::ParseLeading("1e-40").ToString(), "0." + std::string(39, '0') + "1");
}
