/*
 * These tests fix the output of the date and time formatting calls, byte for byte, under chosen
 * settings. Date and Time wrap the two calls and turn a failure into the text "(failed)", so good
 * and bad cases can share one table. Code page, patterns and clock are state outside the tests, so
 * each test puts in place what it depends on before it formats. A format of its own is used as a
 * picture, while a null format takes the pattern from the settings.
 */
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/lasterror.h"
#include "platform/win/nls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Friday 5 January 2024, 07:30:45
const SYSTEMTIME kMoment = {2024, 1, 5, 5, 7, 30, 45, 0};

std::string Date(const SYSTEMTIME& at, DWORD flags, const char* format)
{
    // A result counts as good only when the returned length is above 0. The 64 bytes hold the
    // longest text expected here with room to spare.
    char out[64] = {};
    return GetDateFormatA(LOCALE_SYSTEM_DEFAULT, flags, &at, format, out, sizeof out) > 0 ? out : "(failed)";
}

std::string Time(const SYSTEMTIME& at, DWORD flags, const char* format)
{
    char out[64] = {};
    return GetTimeFormatA(LOCALE_SYSTEM_DEFAULT, flags, &at, format, out, sizeof out) > 0 ? out : "(failed)";
}

TEST(DateFormat, PicturesAndThePatternsOfTheSettings)
{
    struct Case {
        const char* format;
        DWORD flags;
        std::string expected;
    } cases[] = {
        {"yyyy-MM-dd", 0, "2024-01-05"},
        {"yy/M/d", 0, "24/1/5"},
        {"ddd dddd MMM MMMM", 0, "Fri Friday Jan January"},
        {"yyyy'年'M'月'd'日'", 0, "2024年1月5日"},
        {"'it''s' d", 0, "it's 5"},
        {"\x81\x64 d", 0, "\x81\x64 5"},  // a trail byte that looks like "d" stays text
        {nullptr, DATE_SHORTDATE, "2024-1-5"},
        {nullptr, DATE_LONGDATE, "2024年1月5日"},
        {"yyyy", DATE_SHORTDATE, "(failed)"},
    };
    // Under code page 936 the bytes 81 64 form one character, so the 64, which alone is "d", is
    // copied and only the later "d" becomes 5.
    zq::ScopedCodePage page(936);
    zq::ScopedSetting shortDate(std::string(zq::kShortDateSetting), std::nullopt);
    zq::ScopedSetting longDate(std::string(zq::kLongDateSetting), std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format ? c.format : "(pattern)");
        EXPECT_EQ(Date(kMoment, c.flags, c.format), c.expected);
    }
}

TEST(DateFormat, ShortDateFollowsItsSetting)
{
    zq::ScopedSetting shortDate(std::string(zq::kShortDateSetting), "dd/MM/yyyy");
    EXPECT_EQ(Date(kMoment, DATE_SHORTDATE, nullptr), "05/01/2024");
    EXPECT_EQ(zq::DateSeparator(), "/");
    char out[16];
    ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, out, sizeof out), 0);
    EXPECT_STREQ(out, "dd/MM/yyyy");
}

TEST(DateFormat, SizesAndBadDates)
{
    // With no buffer and size 0 the call returns the room needed: 10 characters for 2024-01-05
    // plus the closing zero, 11.
    EXPECT_EQ(GetDateFormatA(0, 0, &kMoment, "yyyy-MM-dd", nullptr, 0), 11);
    char small[5];
    // Cleared first so that an error left by an earlier call cannot satisfy the check below.
    SetLastError(0);
    EXPECT_EQ(GetDateFormatA(0, 0, &kMoment, "yyyy-MM-dd", small, sizeof small), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    SYSTEMTIME february30 = kMoment;
    february30.wMonth = 2;
    february30.wDay = 30;
    EXPECT_EQ(Date(february30, 0, "yyyy"), "(failed)");
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(TimeFormat, FlagsLeaveOutPartsWithTheirSeparators)
{
    struct Case {
        const char* format;
        DWORD flags;
        std::string expected;
    } cases[] = {
        {"HH:mm:ss", 0, "07:30:45"},
        {"HH:mm:ss", TIME_NOSECONDS | TIME_FORCE24HOURFORMAT, "07:30"},
        {"H:mm:ss", TIME_NOSECONDS, "7:30"},
        {"h:mm:ss tt", 0, "7:30:45 上午"},
        {"tt h:mm", TIME_FORCE24HOURFORMAT, "7:30"},
        {"h:mm:ss tt", TIME_NOSECONDS | TIME_FORCE24HOURFORMAT, "7:30"},
        {"HH:mm:ss", TIME_NOMINUTESORSECONDS, "07"},
    };
    // Stays in force to the end of the test, as the 下午 check after the loop needs it too.
    zq::ScopedCodePage page(936);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " flags " << c.flags);
        EXPECT_EQ(Time(kMoment, c.flags, c.format), c.expected);
    }
    SYSTEMTIME evening = kMoment;
    evening.wHour = 19;
    EXPECT_EQ(Time(evening, 0, "hh:mm tt"), "07:30 下午");
}

TEST(TimeFormat, NowComesFromTheProcessClock)
{
    zq::clock::Set({2024, 1, 5, 7, 30, 45, 0, 0, 0});
    zq::ScopedSetting shortDate(std::string(zq::kShortDateSetting), "yyyy-M-d");
    zq::ScopedSetting time(std::string(zq::kTimeFormatSetting), "HH:mm:ss");
    char date[50] = {};
    char clock[50] = {};
    // EXPECT and not ASSERT: a failed ASSERT would return before UseRealTime and leave the fixed
    // clock to later tests in this process.
    EXPECT_GT(GetDateFormatA(LOCALE_SYSTEM_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, 50), 0);
    EXPECT_GT(GetTimeFormatA(LOCALE_SYSTEM_DEFAULT, TIME_NOSECONDS | TIME_FORCE24HOURFORMAT, nullptr, nullptr, clock, 50), 0);
    zq::clock::UseRealTime();
    EXPECT_EQ(std::string(date) + " " + clock, "2024-1-5 07:30");
}

}  // namespace
