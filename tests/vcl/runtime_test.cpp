/*
 * Pins the conversions between text and numbers, the trimming and case rules, and Format to exact
 * results. Most checks are tables of input and expected output, walked in a loop with a trace that
 * names the failing row. Tests that change the global separators run under a fixture that puts
 * them back. The last test switches the process's C locale to one with a decimal comma and expects
 * the same results as before.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <source_location>
#include <string>

#include "platform/rtl/sysutils.h"

namespace {

struct TextCase {
    // Views only, so the rows must be built from literals or other text that outlives them.
    std::string_view in, out;
    std::source_location where;
};

// The default argument is evaluated where Row is called, so a failure points at the table's row
// and not at the loop.
TextCase Row(std::string_view in, std::string_view out, std::source_location where = std::source_location::current())
{
    return {in, out, where};
}

// Declares a local named trace that lasts to the end of the enclosing block, so it fits once in a
// loop body.
#define AT(c) testing::ScopedTrace trace(c.where.file_name(), c.where.line(), std::string(c.in))

// Restores the formatting globals a test changed.
class FormatGlobals : public testing::Test {
protected:
    // Runs after a failed assertion too, so a comma set by one test never reaches the next.
    void TearDown() override
    {
        DecimalSeparator = '.';
        ThousandSeparator = ',';
    }
};

}  // namespace

TEST(Trim, RemovesBlanksAndControlCharactersOnly)
{
    const TextCase cases[] = {
        Row("  ab  ", "ab"),
        Row("\t\r\nab\x01", "ab"),
        Row(" a b ", "a b"),
        Row("   ", ""),
        Row("", ""),
        Row(" 中文 ", "中文"),
        Row("\xA1\xA1x", "\xA1\xA1x"),  // a double-byte blank is text, not a blank
    };
    for (const TextCase& c : cases) {
        AT(c);
        EXPECT_EQ(Trim(AnsiString(c.in)), AnsiString(c.out));
    }
    EXPECT_EQ(TrimLeft(" a "), AnsiString("a "));
    EXPECT_EQ(TrimRight(" a "), AnsiString(" a"));
}

TEST(CaseFolding, ChangesLettersOnlyAndKeepsDoubleByteCharacters)
{
    // "中A" in GB: the trail byte of 0xB0 0x41 is an upper-case letter by value.
    const std::string gbWithLetterTrail = "\xB0\x41z";
    EXPECT_EQ(UpperCase("abc-Xyz 1"), AnsiString("ABC-XYZ 1"));
    EXPECT_EQ(AnsiLowerCase(AnsiString(gbWithLetterTrail)), AnsiString("\xB0\x41z"));
    EXPECT_EQ(AnsiLowerCase("C:\\Book1.XLSX"), AnsiString("c:\\book1.xlsx"));
    EXPECT_EQ(AnsiUpperCase(AnsiString("\xB0\x61z")), AnsiString("\xB0\x61Z"));
    EXPECT_TRUE(AnsiSameText("Report.XLS", "report.xls"));
    // Folding byte by byte would make 0x41 and 0x61 equal, yet here they are the trail bytes of
    // two different characters.
    EXPECT_FALSE(AnsiSameText(AnsiString("\xB0\x41"), AnsiString("\xB0\x61")));
}

TEST(IntToStr, WritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), AnsiString("0"));
    EXPECT_EQ(IntToStr(-5), AnsiString("-5"));
    EXPECT_EQ(IntToStr(INT32_MIN), AnsiString("-2147483648"));
    // This is 2^53 + 1, which a double cannot hold; a detour through floating point would print a
    // last digit of 2.
    EXPECT_EQ(IntToStr(int64_t{9007199254740993}), AnsiString("9007199254740993"));
}

TEST(StrToInt, ReadsDecimalAndHexadecimal)
{
    struct Case {
        const char* text;
        int32_t value;
    };
    // Leading blanks and a sign are accepted, and a hexadecimal value may fill all 32 bits:
    // $FFFFFFFF is the bit pattern of -1.
    const Case cases[] = {
        {"0", 0},         {"42", 42},          {"-42", -42},       {"+7", 7},
        {"  12", 12},     {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {"$FF", 255},     {"0x10", 16},        {"$FFFFFFFF", -1},  {"-$10", -16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

TEST(StrToInt, RaisesTheConversionErrorWithTheText)
{
    // A trailing blank is refused though a leading one is not. The decimal limits fail one step
    // past the range, and $1FFFFFFFF needs more than 32 bits.
    for (const char* text : {"", " ", "12 ", "1.5", "abc", "2147483648", "-2147483649", "$", "$1FFFFFFFF", "1,000", "--1"}) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            // Reached only when the call returns, so a missing exception fails the row.
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + AnsiString(text) + "' is not a valid integer value");
        }
    }
    EXPECT_EQ(StrToIntDef("x", 9), 9);
    EXPECT_EQ(AnsiString("77").ToInt(), 77);
}

TEST_F(FormatGlobals, StrToFloatReadsTheDecimalSeparator)
{
    EXPECT_DOUBLE_EQ(StrToFloat("1.5"), 1.5);
    // Blanks are allowed on both sides here, unlike the trailing one StrToInt refuses.
    EXPECT_DOUBLE_EQ(StrToFloat(" -0.25 "), -0.25);
    EXPECT_DOUBLE_EQ(StrToFloat("1e3"), 1000);
    EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
    EXPECT_DOUBLE_EQ(StrToFloat("5."), 5);
    for (const char* text : {"", "abc", "1,5", "1.5x", "1e", "-", "1.2.3", "1,000.00"}) {
        SCOPED_TRACE(text);
        try {
            StrToFloat(text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + AnsiString(text) + "' is not a valid floating point value");
        }
    }
    DecimalSeparator = ',';
    EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
    // The separator is replaced, not added to: with a comma set, the point is no longer accepted.
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
}

TEST_F(FormatGlobals, FloatToStrGivesFifteenSignificantDigits)
{
    // Rounding to 15 digits hides binary noise, so 0.1 + 0.2 gives 0.3. Plain notation ends where
    // a sixteenth integer digit would start: 999999999999999 is written out and 1e15 becomes 1E15.
    // On the small side 0.0001 stays plain and 0.00001 turns into 1E-5. Negative zero loses its
    // sign.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1234567890123456, "1.23456789012346E15"},
        {-1e20, "-1E20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {0.000123, "0.000123"},
        {1.5e-7, "1.5E-7"},
        {12.345, "12.345"},
        {100, "100"},
        {0.05 * 3, "0.15"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FloatToStr(value), AnsiString(text));
    }
    DecimalSeparator = ',';
    EXPECT_EQ(FloatToStr(2.5), AnsiString("2,5"));
}

TEST(Format, FillsTheSpecifiersTheModuleUses)
{
    EXPECT_EQ(Format("Total %d records", 12), AnsiString("Total 12 records"));
    EXPECT_EQ(Format("选中 %d 笔", 3), AnsiString("选中 3 笔"));
    EXPECT_EQ(Format("%s=%s", "A", AnsiString("b")), AnsiString("A=b"));
    // A width pads with blanks on the left, a minus sign moves them to the right, and a precision
    // on %d pads with zeros.
    EXPECT_EQ(Format("[%5d|%-4s|%.3d]", 42, "ab", 7), AnsiString("[   42|ab  |007]"));
    EXPECT_EQ(Format("%x %u", 255, -1), AnsiString("FF 4294967295"));
    // Halves round away from zero on the decimal digits: 2.675 is stored slightly below its
    // written value and still gives 2.68, and 2.5 gives 3 where C's printf gives 2. A bare %f
    // writes two decimals.
    EXPECT_EQ(Format("%.2f|%f|%.0f", 2.675, -1.005, 2.5), AnsiString("2.68|-1.01|3"));
    EXPECT_EQ(Format("100%%"), AnsiString("100%"));
    EXPECT_EQ(Format("%.2s", "abc"), AnsiString("ab"));
    // The star takes the width, 4, from the arguments ahead of the value.
    EXPECT_EQ(Format("%*d", 4, 1), AnsiString("   1"));
}

TEST(Format, RaisesForAMismatchedOrMissingArgument)
{
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%s", 1), EConvertError);
    // Arguments are counted as they are used, so the second %d finds none.
    EXPECT_THROW(Format("%d %d", 1), EConvertError);
    EXPECT_THROW(Format("%q", 1), EConvertError);
    EXPECT_THROW(Format("50%"), EConvertError);
}

// The conversions must not follow the process's C locale: run them under one with a comma.
TEST(Conversions, IgnoreACommaDecimalCLocale)
{
    // A null locale only asks for the current one. The answer is copied because later setlocale
    // calls may overwrite it.
    const char* saved = std::setlocale(LC_ALL, nullptr);
    std::string restore = saved ? saved : "C";
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    bool set = false;
    for (const char* n : names)
        set = set || std::setlocale(LC_NUMERIC, n) != nullptr;
    if (!set) {
        // Build one beside the test when the system has the sources but no compiled locale.
        auto dir = std::filesystem::temp_directory_path() / "zq-vcl-locale";
        std::filesystem::create_directories(dir);
        // glibc looks for locales under LOCPATH, so it must be set before the next attempt, which
        // also finds a locale built by an earlier run.
        setenv("LOCPATH", dir.c_str(), 1);
        set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        std::string cmd = "localedef -i de_DE -f UTF-8 " + (dir / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
        // The command runs only when the locale is still not found, and a nonzero exit leaves set
        // false.
        if (!set && std::system(cmd.c_str()) == 0)
            set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    if (!set)
        GTEST_SKIP() << "no comma-decimal locale can be made here";
    // Proves that the C library itself now uses a comma; without this the checks below would pass
    // for nothing.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(FloatToStr(1234.5), AnsiString("1234.5"));
    EXPECT_DOUBLE_EQ(StrToFloat("1234.5"), 1234.5);
    // DecimalSeparator still holds the point, so the locale's comma is not a number's part.
    EXPECT_THROW(StrToFloat("1234,5"), EConvertError);
    EXPECT_EQ(Format("%.2f", 0.5), AnsiString("0.50"));
    EXPECT_EQ(StrToInt("-17"), -17);
    std::setlocale(LC_ALL, restore.c_str());
}
