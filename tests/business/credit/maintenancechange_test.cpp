/*
 * Tests the form that changes the data of an issued letter of credit, from loading the letter to
 * sending the change as one LTMNTOPR record. InChange scripts the replies the load needs and opens
 * the form for one of three methods: 0 for the credit line, 1 for the margin, 2 for both. The
 * action then edits fields or picks clients, lines, accounts, beneficiaries and banks, and submits
 * with btnOpr. Checks on amounts, balances and the rate come before the upload of files and the
 * sending, so a refused change must leave no trace on the server.
 */
#include <string>
#include <vector>

#include "business/credit/credittest.h"
#include "business/credit/maintenance/tfrmzqletinfoopenin.h"
#include "business/guarantee/guaranteetest.h"
#include "forms/createform.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// An issued letter in dollars on a renminbi credit line that it holds 1000 of, with a margin account;
// the list's row as it hands it over, without its method.
constexpr char kIssued[] =
    "BUSNUM=B002 ;CONNUM=HT2 ;CRETYP=1 ;CRYNUM=32 ;CONAMT=100000 ;APLCLT=1001 ;GRTTYP=1 ;INDUST=制造业 ;"
    "OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;CRLENT=E000000001 ;ENTAMT=1000 ;CRLRAT=7 ;DBNACT=601010000002 ;"
    "BNDAMT=500 ;FEEACT=601010000001 ;FODNUM=FD01 ;FODTYP=设备 ;FIVCLS=1 ;BAKNAM=工商银行 ;OPNBNK=BK01 ;"
    "CRENUM=LC02 ;OPSDTE=2026-03-02 ;FEEDTE=2026-03-02 ;FEEAMT=1200 ;MSGAMT=50 ;SUMFEE=1250 ;STATUS=0 ;CRESTS=1";

constexpr char kClient[] = "[LGCLTQRYY]\r\nCLTNAM=甲公司 ;BRNNBR=0101 ;APLFST=制造 ;INDUST=贸易\r\n";
// The fee account, in currency 10 as opposed to the letter's 32.
constexpr char kAccount[] = "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;OPTCOD=100 ;"
                            "BRNNBR=0101 ;CCYNBR=10 ;AVLBAL=3000.00\r\n";
// The margin account in the letter's own currency. Its 30000.00 is the limit the margin cases are
// measured against.
constexpr char kMargin[] = "[ACBAIQUYZ]\r\nACTNBR=601010000002 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;OPTCOD=100 ;"
                           "BRNNBR=0101 ;CCYNBR=32 ;AVLBAL=30000.00\r\n";

// Opens the change form on kIssued. The parameters of InChange vary what the checks depend on: the
// method, the line's available amount and the line's currency.
class InformationChange : public CreditTest {
protected:
    // The letter loaded for the method, its credit line of the available amount in the currency.
    int InChange(const std::string& method, const std::string& extra, const std::function<void(TDriver&)>& action,
                 const std::string& available = "500000", const std::string& lineCurrency = "10")
    {
        Reply("LGCLTQRY", kClient);
        // The trailing field and value tie a reply to the requests that carry them. The two
        // ACBAIQUY replies below need this to give each account its own balance, and tests can add
        // replies for other keys beside these.
        Reply("LOCRLVQY",
              "[LOCRLCQYZ]\r\nCRLBUS=E000000001 ;CRLAVE=" + available + " ;CONTRT=HT-E01 ;CRYNUM=" + lineCurrency + "\r\n",
              "CRLBUS", "E000000001");
        Reply("ACBAIQUY", kAccount, "ACTNBR", "601010000001");
        Reply("ACBAIQUY", kMargin, "ACTNBR", "601010000002");
        Reply("LCFODQRY", "[LCFODQRYY]\r\nTRSNUM=FD01 ;FODUSR=乙公司 ;FODADR=香港中环1号\r\n", "TRSNUM", "FD01");
        Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK01 ;SAVDAT=12 ;FEERAT=0.50\r\n", "CERNUM", "BK01");
        Reply("LTSERNUM", "[NCOPRATHY]\r\n");
        // Extra fields come last so that they replace those of kIssued, as " ;CRESTS=0" replaces
        // CRESTS=1. They have to begin with the separator.
        const QJProperty row = Rec(std::string(kIssued) + " ;MSGTYP=" + method + extra);
        return InModal([&] { return CreateForm<TfrmZQLetInfoOpenIn>(method, row, QJString("Modify")); }, action);
    }
};

TEST_F(InformationChange, OpensTheLetterAndLocksItsCurrencyAndIssueData)
{
    int height = 0;
    InChange("2", "", [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), "信用证信息变更");
        for (const char* open : {"edCONNUM", "dtCONAMT", "edINDUST", "dtENTAMT", "edDBNACT", "edUsdPps",
                                 "edFODNUM", "edOPNBNK", "edITCLTIAC", "edFODTYP", "edRemarks", "edFODUSR"})
            EXPECT_TRUE(Editable(d, open)) << open;
        // The letter's numbers, the applicant's name and the fees already charged are shown but
        // cannot be typed over.
        for (const char* locked : {"edBUSNUM", "edAppName", "leCRENUM", "leFEEDES", "medFEEAMT", "medSUMFEE"})
            EXPECT_FALSE(Editable(d, locked)) << locked;
        for (const char* picker : {"btnCpyCltNam", "btnQueryCrl", "SpeedButton8", "btnHand", "btnInt", "btnOpenBnk",
                                   "AddBtn"})
            EXPECT_TRUE(d.IsEnabled(picker)) << picker;
        EXPECT_TRUE(d.Shows("leCRENUM", "LC02"));
        EXPECT_TRUE(d.Shows("medSUMFEE", "1250.00"));
        EXPECT_TRUE(d.IsVisible("pnOpenIn"));
        EXPECT_TRUE(d.IsVisible("edFODUSR"));
        EXPECT_TRUE(d.IsVisible("dtCreditRate"));
        EXPECT_TRUE(d.Shows("dtCreditRate", "7"));
        height = d.Form()->Height();
    });
    int pending = 0;
    InChange("2", " ;CRESTS=0", [&](TDriver& d) {
        EXPECT_FALSE(d.IsVisible("pnOpenIn"));
        pending = d.Form()->Height();
    });
    // A letter not yet issued has no issue data to show: pnOpenIn is hidden and the window is
    // lower by 116.
    EXPECT_EQ(height - pending, 116);
}

// With one security its amount has to equal the letter's, so typing the letter's amount fills it
// in, unconverted. With both securities the form cannot tell how to split the amount and leaves
// the two fields alone.
TEST_F(InformationChange, TheAmountOfASingleSecurityFollowsTheLettersAmount)
{
    InChange("0", "", [](TDriver& d) {
        EXPECT_TRUE(d.IsVisible("pn3"));
        EXPECT_FALSE(d.IsVisible("pnCent"));
        Enter(d, "dtCONAMT", "1234.5");
        EXPECT_TRUE(d.Shows("dtENTAMT", "1234.50"));
    });
    InChange("1", "", [](TDriver& d) {
        EXPECT_FALSE(d.IsVisible("pn3"));
        Enter(d, "dtCONAMT", "88");
        EXPECT_TRUE(d.Shows("edUsdPps", "88.00"));
    });
    InChange("2", "", [](TDriver& d) {
        Enter(d, "dtCONAMT", "77");
        // The loaded 1000 and 500 stand, although the letter's amount is now 77.
        EXPECT_TRUE(d.Shows("dtENTAMT", "1,000.00"));
        EXPECT_TRUE(d.Shows("edUsdPps", "500.00"));
        // Switching to the credit line alone hides the margin and mirrors the amount.
        d.Pick("chxMSGTYP", "0-企业额度");
        EXPECT_FALSE(d.IsVisible("pnCent"));
        EXPECT_TRUE(d.Shows("dtENTAMT", "77.00"));
    });
}

struct EndDateCase {
    const char* name;
    const char* apply;
    const char* end;
    // The messages expected from entering the end date; empty if it is accepted.
    std::vector<std::string> boxes;
};

// The accounting date is 2026-03-16: the 16th itself is refused and the 17th accepted. In
// BeforeTheApplyDate the end date fails both comparisons, but only APPUB03 appears, so the apply
// date is checked first and ends the check. WithoutAnApplyDate passes although March 1 lies before
// the accounting date: an empty apply date switches off both comparisons.
const EndDateCase kEndDates[] = {
    {"OnTheAccountingDate", "20260301", "20260316", {"到期日期必须晚于账务日期"}},
    {"TheDayAfter", "20260301", "20260317", {}},
    {"BeforeTheApplyDate", "20260310", "20260309", {"APPUB03"}},
    {"WithoutAnApplyDate", "", "20260301", {}},
};

void PrintTo(const EndDateCase& c, std::ostream* os) { *os << c.name; }

class ChangeEndDates : public InformationChange, public testing::WithParamInterface<EndDateCase> {};

TEST_P(ChangeEndDates, AreHeldAgainstTheApplyDateAndTheAccountingDate)
{
    const EndDateCase& c = GetParam();
    std::vector<std::string> boxes;
    InChange("0", "", [&](TDriver& d) {
        Enter(d, "dtStrDte", c.apply);
        // Only boxes raised by the end date are collected, so a message about the apply date would
        // not be mixed in.
        boxes = BoxesOf([&] { Enter(d, "dtEndDte", c.end); });
    });
    EXPECT_EQ(boxes, c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Credit, ChangeEndDates, testing::ValuesIn(kEndDates),
                         [](const testing::TestParamInfo<EndDateCase>& info) { return std::string(info.param.name); });

struct UseCase {
    const char* name;
    const char* method;
    const char* lineCurrency;
    const char* available;
    // Runs after the attachment has been added and right before the change is submitted.
    std::function<void(TDriver&)> edit;
    const char* refusal;  // empty: sent
    // The control that must hold the focus after a refusal, so that the user lands on the wrong
    // amount.
    const char* focus;
};

// Going from 1000 to 2000 in currency 32 on a line in currency 10 needs (2000 - 1000) * 7 = 7000:
// an available 7000 is enough, 6999 is not. Lowering to 500 needs nothing, so even 0 available
// will do. On a line in the same currency the rate is left out and 1000 suffices.
// ALinkWithoutItsLine types a link number without picking its line and is refused although the
// amount stays at 1000.
const UseCase kUses[] = {
    // The own line: only the increase over the 1000 held, converted at 7, must be available.
    {"OwnLineIncreaseWithin", "0", "10", "7000", [](TDriver& d) { Enter(d, "dtENTAMT", "2000"); }, "", ""},
    {"OwnLineIncreaseAbove", "0", "10", "6999", [](TDriver& d) { Enter(d, "dtENTAMT", "2000"); },
     "占用企业额度必须小于等于额度连接号可用额度!", "dtENTAMT"},
    {"OwnLineLowered", "0", "10", "0", [](TDriver& d) { Enter(d, "dtENTAMT", "500"); }, "", ""},
    {"SameCurrencyUnconverted", "0", "32", "1000", [](TDriver& d) { Enter(d, "dtENTAMT", "2000"); }, "", ""},
    {"NoUsedCredit", "0", "10", "7000", [](TDriver& d) { Enter(d, "dtENTAMT", "0"); }, "占用企业额度必须大于0!",
     "dtENTAMT"},
    {"ALinkWithoutItsLine", "0", "10", "7000", [](TDriver& d) { Enter(d, "edCrlEnt", "E000000002"); },
     "占用企业额度必须小于等于额度连接号可用额度!", "dtENTAMT"},
    {"MarginAboveTheBalance", "1", "10", "7000", [](TDriver& d) { Enter(d, "edUsdPps", "30000.01"); },
     "保证金金额必须小于等于保证金账户可用余额!", "edUsdPps"},
    {"NoMargin", "1", "10", "7000", [](TDriver& d) { Enter(d, "edUsdPps", "0"); }, "保证金金额必须大于0!", "edUsdPps"},
    {"BothCheckTheCreditFirst", "2", "10", "7000",
     [](TDriver& d) {
         // Both amounts are wrong, yet a single box about the credit is expected: the first
         // failing check ends the submission.
         Enter(d, "dtENTAMT", "0");
         Enter(d, "edUsdPps", "0");
     },
     "占用企业额度必须大于0!", "dtENTAMT"},
    {"BothWithin", "2", "10", "7000", [](TDriver&) {}, "", ""},
};

void PrintTo(const UseCase& c, std::ostream* os) { *os << c.name; }

// Runs each entry of kUses through the same submission, with one file attached.
class ChangeUses : public InformationChange, public testing::WithParamInterface<UseCase> {};

TEST_P(ChangeUses, AreCheckedBeforeAnyFileIsUploaded)
{
    const UseCase& c = GetParam();
    Reply("LTMNTOPR", "[LTMNTOPRY]\r\n");
    const std::string file = File("变更.txt", 3);
    // Sets the answer to the file dialog that AddBtn opens, so it has to come before that click.
    Choose(file);
    std::string focused;
    const int result = InChange(
        c.method, "",
        [&](TDriver& d) {
            // The file is attached in the refused cases too; otherwise an empty server would prove
            // nothing about the order of check and upload.
            d.Click("AddBtn");
            c.edit(d);
            d.Click("btnOpr");
            focused = d.FocusedName();
        },
        c.available, c.lineCurrency);
    // An accepted change closes the form with mrOk and has uploaded the one file.
    if (*c.refusal == '\0') {
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"信用证变更信息经办成功!"});
        EXPECT_EQ(server_.Attachments().size(), 1u);
        return;
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.refusal});
    EXPECT_EQ(focused, c.focus);
    // Neither the file nor the change may have gone out. A file uploaded before the checks would
    // stay behind without a change that refers to it.
    EXPECT_TRUE(server_.Attachments().empty());
    EXPECT_TRUE(Sent("LTMNTOPR").empty());
}

INSTANTIATE_TEST_SUITE_P(Credit, ChangeUses, testing::ValuesIn(kUses),
                         [](const testing::TestParamInfo<UseCase>& info) { return std::string(info.param.name); });

TEST_F(InformationChange, AnEmptyRateWithAnotherCurrencyIsRefusedByItsCaption)
{
    // The letter is in 32 and its line in 10, so the rate is needed for the conversion. The empty
    // CRLRAT replaces the 7 of kIssued.
    InChange("0", " ;CRLRAT=", [](TDriver& d) { d.Click("btnOpr"); });
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    // Only the field's caption is looked for, not the whole wording of the message.
    EXPECT_NE(boxes[0].find("授信汇率"), std::string::npos) << boxes[0];
}

TEST_F(InformationChange, TheChangeIsSentWithThePickedBeneficiaryAndBank)
{
    Reply("LTMNTOPR", "[LTMNTOPRY]\r\n");
    std::string status;
    const int result = InChange("0", "", [&](TDriver& d) {
        // Scripted inside the action, when the load is over and has used its own replies. These
        // have no key, since the pickers search without the letter's numbers.
        Reply("LCFODQRY", "[LCFODQRYY]\r\nTRSNUM=FD09 ;FODUSR=丁公司 ;FODADR=澳门1号\r\n");
        Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK09 ;BAKNAM=建设银行 ;SAVDAT=6 ;FEERAT=0.3\r\n");
        d.InNextModal([](TDriver& m) { m.Click("btnQuery").ClickRow("plResult", 0).Click("btnOper"); });
        d.Click("btnInt");
        d.InNextModal([](TDriver& m) { m.Click("btnQuery").ClickRow("plResult", 0).Click("btnOper"); });
        d.Click("btnOpenBnk");
        EXPECT_TRUE(d.Shows("lbSAVDAT", "6"));
        // Method 0 mirrors this into ENTAMT. The increase of 1000 needs 7000 of the line's 500000,
        // so the change passes.
        Enter(d, "dtCONAMT", "2000");
        d.Click("btnOpr");
        status = d.StatusText();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(status, "信用证变更信息经办成功!");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"信用证变更信息经办成功!"});
    // The picked records replace number and name together: FODNUM=FD09 with 丁公司, OPNBNK=BK09 with
    // 建设银行. DBNACT and BNDAMT were loaded but are not sent, as method 0 has no margin. OPRTYP=4 is
    // the information change in the operations of the review list.
    EXPECT_EQ(SentRecords("LTMNTOPR"),
              QJPropertyVector{Rec("BUSNUM=B002 ;MSGTYP=0 ;C_MSGTYP=企业额度 ;CONNUM=HT2 ;CRETYP=1 ;C_CRETYP=即期信用证 ;"
                                   "CRYNUM=32 ;C_CRYNUM=美元 ;CONAMT=2000.00 ;APLCLT=1001 ;GRTTYP=1 ;C_GRTTYP=信用 ;"
                                   "INDUST=制造业 ;OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;CRLENT=E000000001 ;ENTAMT=2000.00 ;"
                                   "CRLRAT=7 ;FODNUM=FD09 ;FEEACT=601010000001 ;FIVCLS=1 ;C_FIVCLS=正常 ;BAKNAM=建设银行 ;"
                                   "FODTYP=设备 ;FODUSR=丁公司 ;FODADR=澳门1号 ;CRENUM=LC02 ;OPSDTE=2026-03-02 ;"
                                   "FEEDTE=2026-03-02 ;FEEAMT=1200.00 ;MSGAMT=50.00 ;SUMFEE=1250.00 ;OPNBNK=BK09 ;"
                                   "OPRTYP=4")});
}

TEST_F(InformationChange, TheApplicantsSearchFillsTheProfileAndTheIndustries)
{
    QJIniPlus chosen;
    chosen.SetProperty("CLTINF", Rec("CLTNBR=1002 ;MNGBRN=0102"), 0);
    // The client search runs in the host. This is the client it will return, and the form then
    // asks for that client's profile itself.
    host_.ScriptClientReply(chosen);
    InChange("0", "", [this](TDriver& d) {
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=乙公司 ;BRNNBR=0109 ;APLFST= 批发 ;INDUST= 零售 \r\n");
        d.Click("btnCpyCltNam");
        EXPECT_TRUE(d.Shows("edCpyCltNbr", "1002"));
        EXPECT_TRUE(d.Shows("edAppName", "乙公司"));
        EXPECT_TRUE(d.Shows("edAPLFST", "批发"));
        // The blanks around both industries in the reply are cut off.
        EXPECT_TRUE(d.Shows("edINDUST", "零售"));
    });
    // Counted over the whole test, the requests of the load included.
    EXPECT_EQ(SentRecords("LGCLTQRY").size(), 4u);
}

TEST_F(InformationChange, AMarginAccountKeepsTheBalanceItsCheckFindsAndAFailedCheckNone)
{
    InChange("1", "", [this](TDriver& d) {
        // Keyed by the short number as typed; the reply returns the full account number, which
        // replaces it in the field.
        Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000007 ;ACTNAM=丙 ;OPTTYP=QY01 ;BRNNBR=0101 ;AVLBAL=100\r\n",
              "ACTMNO", "7");
        Enter(d, "edDBNACT", "7");
        // Leaving the field starts the account check, so without the tab the balance would still
        // be that of the loaded account.
        d.Press(VK_TAB);
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000007"));
        // One cent above the 100 just found. The 30000 of the account loaded first would have
        // allowed it.
        Enter(d, "edUsdPps", "100.01");
        d.Click("btnOpr");
        EXPECT_EQ(LastBox(), "保证金金额必须小于等于保证金账户可用余额!");
        Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n", "ACTMNO", "8");
        Enter(d, "edDBNACT", "8");
        d.Press(VK_TAB);
        // After the failed check no balance is left, neither the 100 nor the 30000, so even one
        // cent is too much.
        Enter(d, "edUsdPps", "0.01");
        d.Click("btnOpr");
    });
    const std::vector<std::string> boxes = BoxTexts();
    // One refusal for 100.01, two boxes for the failed check of account 8, and one refusal for
    // 0.01.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_NE(boxes[1].find("APPUB11"), std::string::npos) << boxes[1];
    EXPECT_EQ(boxes[2], "操作失败");
    EXPECT_EQ(boxes[3], "保证金金额必须小于等于保证金账户可用余额!");
}

// The picker lists the applicant's lines: its own line again, then another one.
constexpr char kLines[] = "[LOCRLCQYZ]\r\nCRLNUM=L1 ;CRLBUS=E000000001 ;CRLAVE=7000 ;CONTRT=HT-E01 ;CRYNUM=10\r\n"
                          "CRLNUM=L2 ;CRLBUS=E000000002 ;CRLAVE=900000 ;CONTRT=HT-E02 ;CRYNUM=10\r\n";

TEST_F(InformationChange, TheOwnLinePickedAgainTakesBackItsRateAndAnotherAsksForIt)
{
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=7.2\r\n");
    InChange("0", "", [this](TDriver& d) {
        Reply("LOCRLVQY", kLines);
        d.InNextModal([](TDriver& m) { m.ClickRow("lvResult", 0).Click("btnAdd"); });
        d.Click("btnQueryCrl");
        EXPECT_TRUE(d.Shows("dtCreditRate", "7"));
        // The 7 is the letter's own CRLRAT put back, not a rate fetched anew.
        EXPECT_TRUE(Sent("LGEXRQRY").empty());
        d.InNextModal([](TDriver& m) { m.ClickRow("lvResult", 1).Click("btnAdd"); });
        d.Click("btnQueryCrl");
        EXPECT_TRUE(d.Shows("edCrlEnt", "E000000002"));
        EXPECT_TRUE(d.Shows("lbCrlAve", "900,000.00"));
        // For a line other than the letter's own the stored rate does not hold, so the current one
        // is asked for.
        EXPECT_TRUE(d.Shows("dtCreditRate", "7.2"));
        EXPECT_EQ(d.StatusText(), "授信汇率查询成功");
    });
    EXPECT_EQ(SentRecords("LGEXRQRY"), QJPropertyVector{Rec("CRYNUM=32")});
    // The picker searches by applicant and currency without a link number, so the load's reply,
    // keyed by CRLBUS, does not answer it.
    EXPECT_EQ(LastSentRecord("LOCRLVQY"), Rec("CRLTYP=C ;CRYNUM=32 ;CLTNBR=1001 ;BUSTYP=0040"));
}

TEST_F(InformationChange, APickedMarginAccountKeepsTheBalanceItsLookUpGives)
{
    Reply("ACIMOTQU", "[ACIMOTQUZ]\r\nITMCOD=22201 ;ITMNAM=活期存款\r\n");
    Reply("ACBAISQY", "[ACBAISQYZ]\r\nACTNBR=601010000005 ;CLTNBR=1001 ;ACTNAM=甲公司保证金 ;BRNNBR=0101 ;CCYNBR=32 ;"
                      "AVLBAL=88888.5\r\n");
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000005 ;ACTNAM=甲公司保证金 ;OPTTYP=QY01 ;BRNNBR=0101 ;AVLBAL=800\r\n",
          "ACTNBR", "601010000005");
    InChange("1", "", [](TDriver& d) {
        d.InNextModal([](TDriver& m) { m.ClickRow("lvAccountList", 0).Click("btnAdd"); });
        d.Click("SpeedButton8");
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000005"));
        EXPECT_TRUE(d.IsVisible("BHZCom"));
        // The picker's list says 88888.5, but the check of the picked account says 800. The
        // refusal of 800.01 shows that the checked balance is the one kept.
        Enter(d, "edUsdPps", "800.01");
        d.Click("btnOpr");
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"保证金金额必须小于等于保证金账户可用余额!"});
    // Margin accounts are searched in the letter's currency.
    EXPECT_EQ(LastSentRecord("ACBAISQY").GetValue("CCYNBR"), "32");
}

TEST_F(InformationChange, APickedAccountThatFailsItsCheckIsToldAsTheTypedOnesAre)
{
    Reply("ACIMOTQU", "[ACIMOTQUZ]\r\nITMCOD=22201 ;ITMNAM=活期存款\r\n");
    Reply("ACBAISQY", "[ACBAISQYZ]\r\nACTNBR=601010000006 ;CLTNBR=1001 ;ACTNAM=甲公司 ;BRNNBR=0101 ;CCYNBR=10 ;"
                      "AVLBAL=10\r\n");
    // Finds nothing for the picked account, so its check fails although the picker listed it.
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n", "ACTNBR", "601010000006");
    InChange("2", "", [](TDriver& d) {
        for (const char* picker : {"SpeedButton8", "btnHand"}) {
            d.InNextModal([](TDriver& m) { m.ClickRow("lvAccountList", 0).Click("btnAdd"); });
            d.Click(picker);
        }
        // The picked number stays in both fields in spite of the failed check.
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000006"));
        EXPECT_TRUE(d.Shows("edITCLTIAC", "601010000006"));
    });
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 4u);
    // Each picker raises two boxes, the error and then 操作失败, so the errors are at 0 and 2.
    for (std::size_t i : {0u, 2u})
        EXPECT_NE(boxes[i].find("APPUB11"), std::string::npos) << boxes[i];
    EXPECT_EQ(boxes[1], "操作失败");
    EXPECT_EQ(boxes[3], "操作失败");
    // The last search is that of btnHand for the fee account, which asks for currency 10 and not
    // for the letter's 32.
    EXPECT_EQ(LastSentRecord("ACBAISQY").GetValue("CCYNBR"), "10");
}

}  // namespace
}  // namespace zq::test
