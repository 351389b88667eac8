#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/tdatetime.h"
#include "platform/win/nls.h"
#include "platform/win/settings.h"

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

TEST(TDateTime, EncodingRaisesTheConversionError)
{
    EXPECT_EQ(EncodeDate(2024, 1, 5).Val, 45296);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0).Val, 0.25);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST(TDateTime, IncMonthClipsToTheEndOfTheMonth)
{
    struct Case {
        int y, m, d, months, ry, rm, rd;
    } cases[] = {
        {2024, 1, 31, 1, 2024, 2, 29}, {2023, 1, 31, 1, 2023, 2, 28}, {2024, 3, 31, -1, 2024, 2, 29},
        {2024, 5, 31, 1, 2024, 6, 30}, {2024, 11, 15, 3, 2025, 2, 15}, {2024, 1, 15, -13, 2022, 12, 15},
        {2024, 8, 31, 6, 2025, 2, 28}, {2024, 2, 29, 12, 2025, 2, 28}, {2024, 7, 4, 0, 2024, 7, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d << " + " << c.months);
        TDateTime moved = IncMonth(EncodeDate(c.y, c.m, c.d), c.months);
        EXPECT_EQ(moved.Val, EncodeDate(c.ry, c.rm, c.rd).Val);
    }
    TDateTime evening(EncodeDate(2024, 1, 31).Val + 0.75);
    EXPECT_DOUBLE_EQ(IncMonth(evening).Val, EncodeDate(2024, 2, 29).Val + 0.75);
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

TEST(TDateTime, FormatsByPattern)
{
    TDateTime v(EncodeDate(2024, 1, 5).Val + EncodeTime(9, 5, 7, 45).Val);
    TFormatSettings s;
    s.DateSeparator = '/';
    s.TimeSeparator = '.';
    struct Case {
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"yyyy-mm-dd", "2024-01-05"},
        {"yyyymmdd", "20240105"},
        {"hhnnss", "090507"},
        {"yyyymmddhhnnss", "20240105090507"},
        {"yy/m/d", "24/1/5"},
        {"hh:mm:ss.zzz", "09.05.07.045"},   // m after an hour is the minute
        {"YYYY-MM-DD H:N:S", "2024-01-05 9.5.7"},
        {"\"day\" d 'of' m", "day 5 of 1"},
        {"c", "2024/1/5 09.05.07"},
        {"", "2024/1/5 09.05.07"},
    };
    s.ShortDateFormat = "yyyy/m/d";
    s.LongTimeFormat = "hh:nn:ss";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatDateTime(c.pattern, v, s), c.shown);
    }
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 1, 5), s), "2024/1/5");
}

TEST(TDateTime, FormatsWithTheProcessSettingsByDefault)
{
    char date = DateSeparator, time = TimeSeparator;
    DateSeparator = '.';
    TimeSeparator = 'h';
    AnsiString shown = FormatDateTime("yyyy/mm/dd hh:nn", EncodeDate(2024, 12, 31));
    DateSeparator = date;
    TimeSeparator = time;
    EXPECT_EQ(shown, "2024.12.31 00h00");
}

TEST(TDateTime, ReadsDatesInTheOrderOfTheShortFormat)
{
    TFormatSettings ymd;
    ymd.ShortDateFormat = "yyyy-mm-dd";
    ymd.DateSeparator = '-';
    TFormatSettings dmy;
    dmy.ShortDateFormat = "dd/mm/yyyy";
    dmy.DateSeparator = '/';
    TFormatSettings mdy;
    mdy.ShortDateFormat = "M/d/yyyy";
    mdy.DateSeparator = '/';
    EXPECT_EQ(StrToDate("2024-01-05", ymd).Val, 45296);
    EXPECT_EQ(StrToDate(" 2024-1-5 ", ymd).Val, 45296);
    EXPECT_EQ(StrToDate("05/01/2024", dmy).Val, 45296);
    EXPECT_EQ(StrToDate("1/5/2024", mdy).Val, 45296);
    for (const char* bad : {"2024-02-30", "2024/01/05", "2024-01", "20240105", "2024-01-05x", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToDate(bad, ymd), EConvertError);
    }
    try {
        StrToDate("2024-13-01", ymd);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'2024-13-01' is not a valid date");
    }
}

TEST(TDateTime, ReadsTimesAndDateTimes)
{
    TFormatSettings s;
    s.ShortDateFormat = "yyyy-mm-dd";
    s.DateSeparator = '-';
    s.TimeSeparator = ':';
    EXPECT_DOUBLE_EQ(StrToTime("18:00", s).Val, 0.75);
    EXPECT_DOUBLE_EQ(StrToTime("6:00:00", s).Val, 0.25);
    EXPECT_THROW(StrToTime("24:00:00", s), EConvertError);
    EXPECT_THROW(StrToTime("10", s), EConvertError);
    EXPECT_DOUBLE_EQ(StrToDateTime("2024-01-05 18:00:00", s).Val, 45296.75);
    EXPECT_DOUBLE_EQ(StrToDateTime("2024-01-05", s).Val, 45296);
    EXPECT_THROW(StrToDateTime("2024-01-05 25:00:00", s), EConvertError);
    EXPECT_THROW(StrToDateTime("2024-01-0518:00", s), EConvertError);
}

TEST(TDateTime, ReadingWithOwnSettingsLeavesTheProcessSettings)
{
    char before = DateSeparator;
    TFormatSettings s = CurrentFormatSettings();
    s.DateSeparator = '.';
    s.ShortDateFormat = "dd.mm.yyyy";
    EXPECT_EQ(StrToDate("05.01.2024", s).Val, 45296);
    EXPECT_EQ(DateSeparator, before);
}

TEST(TDateTime, TakesItsDateSettingsFromTheSystemPatterns)
{
    {
        zq::ScopedSetting date(std::string(zq::kShortDateSetting), "dd/MM/yyyy");
        zq::ScopedSetting time(std::string(zq::kTimeFormatSetting), "HH.mm.ss");
        zq::LoadDateSettingsFromSystem();
        EXPECT_EQ(DateSeparator, '/');
        EXPECT_EQ(TimeSeparator, '.');
        EXPECT_EQ(ShortDateFormat, "dd/mm/yyyy");
        EXPECT_EQ(LongTimeFormat, "hh.nn.ss");
        EXPECT_EQ(StrToDate("05/01/2024").Val, 45296);
        EXPECT_DOUBLE_EQ(StrToTime("18.00").Val, 0.75);
        EXPECT_EQ(FormatDateTime("c", TDateTime(45296.75)), "05/01/2024 18.00.00");
    }
    zq::LoadDateSettingsFromSystem();
    EXPECT_EQ(DateSeparator, '-');
    EXPECT_EQ(ShortDateFormat, "yyyy-m-d");
    EXPECT_EQ(LongTimeFormat, "hh:nn:ss");
}
