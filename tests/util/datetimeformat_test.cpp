#include <gtest/gtest.h>

#include <string>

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time + " " + c.mask);
        EXPECT_EQ(FormatTimeByMask(c.time, c.mask), c.shown);
    }
}
