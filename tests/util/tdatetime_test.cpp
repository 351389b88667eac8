#include <gtest/gtest.h>

#include "platform/vcl/tdatetime.h"

TEST(TDateTime, ZeroIsTheEndOf1899)
{
    TDateTime zero;
    EXPECT_EQ(zero.Val, kZeroDateTime);
    unsigned short y = 0, m = 0, d = 0, h = 9, n = 9, s = 9, z = 9;
    zero.DecodeDate(&y, &m, &d);
    zero.DecodeTime(&h, &n, &s, &z);
    EXPECT_EQ(y, 1899);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(d, 30);
    EXPECT_EQ(h + n + s + z, 0);
}

TEST(TDateTime, EncodesOnlyRealDates)
{
    struct Case {
        int y, m, d;
        bool ok;
        double value;
    } cases[] = {
        {2024, 2, 29, true, 45351}, {2023, 2, 29, false, 0}, {1900, 2, 29, false, 0},
        {2000, 2, 29, true, 36585}, {1800, 1, 1, true, -36522}, {0, 1, 1, false, 0},
        {2024, 13, 1, false, 0},    {2024, 4, 31, false, 0},  {9999, 12, 31, true, 2958465},
        {10000, 1, 1, false, 0},    {2024, 1, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        TDateTime out(-7.0);
        EXPECT_EQ(TryEncodeDate(c.y, c.m, c.d, out), c.ok);
        if (c.ok) {
            EXPECT_EQ(out.Val, c.value);
        }
    }
}

TEST(TDateTime, EncodesAndDecodesTimesToTheMillisecond)
{
    TDateTime t;
    ASSERT_TRUE(TryEncodeTime(18, 0, 0, 0, t));
    EXPECT_DOUBLE_EQ(t.Val, 0.75);
    ASSERT_TRUE(TryEncodeTime(23, 59, 59, 999, t));
    unsigned short h = 0, n = 0, s = 0, z = 0;
    DecodeTime(t, h, n, s, z);
    EXPECT_EQ(h, 23);
    EXPECT_EQ(n, 59);
    EXPECT_EQ(s, 59);
    EXPECT_EQ(z, 999);
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, t));
    EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, t));
    EXPECT_FALSE(TryEncodeTime(0, 0, 60, 0, t));
    EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, t));
}

TEST(TDateTime, DecodesValuesBeforeTheZeroDate)
{
    // The fraction counts forward from midnight also before 1899-12-30.
    TDateTime v(-1.25);
    unsigned short y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
    DecodeDate(v, y, m, d);
    DecodeTime(v, h, n, s, z);
    EXPECT_EQ(y, 1899);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(h, 6);
}

TEST(TDateTime, RoundsToTheNearestMillisecondWhenDecoding)
{
    // 0.1 of a day has no exact double; decoding must not show 02:23:59.999.
    TDateTime v(45296.1);
    unsigned short h = 0, n = 0, s = 0, z = 0;
    DecodeTime(v, h, n, s, z);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(n, 24);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(z, 0);
}
