/*
 * Pins down the text helpers: splitting, joining, replacing, trimming, padding and number
 * conversion. Larger sets of cases stand in tables that a loop runs through, with a trace naming
 * the failing row. Many expectations are edge rules that callers can depend on, such as what empty
 * text, an empty separator or an out-of-range number gives.
 */
#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <vector>

#include "core/stringhelpers.h"

namespace {

struct SplitCase {
    std::string text, separator;
    bool keepEmpty;
    std::vector<std::string> pieces;
    // The default is evaluated where each row is initialized, so it records that row's own line in
    // the table.
    std::source_location where = std::source_location::current();
};

// Turns the library's strings into std::string so that both sides of a comparison have the same
// type.
std::vector<std::string> Plain(const QJStringVector& v)
{
    return std::vector<std::string>(v.begin(), v.end());
}

} // namespace

TEST(SplitString, CutsAtEverySeparatorByItsRules)
{
    // With "\n" or "\r\n" as separator, both line endings cut and the \r is dropped, while a lone
    // \r stays in its piece. A text shorter than the separator comes back whole, even "\n" against
    // "\r\n". For " ;" only the full pair cuts, so "b ;;c" gives "b" and ";c".
    const SplitCase cases[] = {
        {"a,,b", ",", false, {"a", "b"}},
        {"a,,b", ",", true, {"a", "", "b"}},
        {",a,", ",", true, {"", "a", ""}},
        {",a,", ",", false, {"a"}},
        {"x", "\r\n", false, {"x"}},
        {"\n", "\r\n", false, {"\n"}},
        {"a\r\nb\r\n", "\n", false, {"a", "b"}},
        {"a\r\nb\r\n", "\n", true, {"a", "b", ""}},
        {"a\nb\r\n\r\nc\rd", "\r\n", false, {"a", "b", "c\rd"}},
        {"a\nb\r\n\r\nc", "\r\n", true, {"a", "b", "", "c"}},
        {"a ;b ;;c", " ;", false, {"a", "b", ";c"}},
        {"abab", "ab", true, {"", "", ""}},
        {"经典,配置", ",", false, {"经典", "配置"}},
    };
    for (const SplitCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.text);
        // The old item must vanish: SplitString replaces the content of its output.
        QJStringVector out{"old"};
        SplitString(out, c.text, c.separator, c.keepEmpty);
        EXPECT_EQ(Plain(out), c.pieces);
        EXPECT_EQ(Plain(SplitText(c.text, c.separator, c.keepEmpty)), c.pieces);
    }
}

TEST(SplitString, LeavesTheOutputAloneForNoTextOrNoSeparator)
{
    // Even with empty pieces kept, an empty text yields no piece and does not clear the output.
    QJStringVector out{"kept"};
    SplitString(out, "", ",", true);
    SplitString(out, "a,b", "", true);
    EXPECT_EQ(Plain(out), std::vector<std::string>{"kept"});
}

TEST(SplitLines, AppendsAndKeepsALoneCr)
{
    // Unlike SplitString, this adds behind what is there.
    QJStringVector out{"old"};
    SplitLines("a\rb\n\nc", out, false);
    EXPECT_EQ(Plain(out), (std::vector<std::string>{"old", "a\rb", "c"}));
}

TEST(SplitTable, MakesRowsOfColumnsWithoutEmptyRows)
{
    QJStringVector2D out{{"old"}};
    // ";" parts the rows and "," the columns; the empty row between the two semicolons is dropped.
    SplitTable(out, "1,2;;3", ",", ";", false);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(Plain(out[0]), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Plain(out[1]), std::vector<std::string>{"3"});
    // The flag keeps the empty column in the middle.
    SplitTable(out, "a,,b", ",", ";", true);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(Plain(out[0]), (std::vector<std::string>{"a", "", "b"}));
    // An empty text leaves the row from the call before.
    SplitTable(out, "", ",", ";", true);
    EXPECT_EQ(out.size(), 1u);
}

TEST(JoinStrings, PutsTheSeparatorBetweenAndOptionallyAfter)
{
    EXPECT_EQ(JoinStrings({"a", "b"}, ";", false), "a;b");
    EXPECT_EQ(JoinStrings({"a", "b"}, ";", true), "a;b;");
    EXPECT_EQ(JoinStrings({}, ";", false), "");
    // The closing separator is written even when there are no items.
    EXPECT_EQ(JoinStrings({}, ";", true), ";");
    QJStringVector many(5000, QJString("0123456789"));
    // Each item takes 10 characters and a separator, except that the last has none: 54999.
    EXPECT_EQ(JoinStrings(many, ",", false).size(), 5000u * 11 - 1);
}

TEST(ReplaceAll, ReplacesLeftToRightWithoutRescanning)
{
    // The first two letters become "b" and the search goes on behind them, so the single "a" left
    // does not match.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    // The inserted text contains the pattern; searching it again would never end.
    EXPECT_EQ(ReplaceAll("abc", "b", "bb"), "abbc");
    EXPECT_EQ(ReplaceAll("abc", "x", "y"), "abc");
    EXPECT_EQ(ReplaceAll("abc", "", "y"), "abc");
    EXPECT_EQ(ReplaceAll("x\r\ny\r\n", "\r\n", "<br>"), "x<br>y<br>");
}

TEST(Trims, DropOnlyTheNamedCharacter)
{
    // One trailing space goes, then the \n stops the trimming; tabs and line ends are not blanks
    // here.
    EXPECT_EQ(TrimString("  a b \t\r\n "), "a b \t\r\n");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimLeftBlanks("  a  "), "a  ");
    EXPECT_EQ(TrimRightBlanks("  a  "), "  a");
    EXPECT_EQ(TrimLeadingChar("0012", '0'), "12");
    EXPECT_EQ(StripLeadingChar("000", '0'), "");
    EXPECT_EQ(TrimRightChar("1.500", '0'), "1.5");
}

TEST(CaseChanges, TouchOnlyAsciiLetters)
{
    // The bytes of é lie outside the ASCII letters and stay as they are.
    EXPECT_EQ(UpperCaseString("abz09é"), "ABZ09é");
    EXPECT_EQ(LowerCaseString("ABZ[]"), "abz[]");
    // The second byte of a GBK character may be an ASCII letter and changes with the rest.
    EXPECT_EQ(UpperCaseString("\x81\x61"), "\x81\x41");
}

TEST(IsDigitString, AcceptsOnlyDigits)
{
    // Empty text passes, so a caller that needs a number has to test for emptiness itself.
    EXPECT_TRUE(IsDigitString(""));
    EXPECT_TRUE(IsDigitString("0123456789"));
    EXPECT_FALSE(IsDigitString("12a"));
    EXPECT_FALSE(IsDigitString(" 1"));
}

TEST(PadString, FillsUpToTheWidth)
{
    // The last argument chooses the side: false fills on the left, true on the right.
    EXPECT_EQ(PadString("7", 3, '0', false), "007");
    EXPECT_EQ(PadString("7", 3, ' ', true), "7  ");
    // Text already wider than asked is returned uncut.
    EXPECT_EQ(PadToWidth("1234", 3, '0', false), "1234");
    EXPECT_EQ(PadString("", 2, '*', true), "**");
}

TEST(NumberTexts, ReadAndWriteIntegers)
{
    // Reading stops at the first character that does not fit, and no digits give 0. Values are 32
    // bits wide even where long is wider: 0xffffffff wraps to -1, while decimal numbers stop at
    // the limits.
    const std::pair<std::string, long> cases[] = {
        {"0x1A", 26},   {"0X1f", 31},       {"12abc", 12},  {"0x", 0},
        {"", 0},        {"  -42", -42},     {"+7", 7},      {"abc", 0},
        {"0xzz", 0},    {"0x0x10", 16},     {"0xffffffff", -1},
        {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1L},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StringToLong(text), value);
        EXPECT_EQ(StringToInt(text), static_cast<int>(value));
    }
    EXPECT_EQ(IntToQJString(-5), "-5");
    EXPECT_EQ(IntToQJString(0), "0");
    // Written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(IntToQJString(-2147483647 - 1), "-2147483648");
}

TEST(DoubleToText, WritesFixedDecimals)
{
    struct Case {
        double value;
        int decimals;
        std::string text;
    };
    // Zero decimals still leave the point. 0.125 is an exact half in binary and rounds away from
    // zero to 0.13, where rounding to even would give 0.12. A negative value that rounds to zero
    // loses its sign, and 1e20 is beyond a 64-bit integer.
    const Case cases[] = {
        {0.05, 2, "0.05"},   {-0.05, 2, "-0.05"}, {123.456, 2, "123.46"},
        {12.0, 0, "12."},    {0.5, 2, "0.50"},    {0.0, 2, "0.00"},
        {0.001, 2, "0.00"},  {9.995, 2, "10.00"}, {9.9951, 2, "10.00"},
        {0.125, 2, "0.13"},  {-1234567.891, 3, "-1234567.891"},
        {-0.001, 2, "0.00"}, {-0.0, 2, "0.00"},   {0.0012, 4, "0.0012"},
        {-12.5, 7, "-12.5000000"}, {1e20, 1, "100000000000000000000.0"},
        {0.0000005, 6, "0.000001"}, {99.5, 0, "100."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DoubleToText(c.value, c.decimals), c.text);
    }
}

TEST(IndexOfString, FindsTheFirstEqualItem)
{
    const QJStringVector items{"a", "b", "a"};
    EXPECT_EQ(IndexOfString(items, "a"), 0);
    EXPECT_EQ(IndexOfString(items, "b"), 1);
    // The comparison is by exact case.
    EXPECT_EQ(IndexOfString(items, "A"), -1);
    EXPECT_TRUE(IsInStringVector(items, "b"));
    EXPECT_FALSE(IsInStringVector(items, ""));
}
