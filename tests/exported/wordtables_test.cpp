#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "big5.h"
#include "codepage.h"
#include "exported/chineseamount.h"
#include "exported/wordtables.h"

namespace {

std::optional<std::u8string> ToUtf8(std::string_view text, const char* codePage)
{
    std::optional<std::string> utf8 = Iconv(text, "UTF-8", codePage);
    if (!utf8)
        return std::nullopt;
    return std::u8string(utf8->begin(), utf8->end());
}

std::size_t Characters(const std::u8string& utf8)
{
    std::size_t n = 0;
    for (char8_t c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

TEST(WordTables, EveryPairIsOneWordInBothCodePages)
{
    for (std::size_t i = 0; i < zq::kWordCount; ++i) {
        SCOPED_TRACE(i);
        const auto gb = ToUtf8(WordPairs[i][0], "CP936");
        const auto big5 = ToUtf8(WordPairs[i][1], "CP950");
        ASSERT_TRUE(gb && big5);
        EXPECT_EQ(Characters(*gb), Characters(*big5));
        EXPECT_EQ(WordPairs[i][0].size(), 2 * Characters(*gb));
    }
}

TEST(WordTables, TwinsAreTheTraditionalForms)
{
    EXPECT_EQ(WordPairs[zq::kCap9][1], Big5(u8"玖"));
    EXPECT_EQ(WordPairs[zq::kDigit9][1], Big5(u8"九"));
    EXPECT_EQ(WordPairs[zq::kFu][1], Big5(u8"負"));
    EXPECT_EQ(WordPairs[zq::kYi][1], Big5(u8"億"));
    EXPECT_EQ(WordPairs[zq::kZiZhiQu][1], Big5(u8"自治區"));
    EXPECT_EQ(WordPairs[zq::kShiHour][1], Big5(u8"時"));
    EXPECT_EQ(WordPairs[zq::kGeYue][1], Big5(u8"個月"));
    EXPECT_EQ(OverwriteQuestion[1], Big5(u8"文件已經存在﹐是否要覆蓋﹖"));
}

TEST(WordTables, TheTwoFenAreSeparateEntries)
{
    EXPECT_NE(&WordPairs[zq::kFen], &WordPairs[zq::kFenMinute]);
    EXPECT_EQ(WordPairs[zq::kFen][0], "分");
    EXPECT_EQ(WordPairs[zq::kFenMinute][0], "分");
}

TEST(WordTables, EnglishListsStartWithEmptyWords)
{
    EXPECT_EQ(EnglishOnes[0], "");
    EXPECT_EQ(EnglishOnes[19], "NINETEEN");
    EXPECT_EQ(EnglishTens[0], "TWENTY");
    EXPECT_EQ(EnglishTens[7], "NINETY");
    EXPECT_EQ(EnglishScales[0], "");
    EXPECT_EQ(EnglishScales[4], "TRILLION");
}

TEST(WordTables, CodePageTestsAskEveryCall)
{
    struct Row {
        int codePage;
        bool big5, gb;
    };
    for (const Row& r : {Row{936, false, true}, Row{950, true, false}, Row{1252, false, false},
                         Row{437, false, false}}) {
        SCOPED_TRACE(r.codePage);
        ScopedCodePage page(r.codePage);
        EXPECT_EQ(IsSystemBig5(), r.big5);
        EXPECT_EQ(IsSystemGB(), r.gb);
    }
}

TEST(WordTables, OtherCodePagesReadTheGbWords)
{
    ScopedCodePage page(1252);
    EXPECT_EQ(Change_to_Ucase('9', true), "玖");
    EXPECT_EQ(AmountToUpcase("-1", "10"), "负壹元整");
}

}  // namespace
