/*
 * Exercises the replaceable clock: wall time that a test sets and advances, a tick counter that
 * moves with it, and the calendar arithmetic of day numbers. The fixture's tests change the clock,
 * which the whole process shares, and give it back afterwards; the calendar test touches no clock
 * and needs no fixture.
 */
#include <gtest/gtest.h>

#include "platform/rtl/tdatetime.h"
#include "platform/win/clock.h"

namespace {

class ClockTest : public testing::Test {
protected:
    // Runs even after a failed test, so a time set by one does not reach the next.
    void TearDown() override { zq::clock::UseRealTime(); }
};

// The weekday and the day of the year are not filled in here, yet the first test expects them from
// Now: the clock derives them from the date.
zq::clock::LocalTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    zq::clock::LocalTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    t.millisecond = ms;
    return t;
}

} // namespace

TEST_F(ClockTest, StandsStillAtTheTimeATestSets)
{
    zq::clock::Set(At(2024, 1, 5, 7, 30, 45));
    zq::clock::LocalTime t = zq::clock::Now();
    EXPECT_EQ(t.year, 2024);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 5);
    EXPECT_EQ(t.hour, 7);
    EXPECT_EQ(t.minute, 30);
    EXPECT_EQ(t.second, 45);
    EXPECT_EQ(t.weekday, 5); // a Friday
    // Counted from 0, so January 5 is day 4.
    EXPECT_EQ(t.yearDay, 4);
    uint32_t ticks = GetTickCount();
    EXPECT_EQ(GetTickCount(), ticks);
    EXPECT_EQ(zq::clock::Now().second, 45);
}

TEST_F(ClockTest, AdvancesWallTimeAndTicksTogether)
{
    zq::clock::Set(At(2024, 12, 31, 23, 59, 59, 500));
    uint64_t ticks = zq::clock::Ticks();
    // From 59.500 seconds, 750 ms pass midnight by 250 ms and carry through every field up to the
    // year.
    zq::clock::Advance(750);
    zq::clock::LocalTime t = zq::clock::Now();
    EXPECT_EQ(t.year, 2025);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.millisecond, 250);
    EXPECT_EQ(t.yearDay, 0);
    EXPECT_EQ(zq::clock::Ticks(), ticks + 750);
}

TEST_F(ClockTest, SettingTheWallTimeNeverMovesTicksBack)
{
    zq::clock::Set(At(2024, 6, 1, 12, 0, 0));
    zq::clock::Advance(1000);
    uint64_t ticks = zq::clock::Ticks();
    // The wall time jumps back by more than 24 years while the ticks stay where they were.
    zq::clock::Set(At(2000, 1, 1, 0, 0, 0));
    EXPECT_EQ(zq::clock::Ticks(), ticks);
    zq::clock::UseRealTime();
    EXPECT_FALSE(zq::clock::IsVirtual());
    // Not equality, since real time may already have moved on.
    EXPECT_GE(zq::clock::Ticks(), ticks);
}

TEST_F(ClockTest, NowAndDateReadIt)
{
    zq::clock::Set(At(2024, 2, 29, 18, 0, 0));
    // The whole part is the day number and the fraction the time of day: 18 of 24 hours is 0.75.
    EXPECT_DOUBLE_EQ(Date().Val, 45351.0);
    EXPECT_DOUBLE_EQ(Now().Val, 45351.75);
}

TEST(ClockCalendar, CountsDaysFrom1899December30)
{
    // March 1, 1900 is day 61: day 2 for January 1, plus 31 and 28, as 1900 was no leap year.
    // Earlier days are negative, and each row is checked in both directions.
    struct Case {
        int y, m, d;
        int64_t days;
    } cases[] = {
        {1899, 12, 30, 0}, {1900, 1, 1, 2},     {1900, 3, 1, 61},  {2000, 2, 29, 36585},
        {2024, 1, 5, 45296}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {1899, 12, 29, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(zq::clock::DaysFromCivil(c.y, c.m, c.d), c.days);
        int y = 0, m = 0, d = 0;
        zq::clock::CivilFromDays(c.days, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
    }
}
