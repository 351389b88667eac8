/*
 * Checks how dates and times stored without separators become display text, and how the date and
 * time for printing are built. The two mask functions depend on their arguments alone in these
 * tables. GetPrintDateTimeText also reads the clock and two settings, which its tests fix for
 * their own duration.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win/clock.h"
#include "platform/win/nls.h"
#include "platform/win/settings.h"
#include "util/datetimeformat.h"

TEST(FormatDateByMask, PutsTheMaskSeparatorBetweenTheParts)
{
    struct Case {
        std::string date, mask, shown;
    } cases[] = {
        {"20240105", "yyyy-mm-dd", "2024-01-05"}, {"20240105", "yyyy/mm/dd", "2024/01/05"},
        {"20240105", "yyyy-mm/dd", "2024-01-05"}, {"20240105", "yyyy.mm.dd", "20240105"},
        {"20240105", "yyyymmdd", "20240105"},     {"2024-01-05", "yyyy-mm-dd", "2024-01-05"},
        {"abcdefgh", "yyyy-mm-dd", "abcd-ef-gh"}, {"", "yyyy-mm-dd", ""},
    };
    // The mask's first separator serves both gaps, so yyyy-mm/dd gives 2024-01-05. A dot is not
    // taken and leaves the date as it was, as does a date that already has separators. The
    // characters need not be digits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date + " " + c.mask);
        EXPECT_EQ(FormatDateByMask(c.date, c.mask), c.shown);
    }
}

TEST(FormatTimeByMask, PutsColonsBetweenTheParts)
{
    struct Case {
        std::string time, mask, shown;
    } cases[] = {
        {"103000", "hh:mm:ss", "10:30:00"}, {"1030", "hh:mm:ss", "1030"},
        {"103000", "hh-mm-ss", "103000"},   {"103000", "hh:mm", "103000"},
    };
    // Six characters and the mask hh:mm:ss are needed together; the other rows come back
    // unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time + " " + c.mask);
        EXPECT_EQ(FormatTimeByMask(c.time, c.mask), c.shown);
    }
}

namespace {

class PrintTimeTest : public testing::Test {
protected:
    void SetUp() override
    {
        zq::clock::LocalTime at;
        at.year = 2024;
        at.month = 1;
        at.day = 5;
        at.hour = 7;
        at.minute = 30;
        at.second = 45;
        zq::clock::Set(at);
    }
    // Without this the fixed time would reach later tests in the same process.
    void TearDown() override { zq::clock::UseRealTime(); }
};

} // namespace

TEST_F(PrintTimeTest, ShowsTheSystemShortDateAndTheTimeWithoutSeconds)
{
    zq::ScopedSetting date(std::string(zq::kShortDateSetting), "yyyy-M-d");
    zq::ScopedSetting time(std::string(zq::kTimeFormatSetting), "HH:mm:ss");
    EXPECT_EQ(GetPrintDateTimeText(), "2024-1-5 07:30");
}

TEST_F(PrintTimeTest, KeepsTheTwentyFourHourClock)
{
    // Twelve hours in milliseconds move 07:30 to 19:30; the tt in the setting below must not turn
    // that into 7:30.
    zq::clock::Advance(12 * 3600 * 1000);
    zq::ScopedSetting date(std::string(zq::kShortDateSetting), "dd/MM/yyyy");
    zq::ScopedSetting time(std::string(zq::kTimeFormatSetting), "h:mm:ss tt");
    EXPECT_EQ(GetPrintDateTimeText(), "05/01/2024 19:30");
}
