/*
 * Checks the English wording of amounts, as one table of typed texts and their expected words.
 * StrToEngUpcase answers unusable input with the empty text, so refusals stand in the same table
 * as the worked amounts. The last test repeats one amount under three code pages to show that the
 * words do not depend on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "cases.h"
#include "codepage.h"
#include "exported/englishamount.h"

namespace {

struct EnglishCase {
    std::string amount;
    std::string words;
    Where where = {};
};

// Cents are a fraction of 100 without a leading zero: 0.05 is 5/100, and 0.5 is 50/100. AND comes
// only before the cents, and not at all when no whole part precedes them. A sign is accepted and
// not written. The empty text answers zero, more than 13 whole digits, a third decimal, a comma, a
// blank or a missing whole part, though "1." is accepted.
const EnglishCase kCases[] = {
    {"1", "ONE ONLY"},
    {"15.00", "FIFTEEN ONLY"},
    {"12.5", "TWELVE AND 50/100 ONLY"},
    {"0.05", "5/100 ONLY"},
    {"100", "ONE HUNDRED ONLY"},
    {"123.45", "ONE HUNDRED TWENTY THREE AND 45/100 ONLY"},
    {"2005", "TWO THOUSAND FIVE ONLY"},
    {"100001", "ONE HUNDRED THOUSAND ONE ONLY"},
    {"1000000.01", "ONE MILLION AND 1/100 ONLY"},
    {"1234567",
     "ONE MILLION TWO HUNDRED THIRTY FOUR THOUSAND FIVE HUNDRED SIXTY SEVEN ONLY"},
    {"9999999999999.99",
     "NINE TRILLION NINE HUNDRED NINETY NINE BILLION NINE HUNDRED NINETY NINE MILLION NINE "
     "HUNDRED NINETY NINE THOUSAND NINE HUNDRED NINETY NINE AND 99/100 ONLY"},
    {"20000000000.00", "TWENTY BILLION ONLY"},
    {"1.", "ONE ONLY"},
    {"0.5", "50/100 ONLY"},
    {"10.10", "TEN AND 10/100 ONLY"},
    {"1000.5", "ONE THOUSAND AND 50/100 ONLY"},
    {"+7", "SEVEN ONLY"},
    {"-123.00", "ONE HUNDRED TWENTY THREE ONLY"},
    {"007", "SEVEN ONLY"},
    {"110", "ONE HUNDRED TEN ONLY"},
    {"19", "NINETEEN ONLY"},
    {"90", "NINETY ONLY"},
    {"10000000000000", ""},
    {"1,000.00", ""},
    {"12.345", ""},
    {".5", ""},
    {"12 ", ""},
    {"abc", ""},
    {"0", ""},
    {"0.00", ""},
    {"000", ""},
    {"", ""},
};

TEST(EnglishAmount, WordsFollowTheWorkedExamples)
{
    for (const EnglishCase& c : kCases) {
        ZQ_ROW_TRACE(c, c.amount);
        EXPECT_EQ(StrToEngUpcase(c.amount), c.words);
    }
}

TEST(EnglishAmount, WordsAreTheSameOnEveryCodePage)
{
    for (int cp : {936, 950, 1252}) {
        ScopedCodePage page(cp);
        EXPECT_EQ(StrToEngUpcase("123.45"), "ONE HUNDRED TWENTY THREE AND 45/100 ONLY");
    }
}

}  // namespace
