#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "big5.h"
#include "cases.h"
#include "codepage.h"
#include "exported/validation.h"

namespace {

using Test = bool (*)(const std::string&);

struct TextCase {
    const char* name;
    Test test;
    std::string text;
    bool expected;
    Where where = {};
};

const TextCase kTextCases[] = {
    {"IsDate", IsDate, "20240229", true},
    {"IsDate", IsDate, "20000229", true},
    {"IsDate", IsDate, "20230229", false},
    {"IsDate", IsDate, "19000229", false},
    {"IsDate", IsDate, "00000101", false},
    {"IsDate", IsDate, "20231131", false},
    {"IsDate", IsDate, "2024-02-29", true},
    {"IsDate", IsDate, "2024-2-029", true},
    {"IsDate", IsDate, "-2024-1-15", false},
    {"IsDate", IsDate, "2024-1-15x", false},
    {"IsDate", IsDate, "2024--1-15", false},
    {"IsDate", IsDate, "2024/02/29", false},
    {"IsDate", IsDate, "2024-02-2", false},
    {"IsDate", IsDate, "", false},
    {"IsTime", IsTime, "235959", true},
    {"IsTime", IsTime, "23:59:59", true},
    {"IsTime", IsTime, "000000", true},
    {"IsTime", IsTime, "240000", false},
    {"IsTime", IsTime, "12:60:00", false},
    {"IsTime", IsTime, "1:2:3456", false},
    {"IsTime", IsTime, "12::3045", false},
    {"IsTime", IsTime, "1a:2b:3c", false},
    {"IsTime", IsTime, "12345a", false},
    {"IsCurrency", IsCurrency, "12.", true},
    {"IsCurrency", IsCurrency, "-0.5", true},
    {"IsCurrency", IsCurrency, "+1234567890123.45", true},
    {"IsCurrency", IsCurrency, "0", true},
    {"IsCurrency", IsCurrency, ".5", false},
    {"IsCurrency", IsCurrency, "12.345", false},
    {"IsCurrency", IsCurrency, "1,234.00", false},
    {"IsCurrency", IsCurrency, "+-1", false},
    {"IsCurrency", IsCurrency, "+", false},
    {"IsCurrency", IsCurrency, "", false},
    {"IsCurrency", IsCurrency, "12345678901234", false},
    {"IsCurrency", IsCurrency, "1.2.3", false},
    {"IsMobil", IsMobil, "13812345678", true},
    {"IsMobil", IsMobil, "15912345678", true},
    {"IsMobil", IsMobil, "19912345678", true},
    {"IsMobil", IsMobil, "12912345678", false},
    {"IsMobil", IsMobil, "23812345678", false},
    {"IsMobil", IsMobil, "138123456789", false},
    {"IsMobil", IsMobil, "1381234567a", false},
    {"IsTelphone", IsTelphone, "(010) 1234-5678", true},
    {"IsTelphone", IsTelphone, "010-1234x", false},
    {"IsTelphone", IsTelphone, "12345", false},
    {"IsTelphone", IsTelphone, "12345678901234567890123", false},
    {"IsEmail", IsEmail, "a@b", true},
    {"IsEmail", IsEmail, "@b", true},
    {"IsEmail", IsEmail, "ab@", false},
    {"IsEmail", IsEmail, "a@b@", true},
    {"IsEmail", IsEmail, "abc", false},
    {"IsEmail", IsEmail, std::string(30, 'a') + "@b.cnx", false},
    {"IsAccount", IsAccount, std::string(11, '1'), true},
    {"IsAccount", IsAccount, std::string(10, '1'), false},
    {"IsAccount", IsAccount, std::string(35, '1'), true},
    {"IsAccount", IsAccount, std::string(36, '1'), false},
    {"IsAccount", IsAccount, "1234567890a", false},
    {"IsAllDigit", IsAllDigit, "", true},
    {"IsAllDigit", IsAllDigit, "0123", true},
    {"IsAllDigit", IsAllDigit, "12 3", false},
    {"IsAlphanumeric", IsAlphanumeric, "", true},
    {"IsAlphanumeric", IsAlphanumeric, "aZ09", true},
    {"IsAlphanumeric", IsAlphanumeric, "a_b", false},
    {"IsAllChar", IsAllChar, "", true},
    {"IsAllChar", IsAllChar, "!~a", true},
    {"IsAllChar", IsAllChar, "a b", false},
    {"IsAllChar", IsAllChar, "名", false},
    {"IsName", IsName, "Li Ming-Wei_2.", true},
    {"IsName", IsName, "", true},
    {"IsName", IsName, "a/b", false},
    {"IsName", IsName, "a@b", false},
    {"IsName", IsName, "a`b", false},
    {"IsName", IsName, "a\\b", false},
    // Big5 許 and 功 end in the backslash byte; a name made of them is still a name.
    {"IsName", IsName, "\xb3\x5c\xa5\x5c", true},
    {"IsName", IsName, "\xb3\x5c/", false},
};

TEST(Validation, TextTestsAnswerByTheirRules)
{
    for (const TextCase& c : kTextCases) {
        ZQ_ROW_TRACE(c, std::string(c.name) + " \"" + c.text + "\"");
        EXPECT_EQ(c.test(c.text), c.expected);
    }
}

TEST(Validation, NamesRefuseEachSpecialCharacter)
{
    for (char c : std::string_view("~`!@#$%^&*()|\\{}[]:;\"'<>,/?")) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(IsName(std::string("Li") + c + "Ming"));
    }
    for (char c : std::string_view(" -_.")) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(IsName(std::string("Li") + c + "Ming"));
    }
}

TEST(Validation, IsDateAKnowsTheLengthOfEveryMonth)
{
    struct Row {
        int y, m, d;
        bool ok;
        Where where = {};
    };
    const Row rows[] = {
        {2024, 2, 29, true}, {2023, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {2024, 4, 30, true}, {2024, 4, 31, false}, {2024, 12, 31, true}, {2024, 13, 1, false},
        {0, 1, 1, false},    {9999, 12, 31, true}, {10000, 1, 1, false}, {2024, 1, 0, false},
    };
    for (const Row& r : rows) {
        ZQ_ROW_TRACE(r, std::to_string(r.y) + "-" + std::to_string(r.m) + "-" +
                            std::to_string(r.d));
        EXPECT_EQ(IsDateA(r.y, r.m, r.d), r.ok);
    }
}

TEST(Validation, CheckLengthComparesSignedBounds)
{
    EXPECT_TRUE(CheckLength("abc", 3, 3));
    EXPECT_FALSE(CheckLength("abc", 4, 10));
    EXPECT_TRUE(CheckLength("", -1, 0));
    EXPECT_FALSE(CheckLength("abc", 0, -1));
}

struct PlaceCase {
    int codePage;
    bool province;
    std::string text;
    bool expected;
    Where where = {};
};

TEST(Validation, PlaceNamesEndInASuffixOfTheCodePage)
{
    const std::string gbPrefecture = std::string("深圳") + "地区";
    const PlaceCase cases[] = {
        {936, true, "广东省", true},
        {936, true, "北京市", true},
        {936, true, "内蒙古自治区", true},
        {936, true, "省", true},
        {936, true, "a", false},
        {936, true, std::string(19, 'a') + "省", false},  // 21 bytes
        {936, true, std::string(18, 'a') + "省", true},
        {936, false, "深圳市", true},
        {936, false, gbPrefecture, true},
        {936, false, "大兴安岭林区", true},
        // The Big5 twin of 县 is no suffix on a GB system.
        {936, false, Big5(u8"新竹縣"), false},
        {950, false, Big5(u8"新竹縣"), true},
        {950, true, Big5(u8"臺灣省"), true},
        {950, false, "深圳县", false},
        // The bytes of 市 (CA D0) starting on the trail byte of another character are no suffix.
        {936, false, "\xb0\xca\xd0", false},
        {1252, true, "广东省", true},
    };
    for (const PlaceCase& c : cases) {
        ZQ_ROW_TRACE(c, "code page " + std::to_string(c.codePage));
        ScopedCodePage page(c.codePage);
        EXPECT_EQ(c.province ? IsProvince(c.text) : IsCity(c.text), c.expected);
    }
}

}  // namespace
