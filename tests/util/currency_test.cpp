/*
 * Checks that money is kept as a 64-bit count of ten-thousandths, so that 12 is stored as 120000,
 * and that doubles and texts reach that count with one rounding. Most results are compared through
 * the raw Val, where a difference of one unit shows. Arithmetic past the range must raise
 * std::overflow_error, while StrToCurr answers a malformed or too large text with EConvertError.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/rtl/ansistring.h"
#include "platform/rtl/currency.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"

TEST(Currency, CountsTenThousandths)
{
    EXPECT_EQ(Currency(12).Val, 120000);
    EXPECT_EQ(Currency(-3).Val, -30000);
    EXPECT_EQ(Currency().Val, 0);
}

TEST(Currency, TakesDoublesAsTheirTextShowsThem)
{
    struct Case {
        double value;
        int64_t raw;
    } cases[] = {
        {0.29, 2900},          {1.00005, 10001},       {-1.00005, -10001},
        {0.1 + 0.2, 3000},     {123456789.1234, 1234567891234}, {1e-9, 0},
        {-2.5e-5, -0},         {92233720368.5477, 922337203685477}, {922337203685.4775, 9223372036854780},
    };
    // Fifteen significant digits count: 922337203685.4775 has sixteen, becomes 922337203685.478
    // and gives 9223372036854780. A half goes away from zero: 1.00005 is 10000.5 units and gives
    // 10001.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Currency(c.value).Val, c.raw);
    }
    EXPECT_THROW(Currency(1e15), std::overflow_error);
    EXPECT_THROW(Currency(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
}

TEST(Currency, AddsSubtractsAndComparesExactly)
{
    Currency sum;
    // Ten times 1000 units is exactly 10000; the same sum in doubles ends just below 1.
    for (int i = 0; i < 10; ++i)
        sum += Currency(0.1);
    EXPECT_EQ(sum, Currency(1));
    EXPECT_TRUE(Currency(1) - Currency(0.01) < Currency(1));
    EXPECT_EQ(-Currency(5), Currency(-5));
    EXPECT_EQ(Currency(2) * 3, Currency(6));
    EXPECT_DOUBLE_EQ(static_cast<double>(Currency::FromRaw(12345)), 1.2345);
}

TEST(Currency, RaisesOnOverflowAndKeepsItsValue)
{
    Currency big = Currency::FromRaw(std::numeric_limits<int64_t>::max());
    // One unit beyond the maximum must throw before Val is written, as the next check shows.
    EXPECT_THROW(big += Currency::FromRaw(1), std::overflow_error);
    EXPECT_EQ(big.Val, std::numeric_limits<int64_t>::max());
    EXPECT_THROW(big * 2, std::overflow_error);
    // The negated minimum would be one above the largest int64_t.
    EXPECT_THROW(-Currency::FromRaw(std::numeric_limits<int64_t>::min()), std::overflow_error);
}

TEST(StrToCurr, ReadsExactlyAndRoundsToFourDecimals)
{
    struct Case {
        const char* text;
        int64_t raw;
    } cases[] = {
        {"12.34", 123400},      {" -0.5 ", -5000},        {"+7", 70000},
        {"1.00005", 10001},     {"-1.00005", -10001},     {"1.00004999", 10000},
        {"922337203685477.5807", 9223372036854775807},    {"1e3", 10000000},
        {"2.5E-4", 3},          {".5", 5000},             {"5.", 50000},
        {"0.00000000000000000000000000000000000000001", 0},
        {"123456789012345678901234567890e-20", 12345678901235},
    };
    // The exponent is applied before rounding and before the range is judged: 2.5E-4 is 2.5 units
    // and gives 3, and the thirty-digit text shrinks to about 1234567890.1235.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToCurr(c.text).Val, c.raw);
    }
}

TEST(StrToCurr, RaisesTheConversionErrorForOtherTexts)
{
    // 922337203685477.5808 is one unit above the largest value.
    for (const char* bad : {"", " ", "1,000.00", "abc", "1.2.3", "1e", "--1", "922337203685477.5808",
                            "1e30", "12 34"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToCurr(bad), EConvertError);
    }
    try {
        StrToCurr("12a");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'12a' is not a valid floating point value");
    }
}

TEST(StrToCurr, FollowsTheDecimalSeparatorSetting)
{
    char saved = DecimalSeparator;
    DecimalSeparator = ',';
    Currency comma;
    bool read = TryStrToCurr("12,5", comma);
    bool point = TryStrToCurr("12.5", comma);
    // The separator is global, so it is put back before the checks for the tests that follow.
    DecimalSeparator = saved;
    EXPECT_TRUE(read);
    EXPECT_FALSE(point);
}
