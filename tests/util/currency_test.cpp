#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/vcl/currency.h"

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
    EXPECT_THROW(big += Currency::FromRaw(1), std::overflow_error);
    EXPECT_EQ(big.Val, std::numeric_limits<int64_t>::max());
    EXPECT_THROW(big * 2, std::overflow_error);
    EXPECT_THROW(-Currency::FromRaw(std::numeric_limits<int64_t>::min()), std::overflow_error);
}
