/*
 * Checks the conversion of amounts to Chinese capital words, from typed text, from the
 * 15-character host field and digit by digit. Tables pair an input with its expected words, and a
 * ScopedCodePage chooses the character set before the call, since the same amount gives GB bytes
 * under 936 and Big5 bytes under 950. Big5 expectations are kept as UTF-8 and coded by Big5() at
 * the moment of comparison. A row carries its source position, so a failure inside a shared loop
 * points at the row.
 */
#include <gtest/gtest.h>

#include <string>

#include "big5.h"
#include "cases.h"
#include "codepage.h"
#include "exported/chineseamount.h"
#include "exported/hostamount.h"

namespace {

// One amount in its four forms: typed text, host field, words under code page 936, and the
// Traditional words that Big5() codes for page 950. The where member stays last and defaults, so a
// row leaves it out and still records its own line.
struct WordsCase {
    std::string amount;
    std::string field;
    std::string words;
    std::u8string big5;
    Where where = {};
};

// The field holds hundredths padded with zeros to 15 characters: 12.34 becomes 1234 with eleven
// zeros before it. Further decimals are cut, not rounded, so 1.239 gives 123. A negative amount
// marks its sign in the last character: -12.5 is 1250 with the final 0 written as }. In the words
// a run of empty places reads as a single 零, as in 10001, while empty places at the end add none
// and the text closes with 整.
const WordsCase kRenminbi[] = {
    {"0", "000000000000000", "零元整", u8"零元整"},
    {"0.00", "000000000000000", "零元整", u8"零元整"},
    {"", "000000000000000", "零元整", u8"零元整"},
    {"0.05", "000000000000005", "伍分", u8"伍分"},
    {"0.50", "000000000000050", "伍角", u8"伍角"},
    {"0.34", "000000000000034", "叁角肆分", u8"參角肆分"},
    {"1", "000000000000100", "壹元整", u8"壹元整"},
    {"1.05", "000000000000105", "壹元零伍分", u8"壹元零伍分"},
    {"2.05", "000000000000205", "贰元零伍分", u8"貳元零伍分"},
    {"10", "000000000001000", "壹拾元整", u8"壹拾元整"},
    {"10.50", "000000000001050", "壹拾元伍角", u8"壹拾元伍角"},
    {"12.04", "000000000001204", "壹拾贰元零肆分", u8"壹拾貳元零肆分"},
    {"12.34", "000000000001234", "壹拾贰元叁角肆分", u8"壹拾貳元參角肆分"},
    {"101", "000000000010100", "壹佰零壹元整", u8"壹佰零壹元整"},
    {"1010", "000000000101000", "壹仟零壹拾元整", u8"壹仟零壹拾元整"},
    {"10001", "000000001000100", "壹万零壹元整", u8"壹萬零壹元整"},
    {"100010", "000000010001000", "壹拾万零壹拾元整", u8"壹拾萬零壹拾元整"},
    {"1000000.01", "000000100000001", "壹佰万元零壹分", u8"壹佰萬元零壹分"},
    {"1000100", "000000100010000", "壹佰万零壹佰元整", u8"壹佰萬零壹佰元整"},
    {"1050000", "000000105000000", "壹佰零伍万元整", u8"壹佰零伍萬元整"},
    {"12305000", "000001230500000", "壹仟贰佰叁拾万零伍仟元整", u8"壹仟貳佰參拾萬零伍仟元整"},
    {"12300000", "000001230000000", "壹仟贰佰叁拾万元整", u8"壹仟貳佰參拾萬元整"},
    {"100000500", "000010000050000", "壹亿零伍佰元整", u8"壹億零伍佰元整"},
    {"100050000", "000010005000000", "壹亿零伍万元整", u8"壹億零伍萬元整"},
    {"100005000", "000010000500000", "壹亿零伍仟元整", u8"壹億零伍仟元整"},
    {"1050000000", "000105000000000", "壹拾亿零伍仟万元整", u8"壹拾億零伍仟萬元整"},
    {"1000000000000", "100000000000000", "壹万亿元整", u8"壹萬億元整"},
    {"1100000000000", "110000000000000", "壹万壹仟亿元整", u8"壹萬壹仟億元整"},
    {"9999999999999.99", "999999999999999",
     "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分",
     u8"玖萬玖仟玖佰玖拾玖億玖仟玖佰玖拾玖萬玖仟玖佰玖拾玖元玖角玖分"},
    {"1.239", "000000000000123", "壹元贰角叁分", u8"壹元貳角參分"},
    {"-12.5", "00000000000125}", "壹拾贰元伍角", u8"壹拾貳元伍角"},};

TEST(ChineseAmount, RenminbiWordsFollowTheWorkedExamples)
{
    for (const WordsCase& c : kRenminbi) {
        ZQ_ROW_TRACE(c, c.amount);
        // The expected field is also the input of As400ToUpcase below, so a wrong field from
        // CurrencyToAs400 does not disturb the check of the words.
        EXPECT_EQ(CurrencyToAs400(c.amount), c.field);
        {
            ScopedCodePage page(936);
            EXPECT_EQ(As400ToUpcase(c.field, "10"), c.words);
            EXPECT_EQ(StrToUpcase(c.amount, "10"), c.words);
            // An empty currency code gives the same words as code 10.
            EXPECT_EQ(StrToUpcase(c.amount, ""), c.words);
        }
        ScopedCodePage page(950);
        EXPECT_EQ(As400ToUpcase(c.field, "10"), Big5(c.big5));
        EXPECT_EQ(StrToUpcase(c.amount, ""), Big5(c.big5));
    }
}

TEST(ChineseAmount, Big5SystemsGetTheTraditionalUnitsOfEveryCurrency)
{
    struct Row {
        std::string code;
        std::u8string words;
        Where where = {};
    };
    // These currencies read both decimals as one number, 34 as 參拾肆, where code 10 reads them place
    // by place as 參角肆分. Code 65 has no decimal words, so 12.34 ends after the whole part with 整.
    const Row rows[] = {
        {"35", u8"壹拾貳歐元參拾肆分"},  {"43", u8"壹拾貳鎊參拾肆便士"},
        {"32", u8"壹拾貳美元參拾肆美分"}, {"65", u8"壹拾貳元整"},
        {"85", u8"壹拾貳克郎參拾肆歐爾"}, {"88", u8"壹拾貳克郎參拾肆歐爾"},
        {"87", u8"壹拾貳法郎參拾肆分"},  {"99", u8"壹拾貳元參拾肆分"},
    };
    ScopedCodePage page(950);
    for (const Row& r : rows) {
        ZQ_ROW_TRACE(r, r.code);
        EXPECT_EQ(StrToUpcase("12.34", r.code), Big5(r.words));
    }
    EXPECT_EQ(StrToUpcase("0", "43"), Big5(u8"零鎊整"));
    // The sign word goes before the whole amount, ahead of the digits and the currency unit.
    EXPECT_EQ(AmountToUpcase("-12.34", "32"), Big5(u8"負壹拾貳美元參拾肆美分"));
}

TEST(ChineseAmount, EnglishSystemsGetTheGbWords)
{
    // Page 1252 is neither Chinese page, yet the expected words are those of page 936.
    ScopedCodePage page(1252);
    EXPECT_EQ(StrToUpcase("12.34", "10"), "壹拾贰元叁角肆分");
}

TEST(ChineseAmount, AmountToUpcaseAloneWritesTheSign)
{
    ScopedCodePage page(936);
    // StrToUpcase gives the words of the absolute value, so a caller that needs the sign must use
    // AmountToUpcase.
    EXPECT_EQ(StrToUpcase("-12.5", "10"), "壹拾贰元伍角");
    EXPECT_EQ(AmountToUpcase("-12.5", "10"), "负壹拾贰元伍角");
    EXPECT_EQ(AmountToUpcase("12.5", "10"), "壹拾贰元伍角");
    EXPECT_EQ(AmountToUpcase("-12.34", "32"), "负壹拾贰美元叁拾肆美分");
    // A negative zero owes nothing.
    EXPECT_EQ(AmountToUpcase("-0", "10"), "零元整");
    EXPECT_EQ(AmountToUpcase("-0.00", "43"), "零镑整");
    // The closing } stands for a negative last digit 0, so this field is a negative zero and reads
    // like a plain one.
    EXPECT_EQ(As400ToUpcase("00000000000000}", "10"), "零元整");
}

TEST(ChineseAmount, AnythingButAFieldGivesTheEmptyText)
{
    ScopedCodePage page(936);
    // The first three have the wrong length: 0, 14 and 16 characters. The other five have 15 but
    // hold a character that is not accepted at its place: a letter or a point among the digits, a
    // leading minus, or a closing A or S.
    const std::string notFields[] = {
        "", "00000000000012", "0000000000001234", "0000000000001a4", "00000000000012A",
        "0000000000001.4", "-00000000000124", "00000000000012S",
    };
    for (const std::string& f : notFields) {
        SCOPED_TRACE(f);
        EXPECT_EQ(As400ToUpcase(f, "10"), "");
    }
    // Ten trillion has 14 whole digits and needs 16 characters with its two decimals, one more
    // than the field holds. The largest amount that fits is 9999999999999.99.
    EXPECT_EQ(StrToUpcase("10000000000000", "10"), "");
    EXPECT_EQ(AmountToUpcase("-10000000000000", "10"), "");
    EXPECT_EQ(StrToUpcase("abc", "10"), "");
    // A written plus sign makes the text no amount at all, unlike the minus sign above.
    EXPECT_EQ(StrToUpcase("+1234", "10"), "");
    // Thousands separators are no part of the amount.
    EXPECT_EQ(StrToUpcase("1,234", "10"), StrToUpcase("1234", "10"));
}

// Every currency code against the amounts of its row, one table.
TEST(ChineseAmount, EachCurrencyWritesItsOwnUnits)
{
    // The order here is the column order of words in the rows below. A new amount needs a new
    // column in each row, a larger array and a higher loop limit.
    const char* const amounts[] = {"0", "12.34", "0.30", "0.05", "2.05", "100.50"};
    struct Row {
        std::string code;
        const char* words[6];
        Where where = {};
    };
    // Codes are compared as written: " 10" with its leading blank does not get the 角 of code 10
    // but the same words as codes 99 and 83. For 2.05 a 零 bridges the empty tenths, while 0.05
    // starts directly at its decimals.
    const Row rows[] = {
        {"10", {"零元整", "壹拾贰元叁角肆分", "叁角", "伍分", "贰元零伍分", "壹佰元伍角"}},
        {"", {"零元整", "壹拾贰元叁角肆分", "叁角", "伍分", "贰元零伍分", "壹佰元伍角"}},
        {"35",
         {"零欧元整", "壹拾贰欧元叁拾肆分", "叁拾分", "伍分", "贰欧元零伍分", "壹佰欧元伍拾分"}},
        {"43",
         {"零镑整", "壹拾贰镑叁拾肆便士", "叁拾便士", "伍便士", "贰镑零伍便士",
          "壹佰镑伍拾便士"}},
        {"32",
         {"零美元整", "壹拾贰美元叁拾肆美分", "叁拾美分", "伍美分", "贰美元零伍美分",
          "壹佰美元伍拾美分"}},
        // Yen has no decimal words; below one yen the amount still reads as zero.
        {"65", {"零元整", "壹拾贰元整", "零元整", "零元整", "贰元整", "壹佰元整"}},
        {"85",
         {"零克郎整", "壹拾贰克郎叁拾肆欧尔", "叁拾欧尔", "伍欧尔", "贰克郎零伍欧尔",
          "壹佰克郎伍拾欧尔"}},
        {"88",
         {"零克郎整", "壹拾贰克郎叁拾肆欧尔", "叁拾欧尔", "伍欧尔", "贰克郎零伍欧尔",
          "壹佰克郎伍拾欧尔"}},
        {"87",
         {"零法郎整", "壹拾贰法郎叁拾肆分", "叁拾分", "伍分", "贰法郎零伍分", "壹佰法郎伍拾分"}},
        {"99", {"零元整", "壹拾贰元叁拾肆分", "叁拾分", "伍分", "贰元零伍分", "壹佰元伍拾分"}},
        {"83", {"零元整", "壹拾贰元叁拾肆分", "叁拾分", "伍分", "贰元零伍分", "壹佰元伍拾分"}},
        {" 10", {"零元整", "壹拾贰元叁拾肆分", "叁拾分", "伍分", "贰元零伍分", "壹佰元伍拾分"}},
    };
    ScopedCodePage page(936);
    for (const Row& r : rows) {
        for (int i = 0; i < 6; ++i) {
            ZQ_ROW_TRACE(r, "code \"" + r.code + "\" amount " + amounts[i]);
            EXPECT_EQ(StrToUpcase(amounts[i], r.code), r.words[i]);
        }
    }
}

TEST(ChineseAmount, DigitNumeralsInBothStyles)
{
    ScopedCodePage page(936);
    // The flag chooses the style: true gives the capital numeral 玖 for 9, false the everyday 九.
    // Zero is 零 in both.
    EXPECT_EQ(Change_to_Ucase('0', true), "零");
    EXPECT_EQ(Change_to_Ucase('0', false), "零");
    EXPECT_EQ(Change_to_Ucase('9', true), "玖");
    EXPECT_EQ(Change_to_Ucase('9', false), "九");
    EXPECT_EQ(Change_to_Ucase('a', true), "");
    EXPECT_EQ(Change_to_Ucase(' ', false), "");
    EXPECT_EQ(Change_to_Ucase(std::string("2008"), false), "二零零八");
    // Characters that are not digits are dropped from a text, so the point in 12.5 leaves three
    // numerals and no gap.
    EXPECT_EQ(Change_to_Ucase(std::string("12.5"), true), "壹贰伍");
    EXPECT_EQ(Change_to_Ucase(std::string(), true), "");
    // This scope nests inside the 936 one and holds for the remaining checks; the two are undone
    // in reverse order at the end.
    ScopedCodePage big5(950);
    EXPECT_EQ(Change_to_Ucase('9', true), Big5(u8"玖"));
    EXPECT_EQ(Change_to_Ucase(std::string("2008"), false), Big5(u8"二零零八"));
    EXPECT_EQ(Change_to_Ucase(std::string("23"), true), Big5(u8"貳參"));
}

}  // namespace
