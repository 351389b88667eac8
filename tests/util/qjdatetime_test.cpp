/*
 * Checks a date and time value that is read from fixed text layouts or from the clock, then
 * written, compared and counted in months. Two flags choose the layout: whether separators are
 * expected and whether the text is a date alone. A text that does not fit leaves all six fields at
 * zero, and that zero value is written and compared like any other.
 */
#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "platform/win/clock.h"
#include "util/qjdatetime.h"

namespace {

struct ParseCase {
    std::string text;
    bool separated, dateOnly;
    int fields[6];
    // Rows leave this out, so it is filled in where the row is initialized and lets a failure name
    // the table.
    std::source_location where = std::source_location::current();
};

// Takes the compact layout without separators, so a text such as "bad" gives the zero value.
QJDateTime Day(const char* yyyymmdd)
{
    return QJDateTime(yyyymmdd, false, true);
}

} // namespace

TEST(QJDateTime, ReadsTextsDigitByDigit)
{
    const ParseCase cases[] = {
        {"20240105", false, true, {2024, 1, 5, 0, 0, 0}},
        {"2024-01-05", false, true, {0, 0, 0, 0, 0, 0}},
        {"20240105103000", false, false, {2024, 1, 5, 10, 30, 0}},
        {"2024-01-05 10:30:00", true, false, {2024, 1, 5, 10, 30, 0}},
        {"2024/01/05T10.30.00", true, false, {2024, 1, 5, 10, 30, 0}},
        {"20240105", true, false, {0, 0, 0, 0, 0, 0}},
        {"20241399", false, true, {2024, 13, 99, 0, 0, 0}},
        {"2024O105", false, true, {0, 0, 0, 0, 0, 0}},
        {"20240105", true, true, {2024, 1, 5, 0, 0, 0}},
        {"2024-01-05 10:3x:00", true, false, {0, 0, 0, 0, 0, 0}},
    };
    // Digits are checked but ranges are not: 20241399 keeps month 13 and day 99. Separators may be
    // other characters, such as a slash, T or dot. One wrong character clears everything, so
    // 10:3x:00 loses its date too. With both flags set, a compact date is still read.
    for (const ParseCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.text);
        QJDateTime v(c.text, c.separated, c.dateOnly);
        const int got[6] = {v.GetYear(), v.GetMonth(), v.GetDay(),
                            v.GetHour(), v.GetMinute(), v.GetSecond()};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], c.fields[i]) << "field " << i;
    }
}

TEST(QJDateTime, WritesPaddedTexts)
{
    EXPECT_EQ(Day("20240105").GetDateString(), "20240105");
    EXPECT_EQ(Day("bad").GetDateString(), "00000000");
    EXPECT_EQ(QJDateTime("20240105090507", false, false).GetDateTimeString(), "2024-01-05 09:05:07");
    EXPECT_EQ(QJDateTime("00050101000000", false, false).GetDateTimeString(), "0005-01-01 00:00:00");
}

TEST(QJDateTime, ComparesDateAndTimeFields)
{
    QJDateTime ten("20240105100000", false, false);
    // One second earlier, but with larger minutes and seconds, so the hour has to decide first.
    QJDateTime before("20240105095959", false, false);
    EXPECT_TRUE(ten > before);
    EXPECT_TRUE(before < ten);
    EXPECT_FALSE(ten == before);
    EXPECT_FALSE(ten < ten);
    EXPECT_FALSE(ten > ten);
    // The zero value sorts before a real date.
    EXPECT_TRUE(Day("bad") < Day("19000101"));
}

TEST(QJDateTime, ReadsTheOneClock)
{
    zq::clock::LocalTime at;
    at.year = 2024;
    at.month = 1;
    at.day = 5;
    at.hour = 7;
    at.minute = 30;
    at.second = 45;
    // The clock must be fixed before the default constructor reads it; real time is back before
    // the checks, so a failure cannot leave it fixed.
    zq::clock::Set(at);
    QJDateTime now;
    zq::clock::UseRealTime();
    EXPECT_EQ(now.GetDateTimeString(), "2024-01-05 07:30:45");
    // Weekday and day of year are known for the current time only; they never take part in
    // comparing.
    EXPECT_TRUE(now == QJDateTime("20240105073045", false, false));
}

TEST(QJDateTime, CountsMonthsBetweenDates)
{
    struct Case {
        const char* a;
        const char* b;
        bool roundUp;
        int months;
    } cases[] = {
        {"20240320", "20240110", true, 3},   {"20240320", "20240110", false, 2},
        {"20240310", "20240120", true, 2},   {"20240310", "20240120", false, 1},
        {"20240110", "20240320", true, -3},  {"20240110", "20240320", false, -2},
        {"20240229", "20240131", true, 1},   {"20240229", "20240131", false, 0},
        {"20240515", "20240501", true, 1},   {"20240501", "20240515", true, 1},
        {"20240515", "20240501", false, 0},  {"20231215", "20240115", true, -1},
        {"20250110", "20240110", true, 12},
    };
    // The sign follows the first date. From 10 January to 20 March is two whole months and ten
    // days: 3 rounded up, 2 otherwise. To 10 March from 20 January only one whole month has
    // passed, so 1 or 2. Exact months gain nothing, as in 12 for a full year. Within one month,
    // rounding up gives 1 in either order.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.roundUp);
        EXPECT_EQ(QJDateTime::MonthsBetween(Day(c.a), Day(c.b), c.roundUp), c.months);
    }
}
