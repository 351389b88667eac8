/*
 * Drives TQJCom against the scripted server and checks both directions: what reaches the server,
 * and how its answer becomes a table or an exception. Most tests script a reply under a
 * transaction code, make the call through com_ and compare the recorded request, whose ordinal
 * tells which library procedure was used. CaughtText turns a raised exception into its text, or
 * into "(nothing raised)", so failures are compared as strings. Tests on the fixture also end with
 * its buffer count, which makes each failing call a check that the answer was released.
 */
#include "host/tqjcom.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <source_location>
#include <string>

#include "core/texception.h"
#include "host/qjcom_fixture.h"
#include "host/qjcomabi.h"
#include "host/tdllwrapper.h"
#include "host/xmlpacket.h"
#include "platform/win/library.h"
#include "platform/win/settings.h"
#include "platform/xml/xmlreader.h"
#include "support/languagedata.h"

namespace {

using zq::abi::TComReply;
using Kind = zq::test::CommFixture::Kind;
using zq::test::InCodePage;

// The language numbers for SetLanguage. Of the three, only Traditional Chinese makes the client
// convert texts between GB and Big5.
constexpr int kEnglish = 0;
constexpr int kSimplified = 1;
constexpr int kTraditional = 2;

class QJComTest : public zq::test::CommFixture {
protected:
    // Built anew at each call, so a test can compare its own table with a fresh one to show that a
    // call left it unchanged. The value 1001 is also what the keyed replies match on.
    static QJIniPlus Request()
    {
        QJIniPlus request;
        request["LGMNTQRYX"].resize(1);
        request["LGMNTQRYX"][0]["CLTNBR"] = "1001";
        return request;
    }
};

// The system section SYCOMREQX is added to a copy. APPNAM is the name given to the TQJCom
// constructor; GRPIDT and CLTVER come from the host settings.
TEST_F(QJComTest, AddsOneSystemRecordToItsOwnCopyAndSendsCodeAndOption)
{
    const QJIniPlus request = Request();
    const QJIniPlus reply = com_->CommString("LGMNTQRY", request, 6);
    EXPECT_EQ(request, Request()) << "the caller's table changed";

    ASSERT_EQ(server_.Requests().size(), 1u);
    const zq::abi::TComRequest sent = server_.Requests()[0];
    EXPECT_EQ(sent.ordinal, 3);
    EXPECT_EQ(sent.trcode, "LGMNTQRY");
    EXPECT_EQ(sent.option, 6);
    ASSERT_TRUE(sent.readable);
    QJIniPlus expected = Request();
    expected["SYCOMREQX"].push_back(QJProperty());
    expected["SYCOMREQX"][0]["APPNAM"] = "QJCounter";
    expected["SYCOMREQX"][0]["GRPIDT"] = "GRP01";
    expected["SYCOMREQX"][0]["CLTVER"] = "3.2.1";
    EXPECT_EQ(sent.sections, expected);
    EXPECT_EQ(sent.xml, IniPlusToXml(expected));

    // The same table goes again, with the system section made afresh.
    host_.SetSetting("BaseInfo.Version", "");
    // Sending the same table twice must not pile up system records: there is still exactly one.
    // The version is read at the time of the call, so the changed setting shows at once, and an
    // empty setting is sent as a key with an empty value and not left out.
    com_->CommString("LGMNTQRY", request, 6);
    ASSERT_EQ(server_.Requests().size(), 2u);
    EXPECT_EQ(server_.Requests()[1].sections.GetRecordCount("SYCOMREQX"), 1);
    EXPECT_TRUE(server_.Requests()[1].sections["SYCOMREQX"][0].IsKeyExist("CLTVER"));
    EXPECT_EQ(server_.Requests()[1].sections.GetValue("SYCOMREQX", "CLTVER", 0), "");
}

TEST_F(QJComTest, RefusesACallerSystemSectionBeforeSendingAnything)
{
    QJIniPlus request = Request();
    // Indexing alone creates the section, without a record. Its mere presence is enough for a
    // refusal.
    request["SYCOMREQX"];
    // The refusal has the same bytes in all three languages; it is neither looked up nor
    // converted.
    for (const int language : {kSimplified, kTraditional, kEnglish}) {
        SCOPED_TRACE(language);
        host_.SetLanguage(language);
        EXPECT_EQ(zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", request, 6); }),
                  "SYCOMREQX是系统Section段，不允许业务程序使用。");
    }
    // Covers all three attempts: the check comes before the library is called.
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(QJComTest, ReturnsAGoodAnswerWholeWhateverItsSectionsAreNamed)
{
    Reply("LGMNTQRY", Kind::Table,
          "[LGMNTQRYY]\r\nCLTNBR=1001 ;CLTNAM=甲公司\r\nCLTNBR=1002 ;CLTNAM=乙公司\r\n[OTHERS]\r\nA=1\r\n");
    const QJIniPlus reply = com_->CommString("LGMNTQRY", Request(), 6);
    EXPECT_EQ(reply.GetRecordCount("LGMNTQRYY"), 2);
    EXPECT_EQ(reply.GetValue("LGMNTQRYY", "CLTNAM", 1), "乙公司");
    EXPECT_EQ(reply.GetValue("OTHERS", "A", 0), "1");
    // The scripted text has no SYCOMRETZ section, yet the result holds one with the success code:
    // the system section of an answer is left in the table for the caller.
    EXPECT_EQ(reply.GetValue("SYCOMRETZ", "ERRCOD", 0), "0000000");
}

TEST_F(QJComTest, ChoosesTheReplyByARequestFieldValue)
{
    Reply("LGMNTQRY", Kind::Table, "[R]\r\nWHO=first\r\n", "CLTNBR", "1001");
    Reply("LGMNTQRY", Kind::Table, "[R]\r\nWHO=second\r\n", "CLTNBR", "1002");
    // The reply without a key takes what the keyed ones do not: 9999 matches neither 1001 nor
    // 1002.
    Reply("LGMNTQRY", Kind::Table, "[R]\r\nWHO=anyone\r\n");
    QJIniPlus request = Request();
    EXPECT_EQ(com_->CommString("LGMNTQRY", request, 6).GetValue("R", "WHO", 0), "first");
    request["LGMNTQRYX"][0]["CLTNBR"] = "1002";
    EXPECT_EQ(com_->CommString("LGMNTQRY", request, 6).GetValue("R", "WHO", 0), "second");
    request["LGMNTQRYX"][0]["CLTNBR"] = "9999";
    EXPECT_EQ(com_->CommString("LGMNTQRY", request, 6).GetValue("R", "WHO", 0), "anyone");
}

// One scripted answer and the text it must raise. raisedEnglish is filled only where English
// differs, which is where the server's own words are replaced by a look-up of its code.
struct FailureCase {
    Kind kind;
    std::string answer;
    std::string raised;         // in the Chinese character sets
    std::string raisedEnglish;  // empty: as in the Chinese ones
    std::source_location where;
};

// Exists for its last parameter: as a default argument, current() gives the line of the caller,
// and so of the row in the table.
FailureCase Failure(Kind kind, std::string answer, std::string raised, std::string raisedEnglish = "",
                    std::source_location where = std::source_location::current())
{
    return {kind, std::move(answer), std::move(raised), std::move(raisedEnglish), where};
}

std::string Packet(const std::string& sections)
{
    return std::string(kXmlPacketDeclaration) + "<elXmlIniPlus>" + sections + "</elXmlIniPlus>";
}

// Builds an answer with one SYCOMRETZ record. The arguments go into the attributes unescaped, so
// they must not contain quotes, ampersands or angle brackets.
std::string ServerError(const std::string& code, const std::string& message, const std::string& detail,
                        const std::string& parameters = "")
{
    return Packet("<Section SectionName=\"SYCOMRETZ\"><elXmlProperty>"
                  "<Attribute key=\"ERRCOD\" value=\"" + code + "\"/>"
                  "<Attribute key=\"ERRMSG\" value=\"" + message + "\"/>"
                  "<Attribute key=\"ERRDTL\" value=\"" + detail + "\"/>"
                  "<Attribute key=\"ERRPAM\" value=\"" + parameters + "\"/>"
                  "</elXmlProperty></Section>");
}

TEST_F(QJComTest, RaisesEveryFailureInEachCharacterSet)
{
    // In English the text comes from the language library: "Guarantee %1 is closed" with LG2026001
    // from ERRPAM. It stands on both the message and the detail line, replacing what the server
    // wrote.
    const std::string closed = "%SERVER%\r\nLG00042\r\nGuarantee LG2026001 is closed\r\nGuarantee LG2026001 is closed";
    // Success means exactly seven zeros: eight zeros, or seven and a blank, are raised as errors.
    // Of a send failure with 300 bytes, 255 are kept. Bytes after a zero byte spoil an otherwise
    // good packet. An empty SYCOMRETZ section raises BLCOM02, while a missing one raises the
    // marker with three empty lines. LG00043 has no text in the library, so in English the code
    // itself stands on all three lines.
    const FailureCase cases[] = {
        Failure(Kind::SendFailure, "连接服务器失败", "连接服务器失败"),
        Failure(Kind::SendFailure, std::string(300, 'r'), std::string(255, 'r')),
        Failure(Kind::Xml, "", "Failure to parse package[xml]!"),
        Failure(Kind::Xml, "<elXmlIniPlus><Section", "Failure to parse package[xml]!"),
        Failure(Kind::Xml, ServerError("0000000", "", "") + std::string("\0tail", 5), "Failure to parse package[xml]!"),
        Failure(Kind::Xml, Packet("<Section SectionName=\"SYCOMRETZ\"/>"), "BLCOM02"),
        Failure(Kind::Xml, Packet("<Section SectionName=\"OTHER\"/>"), "%SERVER%\r\n\r\n\r\n"),
        Failure(Kind::Xml, ServerError("LG00042", "保函已关闭", "保函LG2026001已关闭", "LG2026001"),
                "%SERVER%\r\nLG00042\r\n保函已关闭\r\n保函LG2026001已关闭", closed),
        Failure(Kind::Xml, ServerError("LG00043", "M", "D"), "%SERVER%\r\nLG00043\r\nM\r\nD",
                "%SERVER%\r\nLG00043\r\nLG00043\r\nLG00043"),
        Failure(Kind::Xml, ServerError("00000000", "M", "D"), "%SERVER%\r\n00000000\r\nM\r\nD",
                "%SERVER%\r\n00000000\r\n00000000\r\n00000000"),
        Failure(Kind::Xml, ServerError("0000000 ", "M", "D"), "%SERVER%\r\n0000000 \r\nM\r\nD",
                "%SERVER%\r\n0000000 \r\n0000000 \r\n0000000 "),
    };
    for (const int language : {kSimplified, kTraditional, kEnglish}) {
        host_.SetLanguage(language);
        for (const FailureCase& c : cases) {
            testing::ScopedTrace at(c.where.file_name(), c.where.line(), "language " + std::to_string(language));
            // Drops the reply of the row before, which has the same transaction code and would
            // otherwise remain to be chosen.
            server_.Reset();
            Reply("LGMNTQRY", c.kind, c.answer);
            const QJIniPlus request = Request();
            const std::string raised = zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", request, 6); });
            // In Traditional Chinese only the row with Chinese server text differs from the table,
            // since conversion leaves the ASCII rows as they are. The send failure is left out by
            // its kind, as its text is raised unconverted.
            if (language == kTraditional && c.kind == Kind::Xml && c.answer.find("保函") != std::string::npos)
                EXPECT_EQ(raised, "%SERVER%\r\nLG00042\r\n" + InCodePage(u8"保函已關閉", 950) + "\r\n" +
                                      InCodePage(u8"保函LG2026001已關閉", 950));  // the server's GB text in Big5
            else
                EXPECT_EQ(raised, language == kEnglish && !c.raisedEnglish.empty() ? c.raisedEnglish : c.raised);
            // The caller's table must survive a call that raises, too.
            EXPECT_EQ(request, Request());
        }
    }
}

// The buffer is given back unread (the fixture fails the test otherwise).
TEST_F(QJComTest, AnAnswerOverThePacketLimitIsRefusedInEachCharacterSet)
{
    const std::string answer = ServerError("0000000", "M", "D");
    for (const int language : {kSimplified, kTraditional, kEnglish}) {
        testing::ScopedTrace at(__FILE__, __LINE__, "language " + std::to_string(language));
        host_.SetLanguage(language);
        server_.Reset();
        Reply("LGMNTQRY", Kind::Xml, answer);
        {
            // The limit is one byte below the size of the answer. The inner block ends this
            // setting before the next one is made, so the two do not overlap.
            const zq::ScopedSetting limit(std::string(zq::xml::kXmlMaxSizeSetting), std::to_string(answer.size() - 1));
            EXPECT_EQ(zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", Request(), 6); }),
                      "Failure to parse package[xml]!");
        }
        // An answer of exactly the limit passes: the bound is inclusive.
        const zq::ScopedSetting limit(std::string(zq::xml::kXmlMaxSizeSetting), std::to_string(answer.size()));
        EXPECT_EQ(com_->CommString("LGMNTQRY", Request(), 6).GetValue("SYCOMRETZ", "ERRMSG", 0), "M");
    }
}

TEST_F(QJComTest, TraditionalChineseRequestsReachTheServerInGbAndAnswersComeBackInBig5)
{
    host_.SetLanguage(kTraditional);
    const std::string big5 = InCodePage(u8"中文", 950);
    const std::string gb = InCodePage(u8"中文", 936);
    // Scripted in GB, as the server sends it; the client has to turn it into Big5.
    Reply("LGMNTQRY", Kind::Table, "[R]\r\nNAME=" + gb + "\r\n");
    QJIniPlus request = Request();
    request["LGMNTQRYX"][0]["CLTNAM"] = big5;
    const QJIniPlus reply = com_->CommString("LGMNTQRY", request, 6);
    EXPECT_EQ(server_.Requests()[0].sections.GetValue("LGMNTQRYX", "CLTNAM", 0), gb);
    EXPECT_EQ(reply.GetValue("R", "NAME", 0), big5);

    // In Simplified Chinese the host already works in GB, so the bytes go out as they are.
    host_.SetLanguage(kSimplified);
    request["LGMNTQRYX"][0]["CLTNAM"] = gb;
    com_->CommString("LGMNTQRY", request, 6);
    EXPECT_EQ(server_.Requests()[1].sections.GetValue("LGMNTQRYX", "CLTNAM", 0), gb);
}

// The language library with conversions that fail, as a real one does for a text it cannot carry.
class TFailingConversions {
public:
    // Puts a copy of the language library in place of the real one, in which the procedures named
    // in failing report an error. Only one object may stand at a time, since the entry points of
    // TDLLWrapper are shared.
    TFailingConversions(const zq::test::HostFixture& host, std::set<std::string> failing)
    {
        const HMODULE real = host.Library(host.InstallPath() + "Bin/ldb.dll");
        std::vector<zq::ModuleProc> procs;
        // Starts from the real addresses, so that look-ups and the procedures not named in failing
        // keep working.
        for (const std::string& name : TDLLWrapper::EntryNames())
            procs.push_back({0, name, GetProcAddress(real, name.c_str())});
        // The plus sign turns the lambda into a plain function pointer, which the cast below
        // needs. It returns 1 and leaves the output pointer untouched, so a caller that ignored
        // the result would have no text to use.
        auto fail = +[](const char*, std::int32_t, char**) -> std::int32_t { return 1; };
        for (zq::ModuleProc& proc : procs)
            if (failing.count(proc.name) != 0)
                proc.proc = reinterpret_cast<FARPROC>(fail);
        module_ = std::make_unique<zq::ScopedModule>("failingldb.dll", procs);
        // The entry points already loaded are released before those of the substitute module are
        // taken over.
        TDLLWrapper::UnloadDLLs();
        TDLLWrapper::LoadLdbEntryPoints("failingldb.dll");
    }
    ~TFailingConversions()
    {
        // Must run while module_ still exists: members are destroyed after this body, and the
        // entry points would otherwise lead into a module that is gone. Loading again leaves the
        // host with its real library.
        TDLLWrapper::UnloadDLLs();
        TDLLWrapper::LoadDLLs(zq::test::HostFixture::kAppName);
    }

private:
    std::unique_ptr<zq::ScopedModule> module_;
};

// The request here is plain ASCII and is still refused, so conversion is tried on such texts as
// well and its failure is not passed over.
TEST_F(QJComTest, ATextTheConversionCannotCarryIsRefusedAndNeverSentEmpty)
{
    host_.SetLanguage(kTraditional);
    TFailingConversions failing(host_, {"GB2Big5", "Big52GB"});
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", Request(), 6); }), "BLCOM03");
    EXPECT_TRUE(server_.Requests().empty());

    // Log-off converts nothing, so it still goes through.
    EXPECT_EQ(com_->CommLogoff("LOGOFF01", Request(), 6).GetValue("SYCOMRETZ", "ERRCOD", 0), "0000000");
    // Simplified Chinese goes through with the same broken procedures, because it does not call
    // them.
    host_.SetLanguage(kSimplified);
    EXPECT_NO_THROW(com_->CommString("LGMNTQRY", Request(), 6));
}

TEST_F(QJComTest, AnAnswerTheConversionCannotCarryIsRefused)
{
    host_.SetLanguage(kTraditional);
    // Only the direction of the answer fails, so the request still goes out: one is recorded
    // although the call raises.
    TFailingConversions failing(host_, {"GB2Big5"});
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", Request(), 6); }), "BLCOM03");
    EXPECT_EQ(server_.Requests().size(), 1u);
}

// Works without the fixture, because it needs libraries of its own with chosen gaps.
TEST(QJComBinding, ALibraryLackingAnyOrdinalIsRefused)
{
    // The ordinals the constructor insists on. 10 is not among them, so a library without it still
    // binds.
    static const std::uint32_t kOrdinals[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18};
    // One function stands under all ordinals: the test is about finding the entries, not about
    // what they do.
    auto nothing = +[]() -> intptr_t { return 0; };
    for (const std::uint32_t missing : kOrdinals) {
        SCOPED_TRACE(missing);
        std::vector<zq::ModuleProc> procs;
        for (const std::uint32_t ordinal : kOrdinals)
            if (ordinal != missing)
                procs.push_back(zq::Proc(ordinal, "", nothing));
        zq::ScopedModule library("partialcomm.dll", procs);
        try {
            TQJCom com(reinterpret_cast<void*>(library.Handle()), "QJCounter");
            ADD_FAILURE() << "bound without ordinal " << missing;
        } catch (const TException& e) {
            EXPECT_EQ(e.Text(), "BLCOM01");
        }
    }
    std::vector<zq::ModuleProc> all;
    for (const std::uint32_t ordinal : kOrdinals)
        all.push_back(zq::Proc(ordinal, "", nothing));
    // The counterpart to the loop: with the full set the constructor succeeds, so the refusals
    // above are due to the one missing ordinal.
    zq::ScopedModule library("fullcomm.dll", all);
    EXPECT_NO_THROW(TQJCom(reinterpret_cast<void*>(library.Handle()), "QJCounter"));
}

// Sends one Big5 name through five procedures and scripts one GB name as the answer to each, so
// that both directions show whether a call converts.
TEST_F(QJComTest, LoginsConvertButLogoffAndUserCheckDoNot)
{
    host_.SetLanguage(kTraditional);
    const std::string big5 = InCodePage(u8"中文", 950);
    const std::string gb = InCodePage(u8"中文", 936);
    QJIniPlus request;
    request["X"].resize(1);
    request["X"][0]["NAME"] = big5;
    // The length is given because of the zero byte inside. A parameter passed on as a C string
    // would reach the server as "pass".
    const std::string second("pass\0word", 9);
    for (const char* trcode : {"LOGIN001", "LOGIN002", "LOGOFF01", "CERTNEW1", "CHECKUSR"})
        Reply(trcode, Kind::Table, "[R]\r\nNAME=" + gb + "\r\n");

    // The elements of a braced list are evaluated from left to right, so the calls reach the
    // server in this order and sent[i], expected[i] and answers[i] belong together.
    const QJIniPlus answers[] = {
        com_->CommLogin("LOGIN001", request, 6),
        com_->CommCertLogin("LOGIN002", request, 6),
        com_->CommLogoff("LOGOFF01", request, 6),
        com_->CommCertLoginNew("user", second, "CERTNEW1", request, 6),
        com_->CommCheckUser("user", second, "CHECKUSR", request, 6),
    };

    const auto sent = server_.Requests();
    ASSERT_EQ(sent.size(), 5u);
    const struct {
        int ordinal;
        const char* trcode;
        bool converted;
    } expected[] = {{5, "LOGIN001", true}, {6, "LOGIN002", true}, {7, "LOGOFF01", false},
                    {18, "CERTNEW1", true}, {13, "CHECKUSR", false}};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(expected[i].trcode);
        EXPECT_EQ(sent[i].ordinal, expected[i].ordinal);
        EXPECT_EQ(sent[i].trcode, expected[i].trcode);
        EXPECT_EQ(sent[i].option, 6);
        // Without conversion the bytes pass unchanged both ways: the server sees Big5 and the
        // caller gets GB.
        EXPECT_EQ(sent[i].sections.GetValue("X", "NAME", 0), expected[i].converted ? gb : big5);
        EXPECT_EQ(answers[i].GetValue("R", "NAME", 0), expected[i].converted ? big5 : gb);
        EXPECT_EQ(sent[i].sections.GetRecordCount("SYCOMREQX"), 1);
    }
    const std::vector<std::string> texts = {"user", second};
    EXPECT_EQ(sent[3].texts, texts);
    EXPECT_EQ(sent[4].texts, texts);
}

// The login procedures share the rules of CommString: an error code raises the same four-line
// text, and a system section from the caller is refused.
TEST_F(QJComTest, TheTransactionFamilyRaisesTheServerErrorUnderItsResultCode)
{
    Reply("CERTNEW1", Kind::Xml, ServerError("LG00043", "M", "D"));
    QJIniPlus request;
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommCertLoginNew("a", "b", "CERTNEW1", request, 6); }),
              "%SERVER%\r\nLG00043\r\nM\r\nD");
    // Added only now, since the call before needs a request that is accepted.
    request["SYCOMREQX"];
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommLogin("LOGIN001", request, 6); }),
              "SYCOMREQX是系统Section段，不允许业务程序使用。");
}

TEST_F(QJComTest, CallsWithAnErrorTextRaiseTheLibraryReason)
{
    const struct {
        int ordinal;
        std::function<void(TQJCom&)> call;
    } calls[] = {
        {1, [](TQJCom& c) { c.InitCom(nullptr, true, "init"); }},
        {12, [](TQJCom& c) { c.DownloadProp(); }},
        {14, [](TQJCom& c) { c.InitThreadGlobalData(7); }},
        {17, [](TQJCom& c) { c.TestCom(std::string("t\0t", 3)); }},
    };
    // Each procedure is called twice, first succeeding and then failing with the text set for its
    // ordinal. FailNext holds for one call, so the next procedure starts clean.
    for (const auto& c : calls) {
        SCOPED_TRACE(c.ordinal);
        EXPECT_EQ(zq::test::CaughtText([&] { c.call(*com_); }), "(nothing raised)");
        server_.FailNext(c.ordinal, "不通");
        EXPECT_EQ(zq::test::CaughtText([&] { c.call(*com_); }), "不通");
    }
    const auto sent = server_.Requests();
    // Failed calls are recorded too, so procedure i of the table has the entries 2i and 2i+1.
    // Entry 6 is the good call of TestCom, whose zero byte must arrive, and entry 4 that of
    // InitThreadGlobalData, with its number as text.
    EXPECT_EQ(sent[6].texts, std::vector<std::string>{std::string("t\0t", 3)});
    EXPECT_EQ(sent[4].texts, std::vector<std::string>{"7"});
}

TEST_F(QJComTest, ComInfoIsReadAsTrimmedPairsUpToItsEnd)
{
    QJProperty info;
    // A pair from earlier, which must be gone after the call: the result replaces the property and
    // does not add to it.
    info["OLD"] = "x";
    // Blanks are dropped before the separator, after the equals sign and at the end of the text.
    server_.SetComInfo("HOST=10.0.0.1 ;PORT=  8080  ");
    com_->GetComInfo(info);
    QJProperty expected;
    expected["HOST"] = "10.0.0.1";
    expected["PORT"] = "8080";
    EXPECT_EQ(info, expected);

    server_.SetComInfo("");
    com_->GetComInfo(info);
    EXPECT_TRUE(info.empty());

    server_.SetComInfo("LONG=" + std::string(2000, 'v'));
    com_->GetComInfo(info);
    // Of the whole text 1023 bytes are taken. "LONG=" uses 5 of them, which leaves 1018 of the
    // 2000 for the value.
    EXPECT_EQ(info["LONG"].size(), 1023u - 5u);
}

TEST_F(QJComTest, AttachmentsGoUpAndComeBackWithTheirBytes)
{
    // Holds a zero byte and bytes outside ASCII, so neither a C string nor a character conversion
    // could carry it intact.
    const std::string bytes("PK\0\x01\x02\xFF", 6);
    const std::string number = com_->UploadAttachFile("合同.pdf", bytes);
    EXPECT_FALSE(number.empty());
    ASSERT_EQ(server_.Attachments().size(), 1u);
    EXPECT_EQ(server_.Attachments()[0].bytes, bytes);

    // Filled beforehand to show that a successful download replaces both outputs.
    std::string first = "old", content = "old";
    com_->DownloadAttachFile(number, first, content);
    EXPECT_EQ(first, "合同.pdf");
    EXPECT_EQ(content, bytes);

    // An empty file is valid: downloading it must clear content, which still holds the six bytes
    // from before.
    const std::string empty = com_->UploadAttachFile("empty.txt", "");
    com_->DownloadAttachFile(empty, first, content);
    EXPECT_EQ(content, "");

    // On a failure both outputs keep what the caller had in them, so they may only be assigned
    // after the result has been checked.
    first = content = "kept";
    server_.FailNext(8, "下载失败");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->DownloadAttachFile(number, first, content); }), "下载失败");
    EXPECT_EQ(first, "kept");
    EXPECT_EQ(content, "kept");
    server_.FailNext(9, "上传失败");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->UploadAttachFile("x", "y"); }), "上传失败");
    // The two successful uploads; the failed one left nothing behind.
    EXPECT_EQ(server_.Attachments().size(), 2u);
}

TEST_F(QJComTest, GetFileCopiesTheWholeBuffer)
{
    server_.SetFile("prop.dat", std::string("a\0b", 3));
    std::string out;
    com_->GetFile("prop.dat", out);
    EXPECT_EQ(out, std::string("a\0b", 3));
    out = "kept";
    // The name of the file is part of the reason, and out is left alone as in the download.
    EXPECT_EQ(zq::test::CaughtText([&] { com_->GetFile("missing.dat", out); }), "no file missing.dat");
    EXPECT_EQ(out, "kept");
}

// The fixture fails the test when a buffer of the library is not given back.
TEST_F(QJComTest, AFailureAfterTheLibraryHandedOutItsAnswerGivesTheAnswerBack)
{
    // From here on a failing procedure hands out a buffer along with its error. The client must
    // give that buffer back before it raises, and must not copy it to the caller.
    server_.SetFailuresHandOut(true);
    Reply("LGMNTQRY", Kind::SendFailure, "连接中断");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommString("LGMNTQRY", Request(), 6); }), "连接中断");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommLogoff("LGMNTQRY", Request(), 6); }), "连接中断");

    std::string first = "kept", content = "kept";
    const std::string number = com_->UploadAttachFile("a.txt", "A");
    server_.FailNext(8, "下载失败");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->DownloadAttachFile(number, first, content); }), "下载失败");
    EXPECT_EQ(first, "kept");
    EXPECT_EQ(content, "kept");

    server_.SetFile("prop.dat", "P");
    server_.FailNext(11, "取文件失败");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->GetFile("prop.dat", content); }), "取文件失败");
    EXPECT_EQ(content, "kept");
    // Asks already here what the fixture asks at the end, so that a loss is reported as part of
    // this test.
    EXPECT_EQ(server_.BuffersOut(), 0);
}

// Any result other than 0 counts as a failure. The text raised is what out holds at that moment,
// up to its first zero byte.
TEST_F(QJComTest, RequestExtHandsBackTheAnswerAndRaisesItOnAFailure)
{
    std::string out = "before";
    server_.SetRequestExtAnswer(0, true, std::string("ok\0more", 7));
    com_->RequestExt(true, 2, "a", "b", "c", "d", "e", std::string("da\0ta", 5), out);
    EXPECT_EQ(out, std::string("ok\0more", 7));
    EXPECT_EQ(server_.Requests().back().texts.back(), std::string("da\0ta", 5));

    // out gets all 12 bytes, while the exception carries only the 7 before the zero byte.
    server_.SetRequestExtAnswer(-1, true, std::string("refused\0junk", 12));
    EXPECT_EQ(zq::test::CaughtText([&] { com_->RequestExt(false, 0, "", "", "", "", "", "", out); }), "refused");
    EXPECT_EQ(out, std::string("refused\0junk", 12));

    // Without an answer the error text of the library goes into out and is raised from there.
    server_.SetRequestExtAnswer(0, false, "");
    server_.FailNext(15, "服务器忙");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->RequestExt(false, 0, "", "", "", "", "", "", out); }), "服务器忙");
    EXPECT_EQ(out, "服务器忙");

    // Neither an answer nor an error text: out keeps its old content, and that content is what
    // gets raised.
    out = "previous";
    server_.SetRequestExtAnswer(3, false, "");
    EXPECT_EQ(zq::test::CaughtText([&] { com_->RequestExt(false, 0, "", "", "", "", "", "", out); }), "previous");
    EXPECT_EQ(out, "previous");
}

}  // namespace

namespace {

TEST_F(QJComTest, AScriptGivesRepliesPagesFailuresAndTheAttachmentQuery)
{
    // "reply" and "xml" open a block that runs to "end", while the other verbs take one line. A
    // field and value after the code limit a reply to matching requests. The text of "failnext" is
    // the rest of the line, so blanks and an equals sign belong to it.
    server_.LoadScript(
        "# replies of the guarantee query\n"
        "reply LGMNTQRY CLTNBR=1001\n"
        "[LGMNTQRYY]\n"
        "CLTNAM=甲公司\n"
        "end\n"
        "xml LGMNTQRY\n" +
        std::string(kXmlPacketDeclaration) +
        "<elXmlIniPlus><Section SectionName=\"SYCOMRETZ\"><elXmlProperty>"
        "<Attribute key=\"ERRCOD\" value=\"0000000\"/></elXmlProperty></Section></elXmlIniPlus>\n"
        "end\n"
        "fail LGDELETE 服务器忙\n"
        "attachments LTSERNUM NCOPRATHY\n"
        "failnext 8 下载失败 a=b\n");
    QJIniPlus request;
    request["LGMNTQRYX"].resize(1);
    request["LGMNTQRYX"][0]["CLTNBR"] = "1001";
    EXPECT_EQ(com_->CommString("LGMNTQRY", request, 6).GetValue("LGMNTQRYY", "CLTNAM", 0), "甲公司");
    // The keyed reply no longer fits, so the "xml" block answers. It reports success but has no
    // LGMNTQRYY section, hence the size of 0.
    request["LGMNTQRYX"][0]["CLTNBR"] = "1002";
    EXPECT_EQ(com_->CommString("LGMNTQRY", request, 6).GetSectionCopy("LGMNTQRYY").size(), 0u);
    EXPECT_EQ(zq::test::CaughtText([&] { com_->CommString("LGDELETE", request, 6); }), "服务器忙");

    const std::string number = com_->UploadAttachFile("a.txt", "abc");
    // The code and section named by the "attachments" line: the answer is made from the files
    // uploaded so far, with the size in bytes.
    const QJIniPlus list = com_->CommString("LTSERNUM", request, 6);
    EXPECT_EQ(list.GetValue("NCOPRATHY", "ATHNBR", 0), number);
    EXPECT_EQ(list.GetValue("NCOPRATHY", "ATHNAM", 0), "a.txt");
    EXPECT_EQ(list.GetValue("NCOPRATHY", "ATHSIZ", 0), "3");
    std::string first, content;
    EXPECT_EQ(zq::test::CaughtText([&] { com_->DownloadAttachFile(number, first, content); }), "下载失败 a=b");
    // The scripted failure is used up by the call before, so the same download now succeeds.
    com_->DownloadAttachFile(number, first, content);
    EXPECT_EQ(content, "abc");

    EXPECT_EQ(zq::test::CaughtText([&] { server_.LoadScript("reply X\n[S]\n"); }), "comm script line 2: \"reply\" without \"end\"");
    EXPECT_EQ(zq::test::CaughtText([&] { server_.LoadScript("\nsend X\n"); }), "comm script line 2: unknown verb \"send\"");
    // Ordinal 3 is the one CommString uses. "failnext" does not accept it; failures of such
    // requests are scripted by transaction code with "fail".
    EXPECT_EQ(zq::test::CaughtText([&] { server_.LoadScript("failnext 3 busy\n"); }),
              "comm script line 1: \"failnext\" names no procedure that can fail: \"3\"");
}

}  // namespace
