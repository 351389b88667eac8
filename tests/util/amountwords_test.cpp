/*
 * Checks how amounts are spelled in Chinese capitals and in English. The Chinese tables are
 * written once in simplified UTF-8, and helpers turn each expected text into GBK or Big5 bytes,
 * because the functions return bytes in a set chosen by the current code page or by an argument. A
 * test therefore sets a scoped code page before it calls a function that depends on it. One test
 * ties the spelled words to the host field, so that both read the same amount from a text.
 */
#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <utility>

#include "platform/win/codepage.h"
#include "util/encoded.h"
#include "util/amountconvert.h"
#include "util/amountwords.h"
#include "util/englishwords.h"

namespace {

using zqtest::Encoded;

std::string Gb(std::u8string_view utf8)
{
    return Encoded(utf8, "GBK");
}

// The Big5 set writes the traditional characters where they differ from the simplified ones.
std::string Big5(std::u8string_view utf8)
{
    // Characters without a pair here pass unchanged. A new word in the tables whose traditional
    // form differs needs its pair added, or the expected text keeps the simplified character.
    static const std::pair<std::u8string_view, std::u8string_view> kTraditional[] = {
        {u8"负", u8"負"}, {u8"贰", u8"貳"}, {u8"叁", u8"參"}, {u8"陆", u8"陸"}, {u8"万", u8"萬"},
        {u8"亿", u8"億"}, {u8"欧", u8"歐"}, {u8"镑", u8"鎊"}, {u8"尔", u8"爾"},
    };
    // Works on a copy, as the view cannot be changed. The search resumes where it replaced, which
    // ends because no traditional form contains its simplified one.
    std::u8string text(utf8);
    for (const auto& [simplified, traditional] : kTraditional)
        for (size_t at = text.find(simplified); at != std::u8string::npos;
             at = text.find(simplified, at))
            text.replace(at, simplified.size(), traditional);
    return Encoded(text, "CP950");
}

// Keeps the words in UTF-8 instead of bytes, since one row serves both character sets.
struct WordsCase {
    std::string amount;
    std::u8string words;
    std::source_location where;
};

// The default argument is evaluated at the call, so each row records its own line.
WordsCase Row(std::string amount, std::u8string words,
              std::source_location where = std::source_location::current())
{
    return {std::move(amount), std::move(words), where};
}

const WordsCase kYuan[] = {
    Row("", u8"零元整"),
    Row("0", u8"零元整"),
    Row("123.45", u8"壹佰贰拾叁元肆角伍分"),
    Row("0.5", u8"伍角"),
    Row("100.5", u8"壹佰元伍角"),
    Row("0.05", u8"伍分"),
    Row("1.1", u8"壹元壹角"),
    Row("1.05", u8"壹元零伍分"),
    Row("10.05", u8"壹拾元零伍分"),
    Row("100", u8"壹佰元整"),
    Row("1001", u8"壹仟零壹元整"),
    Row("1010", u8"壹仟零壹拾元整"),
    Row("10,000", u8"壹万元整"),
    Row("100,010", u8"壹拾万零壹拾元整"),
    Row("10,001,000", u8"壹仟万零壹仟元整"),
    Row("100,000,000", u8"壹亿元整"),
    Row("100,000,001", u8"壹亿零壹元整"),
    Row("100,001,000", u8"壹亿零壹仟元整"),
    Row("110,000,000", u8"壹亿壹仟万元整"),
    Row("1,000,000,000,000", u8"壹万亿元整"),
    Row("1,000,000,001,000", u8"壹万亿零壹仟元整"),
    Row("1,000,010,000,000", u8"壹万亿零壹仟万元整"),
    Row("1,234,567,890,123", u8"壹万贰仟叁佰肆拾伍亿陆仟柒佰捌拾玖万零壹佰贰拾叁元整"),
    Row("9999999999999.99", u8"玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"),
    Row("12,345.67", u8"壹万贰仟叁佰肆拾伍元陆角柒分"),
    Row("0.999", u8"玖角玖分"),
    Row("-123.45", u8"壹佰贰拾叁元肆角伍分"),
    Row("-0.00", u8"零元整"),
};

struct CurrencyCase {
    std::string currency;
    std::u8string words;
};

// All rows spell 123456.78. Codes "10" and "" read tenths and hundredths apart (柒角捌分); the others
// read one number (柒拾捌), except "65", which drops the fraction. The code is compared exactly: "10
// " with a space gets the words of "01".
const CurrencyCase kCurrencies[] = {
    {"10", u8"壹拾贰万叁仟肆佰伍拾陆元柒角捌分"},
    {"", u8"壹拾贰万叁仟肆佰伍拾陆元柒角捌分"},
    {"35", u8"壹拾贰万叁仟肆佰伍拾陆欧元柒拾捌分"},
    {"43", u8"壹拾贰万叁仟肆佰伍拾陆镑柒拾捌便士"},
    {"32", u8"壹拾贰万叁仟肆佰伍拾陆美元柒拾捌美分"},
    {"65", u8"壹拾贰万叁仟肆佰伍拾陆元整"},
    {"85", u8"壹拾贰万叁仟肆佰伍拾陆克郎柒拾捌欧尔"},
    {"88", u8"壹拾贰万叁仟肆佰伍拾陆克郎柒拾捌欧尔"},
    {"87", u8"壹拾贰万叁仟肆佰伍拾陆法郎柒拾捌分"},
    {"01", u8"壹拾贰万叁仟肆佰伍拾陆元柒拾捌分"},
    {"10 ", u8"壹拾贰万叁仟肆佰伍拾陆元柒拾捌分"},
};

} // namespace

// Every row once in GB under code page 936 and once in Big5 under 950.
TEST(AmountToWords, ReadsTheTableInBothWordSets)
{
    for (UINT page : {936u, 950u}) {
        // Set anew in each round, because AmountToWords picks its word set from the code page in
        // force when it is called.
        zq::ScopedCodePage codePage(page);
        for (const WordsCase& c : kYuan) {
            testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.amount);
            std::string expected = page == 950 ? Big5(c.words) : Gb(c.words);
            EXPECT_EQ(AmountToWords(c.amount, "10"), expected) << "code page " << page;
        }
    }
}

TEST(AmountToWords, UsesTheUnitWordsOfTheCurrency)
{
    for (UINT page : {936u, 950u}) {
        zq::ScopedCodePage codePage(page);
        for (const CurrencyCase& c : kCurrencies) {
            SCOPED_TRACE(testing::Message() << "currency [" << c.currency << "] page " << page);
            std::string expected = page == 950 ? Big5(c.words) : Gb(c.words);
            EXPECT_EQ(AmountToWords("123456.78", c.currency), expected);
        }
    }
}

TEST(AmountToWords, ReadsHundredthsAsANumber)
{
    zq::ScopedCodePage codePage(936);
    // Ten hundredths are read as 壹拾分, without a tenths unit. A 零 comes in only when the number is
    // below ten and follows an integer part, as in 2.05.
    EXPECT_EQ(AmountToWords("0.10", "35"), Gb(u8"壹拾分"));
    EXPECT_EQ(AmountToWords("0.50", "35"), Gb(u8"伍拾分"));
    EXPECT_EQ(AmountToWords("2.05", "35"), Gb(u8"贰欧元零伍分"));
    EXPECT_EQ(AmountToWords("0", "35"), Gb(u8"零欧元整"));
    // This currency has no fraction, so 0.05 is cut to nothing and reads as plain zero.
    EXPECT_EQ(AmountToWords("1.05", "65"), Gb(u8"壹元整"));
    EXPECT_EQ(AmountToWords("0.05", "65"), Gb(u8"零元整"));
}

TEST(AmountToWords, TakesTheGbSetUnderEveryOtherCodePage)
{
    zq::ScopedCodePage codePage(437);
    EXPECT_EQ(AmountToWords("123456.78", "10"), Gb(u8"壹拾贰万叁仟肆佰伍拾陆元柒角捌分"));
}

TEST(AmountToWords, GivesNoWordsBeyondThirteenIntegerDigits)
{
    zq::ScopedCodePage codePage(936);
    // Fourteen integer digits; the answer is an empty text, not an exception.
    EXPECT_EQ(AmountToWords("12345678901234", "10"), "");
    EXPECT_EQ(SignedAmountToWords("-12345678901234", "10"), "");
}

TEST(SignedAmountToWords, PutsTheMinusWordBeforeANegativeAmount)
{
    for (UINT page : {936u, 950u}) {
        zq::ScopedCodePage codePage(page);
        // The page is captured by value so that the expected text follows the set of this round.
        auto encode = [page](std::u8string_view t) { return page == 950 ? Big5(t) : Gb(t); };
        EXPECT_EQ(SignedAmountToWords("-123.45", "10"), encode(u8"负壹佰贰拾叁元肆角伍分"));
        EXPECT_EQ(SignedAmountToWords("123.45", "10"), encode(u8"壹佰贰拾叁元肆角伍分"));
        // The minus counts only as the very first character; after a space the amount is read as
        // positive.
        EXPECT_EQ(SignedAmountToWords(" -123.45", "10"), encode(u8"壹佰贰拾叁元肆角伍分"));
        // Zero carries no minus word.
        EXPECT_EQ(SignedAmountToWords("-0.00", "10"), encode(u8"零元整"));
        // The sign is judged after the decimals are cut: -0.001 leaves zero and loses it, -0.01
        // keeps it.
        EXPECT_EQ(SignedAmountToWords("-0.001", "35"), encode(u8"零欧元整"));
        EXPECT_EQ(SignedAmountToWords("-0.01", "10"), encode(u8"负壹分"));
    }
}

TEST(SignedAmountToWords, TakesTheWordSetItIsGivenWhateverTheCodePage)
{
    for (UINT page : {936u, 950u}) {
        zq::ScopedCodePage codePage(page);
        // Both sets are asked for under both pages, so each is also checked under the page that
        // would have picked the other.
        EXPECT_EQ(zq::SignedAmountToWords("-123.45", "10", false), Gb(u8"负壹佰贰拾叁元肆角伍分"));
        EXPECT_EQ(zq::SignedAmountToWords("-123.45", "10", true), Big5(u8"负壹佰贰拾叁元肆角伍分"));
    }
}

TEST(DigitToCapital, GivesTheNumeralOfADigit)
{
    zq::ScopedCodePage codePage(936);
    EXPECT_EQ(DigitToCapital('0'), Gb(u8"零"));
    EXPECT_EQ(DigitToCapital('9'), Gb(u8"玖"));
    EXPECT_EQ(DigitToCapital('a'), "");
    // Takes over from the page set above for the rest of the test.
    zq::ScopedCodePage big5(950);
    EXPECT_EQ(DigitToCapital('2'), Big5(u8"貳"));
}

TEST(AmountToChineseCapitals, SkipsCharactersThatAreNotDigits)
{
    zq::ScopedCodePage codePage(936);
    // A letter at the tens has no words; the value is read up to it.
    EXPECT_EQ(AmountToChineseCapitals("00000000001x500", "10"), Gb(u8"壹佰伍元整"));
    // The letter stands at the hundreds with only zeros before it, so the value read is zero and
    // the 5 after it is not counted.
    EXPECT_EQ(AmountToChineseCapitals("0000000000x0500", "10"), Gb(u8"零元整"));
    // Not a fifteen-character field, so there are no words.
    EXPECT_EQ(AmountToChineseCapitals("short", "10"), "");
}

TEST(AmountToEnglishWords, SpellsTheTable)
{
    // An empty text answers both a zero amount and one that cannot be read, so a caller cannot
    // tell them apart. Readable means an optional sign, one to thirteen integer digits, then at
    // most two decimals after a point; "1,000", ".5" and "1.234" fail that. The sign is not
    // spelled, and hundredths are a plain number: "12.3" gives 30/100, "0.05" gives 5/100.
    struct Case {
        std::string amount;
        std::string words;
    } cases[] = {
        {"1", "ONE ONLY"},
        {"15", "FIFTEEN ONLY"},
        {"21", "TWENTY ONE ONLY"},
        {"100", "ONE HUNDRED ONLY"},
        {"105", "ONE HUNDRED FIVE ONLY"},
        {"110", "ONE HUNDRED TEN ONLY"},
        {"1001", "ONE THOUSAND ONE ONLY"},
        {"100000", "ONE HUNDRED THOUSAND ONLY"},
        {"1000001", "ONE MILLION ONE ONLY"},
        {"1000000000000", "ONE TRILLION ONLY"},
        {"123456789.01", "ONE HUNDRED TWENTY THREE MILLION FOUR HUNDRED FIFTY SIX THOUSAND SEVEN "
                         "HUNDRED EIGHTY NINE AND 1/100 ONLY"},
        {"9999999999999.99", "NINE TRILLION NINE HUNDRED NINETY NINE BILLION NINE HUNDRED NINETY "
                             "NINE MILLION NINE HUNDRED NINETY NINE THOUSAND NINE HUNDRED NINETY "
                             "NINE AND 99/100 ONLY"},
        {"12.3", "TWELVE AND 30/100 ONLY"},
        {"1.10", "ONE AND 10/100 ONLY"},
        {"1.", "ONE ONLY"},
        {"0.5", "50/100 ONLY"},
        {"0.05", "5/100 ONLY"},
        {"0012", "TWELVE ONLY"},
        {"+1234", "ONE THOUSAND TWO HUNDRED THIRTY FOUR ONLY"},
        {"-123", "ONE HUNDRED TWENTY THREE ONLY"},
        {"-5", "FIVE ONLY"},
        {"-0.05", "5/100 ONLY"},
        {"0", ""},
        {"0.00", ""},
        {"000.0", ""},
        {"1,000", ""},
        {".5", ""},
        {"1.234", ""},
        {"12345678901234", ""},
        {"1.5.", ""},
        {"abc", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(AmountToEnglishWords(c.amount), c.words);
    }
}

TEST(AmountToWords, ReadsEveryTextAsItsHostFieldReads)
{
    // The words always follow the stored form and the host field of the amount.
    zq::ScopedCodePage codePage(936);
    const char* const texts[] = {
        "", "-", "0", "-0", "007", "-007", "0,0,1.5", "1.2,3", "12.", ".5", "-.05", "1,234,567.891",
        "9999999999999.99", "0000000000000001.00", "+5", " 12", "12a.5", "1e3",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // AmountTextToAs400 throws on a stored form it refuses, which would fail the test, so a
        // text added to the list must have a valid one. Texts without one are checked below, where
        // AmountToWords answers with an empty text.
        std::string field = AmountTextToAs400(NormalizeAmountText(text));
        EXPECT_EQ(AmountToWords(text, "10"), AmountToChineseCapitals(field, "10"));
    }
    // Their stored forms "--5.00" and "1.2." are no amounts: there is no field to read.
    EXPECT_EQ(AmountToWords("--5", "10"), "");
    EXPECT_EQ(AmountToWords("1.2.3", "10"), "");
}
