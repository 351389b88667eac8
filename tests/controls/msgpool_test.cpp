/*
 * Checks the lookup of message texts by code and language number. Language 0 is plain ASCII
 * English, 1 is text in code page 936 and 2 is text in code page 950. A table of samples pins
 * exact texts and the answers for unknown codes and languages, and a sweep over the generated code
 * names then checks every listed text for its encoding. The sweep and its list of gaps have to
 * agree on which numbers are unused.
 */
#include <gtest/gtest.h>

#include "controls/input/msgpool.h"
#include "platform/win/codepage.h"

#include <cstdio>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct PoolCase {
    // The views point into string literals, which live as long as the program, so the table needs
    // no copies.
    std::string_view code;
    int language;
    std::string_view text;
    std::source_location where;
};

// The default argument is evaluated where Row is called, so each case remembers its own line in
// the table and a failure points there instead of at the loop.
PoolCase Row(std::string_view code, int language, std::string_view text,
             std::source_location where = std::source_location::current())
{
    return {code, language, text, where};
}

const PoolCase kCases[] = {
    Row("DEZAV01", 0, " shall not be empty"),
    Row("DEZAV01", 1, "不能为空"),
    Row("DEZAV01", 2, "\xA4\xA3\xAF\xE0\xAC\xB0\xAA\xC5"),
    Row("DEZAV02", 0, "Illegal characters in name! ~`!@#$%^&*()|{}[]:;\"'<>,/? are not allowed"),
    Row("DEZAV02", 1, "姓名有非法字符！不允许出现~`!@#$%^&*()|{}[]:;\"'<>,/?等字符"),
    Row("DEZAV13", 0, "AccountNo must have  17 digits"),
    Row("DEZAV31", 1, "选中 %d 笔（笔数/金额）"),
    Row("DEZAV36", 0, " records / amount"),
    Row("DEZAV36", 1, "(笔数 / 金额) "),
    Row("DEZAV36", 2, "(\xB5\xA7\xBC\xC6 / \xAA\xF7\xC3\x42) "),
    Row("DEZAV56", 0, "&Copy Selected Item    Ctrl-X"),
    Row("DEZAV59", 1, "取消勾选全部记录(&U)   Ctrl-U"),
    Row("DEZAV65", 0, "Save Checked Items     Ctrl-D"),
    Row("QJCOM54", 0, "Date can only contain 8 digits, and its format is 'yyyymmdd'!"),
    Row("QJCOM55", 1, "时间只能由6位数字组成，格式为'hhnnss'"),
    // Unlisted codes, and codes that differ only in case or by a blank.
    Row("DEZAV06", 1, ""),
    Row("DEZAV30 ", 0, ""),
    Row("dezav01", 0, ""),
    Row("red01", 2, ""),
    Row("", 1, ""),
    // Any other language number names the code, listed or not.
    Row("DEZAV01", 3, "unknown message code:DEZAV01"),
    Row("DEZAV01", -1, "unknown message code:DEZAV01"),
    Row("NOSUCH1", 7, "unknown message code:NOSUCH1"),
};

TEST(MessagePool, AnswersTheStoredTextOfACodeInALanguage)
{
    for (const PoolCase& c : kCases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), std::string(c.code));
        EXPECT_EQ(std::string(GetPoolMessage(QJString(std::string(c.code)), c.language).c_str()), c.text);
    }
}

// Pads the number to two digits, so 7 after "DEZAV" gives "DEZAV07". The buffer holds 15
// characters and the closing zero; snprintf cuts off anything longer.
std::string Code(const char* prefix, int number)
{
    char code[16];
    std::snprintf(code, sizeof code, "%s%02d", prefix, number);
    return code;
}

// The codes the table holds: DEZAV01 to DEZAV71 but six numbers, and two of QJCOM.
std::vector<std::string> ListedCodes()
{
    // 71 numbers less 6 gaps, plus 2 more, make 67 codes.
    std::vector<std::string> codes;
    for (int n = 1; n <= 71; ++n)
        if (n != 6 && n != 10 && n != 19 && n != 22 && n != 54 && n != 55)
            codes.push_back(Code("DEZAV", n));
    codes.push_back(Code("QJCOM", 54));
    codes.push_back(Code("QJCOM", 55));
    return codes;
}

TEST(MessagePool, EveryCodeHasItsThreeTextsEachWholeInItsOwnCodePage)
{
    // With no output buffer the call only returns the length needed. The flag makes it return 0 at
    // an invalid byte sequence, for example a double-byte character cut in half, and an empty text
    // gives 0 too.
    const auto decodes = [](const AnsiString& text, UINT codePage) {
        return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.c_str(), text.Length(), nullptr, 0) > 0;
    };
    for (const std::string& code : ListedCodes()) {
        const AnsiString english = GetPoolMessage(code, 0);
        ASSERT_FALSE(english.IsEmpty()) << code;
        // A clear high bit means ASCII, which reads the same in both Chinese code pages.
        for (char c : english.Std())
            EXPECT_EQ(static_cast<unsigned char>(c) & 0x80, 0) << code;
        EXPECT_TRUE(decodes(GetPoolMessage(code, 1), 936)) << code;
        EXPECT_TRUE(decodes(GetPoolMessage(code, 2), 950)) << code;
    }
    // The same six numbers that ListedCodes skips; a code added to the table must leave both
    // places.
    for (int gap : {6, 10, 19, 22, 54, 55})
        for (int language = 0; language < 3; ++language)
            EXPECT_EQ(GetPoolMessage(Code("DEZAV", gap), language), "") << gap;
    EXPECT_EQ(GetPoolMessage("QJCOM56", 0), "");
}

TEST(MessagePool, KeepsTheTextsThatLookAlikeOrLackTheirClosingMark)
{
    // Two codes share their texts in every language, and both must go on answering.
    for (int language = 0; language < 3; ++language)
        EXPECT_EQ(GetPoolMessage("DEZAV23", language), GetPoolMessage("DEZAV30", language));
    // The Traditional texts differ from the Simplified in their closing exclamation mark.
    EXPECT_TRUE(std::string(GetPoolMessage("QJCOM54", 1).c_str()).ends_with("！"));
    EXPECT_TRUE(std::string(GetPoolMessage("QJCOM54", 2).c_str()).ends_with("'yyyymmdd'"));
    EXPECT_TRUE(std::string(GetPoolMessage("QJCOM55", 2).c_str()).ends_with("'hhnnss'"));
}

}  // namespace
