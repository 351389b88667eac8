/*
 * Checks how whole numbers, month counts and dates are written in Chinese numerals. Each test
 * walks a small table or list, and where the code page matters a ScopedCodePage is set before the
 * call. Expectations for page 950 are stored as UTF-8 and coded by Big5() when compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "big5.h"
#include "cases.h"
#include "codepage.h"
#include "exported/chinesenumerals.h"

namespace {

struct IntCase {
    int32_t n;
    std::string words;
    std::u8string big5;
    Where where = {};
};

// Numbers are read in groups of four digits. 100010000 splits into 1, 0001 and 0000: 一亿, then 零
// for the empty thousands of the next group, then 一万, and nothing for the last group. Ten keeps
// its leading 一, so 15 is 一十五. The last positive row is the largest int32_t, and a negative number
// gives the empty text.
const IntCase kIntegers[] = {
    {0, "零", u8"零"},
    {7, "七", u8"七"},
    {10, "一十", u8"一十"},
    {15, "一十五", u8"一十五"},
    {101, "一百零一", u8"一百零一"},
    {1010, "一千零一十", u8"一千零一十"},
    {10100, "一万零一百", u8"一萬零一百"},
    {100100, "一十万零一百", u8"一十萬零一百"},
    {101000, "一十万零一千", u8"一十萬零一千"},
    {100000, "一十万", u8"一十萬"},
    {1000001, "一百万零一", u8"一百萬零一"},
    {100000001, "一亿零一", u8"一億零一"},
    {100010000, "一亿零一万", u8"一億零一萬"},
    {110000000, "一亿一千万", u8"一億一千萬"},
    {100005000, "一亿零五千", u8"一億零五千"},
    {1000000000, "一十亿", u8"一十億"},
    {1001000000, "一十亿零一百万", u8"一十億零一百萬"},
    {1010000000, "一十亿零一千万", u8"一十億零一千萬"},
    {2000000000, "二十亿", u8"二十億"},
    {2147483647, "二十一亿四千七百四十八万三千六百四十七", u8"二十一億四千七百四十八萬三千六百四十七"},
    {-5, "", u8""},};

TEST(ChineseNumerals, IntegersFollowThePlaceRules)
{
    for (const IntCase& c : kIntegers) {
        ZQ_ROW_TRACE(c, std::to_string(c.n));
        {
            ScopedCodePage page(936);
            EXPECT_EQ(IntToUpcase(c.n), c.words);
        }
        ScopedCodePage page(950);
        EXPECT_EQ(IntToUpcase(c.n), Big5(c.big5));
    }
}

TEST(ChineseNumerals, IntegersOnBig5SystemsUseTheTwins)
{
    ScopedCodePage page(950);
    // 12305000 is 1230 万 and 5000; the 零 stands between them because the first group ends in an
    // empty place.
    EXPECT_EQ(IntToUpcase(12305000), Big5(u8"一千二百三十萬零五千"));
}

TEST(ChineseNumerals, MonthsAreYearsAndMonths)
{
    struct Row {
        int32_t months;
        std::string text;
        Where where = {};
    };
    // Years are the count divided by 12 and months the remainder: 30 gives 2 and 6, joined by 零. A
    // part that is zero is left out, so 24 is 2年 alone, and zero or negative counts give the empty
    // text.
    const Row rows[] = {
        {0, ""},    {5, "5个月"},  {11, "11个月"},       {12, "1年"},
        {13, "1年零1个月"}, {24, "2年"}, {30, "2年零6个月"}, {120, "10年"},
        {-13, ""},
    };
    ScopedCodePage page(936);
    for (const Row& r : rows) {
        ZQ_ROW_TRACE(r, std::to_string(r.months));
        EXPECT_EQ(Months2MHNO(r.months), r.text);
    }
    ScopedCodePage big5(950);
    // The digits stay ASCII on both pages; the unit words alone change their coding.
    EXPECT_EQ(Months2MHNO(30), "2" + Big5(u8"年零") + "6" + Big5(u8"個月"));
}

TEST(ChineseNumerals, DatesInCapitalNumerals)
{
    struct Row {
        std::string date;
        std::string gb;
        std::u8string big5;
        Where where = {};
    };
    // The year is read digit by digit, month and day as numbers. A 10 is written 拾 without a
    // leading 壹, so 1031 becomes 拾月叁拾壹日.
    const Row rows[] = {
        {"20231031", "贰零贰叁年拾月叁拾壹日", u8"貳零貳參年拾月參拾壹日"},
        {"20100105", "贰零壹零年壹月伍日", u8"貳零壹零年壹月伍日"},
        {"19991220", "壹玖玖玖年拾贰月贰拾日", u8"壹玖玖玖年拾貳月貳拾日"},
        {"20080810", "贰零零捌年捌月拾日", u8"貳零零捌年捌月拾日"},
        {"20000229", "贰零零零年贰月贰拾玖日", u8"貳零零零年貳月貳拾玖日"},
        {"20111111", "贰零壹壹年拾壹月拾壹日", u8"貳零壹壹年拾壹月拾壹日"},
        {"20240115", "贰零贰肆年壹月拾伍日", u8"貳零貳肆年壹月拾伍日"},
        {"20240430", "贰零贰肆年肆月叁拾日", u8"貳零貳肆年肆月參拾日"},
    };
    for (const Row& r : rows) {
        ZQ_ROW_TRACE(r, r.date);
        {
            ScopedCodePage page(936);
            EXPECT_EQ(DateToUpcase(r.date), r.gb);
        }
        ScopedCodePage page(950);
        EXPECT_EQ(DateToUpcase(r.date), Big5(r.big5));
    }
}

TEST(ChineseNumerals, WhatIsNoEightDigitDateComesBackUnchanged)
{
    // 20100230 has eight digits but names a day February does not have, so the calendar is checked
    // as well as the shape.
    for (const char* date : {"2010-01-05", "20100230", "2010010", "2010010a", ""}) {
        SCOPED_TRACE(date);
        EXPECT_EQ(DateToUpcase(date), date);
    }
}

}  // namespace
