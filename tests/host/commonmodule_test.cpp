/*
 * Runs CallCommonModule, ShowErrorDetail and ShowClientInfo against a HostFixture that plays the
 * host and its common module. A test scripts how the module will behave (a raised error or a
 * client reply), makes the call, then reads back the packets the module received and the message
 * boxes that were shown. The script has to be set before the call it is meant for. Fixtures built
 * without the module cover the fallback results: -1, false, or a plain error box.
 */
#include "host/commonmodule.h"

#include "core/texception.h"
#include "host/sc.h"
#include "support/hostfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zq::test::HostFixture;
using zq::test::InCodePage;

HostFixture::Options WithoutCommonModule()
{
    HostFixture::Options options;
    options.commonModule = false;
    return options;
}

// Four lines: a marker, a server code, a bare message code and one in brackets. The box texts
// expected below drop the marker, keep E001, replace BLCOM02 by its message and give BLCOM01 as
// code plus message.
const std::string kServerText = "%SERVER%\r\nE001\r\nBLCOM02\r\n[BLCOM01]";

TEST(CommonModule, PutsTheCommandFirstAndKeepsTheRestOfTheRequest)
{
    HostFixture host;
    QJIniPlus request;
    // The number passed in the call must win over the caller's own 99. Record 0 ends up as 6 and
    // record 1 is kept, so the count stays 2.
    request.SetValue("COMMAND", "COMMAND", "99", 0);
    request.SetValue("COMMAND", "OTHER", "kept", 1);
    request.SetValue("RECORDS", "col_0", "a", 0);
    QJIniPlus reply;
    EXPECT_EQ(CallCommonModule(6, request, reply), 0);
    EXPECT_EQ(request.GetRecordCount("COMMAND"), 2);
    EXPECT_EQ(request.GetValue("COMMAND", "COMMAND", 0), "6");
    EXPECT_EQ(request.GetValue("COMMAND", "OTHER", 1), "kept");
    const auto packets = host.CommonPackets();
    ASSERT_EQ(packets.size(), 1u);
    QJIniPlus received = packets[0];
    // Compared with the request as it is after the call, so this also shows that the command is
    // written into the caller's object and not into a private copy.
    EXPECT_EQ(received.SaveToText(), request.SaveToText());
}

TEST(CommonModule, IsMinusOneWithoutTheModuleOrItsEntry)
{
    {
        HostFixture host(WithoutCommonModule());
        QJIniPlus request;
        QJIniPlus reply;
        EXPECT_EQ(CallCommonModule(8, request, reply), -1);
        EXPECT_TRUE(host.Boxes().Boxes().empty());
    }
    {
        HostFixture host(WithoutCommonModule());
        HMODULE broken = LoadLibraryA("libzqcommon_nocallfunc.so");
        ASSERT_NE(broken, 0u);
        // The module is reached through this host object. Registering a library that does load
        // makes the -1 below come from the absent entry, not from an absent module.
        SetHostObject("Application.CommonDll", broken);
        QJIniPlus request;
        QJIniPlus reply;
        EXPECT_EQ(CallCommonModule(8, request, reply), -1);
        FreeLibrary(broken);
    }
}

TEST(CommonModule, ShowsAnErrorItRaisesAndReportsFailure)
{
    HostFixture host;
    host.ScriptCommonRaise("BLCOM01");
    QJIniPlus request;
    QJIniPlus reply;
    EXPECT_EQ(CallCommonModule(6, request, reply), -1);
    ASSERT_EQ(host.Boxes().Boxes().size(), 1u);
    // No language is set here, so the expected bytes rely on the fixture starting in code page
    // 936.
    EXPECT_EQ(host.Boxes().Boxes()[0].text, InCodePage(u8"[BLCOM01] 通讯库不完整", 936));
}

TEST(ErrorDetail, FallsBackToAnErrorBoxWithoutTheModuleInEachCharacterSet)
{
    // The arrays go together by index: language 1 expects the second text and caption, encoded in
    // code page 936.
    const int languages[] = {0, 1, 2};
    const int charsets[] = {437, 936, 950};
    const char8_t* lines[] = {
        u8"E001\r\nThe server's answer is not valid\r\n[BLCOM01] The communication library is incomplete",
        u8"E001\r\n服务器应答无效\r\n[BLCOM01] 通讯库不完整",
        u8"E001\r\n伺服器應答無效\r\n[BLCOM01] 通訊庫不完整"};
    const char8_t* captions[] = {u8"Error", u8"错误", u8"錯誤"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(languages[i]);
        HostFixture host(WithoutCommonModule());
        host.SetLanguage(languages[i]);
        ShowErrorDetail(kServerText);
        ASSERT_EQ(host.Boxes().Boxes().size(), 1u);
        const zq::MessageBoxRequest& box = host.Boxes().Boxes()[0];
        EXPECT_EQ(box.text, InCodePage(lines[i], charsets[i]));
        EXPECT_EQ(box.caption, InCodePage(captions[i], charsets[i]));
        EXPECT_EQ(box.type, 0x10u);
    }
}

TEST(ErrorDetail, AServerErrorRaisedWhileShowingOneGoesToABoxNotBackToTheModule)
{
    HostFixture host;
    host.SetLanguage(0);
    // The module answers the request to show an error by raising a server error itself. Sent back
    // to the module, that error would raise the next one without end, so it has to finish in a
    // box.
    host.ScriptCommonRaise(kServerText);
    ShowErrorDetail(kServerText);
    // The raised error in a box of its own, then the fallback of the first call; one packet only.
    const auto& boxes = host.Boxes().Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, boxes[1].text);
    EXPECT_EQ(host.CommonPackets().size(), 1u);
}

TEST(ClientInfo, ReturnsTheFirstClientRecord)
{
    HostFixture host;
    QJIniPlus scripted;
    for (const char* number : {"C001", "C002", "C003"}) {
        QJProperty client;
        client.SetValue("CLTNBR", number);
        client.SetValue("MNGBRN", "0101");
        // The unsigned form of -1 as index appends, so C001, C002 and C003 become records 0, 1 and
        // 2.
        scripted.SetProperty("CLTINF", client, static_cast<unsigned>(-1));
    }
    host.ScriptClientReply(scripted);
    QJProperty init;
    init.SetValue("CLTTYP", "CL");
    QJProperty readOnly;
    readOnly.SetValue("CLTTYP", "Y");
    readOnly.SetValue("MNGBRN", "N");
    QJProperty client;
    ASSERT_TRUE(ShowClientInfo(init, client, readOnly));
    EXPECT_EQ(client.GetValue("CLTNBR"), "C001");
    // at() throws if no packet was sent, so a silent failure can't be read as an empty packet. The
    // two property arguments travel as the sections INITPARA and READONLY.
    QJIniPlus sent = host.CommonPackets().at(0);
    EXPECT_EQ(sent.GetValue("COMMAND", "COMMAND", 0), "8");
    EXPECT_EQ(sent.GetValue("INITPARA", "CLTTYP", 0), "CL");
    EXPECT_EQ(sent.GetValue("READONLY", "MNGBRN", 0), "N");
}

TEST(ClientInfo, IsFalseWithAnEmptyClientAndLeavesNothingBehindOnFailure)
{
    HostFixture host;
    QJIniPlus emptyFirst;
    // Record 0 is empty and the filled client is record 1. The result is still false: a later
    // record does not make up for an empty first one.
    emptyFirst.SetProperty("CLTINF", QJProperty(), 0);
    emptyFirst.SetValue("CLTINF", "CLTNBR", "C002", 1);
    host.ScriptClientReply(emptyFirst);
    QJProperty client;
    // A leftover value is put in before each call, so an empty client afterwards proves that the
    // failing call cleared it.
    client.SetValue("CLTNBR", "old");
    EXPECT_FALSE(ShowClientInfo(QJProperty(), client, QJProperty()));
    EXPECT_TRUE(client.empty());

    client.SetValue("CLTNBR", "old");
    EXPECT_FALSE(ShowClientInfo(QJProperty(), client, QJProperty()));  // nothing scripted: cancelled
    EXPECT_TRUE(client.empty());

    // The raise must not reach the caller; it is turned into false like the other failures.
    host.ScriptCommonRaise("BLCOM01");
    client.SetValue("CLTNBR", "old");
    EXPECT_FALSE(ShowClientInfo(QJProperty(), client, QJProperty()));
    EXPECT_TRUE(client.empty());
}

TEST(ClientInfo, IsFalseWithoutTheModule)
{
    HostFixture host(WithoutCommonModule());
    QJProperty client;
    client.SetValue("CLTNBR", "old");
    EXPECT_FALSE(ShowClientInfo(QJProperty(), client, QJProperty()));
    EXPECT_TRUE(client.empty());
}

}  // namespace
