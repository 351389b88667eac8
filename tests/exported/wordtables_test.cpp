/*
 * Compares the word tables with literals in two encodings, then checks the functions that read
 * them. Narrow literals have to compile to GB bytes, while u8 literals hold the Traditional text
 * that Big5() converts for the second column. One test decodes both columns through Iconv, and the
 * last two switch the system code page.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "big5.h"
#include "cases.h"
#include "codepage.h"
#include "exported/chineseamount.h"
#include "exported/wordtables.h"

namespace {

// Iconv takes the target encoding before the source one. A failed conversion gives nullopt, so
// test the result before using it.
std::optional<std::u8string> ToUtf8(std::string_view text, const char* codePage)
{
    std::optional<std::string> utf8 = Iconv(text, "UTF-8", codePage);
    if (!utf8)
        return std::nullopt;
    return std::u8string(utf8->begin(), utf8->end());
}

// UTF-8 continuation bytes start with the bits 10, so skipping them counts characters: 自治区 has
// nine bytes, six of them continuations, and gives 3.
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
        // Requires two bytes for each GB character, six for 自治区, so a stray ASCII letter or space
        // in a word fails here.
        EXPECT_EQ(WordPairs[i][0].size(), 2 * Characters(*gb));
    }
}

// The whole table in its order: each GB text, and its twin written in Traditional characters.
TEST(WordTables, EveryWordIsItsGbTextAndItsBig5Twin)
{
    struct Row {
        zq::Word word;
        std::string gb;
        std::u8string traditional;
        Where where = {};
    };
    const Row rows[] = {
        {zq::kSheng, "省", u8"省"},
        {zq::kShi, "市", u8"市"},
        {zq::kZiZhiQu, "自治区", u8"自治區"},
        {zq::kXian, "县", u8"縣"},
        {zq::kZhou, "州", u8"州"},
        {zq::kMeng, "盟", u8"盟"},
        {zq::kDiQu, "地区", u8"地區"},
        {zq::kKouAn, "口岸", u8"口岸"},
        {zq::kLinQu, "林区", u8"林區"},
        {zq::kFu, "负", u8"負"},
        {zq::kLing, "零", u8"零"},
        {zq::kCap1, "壹", u8"壹"},
        {zq::kDigit1, "一", u8"一"},
        {zq::kCap2, "贰", u8"貳"},
        {zq::kDigit2, "二", u8"二"},
        {zq::kCap3, "叁", u8"參"},
        {zq::kDigit3, "三", u8"三"},
        {zq::kCap4, "肆", u8"肆"},
        {zq::kDigit4, "四", u8"四"},
        {zq::kCap5, "伍", u8"伍"},
        {zq::kDigit5, "五", u8"五"},
        {zq::kCap6, "陆", u8"陸"},
        {zq::kDigit6, "六", u8"六"},
        {zq::kCap7, "柒", u8"柒"},
        {zq::kDigit7, "七", u8"七"},
        {zq::kCap8, "捌", u8"捌"},
        {zq::kDigit8, "八", u8"八"},
        {zq::kCap9, "玖", u8"玖"},
        {zq::kDigit9, "九", u8"九"},
        {zq::kCapTen, "拾", u8"拾"},
        {zq::kTen, "十", u8"十"},
        {zq::kCapHundred, "佰", u8"佰"},
        {zq::kHundred, "百", u8"百"},
        {zq::kCapThousand, "仟", u8"仟"},
        {zq::kThousand, "千", u8"千"},
        {zq::kWan, "万", u8"萬"},
        {zq::kYi, "亿", u8"億"},
        {zq::kWanLing, "万零", u8"萬零"},
        {zq::kYiLing, "亿零", u8"億零"},
        {zq::kZheng, "整", u8"整"},
        {zq::kYuan, "元", u8"元"},
        {zq::kJiao, "角", u8"角"},
        {zq::kFen, "分", u8"分"},
        {zq::kOuYuan, "欧元", u8"歐元"},
        {zq::kBang, "镑", u8"鎊"},
        {zq::kBianShi, "便士", u8"便士"},
        {zq::kKeLang, "克郎", u8"克郎"},
        {zq::kOuEr, "欧尔", u8"歐爾"},
        {zq::kFaLang, "法郎", u8"法郎"},
        {zq::kMeiYuan, "美元", u8"美元"},
        {zq::kMeiFen, "美分", u8"美分"},
        {zq::kNian, "年", u8"年"},
        {zq::kYue, "月", u8"月"},
        {zq::kRi, "日", u8"日"},
        {zq::kShiHour, "时", u8"時"},
        {zq::kFenMinute, "分", u8"分"},
        {zq::kMiao, "秒", u8"秒"},
        {zq::kGeYue, "个月", u8"個月"},
    };
    // With the check of r.word against i, this makes the rows a complete, ordered copy of the
    // table: a word added, dropped or moved there has to change here too. It is an ASSERT because
    // surplus rows would index past the words.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(zq::kWordCount));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        ZQ_ROW_TRACE(r, r.gb);
        EXPECT_EQ(r.word, i);
        EXPECT_EQ(WordPairs[r.word][0], r.gb);
        EXPECT_EQ(WordPairs[r.word][1], Big5(r.traditional));
    }
    EXPECT_EQ(OverwriteQuestion[0], "文件存在，是否要覆盖？");
    EXPECT_EQ(OverwriteQuestion[1], Big5(u8"文件已經存在﹐是否要覆蓋﹖"));
    EXPECT_EQ(OverwriteQuestion[2], "exists, replace it or not?");
}

TEST(WordTables, TheTwoFenAreSeparateEntries)
{
    // The GB texts are equal, so comparing addresses is what shows that the two enumerators have
    // different indexes.
    EXPECT_NE(&WordPairs[zq::kFen], &WordPairs[zq::kFenMinute]);
    EXPECT_EQ(WordPairs[zq::kFen][0], "分");
    EXPECT_EQ(WordPairs[zq::kFenMinute][0], "分");
}

TEST(WordTables, EnglishListsStartWithEmptyWords)
{
    EXPECT_EQ(EnglishOnes[0], "");
    EXPECT_EQ(EnglishOnes[19], "NINETEEN");
    // The index is the tens digit less two, as EnglishOnes already runs to nineteen: ninety is 9 -
    // 2 = 7.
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
    // An answer remembered from the first row, 936, would fail on the second, 950. For 1252 and
    // 437 both tests are false, so neither is simply the negation of the other.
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
    // Neither code page test holds under 1252, and the words still come from the GB column. The
    // amount joins 负, 壹, 元 and 整, sign first.
    ScopedCodePage page(1252);
    EXPECT_EQ(Change_to_Ucase('9', true), "玖");
    EXPECT_EQ(AmountToUpcase("-1", "10"), "负壹元整");
}

}  // namespace
