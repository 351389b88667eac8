/*
 * Opens the entry window for a new letter and for a returned one, and follows the returned letter
 * from loading to sending it again. InEntry passes the method, the record and the mode, and the
 * mode decides between an empty form and one filled by a chain of look-ups. The replies are queued
 * before the window opens, since the chain runs during loading and stops at the first failure. A
 * letter whose loading failed cannot be sent; one that loaded is sent with the numbers of its
 * remaining attachments and of the newly uploaded file.
 */
#include <fstream>
#include <string>
#include <vector>

#include "business/credit/credittest.h"
#include "business/credit/issue/tzqletaddinfo.h"
#include "business/guarantee/guaranteetest.h"
#include "forms/createform.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// A returned letter secured by a credit line, in dollars, with every look-up's key and two stored
// attachments.
constexpr char kReturned[] =
    "SERNUM=XY0003 ;BUSNUM=B003 ;CONNUM=HT3 ;MSGTYP=0 ;CRETYP=1 ;CRYNUM=32 ;CONAMT=100000 ;APLCLT=1001 ;"
    "GRTTYP=1 ;INDUST=制造业 ;OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;CRLENT=E01 ;ENTAMT=1000 ;"
    "FEEACT=601010000001 ;FODNUM=FD01 ;FODTYP=设备 ;FIVCLS=1 ;BAKNAM=工商银行 ;OPNBNK=BK01 ;REMARK=首笔";

// The client's industry differs from the letter's 制造业 on purpose for the checks: a client reply
// that overwrote the letter's own value would show 贸易.
constexpr char kClient[] = "[LGCLTQRYY]\r\nCLTNAM=甲公司 ;CNRNAM=中国 ;BRNNBR=0101 ;INDUST=贸易 ;CRDLVL=AA\r\n";
constexpr char kAccount[] = "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;OPTCOD=100 ;"
                            "BRNNBR=0101 ;CCYNBR=10 ;AVLBAL=1250000.00\r\n";

class LetterEntry : public CreditTest {
protected:
    // The method is passed apart from the record; for kReturned the tests pass "0", the same as
    // its MSGTYP.
    int InEntry(const std::string& method, const std::string& record, const std::string& mode,
                const std::function<void(TDriver&)>& action)
    {
        return InModal([&] { return CreateForm<TZQLetAddInfo>(method, Rec(record), mode); }, action);
    }

    // Every look-up of the returned letter answered.
    void ReplyLookUps(const std::string& attachments)
    {
        // The loading asks for the client twice, and this one reply serves both requests.
        Reply("LGCLTQRY", kClient);
        Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=E01 ;CRLAVE=500000 ;CONTRT=HT-E01 ;CRYNUM=10\r\n");
        // kReturned stores no CRLRAT, so a rate of 7.1234 on screen or in the sent record can only
        // come from here.
        Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=7.1234\r\n");
        Reply("ACBAIQUY", kAccount);
        Reply("LCFODQRY", "[LCFODQRYY]\r\nTRSNUM=FD01 ;FODUSR=乙公司 ;FODADR=香港中环1号\r\n");
        Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK01 ;SAVDAT=12 ;FEERAT=0.50\r\n");
        Reply("LTSERNUM", attachments);
    }

};

// The window's list shows just the names of these rows; the numbers in ATHNBR are what identifies
// them when the letter is sent.
constexpr char kTwoStored[] = "[NCOPRATHY]\r\nATHNBR=A1 ;ATHNAM=合同.pdf ;ATHSIZ=10\r\n"
                              "ATHNBR=A2 ;ATHNAM=发票.pdf ;ATHSIZ=20\r\n";

TEST_F(LetterEntry, ANewLetterShowsItsMethodsPanelAndTheFirstCurrencyAndAsksNothing)
{
    std::string caption;
    // With mode "Add" and an empty record the method alone chooses the panel: "1" is the margin,
    // so pnCent shows and pn3 does not.
    InEntry("1", "", "Add", [&](TDriver& d) {
        caption = d.Form()->Caption().Std();
        EXPECT_FALSE(d.IsVisible("pn3"));
        EXPECT_TRUE(d.IsVisible("pnCent"));
        EXPECT_FALSE(d.IsVisible("edCRDLVL"));
        EXPECT_TRUE(d.Shows("chxMSGTYP", "1-保证金"));
        // The record names no currency; the first entry of the list is preset and strEdu follows
        // it.
        EXPECT_TRUE(d.Shows("cbxCRYNUM", "10-人民币"));
        EXPECT_TRUE(d.Shows("strEdu", "(￥)"));
        EXPECT_TRUE(d.IsEnabled("btnClear"));
        EXPECT_TRUE(d.IsEnabled("btnOpr"));
        // There is no attachment to delete yet.
        EXPECT_FALSE(d.IsEnabled("DeleteBtn"));
    });
    EXPECT_EQ(caption, "信用证新增管理经办");
    EXPECT_TRUE(Codes().empty());
}

TEST_F(LetterEntry, AReturnedLetterIsLoadedWithEachLookUpInItsOrder)
{
    ReplyLookUps(kTwoStored);
    std::string caption;
    InEntry("0", kReturned, "Modify", [&](TDriver& d) {
        caption = d.Form()->Caption().Std();
        // Clearing is offered for a new letter but not for a returned one.
        EXPECT_FALSE(d.IsEnabled("btnClear"));
        EXPECT_TRUE(d.IsVisible("pn3"));
        EXPECT_FALSE(d.IsVisible("pnCent"));
        EXPECT_TRUE(d.Shows("edCrlEnt", "E01"));
        EXPECT_TRUE(d.Shows("lbCrlAve", "500,000.00"));
        // The line is in currency 10 and the letter in 32, so the rate is shown.
        EXPECT_TRUE(d.IsVisible("dtCreditRate"));
        EXPECT_TRUE(d.Shows("dtCreditRate", "7.1234"));
        EXPECT_TRUE(d.Shows("edFODUSR", "乙公司"));
        EXPECT_TRUE(d.Shows("lbSAVDAT", "12"));
        EXPECT_TRUE(d.Shows("edAppName", "甲公司"));
        // The letter keeps its own investment industry.
        EXPECT_TRUE(d.Shows("edINDUST", "制造业"));
        EXPECT_EQ(d.Rows("lbAttaches"), (std::vector<std::string>{"合同.pdf", "发票.pdf"}));
        EXPECT_TRUE(d.IsEnabled("DeleteBtn"));
        // The attachments are asked after the client, yet the status still tells of the client
        // look-up.
        EXPECT_EQ(d.StatusText(), "客户查询成功");
    });
    EXPECT_EQ(caption, "信用证新增管理再经办");
    // The client is asked first and again as the seventh request, just before the attachments.
    // There is one account request because kReturned has a fee account but no margin account.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "LOCRLVQY", "LGEXRQRY", "ACBAIQUY", "LCFODQRY", "LCBAKQRY",
                                                 "LGCLTQRY", "LTSERNUM"}));
    EXPECT_EQ(SentRecords("LOCRLVQY"),
              QJPropertyVector{Rec("CRLBUS=E01 ;CRLNUM=E01 ;BUSTYP=0040 ;CRLTYP=C ;CRYNUM=32 ;CLTNBR=1001")});
    EXPECT_EQ(SentRecords("LGEXRQRY"), QJPropertyVector{Rec("CRYNUM=32")});
    EXPECT_EQ(SentRecords("LCFODQRY"), QJPropertyVector{Rec("TRSNUM=FD01")});
    EXPECT_EQ(SentRecords("LCBAKQRY"), QJPropertyVector{Rec("BAKNAM=工商银行 ;CERNUM=BK01")});
    EXPECT_EQ(SentRecords("LTSERNUM"), QJPropertyVector{Rec("SERNUM=XY0003")});
}

// A request code whose answer is an error, and the codes sent up to and including it.
struct LoadFailure {
    const char* trcode;
    std::vector<std::string> sent;
};

// Each list is the start of the full loading order, cut after the failing code. LTSERNUM comes
// last, so its row holds all eight requests, with LGCLTQRY twice.
const LoadFailure kLoadFailures[] = {
    {"LGEXRQRY", {"LGCLTQRY", "LOCRLVQY", "LGEXRQRY"}},
    {"ACBAIQUY", {"LGCLTQRY", "LOCRLVQY", "LGEXRQRY", "ACBAIQUY"}},
    {"LCFODQRY", {"LGCLTQRY", "LOCRLVQY", "LGEXRQRY", "ACBAIQUY", "LCFODQRY"}},
    {"LCBAKQRY", {"LGCLTQRY", "LOCRLVQY", "LGEXRQRY", "ACBAIQUY", "LCFODQRY", "LCBAKQRY"}},
    {"LTSERNUM", {"LGCLTQRY", "LOCRLVQY", "LGEXRQRY", "ACBAIQUY", "LCFODQRY", "LCBAKQRY", "LGCLTQRY", "LTSERNUM"}},
};

// Lets GoogleTest name the failing code in its messages; it has to stay in the namespace of
// LoadFailure.
void PrintTo(const LoadFailure& c, std::ostream* os) { *os << c.trcode; }

class LetterLoadFailure : public LetterEntry, public testing::WithParamInterface<LoadFailure> {};

TEST_P(LetterLoadFailure, EndsTheLoadingAtItsStepAndTheLetterCannotBeSent)
{
    // The error must be queued before ReplyLookUps, which queues a good reply for the same code:
    // the first request then meets the error.
    ServerError(GetParam().trcode, "LT00009", "服务器忙");
    ReplyLookUps(kTwoStored);
    // Starts as true so that the test fails if the action never runs.
    bool sendable = true;
    std::string status;
    InEntry("0", kReturned, "Modify", [&](TDriver& d) {
        sendable = d.IsEnabled("btnOpr");
        status = d.StatusText();
    });
    EXPECT_FALSE(sendable);
    EXPECT_EQ(status, "操作失败");
    EXPECT_EQ(Codes(), GetParam().sent);
    // The failure is shown once, although the loading was in the middle of a chain.
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Credit, LetterLoadFailure, testing::ValuesIn(kLoadFailures),
                         [](const testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.trcode); });

TEST_F(LetterEntry, AReturnedLetterIsSentAgainWithItsStoredAttachmentsAndTheNewFile)
{
    // A1 and A3 share one name, so removing or sending attachments by name instead of by row would
    // be noticed.
    ReplyLookUps("[NCOPRATHY]\r\nATHNBR=A1 ;ATHNAM=合同.pdf\r\nATHNBR=A2 ;ATHNAM=发票.pdf\r\n"
                 "ATHNBR=A3 ;ATHNAM=合同.pdf\r\n");
    Reply("LTADDROP", "[LTADDROPY]\r\nSERNUM=XY0004\r\n");
    const std::string added = File("提单.txt", 5);
    // The answer has to wait before AddBtn is clicked, because the click opens the file dialog.
    Choose(added);
    std::string serial;
    const int result = InEntry("0", kReturned, "Modify", [&](TDriver& d) {
        // The second stored name is removed, a file added at the end.
        d.ClickRow("lbAttaches", 1).Click("DeleteBtn");
        d.Click("AddBtn");
        // The second row, 发票.pdf, is gone; stored attachments keep their bare names while the new
        // file is listed with its full path.
        EXPECT_EQ(d.Rows("lbAttaches"), (std::vector<std::string>{"合同.pdf", "合同.pdf", added}));
        d.Click("btnOpr");
        // The new serial number is read inside the action, while the window's controls can still
        // be reached.
        serial = d.Text("edJIAOYI");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(serial, "XY0004");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"信用证新增信息录入再经办成功!"});
    // Only the new file is uploaded, under its name without the folder; the stored ones are
    // already on the server.
    const std::vector<zq::abi::TComAttachment> uploaded = server_.Attachments();
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_EQ(uploaded[0].name, "提单.txt");
    const std::vector<QJIniPlus> sent = Sent("LTADDROP");
    ASSERT_EQ(sent.size(), 1u);
    // The stored numbers keep their order, and the number the server gave the upload follows them.
    EXPECT_EQ(sent[0].GetSectionCopy("NCOPRATHY"),
              (QJPropertyVector{Rec("ATHNBR=A1"), Rec("ATHNBR=A3"), Rec("ATHNBR=" + uploaded[0].number)}));
    // The record is rebuilt from the fields, not copied from kReturned: BUSNUM is gone, choices
    // gain their text under a C_ key, and 1000 becomes 1000.00. FODUSR, FODADR and CRLRAT come
    // from the look-up replies. SERNUM is still the old XY0003; XY0004 arrives with the reply.
    EXPECT_EQ(SentRecords("LTADDROP"),
              QJPropertyVector{Rec("SERNUM=XY0003 ;MSGTYP=0 ;C_MSGTYP=企业额度 ;CONNUM=HT3 ;CRETYP=1 ;"
                                   "C_CRETYP=即期信用证 ;CRYNUM=32 ;C_CRYNUM=美元 ;CONAMT=100000.00 ;APLCLT=1001 ;"
                                   "GRTTYP=1 ;C_GRTTYP=信用 ;INDUST=制造业 ;OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;"
                                   "CRLENT=E01 ;ENTAMT=1000.00 ;FEEACT=601010000001 ;FODNUM=FD01 ;FODUSR=乙公司 ;"
                                   "FODADR=香港中环1号 ;FODTYP=设备 ;FIVCLS=1 ;C_FIVCLS=正常 ;BAKNAM=工商银行 ;"
                                   "REMARK=首笔 ;OPNBNK=BK01 ;CRLRAT=7.1234")});
}

}  // namespace
}  // namespace zq::test
