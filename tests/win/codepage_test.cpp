/*
 * Checks the process code page and the text conversions that depend on it, against fixed byte
 * strings. The code page is state shared by the whole process, so tests that need a particular one
 * put a scoped object in place first, and its destructor restores the former value. The strict zq
 * conversions report failure as an empty optional, while the Win32-style calls return 0 and leave
 * the reason in GetLastError.
 */
#include "platform/win/codepage.h"
#include "platform/win/lasterror.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 中華民國 in GB (the literal is stored as GB bytes) and in Big5.
const std::string kGb = "中華民國";
const std::string kBig5 = "\xA4\xA4\xB5\xD8\xA5\xC1\xB0\xEA";

TEST(CodePage, ProcessCodePageComesFromTheSetting)
{
    // An absent setting gives 936, and so does a value that is refused. "65001" and "932" are
    // well-formed numbers and still fall back, and "95x" is not read as 95.
    struct Case {
        std::optional<std::string> setting;
        UINT expected;
    } cases[] = {
        {std::nullopt, 936}, {"936", 936}, {"950", 950}, {"437", 437}, {"1252", 1252},
        {"65001", 936},      {"932", 936}, {"95x", 936}, {"", 936},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.value_or("(absent)"));
        zq::ScopedSetting setting(std::string(zq::kCodePageSetting), c.setting);
        EXPECT_EQ(GetACP(), c.expected);
    }
}

TEST(CodePage, ScopedCodePagePutsTheFormerOneBack)
{
    zq::ScopedCodePage outer(950);
    {
        zq::ScopedCodePage inner(437);
        EXPECT_EQ(GetACP(), 437u);
    }
    // The inner object restores what it found, which is the outer object's 950 and not the value
    // from the setting.
    EXPECT_EQ(GetACP(), 950u);
}

TEST(CodePage, LeadBytesFollowTheProcessCodePage)
{
    // The 936 rows sit on both edges of the lead range: 0x81 and 0xFE are inside, 0x80 and 0xFF
    // outside. 437 and 1252 are single-byte pages, so their high bytes never lead.
    struct Case {
        UINT codePage;
        BYTE byte;
        BOOL lead;
    } cases[] = {
        {936, 0x80, FALSE}, {936, 0x81, TRUE}, {936, 0xFE, TRUE}, {936, 0xFF, FALSE}, {936, 'A', FALSE},
        {950, 0xA4, TRUE},  {437, 0xA4, FALSE}, {1252, 0xC1, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.codePage << " " << int(c.byte));
        zq::ScopedCodePage page(c.codePage);
        EXPECT_EQ(IsDBCSLeadByte(c.byte), c.lead);
        EXPECT_EQ(IsDBCSLeadByteEx(c.codePage, c.byte), c.lead);
    }
}

TEST(CodePage, GbTextGoesToBig5AndBack)
{
    EXPECT_EQ(zq::GbToBig5(kGb), kBig5);
    EXPECT_EQ(zq::Big5ToGb(kBig5), kGb);
    EXPECT_EQ(zq::GbToBig5("ABC 123"), "ABC 123");
}

TEST(CodePage, StrictConversionRefusesWhatItCannotCarry)
{
    EXPECT_EQ(zq::GbToBig5("经济"), std::nullopt);           // simplified forms Big5 lacks
    EXPECT_EQ(zq::Big5ToGb("\xA4"), std::nullopt);           // a lead byte without its trail
    // An unknown target page fails the call even for plain ASCII.
    EXPECT_EQ(zq::ConvertCodePage(936, 12345, "a"), std::nullopt);
}

TEST(CodePage, MultiByteToWideCharFollowsTheCallersSizes)
{
    zq::ScopedCodePage page(936);
    const std::string text = "中文A";
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0), 4);  // with the zero
    WCHAR wide[8] = {};
    // An explicit length leaves the terminator out: two double-byte characters and "A" are five
    // bytes and give three units, against four with -1.
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), wide, 8), 3);
    EXPECT_EQ(std::u16string(wide, 3), u"中文A");

    WCHAR small[2];
    // Clearing the error first proves that the code read below was set by this call.
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, small, 2), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);

    // The length 2 stops the input at the lead byte, so the array's closing zero cannot serve as
    // its trail. With the flag the call fails; without it U+FFFD stands in for the lone byte.
    const char broken[] = "A\x81";
    EXPECT_EQ(MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, broken, 2, wide, 8), 0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    ASSERT_EQ(MultiByteToWideChar(936, 0, broken, 2, wide, 8), 2);
    EXPECT_EQ(wide[1], u'\uFFFD');
}

TEST(CodePage, WideCharToMultiByteUsesTheDefaultCharacter)
{
    const std::u16string wide = u"中A";
    char out[8] = {};
    BOOL used = FALSE;
    ASSERT_EQ(WideCharToMultiByte(437, 0, wide.c_str(), 2, out, 8, nullptr, &used), 2);
    EXPECT_EQ(std::string(out, 2), "?A");
    EXPECT_EQ(used, TRUE);

    // The flag is still TRUE from the call before, so reading FALSE afterwards shows that the call
    // writes it in both cases. The count of 3 is two bytes and the zero.
    ASSERT_EQ(WideCharToMultiByte(950, 0, u"中", -1, out, 8, nullptr, &used), 3);
    EXPECT_EQ(std::string(out, 3), std::string("\xA4\xA4", 3));
    EXPECT_EQ(used, FALSE);
}

TEST(CodePage, Utf8AtTheEdges)
{
    EXPECT_EQ(zq::ToUtf8(kGb, 936), std::string(reinterpret_cast<const char*>(u8"中華民國")));
    {
        // Without a page argument FromUtf8 converts to the process code page.
        zq::ScopedCodePage page(950);
        EXPECT_EQ(zq::FromUtf8(reinterpret_cast<const char*>(u8"中華民國")), kBig5);
    }
    // Here a character Big5 lacks becomes "?", whereas GbToBig5 refuses the whole string.
    EXPECT_EQ(zq::FromUtf8(reinterpret_cast<const char*>(u8"经x"), 950), "?x");
}

}  // namespace
