/*
 * Calls the message functions against a HostFixture and reads back what it recorded: the type,
 * text, caption and owner of a box, or the packet sent in place of one. Expected texts are UTF-8
 * literals that InCodePage turns into the code page belonging to the language set on the host, so
 * they are compared byte for byte. Recorded boxes add up over the life of a host, which is why
 * loops that count them build a new host in each round. Tables of cases carry their source
 * location, so the trace of a failure names the row. The later tests cover look-ups that return
 * text without opening a box.
 */
#include "host/messages.h"

#include "core/texception.h"
#include "host/tdllwrapper.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tform.h"
#include "platform/rtl/create.h"
#include "support/hostfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <source_location>
#include <string>

namespace {

using zq::test::HostFixture;
using zq::test::InCodePage;

// One call and the box it must open. text and caption are indexed like kLanguages. The default of
// where is evaluated at the initialisation of the row, so it gives the row's place in the table
// and not this declaration.
struct BoxCase {
    std::function<void()> show;
    unsigned type;
    const char8_t* text[3];     // English, Simplified, Traditional
    const char8_t* caption[3];
    std::source_location where = std::source_location::current();
};

// Runs in parallel with kCharsets and with the three-element text arrays: index 2 means language
// 2, code page 950 and the Traditional text. A new language needs an entry at the same index in
// all of them.
constexpr int kLanguages[] = {0, 1, 2};
constexpr int kCharsets[] = {437, 936, 950};

TEST(MessageBoxes, ShowEachKindInEachCharacterSet)
{
    // The types are Win32 flags: 0x40, 0x30 and 0x10 are the information, warning and error icons,
    // and 0x21 is the question icon 0x20 plus the OK/Cancel buttons 0x1. In "BLBTP01  ;X" the code
    // is followed by blanks and a parameter that fills the message. The last row names a caption
    // code as second argument: the caption becomes that of a warning, while the type stays 0x40.
    const BoxCase cases[] = {
        {[] { ShowInfo("BLCOM01", ""); }, 0x40,
         {u8"The communication library is incomplete", u8"通讯库不完整", u8"通訊庫不完整"},
         {u8"Information", u8"信息", u8"資訊"}},
        {[] { ShowWarning("BLBTP01  ;X", ""); }, 0x30,
         {u8"X must not be empty", u8"X不能为空", u8"X不能為空"}, {u8"Warning", u8"警告", u8"警告"}},
        {[] { AskConfirm("BLCOM02", ""); }, 0x21,
         {u8"The server's answer is not valid", u8"服务器应答无效", u8"伺服器應答無效"},
         {u8"Confirm", u8"确认", u8"確認"}},
        // The error box asks for the code in front of its message.
        {[] { ShowError("BLSCM01", ""); }, 0x10,
         {u8"[BLSCM01] The host command library is incomplete", u8"[BLSCM01] 主机命令库不完整",
          u8"[BLSCM01] 主機命令庫不完整"},
         {u8"Error", u8"错误", u8"錯誤"}},
        {[] { ShowInfo("BLCOM01", "BLCMN02"); }, 0x40,
         {u8"The communication library is incomplete", u8"通讯库不完整", u8"通訊庫不完整"},
         {u8"Warning", u8"警告", u8"警告"}},
    };
    for (const BoxCase& c : cases) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "line " << c.where.line() << ", language " << kLanguages[i]);
            HostFixture host;
            host.SetLanguage(kLanguages[i]);
            c.show();
            // Stops the test on a wrong count, because the next line reads element 0.
            ASSERT_EQ(host.Boxes().Boxes().size(), 1u);
            const zq::MessageBoxRequest& box = host.Boxes().Boxes()[0];
            EXPECT_EQ(box.type, c.type);
            EXPECT_EQ(box.text, InCodePage(c.text[i], kCharsets[i]));
            EXPECT_EQ(box.caption, InCodePage(c.caption[i], kCharsets[i]));
        }
    }
}

// ShowInfo puts a finished text through the mapping for the current language, while ShowError
// shows the bytes it was given, whatever the language. With language 0 the first box reads
// "Guarantee query" and the second still holds the GB bytes.
TEST(MessageBoxes, MapFinishedTextsExceptInTheErrorBox)
{
    // The input stays in GB in all three rounds; only the expected output changes with the
    // language.
    const std::string gb = InCodePage(u8"保函查询", 936);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kLanguages[i]);
        HostFixture host;
        host.SetLanguage(kLanguages[i]);
        ShowInfo(gb, "");
        ShowError(gb, "");
        const auto& boxes = host.Boxes().Boxes();
        ASSERT_EQ(boxes.size(), 2u);
        const char8_t* mapped[] = {u8"Guarantee query", u8"保函查询", u8"保證函查詢"};
        EXPECT_EQ(boxes[0].text, InCodePage(mapped[i], kCharsets[i]));
        EXPECT_EQ(boxes[1].text, gb);
    }
}

TEST(MessageBoxes, TreatASevenLetterWordAsACode)
{
    HostFixture host;
    host.SetLanguage(2);
    ShowInfo("Unknown", "");           // looked up, not known, not mapped
    ShowInfo("Unknown words", "");     // a blank as eighth byte: a code with parameters
    ShowInfo("Unknownwords", "");      // no code: mapped, and nothing maps a plain ASCII text
    const auto& boxes = host.Boxes().Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    // All three ways end in the bytes that came in: a code that is not found shows itself, with
    // whatever follows it.
    EXPECT_EQ(boxes[0].text, "Unknown");
    EXPECT_EQ(boxes[1].text, "Unknown words");
    EXPECT_EQ(boxes[2].text, "Unknownwords");
}

// No language is set here, and the expected texts are in code page 936: a new host starts in
// Simplified Chinese.
TEST(MessageBoxes, ShowParametersAsTheyCame)
{
    HostFixture host;
    const std::string amount = InCodePage(u8"金额", 936);
    // Parameters are separated by ";" and the blank before the separator is dropped, so the amount
    // stands directly before the text that follows it. 18 fills the second place.
    ShowWarning("BLBTP03  ;" + amount + " ;18", "");
    // A parameter that looks like a format or a placeholder must come out literally. If the filled
    // text were expanded once more, "%1" or "%n" would vanish or change.
    ShowWarning("BLBTP01  ;%s%n%1", "");
    const auto& boxes = host.Boxes().Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, InCodePage(u8"金额的长度不能超过18", 936));
    EXPECT_EQ(boxes[1].text, InCodePage(u8"%s%n%1不能为空", 936));
}

TEST(MessageBoxes, ReturnTheAnswerOfTheQuestion)
{
    HostFixture host;
    // Answers are queued and used up in order, one for each box, so the first question returns 1
    // (OK) and the second 2 (Cancel).
    host.Boxes().AnswerBox(1);
    host.Boxes().AnswerBox(2);
    EXPECT_EQ(AskConfirm("BLCOM02", ""), 1);
    EXPECT_EQ(AskConfirm("BLCOM02", ""), 2);
}

// A box stands over the form the operator works in, and over the host's window when none is shown.
TEST(MessageBoxes, BelongToTheActiveFormElseToTheHostsWindow)
{
    HostFixture host;
    // Application outlives this test, so its handle is saved here and put back before the first
    // assertion that could leave the function early.
    const HWND before = Application->Handle();
    Application->SetHandle(0x4711);
    ShowInfo("BLCOM02", "");
    // Created only after the first box, so that no form of this test is active when that one
    // opens.
    std::unique_ptr<TForm> form(Create<TForm>(nullptr));
    form->Show();
    ShowInfo("BLCOM02", "");
    Application->SetHandle(before);
    const auto& boxes = host.Boxes().Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, 0x4711u);
    EXPECT_EQ(boxes[1].owner, form->Handle());
}

// An empty text is neither taken for a code nor dropped: one box opens, and the empty second
// argument gives the usual error caption.
TEST(ErrorBox, ShowsAnEmptyTextUnderTheErrorCaption)
{
    HostFixture host;
    ShowError("", "");
    ASSERT_EQ(host.Boxes().Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes().Boxes()[0].text, "");
    EXPECT_EQ(host.Boxes().Boxes()[0].caption, InCodePage(u8"错误", 936));
}

// detailWindow tells which of two exclusive results is expected: a packet and no box, or a box and
// no packet.
struct ServerCase {
    std::string text;
    bool detailWindow;
    std::source_location where = std::source_location::current();
};

// The detail window takes over when the first line is exactly %SERVER% and at least four lines
// follow from splitting at CRLF. "E001\r\nfailed" after the marker makes three lines and stays a
// box; so does a marker with a blank behind it.
TEST(ErrorBox, HandsAServerErrorToTheDetailWindow)
{
    const ServerCase cases[] = {
        {"%SERVER%\r\nE001\r\nfailed\r\ndetail", true},
        {"%SERVER%\r\nE001\r\nfailed\r\n", true},  // an empty fourth line still counts
        {"%SERVER%\r\nE001\r\nfailed", false},
        {"%SERVER% \r\nE001\r\nfailed\r\ndetail", false},
    };
    for (const ServerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.where.line());
        HostFixture host;
        ShowError(c.text, "BLCMN02");
        const auto packets = host.CommonPackets();
        if (c.detailWindow) {
            EXPECT_TRUE(host.Boxes().Boxes().empty());
            ASSERT_EQ(packets.size(), 1u);
            QJIniPlus packet = packets[0];
            EXPECT_EQ(packet.GetValue("COMMAND", "COMMAND", 0), "4");
            // The server text travels whole, marker and line breaks included; it is not split
            // before it is sent.
            EXPECT_EQ(packet.GetValue("ERRMSG", "ERRMSG", 0), c.text);
            EXPECT_EQ(packet.GetValue("INITPARA", "ERRTYP", 0), "SERVER");
        } else {
            EXPECT_TRUE(packets.empty());
            ASSERT_EQ(host.Boxes().Boxes().size(), 1u);
            EXPECT_EQ(host.Boxes().Boxes()[0].text, c.text);
        }
    }
}

// With nothing to look codes up in, text and caption both fall back to the raw code, parameters
// included. This also shows the caption codes used for an empty second argument: BLCMN01 for an
// error, BLCMN00 for information.
TEST(ErrorBox, ShowsACodeAsItselfWithoutTheLanguageLibrary)
{
    HostFixture::Options options;
    options.loadLanguageLibrary = false;
    HostFixture host(options);
    ShowError("BLBTP01  ;amount", "");
    ShowInfo("BLCOM01", "");
    ASSERT_EQ(host.Boxes().Boxes().size(), 2u);
    EXPECT_EQ(host.Boxes().Boxes()[0].text, "BLBTP01  ;amount");
    EXPECT_EQ(host.Boxes().Boxes()[0].caption, "BLCMN01");
    EXPECT_EQ(host.Boxes().Boxes()[1].caption, "BLCMN00");
}

TEST(ErrorBox, ShowsACodeAsItselfOnceTheLanguageLibraryIsReleased)
{
    HostFixture host;
    // Here the library was loaded and is taken away while the host still runs, so the functions
    // must notice its absence at the call and not rely on an earlier look-up.
    TDLLWrapper::UnloadDLLs();
    ShowError("BLCOM01", "BLCMN02");
    ASSERT_EQ(host.Boxes().Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes().Boxes()[0].text, "BLCOM01");
    EXPECT_EQ(host.Boxes().Boxes()[0].caption, "BLCMN02");
}

TEST(ErrorBox, ShowsTheTextAsItCameWhenTheLanguageLibraryFails)
{
    HostFixture host;
    host.SetLanguage(4);  // no character set: every look-up fails
    // ShowInfo lets the failure of the look-up out as an exception, before any box opens.
    // ShowError catches the same failure and shows the codes, so reporting an error does not
    // itself raise one. The single box counted below is that of ShowError.
    EXPECT_THROW(ShowInfo("BLCOM01", ""), TException);
    ShowError("BLCOM01", "");
    ASSERT_EQ(host.Boxes().Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes().Boxes()[0].text, "BLCOM01");
    EXPECT_EQ(host.Boxes().Boxes()[0].caption, "BLCMN01");
}

// lines holds just what the call must append, without the entry that was in the list before.
struct DetailCase {
    std::string serverText;
    QJStringVector lines;
    std::source_location where = std::source_location::current();
};

// The code line is taken as it is, the message line is resolved, and the detail is cut into pieces
// that each give a line.
TEST(ErrorDetailLines, ResolveTheMessageAndEachBracketedCode)
{
    HostFixture host;
    host.SetLanguage(0);
    // Row two has an empty message line, so the text of the code BLCOM02 takes its place. In row
    // three a doubled and unclosed bracket still yields one resolved code. Row four shows that the
    // cut is made at "]": the rest, "x [BLCOM02", does not begin with a bracketed code and is kept
    // as words, without its closing bracket. The last two rows stop where the server text stops,
    // without padding.
    const DetailCase cases[] = {
        {"%SERVER%\r\nE001\r\nBLCOM02\r\n[BLBTP01  ;Amount][BLCOM01]",
         {"E001", "The server's answer is not valid", "[BLBTP01] Amount must not be empty",
          "[BLCOM01] The communication library is incomplete"}},
        {"%SERVER%\r\nBLCOM02\r\n\r\nab", {"BLCOM02", "The server's answer is not valid", "ab"}},
        {"%SERVER%\r\nE001\r\nplain words\r\n[[BLCOM01", {"E001", "plain words",
                                                           "[BLCOM01] The communication library is incomplete"}},
        {"%SERVER%\r\nE001\r\nfailed\r\n[BLCOM01]x [BLCOM02]", {"E001", "failed",
                                                                  "[BLCOM01] The communication library is incomplete",
                                                                  "x [BLCOM02"}},
        {"%SERVER%\r\nE001", {"E001"}},
        {"%SERVER%", {}},
    };
    for (const DetailCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.where.line());
        // The entry put in beforehand proves that lines are appended and the caller's list is not
        // cleared.
        QJStringVector lines{"kept"};
        BuildErrorDetailLines(c.serverText, lines);
        QJStringVector expected{"kept"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(lines, expected);
    }
}

TEST(MessageTexts, ResolveWithoutABoxInEachCharacterSet)
{
    const std::string gb = InCodePage(u8"保函查询", 936);
    const char8_t* error[] = {u8"Error", u8"错误", u8"錯誤"};
    const char8_t* mapped[] = {u8"Guarantee query", u8"保函查询", u8"保證函查詢"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kLanguages[i]);
        HostFixture host;
        host.SetLanguage(kLanguages[i]);
        const std::string errorText = InCodePage(error[i], kCharsets[i]);
        const std::string mappedText = InCodePage(mapped[i], kCharsets[i]);
        EXPECT_EQ(GetMessageText("BLCMN01", true), errorText);
        EXPECT_EQ(GetMessageText(gb, true), mappedText);
        EXPECT_EQ(GetMappedText(gb), mappedText);
        // ResolveMessageCode looks up codes only: a finished text passes through in GB even in
        // languages 0 and 2, where GetMessageText maps it.
        EXPECT_EQ(ResolveMessageCode(gb, true), gb);
        EXPECT_EQ(ResolveMessageCode("BLCMN01", true), errorText);
        EXPECT_EQ(ResolveServerCode("BLCMN01", true), errorText);
        // With false, ResolveServerCode puts the code in brackets in front of the text; with true
        // it returns the text alone.
        EXPECT_EQ(ResolveServerCode("BLCMN01", false), "[BLCMN01] " + errorText);
        EXPECT_EQ(std::string(GetMessageAnsiString("BLCMN01", true).c_str()), errorText);
        EXPECT_EQ(std::string(GetMappedAnsiString(gb).c_str()), mappedText);
    }
}

// A text without an entry in the mapping is still converted from code page 936 to 950, character
// by character. A mapped text can change its wording as well: 保函查询 becomes 保證函查詢, one character
// longer.
TEST(MessageTexts, ConvertAnUnmappedGbTextToBig5)
{
    HostFixture host;
    host.SetLanguage(2);
    EXPECT_EQ(GetMessageText(InCodePage(u8"银行", 936), true), InCodePage(u8"銀行", 950));
}

}  // namespace
