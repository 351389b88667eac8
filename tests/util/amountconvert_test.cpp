/*
 * Pins down the text conversions of amounts, rates and dates, mostly through tables of input and
 * expected output. CheckAll runs a converter over such a table and ties a failure to the row's own
 * line. Refusals are checked by the text of the exception, which holds an error code and, for some
 * codes, the refused input. The amount tests follow a text from display form through the stored
 * form to the host field, where the rules grow stricter.
 */
#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "core/texception.h"
#include "platform/rtl/exceptions.h"
#include "support/textcase.h"
#include "util/amountconvert.h"

namespace {

// The array is taken by reference so that N is deduced and the whole table is walked.
template <size_t N, class F>
void CheckAll(const TextCase (&cases)[N], F convert)
{
    for (const TextCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.text);
        EXPECT_EQ(convert(c.text), c.expected);
    }
}

std::string ThrownText(const std::string& text)
{
    // A date that converts gives "no error", which no expected code equals; an exception of
    // another type escapes and fails the test.
    try {
        DateTextToDate(text);
    } catch (const TException& e) {
        return e.Text();
    }
    return "no error";
}

} // namespace

TEST(UnformatAmount, DropsSeparatorsAndLeadingZeros)
{
    // Zeros are dropped only from the very front: "007" becomes "7", but in "-007" and " 12"
    // another character stands first and the text stays as it is.
    const TextCase cases[] = {
        Row("1,234,567.89", "1234567.89"), Row("007", "7"),   Row("000", "0"),
        Row("", "0"),                      Row(".5", "0.5"),  Row("0.5", "0.5"),
        Row("00.00", "0.00"),              Row("-0.5", "-0.5"), Row("-007", "-007"),
        Row(" 12", " 12"),
    };
    CheckAll(cases, UnformatAmount);
}

TEST(FormatAmount, GroupsAndCutsToTheDecimals)
{
    // Surplus decimals are cut, not rounded: "12.345" shows "12.34". Leading zeros are grouped
    // like other digits, so "0001234" becomes "0,001,234".
    struct Case {
        std::string amount;
        unsigned decimals;
        std::string shown;
        // As a default member initialiser this takes the location of the row's own initialisation,
        // so no helper call is needed.
        std::source_location where = std::source_location::current();
    } cases[] = {
        {"9999999999999.99", 2, "9,999,999,999,999.99"},
        {"-9999999999999.99", 2, "-9,999,999,999,999.99"},
        {"12.345", 2, "12.34"},  {"123", 2, "123.00"},      {".5", 2, "0.50"},
        {"1234", 0, "1,234"},    {"", 2, "0.00"},           {"1234.56", 0, "1,234"},
        {"+1234.5", 2, "1,234.50"}, {"0001234", 0, "0,001,234"}, {"123456", 2, "123,456.00"},
        {"-.5", 2, "-0.50"},
    };
    for (const auto& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.amount);
        EXPECT_EQ(FormatAmount(c.amount, c.decimals), c.shown);
    }
}

TEST(NormalizeAmountText, GivesTheStoredFormWithTwoDecimals)
{
    // Empty stays empty, while a lone "-" or letters become a zero amount. Decimals are cut here
    // too: "1.999" gives "1.99".
    const TextCase cases[] = {
        Row("", ""),            Row("1,234.5", "1234.50"), Row("-012.5", "-12.50"),
        Row(".5", "0.50"),      Row("7", "7.00"),          Row("1.999", "1.99"),
        Row("abc", "0.00"),     Row("-", "-0.00"),         Row("-007", "-7.00"),
        Row("12x.5", "12.50"),
    };
    CheckAll(cases, NormalizeAmountText);
}

TEST(AmountTextToAs400, WritesTheFifteenCharacterHostField)
{
    // The field holds hundredths without a point, and a negative amount carries its sign in the
    // last character: "}" for 0, "J" for 1, up to "R" for 9. So -5.55 is 555, whose last 5 turns
    // into "N".
    const TextCase cases[] = {
        Row("", "000000000000000"),        Row("12.3", "000000000001230"),
        Row("-12.3", "00000000000123}"),   Row("-0.01", "00000000000000J"),
        Row("-9.99", "00000000000099R"),   Row("9999999999999.99", "999999999999999"),
        Row("12.345", "000000000001234"),  Row("-5.55", "00000000000055N"),
        Row("1,234.5", "000000000123450"), Row("-", "00000000000000}"),
    };
    CheckAll(cases, AmountTextToAs400);
}

TEST(AmountTextToAs400, RefusesWhatIsNoAmountOrDoesNotFitTheField)
{
    // The first has fourteen integer digits, one more than the field holds beside its two
    // decimals.
    for (const char* amount : {"12345678901234.00", "+12", " 12", "12abc", "1.2.3", "1-2", "--1"}) {
        SCOPED_TRACE(amount);
        try {
            const std::string field = AmountTextToAs400(amount);
            // Without this a call that does not throw would pass unnoticed.
            ADD_FAILURE() << "the field \"" << field << "\" was returned";
        } catch (const TException& e) {
            EXPECT_EQ(e.Text(), std::string("BLCVT02  ;") + amount);
        }
    }
}

TEST(FormatRate, ShowsTheRateAsAPercentage)
{
    // Trailing zeros go, and a rate too small for the shown decimals becomes "0%".
    const TextCase cases[] = {
        Row("0.05", "5%"),   Row("0.125", "12.5%"), Row("1", "100%"),     Row("0", "0%"),
        Row("5", "500%"),    Row("-0.05", "-5%"),   Row("0.0525", "5.25%"),
        Row("0.123456789", "12.3456789%"),          Row("0.0000000001", "0%"),
        Row("1,000", "100000%"), Row("abc", "0%"),  Row("0.00070001", "0.070001%"),
    };
    CheckAll(cases, FormatRate);
}

TEST(ParsePercentText, DividesAPercentageByOneHundred)
{
    // Only a text that ends in "%" with something before it is converted; "5", "%" and " 3% " come
    // back unchanged. Reading stops at a comma, so "1,5%" counts as 1. Results keep fifteen
    // significant digits and turn to exponent form below 0.0001.
    const TextCase cases[] = {
        Row("5%", "0.05"),   Row("12.5%", "0.125"), Row("%", "%"),     Row("5", "5"),
        Row("", ""),         Row("abc%", "0"),      Row("100%", "1"),  Row("-2.5%", "-0.025"),
        Row("0.01%", "0.0001"),   Row("0.001%", "1E-5"),   Row("0.0001%", "1E-6"),             Row(" 3% ", " 3% "),
        Row("1,5%", "0.01"),       Row("0%", "0"),          Row(".5%", "0.005"),
        Row("1234567890123456%", "12345678901234.6"),     Row("150000000000000000%", "1.5E15"),
    };
    CheckAll(cases, ParsePercentText);
}

TEST(DateTextToDate, ConvertsEightDigits)
{
    EXPECT_EQ(DateTextToDate("20240105").Val, 45296);
    EXPECT_EQ(DateTextToDate("18000101").Val, -36522); // no 1900 limit here
    // Eight digits that name no calendar day give one code with the text; anything but eight
    // digits gives the other code alone. "2024O105" holds a letter O.
    EXPECT_EQ(ThrownText("20240230"), "BLCVT01  ;20240230");
    EXPECT_EQ(ThrownText("00000101"), "BLCVT01  ;00000101");
    EXPECT_EQ(ThrownText("2024-01-05"), "BLCVT00");
    EXPECT_EQ(ThrownText("2024010"), "BLCVT00");
    EXPECT_EQ(ThrownText("2024O105"), "BLCVT00");
    EXPECT_EQ(ThrownText(""), "BLCVT00");
}

TEST(AnsiStringBridge, CopiesEveryByte)
{
    EXPECT_EQ(ToStdString(AnsiString()), "");
    // The length is passed because a plain literal would end at the NUL.
    std::string withNul("a\0b", 3);
    EXPECT_EQ(ToStdString(ToAnsiString(withNul)), withNul);
    // Length counts bytes: two characters of two bytes each.
    EXPECT_EQ(ToAnsiString("金额").Length(), 4);
}

TEST(AmountTextToCurrency, ReadsPlainAmounts)
{
    // Val is the amount times 10000, hence the exact sum below.
    EXPECT_EQ(AmountTextToCurrency("1234.56").Val, 12345600);
    EXPECT_EQ(AmountTextToCurrency("-0.01").Val, -100);
    // Sums of amounts stay exact.
    EXPECT_EQ(AmountTextToCurrency("0.1") + AmountTextToCurrency("0.2"), AmountTextToCurrency("0.3"));
    // Stricter than AmountTextToDouble, which takes both of these texts.
    EXPECT_THROW(AmountTextToCurrency(""), EConvertError);
    EXPECT_THROW(AmountTextToCurrency("1,234.56"), EConvertError);
}

TEST(AmountTextToDouble, ReadsTheNumberWithoutSeparators)
{
    EXPECT_EQ(AmountTextToDouble("1,234,567.89"), 1234567.89);
    EXPECT_EQ(AmountTextToDouble("-0.5"), -0.5);
    EXPECT_EQ(AmountTextToDouble("12abc"), 12);
    EXPECT_EQ(AmountTextToDouble(""), 0);
}
