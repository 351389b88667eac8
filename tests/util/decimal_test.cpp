/*
 * Checks the exact decimal type from reading a text, through arithmetic, to writing it out or
 * converting it to Currency, units or double. Most tests build operands with D, which takes strict
 * texts, and compare the written result, so both value and form are pinned. Rounding goes half
 * away from zero throughout, and results that cannot be held raise an exception instead of being
 * cut.
 */
#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>
#include <string>

#include "util/decimal.h"

using zq::Decimal;

namespace {

Decimal D(const char* text)
{
    Decimal d;
    // A text that cannot be read is recorded as a failure with the text itself, and the test goes
    // on.
    EXPECT_TRUE(Decimal::TryParse(text, d)) << text;
    return d;
}

struct FixedCase {
    const char* value;
    int decimals;
    const char* shown;
    std::source_location where;
};

// The default argument is evaluated at the call, so where holds the position of the table row and
// a failure points there instead of at the loop.
FixedCase Fixed(const char* value, int decimals, const char* shown,
                std::source_location where = std::source_location::current())
{
    return {value, decimals, shown, where};
}

} // namespace

TEST(Decimal, RoundsOnceHalfAwayFromZero)
{
    const FixedCase cases[] = {
        Fixed("2.675", 2, "2.68"),   // a double would give 2.67
        Fixed("-2.675", 2, "-2.68"),
        Fixed("0.125", 2, "0.13"),
        Fixed("1.005", 2, "1.01"),
        Fixed("-0.004", 2, "0.00"),  // no negative zero
        Fixed("12", 0, "12"),
        Fixed("0.5", 0, "1"),
        Fixed("7", 3, "7.000"),
        Fixed("-0.00001", 5, "-0.00001"),
    };
    for (const FixedCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.value);
        EXPECT_EQ(D(c.value).ToFixed(c.decimals), c.shown);
    }
}

TEST(Decimal, MultipliesAmountsByRatesExactly)
{
    // 1,234,567,890,123.45 at a rate of eight decimals, rounded once to cents.
    Decimal product = D("1234567890123.45") * D("6.82345678");
    // Two and eight decimals make ten; the tenth is a zero here and ToString drops it.
    EXPECT_EQ(product.ToString(), "8424020640233.149939491");
    EXPECT_EQ(product.ToFixed(2), "8424020640233.15");
    EXPECT_EQ((D("0.1") * D("3")).ToString(), "0.3");
    // The product is -0.09995, which rounds to -0.10 in one step.
    EXPECT_EQ((D("-19.99") * D("0.005")).ToFixed(2), "-0.10");
}

TEST(Decimal, DividesToTheNamedDigits)
{
    EXPECT_EQ(Decimal::Divide(D("1"), D("3"), 8).ToString(), "0.33333333");
    EXPECT_EQ(Decimal::Divide(D("2"), D("3"), 2).ToString(), "0.67");
    // The quotient -0.125 is a tie at two digits and goes away from zero.
    EXPECT_EQ(Decimal::Divide(D("-1"), D("8"), 2).ToString(), "-0.13");
    EXPECT_EQ(Decimal::Divide(D("100"), D("0.07"), 4).ToString(), "1428.5714");
    // A zero written with decimals is still a zero divisor.
    EXPECT_THROW(Decimal::Divide(D("1"), D("0.00"), 2), std::domain_error);
}

TEST(Decimal, AddsAndCompares)
{
    EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
    EXPECT_EQ((D("10") - D("10.01")).ToString(), "-0.01");
    // Equality goes by value, not by the number of decimals written.
    EXPECT_TRUE(D("1.10") == D("1.1"));
    EXPECT_TRUE(D("-2") < D("1.5"));
    EXPECT_TRUE(D("100") > D("99.999"));
    EXPECT_TRUE(D("0.001") > D("0"));
}

TEST(Decimal, ReadsTheLeadingNumberAsStrtodDoes)
{
    struct Case {
        const char* text;
        const char* value;
        size_t used;
    } cases[] = {
        {"12.5", "12.5", 4},       {"  -3.25abc", "-3.25", 7}, {"1,234.50", "1", 1},
        {".5", "0.5", 2},          {"1e3", "1000", 3},         {"1E-5", "0.00001", 4},
        {"1e", "1", 1},            {"abc", "0", 0},            {"", "0", 0},
        {"+7.", "7", 3},           {"-", "0", 0},              {"5%", "5", 1},
    };
    // The count takes in leading blanks and the sign: two blanks and -3.25 make 7. An exponent
    // mark without digits is not consumed, so 1e has the value 1 and uses one character.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at a count no row expects, so a call that never sets it fails even where 0 is
        // right.
        size_t used = 99;
        EXPECT_EQ(Decimal::ParseLeading(c.text, &used).ToString(), c.value);
        EXPECT_EQ(used, c.used);
    }
}

TEST(Decimal, ParsesOnlyPlainWholeTexts)
{
    Decimal d;
    // Unlike ParseLeading, TryParse refuses blanks, exponents and a number followed by anything
    // else.
    for (const char* bad : {"", "-", ".", "1e3", " 1", "1 ", "1,000", "1.2.3", "++1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Decimal::TryParse(bad, d));
    }
    ASSERT_TRUE(Decimal::TryParse("-007.50", d));
    EXPECT_EQ(d.ToString(), "-7.5");
}

TEST(Decimal, TakesDoublesAtFifteenSignificantDigits)
{
    EXPECT_EQ(Decimal::FromDouble(0.1 + 0.2).ToString(), "0.3");
    // The double nearest to 1.005 lies just below it; at fifteen digits it is 1.005 again and
    // rounds up to 1.01.
    EXPECT_EQ(Decimal::FromDouble(1.005).ToFixed(2), "1.01");
    EXPECT_EQ(Decimal::FromDouble(-1e-5).ToString(), "-0.00001");
    EXPECT_EQ(Decimal::FromDouble(123456789012.345).ToString(), "123456789012.345");
    EXPECT_EQ(Decimal::FromDouble(1e20).ToFixed(0), "100000000000000000000");
}

TEST(Decimal, WritesTheGeneralFloatingFormat)
{
    EXPECT_EQ(D("0.05").ToGeneral(), "0.05");
    // As the class library's FloatToStr writes them: plain from 1E-4 on.
    EXPECT_EQ(D("0.0001").ToGeneral(), "0.0001");
    EXPECT_EQ(D("0.00015").ToGeneral(), "0.00015");
    EXPECT_EQ(D("0.00001").ToGeneral(), "1E-5");
    EXPECT_EQ(D("0.000001").ToGeneral(), "1E-6");
    EXPECT_EQ(D("-0.0000015").ToGeneral(), "-1.5E-6");
    EXPECT_EQ(D("123456789012345").ToGeneral(), "123456789012345");
    // Sixteen whole digits are one more than the format keeps, so they are rounded to fifteen and
    // written with an exponent; the fifteen-digit number above stays plain.
    EXPECT_EQ(D("1234567890123456").ToGeneral(), "1.23456789012346E15");
    EXPECT_EQ(D("0.1234567890123456789").ToGeneral(), "0.123456789012346");
    EXPECT_EQ(D("0").ToGeneral(), "0");
}

TEST(Decimal, ConvertsToCurrencyAndUnits)
{
    // 12.34565 is 123456.5 ten-thousandths, and the half goes up to 123457.
    EXPECT_EQ(D("12.34565").ToCurrency().Val, 123457);
    EXPECT_EQ(D("-0.00005").ToCurrency().Val, -1);
    EXPECT_EQ(Decimal::FromCurrency(Currency::FromRaw(-15)).ToString(), "-0.0015");
    EXPECT_EQ(D("9999999999999.99").ToUnits(2), 999999999999999);
    // Just above the largest Currency, which is 922337203685477.5807.
    EXPECT_THROW(D("922337203685478").ToCurrency(), std::overflow_error);
    EXPECT_DOUBLE_EQ(D("-12.5").ToDouble(), -12.5);
}

TEST(Decimal, RefusesResultsBeyondItsRange)
{
    Decimal big = D("99999999999999999999");
    // The factor itself can be read; it is the square that leaves the range.
    EXPECT_THROW(big * big, std::overflow_error);
}
