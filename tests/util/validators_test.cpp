#include <gtest/gtest.h>


#include <source_location>
#include <string>

#include "platform/win/codepage.h"
#include "util/encoded.h"
#include "util/validators.h"

namespace {

using zqtest::Encoded;

struct CheckCase {
    std::string text;
    int type;
    std::string code; // empty: accepted
    std::source_location where;
};

CheckCase Row(std::string text, int type, std::string code,
              std::source_location where = std::source_location::current())
{
    return {std::move(text), type, std::move(code), where};
}

} // namespace

TEST(CheckValueByType, GivesTheCodeOfTheRefusingRule)
{
    const CheckCase cases[] = {
        // amounts, after the separators are removed
        Row("1,234,567.89", ttCurrency, ""),
        Row("", ttCurrency, ""),
        Row("12345678901234", ttCurrency, "BLPUB03"),
        Row("1.234", ttCurrency, "BLPUB03"),
        Row("-0001.5", ttCurrency, ""),
        Row("abc", ttCurrency, "BLPUB03"),
        // rates: one leading "-" only
        Row("1234.1234567", ttInterestRate, ""),
        Row("12345", ttInterestRate, "BLPUB17"),
        Row("0.12345678", ttInterestRate, "BLPUB17"),
        Row("-1234.1234567", ttInterestRate, ""),
        Row("-.5", ttInterestRate, ""),
        Row("1-2", ttInterestRate, "BLPUB17"),
        Row("--1.5", ttInterestRate, "BLPUB17"),
        Row("1.5-", ttInterestRate, "BLPUB17"),
        Row("", ttInterestRate, ""),
        Row(".5", ttInterestRate, ""),
        Row("+1", ttInterestRate, "BLPUB17"),
        Row("5%", ttInterestRate, "BLPUB17"),
        // dates
        Row("20240229", ttDate, ""),
        Row("20000229", ttDate, ""),
        Row("20230229", ttDate, "BLPUB04"),
        Row("19000229", ttDate, "BLPUB04"),
        Row("18991231", ttDate, "BLPUB04"),
        Row("2024-01-05", ttDate, "BLPUB04"),
        Row("20241301", ttDate, "BLPUB04"),
        Row("20240431", ttDate, "BLPUB04"),
        // times and date-times
        Row("235959", ttTime, ""),
        Row("240000", ttTime, "BLPUB05"),
        Row("126000", ttTime, "BLPUB05"),
        Row("12:30", ttTime, "BLPUB05"),
        Row("20240105", ttDateTime, "BLPUB16"),
        Row("20241305120000", ttDateTime, "BLPUB04"),
        Row("20240105240000", ttDateTime, "BLPUB05"),
        Row("20240105235959", ttDateTime, ""),
        // passwords
        Row("1234567", ttPassword, "BLPUB18"),
        Row("1234567a", ttPassword, "BLPUB18"),
        Row("88888888", ttPassword, "BLPUB07"),
        Row("12345678", ttPassword, "BLPUB07"),
        Row("0123456789", ttPassword, "BLPUB07"),
        Row("87654321", ttPassword, "BLPUB07"),
        Row("1234567890", ttPassword, ""),
        Row("12345679", ttPassword, ""),
        Row("11111112", ttPassword, ""),
        // phones, mail, accounts
        Row("1234567", ttMobilePhone, "BLPUB09"),
        Row("1234567890123456", ttMobilePhone, "BLPUB09"),
        Row("12345678", ttMobilePhone, ""),
        Row("13912345678", ttMobilePhone, ""),
        Row("a@b.c", ttEmail, ""),
        Row("a@.c", ttEmail, ""),
        Row("a@bc.", ttEmail, ""),
        Row("@b.c", ttEmail, "BLPUB11"),
        Row("a@b.c@", ttEmail, "BLPUB11"),
        Row("a@b@c.d", ttEmail, "BLPUB11"),
        Row("a.b@c", ttEmail, "BLPUB11"),
        Row("abc", ttEmail, "BLPUB11"),
        Row("abcdefghijklmnopqrstuvwxyz@abcd.efg", ttEmail, ""),   // 35 characters
        Row("abcdefghijklmnopqrstuvwxyz@abcd.efgh", ttEmail, "BLPUB11"),
        Row("", ttAccountNo, ""),
        Row("Ab-12*34", ttAccountNo, ""),
        Row("12 34", ttAccountNo, "BLPUB14"),
        Row("12_34", ttAccountNo, "BLPUB14"),
        Row("ACME Trading Ltd", ttBankName, "BLPUB12"),
        // types without a rule of their own
        Row("anything at all", ttAny, ""),
        Row("x", ttDigit, ""),
        Row("x", ttInteger, ""),
        Row("x", ttTelephone, ""),
        Row("x", ttSwift, ""),
        Row("x", ttCltnbr, ""),
        Row("x", 18, ""),
        Row("x", -1, ""),
    };
    for (const CheckCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.text);
        EXPECT_EQ(CheckValueByType(c.text, c.type), c.code);
    }
}

TEST(ValidateCurrency, ChecksTheTextAsItIs)
{
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"", false},    {".5", false}, {"12.", true},   {"+12", true},   {"--1", false},
        {"1,000", false}, {"1.2.3", false}, {"9999999999999.99", true}, {"-5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string message = "before";
        EXPECT_EQ(ValidateCurrency(c.text, message), c.ok);
        EXPECT_EQ(message, c.ok ? "before" : "BLPUB03");
    }
}

TEST(ValidateBankName, FindsTheWordsInEitherEncodingUnderEitherCodePage)
{
    const std::string gbCooperative = "城东合作社";
    const std::string big5Bank = "\xa4\xa4\xb0\xea\xbb\xc8\xa6\xe6"; // 中國銀行 in Big5
    for (UINT page : {936u, 950u}) {
        SCOPED_TRACE(page);
        zq::ScopedCodePage codePage(page);
        std::string message;
        EXPECT_TRUE(ValidateBankName(gbCooperative, message));
        EXPECT_TRUE(ValidateBankName(big5Bank, message));
        EXPECT_TRUE(ValidateBankName("信托投资公司", message));
        EXPECT_TRUE(ValidateBankName("国家金库", message));
        EXPECT_EQ(message, "");
        EXPECT_FALSE(ValidateBankName("ACME Trading", message));
        EXPECT_EQ(message, "BLPUB12");
    }
}

TEST(ValidateBankName, KnowsEachInstitutionWordInGbAndBig5)
{
    // bank, credit cooperative, cooperative, union of cooperatives, trust company, treasury
    const std::u8string_view simplified[] = {u8"行", u8"信用社", u8"合作社", u8"联社", u8"信托", u8"金库"};
    // Big5 writes the same characters where it has them; 联 and 库 are not in it.
    const std::u8string_view big5[] = {u8"行", u8"信用社", u8"合作社", u8"聯社", u8"信托", u8"金庫"};
    for (UINT page : {936u, 950u}) {
        zq::ScopedCodePage codePage(page);
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message() << "word " << i << " page " << page);
            std::string message;
            EXPECT_TRUE(ValidateBankName("AB " + Encoded(simplified[i], "GBK"), message));
            EXPECT_TRUE(ValidateBankName(Encoded(big5[i], "CP950") + " 12", message));
            EXPECT_EQ(message, "");
        }
    }
}

TEST(ValidateBankName, NeverMatchesAcrossTwoCharacters)
{
    // The Big5 bank word A6 E6 straddles these two GB characters (B4 A6, E6 B4); no word is
    // in the name.
    zq::ScopedCodePage codePage(936);
    const std::string name = "\xb4\xa6\xe6\xb4";
    std::string message;
    EXPECT_FALSE(ValidateBankName(name, message));
    EXPECT_EQ(message, "BLPUB12");
    // The same bytes as a real word after a one-byte character are found.
    EXPECT_TRUE(ValidateBankName("A\xa6\xe6", message));
}

TEST(ValidateSwiftChars, AcceptsTheSwiftCharacterSet)
{
    EXPECT_TRUE(ValidateSwiftChars(""));
    EXPECT_TRUE(ValidateSwiftChars("PAY TO/ACC 12-34?:().,'+\r\n"));
    for (const char* bad : {"a_b", "50%", "a@b", "tab\there", "\xb0\xa1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ValidateSwiftChars(bad));
    }
}

TEST(CharacterClasses, TestSingleBytes)
{
    EXPECT_TRUE(IsDigitChar('0'));
    EXPECT_FALSE(IsDigitChar('a'));
    EXPECT_TRUE(IsLetterChar('Z'));
    EXPECT_FALSE(IsLetterChar('['));
    EXPECT_TRUE(IsHighByteChar(200));
    EXPECT_FALSE(IsHighByteChar(127));
    EXPECT_FALSE(IsCharInSet('a', ""));
    EXPECT_FALSE(IsCharInSet('\0', ""));
    EXPECT_TRUE(IsCharInSet('b', "abc"));
    EXPECT_TRUE(ValidateDigits(""));
    EXPECT_FALSE(ValidateDigits("12a"));
    EXPECT_TRUE(IsValidDate(2024, 2, 29));
    EXPECT_FALSE(IsValidDate(1899, 12, 31));
}

TEST(CodePage, IsReadAtEveryCall)
{
    {
        zq::ScopedCodePage big5(950);
        EXPECT_TRUE(IsBig5CodePage());
        EXPECT_FALSE(IsGBCodePage());
    }
    {
        zq::ScopedCodePage gb(936);
        EXPECT_TRUE(IsGBCodePage());
        EXPECT_FALSE(IsBig5CodePage());
    }
    zq::ScopedCodePage english(437);
    EXPECT_FALSE(IsGBCodePage());
    EXPECT_FALSE(IsBig5CodePage());
}
