/*
 * Opens the issue form and the fee re-deduction form on one letter's row, against scripted server
 * replies, and checks what they ask, show, lock and send. Loading runs a chain of look-ups:
 * client, credit line, fee account and its capital pool, margin account, the FODNUM and OPNBNK
 * records, client again, attachments. A case therefore registers its replies before it opens a
 * form, and works the controls in a callback while the form is open. Submitting holds the fee
 * total to the account's pool, or to its balance when there is no pool.
 */
#include <string>
#include <vector>

#include "business/credit/credittest.h"
#include "business/credit/maintenance/tfrmzqletinfofeeamt.h"
#include "business/credit/maintenance/tfrmzqletinfoopenin.h"
#include "business/credit/maintenance/tzqletinfochange.h"
#include "business/guarantee/guaranteetest.h"
#include "forms/createform.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// A letter in dollars secured by a renminbi credit line and a margin account, with every look-up's
// key; the list's row as it hands it over.
constexpr char kLetter[] =
    "BUSNUM=B001 ;CONNUM=HT1 ;MSGTYP=2 ;CRETYP=1 ;CRYNUM=32 ;CONAMT=100000 ;APLCLT=1001 ;GRTTYP=1 ;INDUST=制造业 ;"
    "OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;CRLENT=E000000001 ;ENTAMT=1000 ;CRLRAT=7.1 ;DBNACT=601010000002 ;"
    "BNDAMT=500 ;FEEACT=601010000001 ;FODNUM=FD01 ;FODTYP=设备 ;FIVCLS=1 ;BAKNAM=工商银行 ;OPNBNK=BK01 ;"
    "REMARK=首笔 ;FEEDTE=2026-03-01 ;STATUS=0";

// INDUST differs from the letter's 制造业, so a submitted record tells which of the two was taken:
// the letter's. APLFST is absent from the letter and can reach its box from this reply only.
constexpr char kClient[] = "[LGCLTQRYY]\r\nCLTNAM=甲公司 ;CNRNAM=中国 ;BRNNBR=0101 ;APLFST=制造 ;INDUST=贸易\r\n";
// The line is in currency 10 and the letter in 32. With this pair the load case expects the rate
// box to be visible and to hold the letter's CRLRAT of 7.1.
constexpr char kLine[] = "[LOCRLCQYZ]\r\nCRLBUS=E000000001 ;CRLAVE=500000 ;CONTRT=HT-E01 ;CRYNUM=10\r\n";
// The balance of 3000 lies above the pool's 2000, so a total of 2000.50 can be refused on account
// of the pool alone, and 3000.01 is the first cent over the balance.
constexpr char kFeeAccount[] = "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;OPTCOD=100 ;"
                               "BRNNBR=0101 ;CCYNBR=10 ;AVLBAL=3000.00\r\n";
// This balance is ten times the fee account's. If a form took its ceiling from here, a total of
// 3000.01 would pass and the balance cases would fail.
constexpr char kMarginAccount[] = "[ACBAIQUYZ]\r\nACTNBR=601010000002 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;OPTCOD=100 ;"
                                  "BRNNBR=0101 ;CCYNBR=32 ;AVLBAL=30000.00\r\n";
// CPAFLG=1 makes CPABAL the ceiling for the fees, in place of the account's higher AVLBAL.
constexpr char kPool[] = "[CPACCQRYZ]\r\nCPAFLG=1 ;CPABAL=2000 ;CCYNBR=10\r\n";
// With CPAFLG=0 there is no pool amount, and the ceiling falls back to the account's AVLBAL.
constexpr char kNoPool[] = "[CPACCQRYZ]\r\nCPAFLG=0\r\n";
// The form lists ATHNAM, while ATHNBR goes back to the server. Deleting the second row must
// therefore leave A1 in the submitted section.
constexpr char kTwoStored[] = "[NCOPRATHY]\r\nATHNBR=A1 ;ATHNAM=合同.pdf ;ATHSIZ=10\r\n"
                              "ATHNBR=A2 ;ATHNAM=发票.pdf ;ATHSIZ=20\r\n";

// Cases that need a failing look-up or another account add their own replies before or after
// ReplyLookUps; the keys on the account replies keep these apart.
class MaintenanceForms : public CreditTest {
protected:
    // Every look-up of the letter answered, the fee account's capital pool by pool.
    void ReplyLookUps(const std::string& pool = kPool, const std::string& stored = kTwoStored)
    {
        Reply("LGCLTQRY", kClient);
        // ACBAIQUY goes out twice in one load, first for the fee account and then for the margin
        // account, so each reply is tied to its ACTNBR. Without the key the two balances could be
        // mixed up.
        Reply("ACBAIQUY", kFeeAccount, "ACTNBR", "601010000001");
        Reply("CPACCQRY", pool, "CPAACC", "601010000001");
        Reply("LOCRLVQY", kLine);
        Reply("ACBAIQUY", kMarginAccount, "ACTNBR", "601010000002");
        Reply("LCFODQRY", "[LCFODQRYY]\r\nTRSNUM=FD01 ;FODUSR=乙公司 ;FODADR=香港中环1号\r\n");
        Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK01 ;SAVDAT=12 ;FEERAT=0.50\r\n");
        Reply("LTSERNUM", stored);
    }

    // Builds the row from text and runs the action while form T is modal. The return value is the
    // modal result, which the submitting cases compare with mrOk.
    template <class T>
    int In(const std::string& record, const std::string& mode, const std::function<void(TDriver&)>& action)
    {
        const QJProperty row = Rec(record);
        // The form gets the row's MSGTYP as a separate argument besides the row itself. The lambda
        // refers to row and mode, which live until InModal has returned the result.
        return InModal([&] { return CreateForm<T>(std::string(row.GetValue("MSGTYP")), row, QJString(mode)); }, action);
    }
};

// Covers a whole load in one pass: the values from each reply, the split between open and locked
// controls, and the exact order and keys of the requests.
TEST_F(MaintenanceForms, TheIssueInformationLoadsTheLetterAndOpensOnlyTheIssueFields)
{
    ReplyLookUps();
    std::string caption;
    std::vector<std::string> codes;
    In<TZQLetInfoChg>(std::string(kLetter) + " ;CRESTS=0", "Modify", [&](TDriver& d) {
        caption = d.Form()->Caption().Std();
        // Taken while the form is open and before anything is clicked, so the list holds what
        // loading alone has sent.
        codes = Codes();
        EXPECT_TRUE(d.Shows("edBUSNUM", "B001"));
        EXPECT_TRUE(d.Shows("chxMSGTYP", "2-额度加保证金"));
        EXPECT_TRUE(d.IsVisible("pn3"));
        EXPECT_TRUE(d.IsVisible("pnCent"));
        EXPECT_TRUE(d.Shows("lbCrlAve", "500,000.00"));
        EXPECT_TRUE(d.IsVisible("dtCreditRate"));
        EXPECT_TRUE(d.Shows("dtCreditRate", "7.1"));
        // The currency sign follows the letter's CRYNUM=32, not the credit line's 10.
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        EXPECT_TRUE(d.Shows("edFODUSR", "乙公司"));
        EXPECT_TRUE(d.IsVisible("BnkVisible"));
        EXPECT_TRUE(d.Shows("edAppName", "甲公司"));
        EXPECT_TRUE(d.Shows("edAPLFST", "制造"));
        // The letter stores 2026-03-01 as its fee date, but a form opened to modify proposes the
        // accounting date, 2026-03-16. The view case below expects the stored date instead.
        EXPECT_TRUE(d.Shows("dtFEEDTE", "20260316"));
        EXPECT_EQ(d.Rows("lbAttaches"), (std::vector<std::string>{"合同.pdf", "发票.pdf"}));
        EXPECT_TRUE(d.IsEnabled("DeleteBtn"));
        EXPECT_TRUE(d.IsEnabled("AddBtn"));
        // These five boxes make up the issue data and the remark. A control that changes sides has
        // to move between this list and the locked ones.
        for (const char* open : {"leCRENUM", "leFEEDES", "medFEEAMT", "medMSGAMT", "edRemarks"})
            EXPECT_TRUE(Editable(d, open)) << open;
        for (const char* locked : {"edCONNUM", "edCpyCltNbr", "edINDUST", "edCrlEnt", "dtENTAMT", "edDBNACT",
                                   "edUsdPps", "edITCLTIAC", "edFODTYP", "medSUMFEE"})
            EXPECT_FALSE(Editable(d, locked)) << locked;
        for (const char* disabled : {"btnCpyCltNam", "btnQueryCrl", "SpeedButton8", "btnHand", "btnInt", "btnOpenBnk"})
            EXPECT_FALSE(d.IsEnabled(disabled)) << disabled;
        // The text comes from the client look-up and still stands after the attachment request,
        // which goes out last.
        EXPECT_EQ(d.StatusText(), "客户查询成功");
    });
    EXPECT_EQ(caption, "开证信息录入");
    // The order matters to the failure cases below, whose expected lists are beginnings of this
    // one. A look-up that is added or moved changes both.
    EXPECT_EQ(codes, (std::vector<std::string>{"LGCLTQRY", "LOCRLVQY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY", "LCFODQRY",
                                                 "LCBAKQRY", "LGCLTQRY", "LTSERNUM"}));
    // The credit line is asked for with the letter's CRLENT in both CRLBUS and CRLNUM, and with
    // the letter's own currency and applicant.
    EXPECT_EQ(SentRecords("LOCRLVQY"), QJPropertyVector{Rec("CRLBUS=E000000001 ;CRLNUM=E000000001 ;BUSTYP=0040 ;"
                                                            "CRLTYP=C ;CRYNUM=32 ;CLTNBR=1001")});
    // One record only: the pool is asked for the fee account and not for the margin account,
    // although both accounts are looked up.
    EXPECT_EQ(SentRecords("CPACCQRY"), QJPropertyVector{Rec("CPAACC=601010000001 ;CPAQTY=B")});
    EXPECT_EQ(SentRecords("LCFODQRY"), QJPropertyVector{Rec("TRSNUM=FD01")});
    EXPECT_EQ(SentRecords("LCBAKQRY"), QJPropertyVector{Rec("CERNUM=BK01")});
    EXPECT_EQ(SentRecords("LTSERNUM"), QJPropertyVector{Rec("BUSNUM=B001")});
}

// A look-up that fails, with the codes expected up to and including it.
struct LoadFailure {
    const char* trcode;
    std::vector<std::string> sent;
    // The account the server does not know, where a look-up is answered by its key.
    const char* account = nullptr;
};

// Each list stops at the failing code. For LCFODQRY that is six requests, so LCBAKQRY and those
// behind it must not go out; LTSERNUM is last in the chain and has all nine.
const LoadFailure kLoadFailures[] = {
    {"ACBAIQUY", {"LGCLTQRY", "LOCRLVQY", "ACBAIQUY"}, "601010000001"},
    {"LCFODQRY", {"LGCLTQRY", "LOCRLVQY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY", "LCFODQRY"}},
    {"LCBAKQRY", {"LGCLTQRY", "LOCRLVQY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY", "LCFODQRY", "LCBAKQRY"}},
    {"LTSERNUM",
     {"LGCLTQRY", "LOCRLVQY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY", "LCFODQRY", "LCBAKQRY", "LGCLTQRY", "LTSERNUM"}},
};

// GoogleTest finds this overload by its name and prints the code instead of the raw bytes of the
// struct when a case fails.
void PrintTo(const LoadFailure& c, std::ostream* os) { *os << c.trcode; }

class IssueLoadFailure : public MaintenanceForms, public testing::WithParamInterface<LoadFailure> {};

// A failure anywhere in the chain must stop the rest, show a single box and disable btnOpr, so
// that a half-loaded letter can't be submitted.
TEST_P(IssueLoadFailure, EndsTheLookUpsThereAndLeavesNothingToSend)
{
    const LoadFailure& c = GetParam();
    // An unknown account is an answer without a row, which the form reports as APPUB11; the other
    // look-ups fail in sending and show the line's own text. Either is set up ahead of the good
    // replies, so that the first request of that code meets it.
    if (c.account != nullptr)
        Reply(c.trcode, "[ACBAIQUYZ]\r\n", "ACTNBR", c.account);
    else
        FailSend(c.trcode, "线路中断");
    ReplyLookUps();
    In<TZQLetInfoChg>(std::string(kLetter) + " ;CRESTS=0", "Modify", [&](TDriver& d) {
        EXPECT_EQ(d.StatusText(), "操作失败");
        EXPECT_FALSE(d.IsEnabled("btnOpr"));
        // The currency is still shown after the failure.
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
    });
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    // Only a part of the text is compared, since the box may hold more than the code or the
    // message.
    EXPECT_NE(boxes[0].find(c.account != nullptr ? "APPUB11" : "线路中断"), std::string::npos) << boxes[0];
    EXPECT_EQ(Codes(), c.sent);
}

// GoogleTest needs unique test names made of letters, digits and underscores. The codes fit this
// as long as each appears in one row of the table.
INSTANTIATE_TEST_SUITE_P(Credit, IssueLoadFailure, testing::ValuesIn(kLoadFailures),
                         [](const testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.trcode); });

// February has no 30th, so the stored OPNDTE can't be converted. The row has a BUSNUM, which would
// otherwise bring an LTSERNUM request; the empty code list thus shows that loading ended and did
// not merely find no keys.
TEST_F(MaintenanceForms, AStoredDateThatIsNoDateEndsTheLoadingOnceAndLeavesNothingToSend)
{
    In<TZQLetInfoChg>("BUSNUM=B001 ;MSGTYP=0 ;OPNDTE=2026-02-30 ;CRESTS=0", "Modify", [&](TDriver& d) {
        EXPECT_FALSE(d.IsEnabled("btnOpr"));
    });
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_TRUE(Codes().empty());
}

// FODNUM holds spaces alone, OPNBNK is empty and BUSNUM is missing: all three count as blank and
// their look-ups are skipped. Unlike a failed look-up, a skipped one leaves btnOpr enabled.
TEST_F(MaintenanceForms, BlankKeysAskNothingAndTheLoadingGoesOn)
{
    Reply("LGCLTQRY", kClient);
    In<TZQLetInfoChg>("MSGTYP=1 ;CRYNUM=10 ;APLCLT=10 ;FODNUM=  ;OPNBNK= ;CRESTS=0", "Modify", [](TDriver& d) {
        EXPECT_TRUE(d.IsEnabled("btnOpr"));
        EXPECT_FALSE(d.IsVisible("BnkVisible"));
        EXPECT_FALSE(d.IsEnabled("DeleteBtn"));
    });
    EXPECT_EQ(Codes(), std::vector<std::string>{"LGCLTQRY"});
}

// A bad accounting date costs one box and no more: the look-ups run through to LTSERNUM and the
// form can be submitted. A bad date in the letter itself, as in 2026-02-30 above, ends the
// loading.
TEST_F(MaintenanceForms, AnAccountingDateThatIsNoDateIsToldByTheDateCheckAndTheLoadingGoesOn)
{
    // Set before the form opens, because loading already reads the accounting date.
    host_.SetSetting("LoginInfo.AccDate", "2026-13-01");
    ReplyLookUps();
    In<TZQLetInfoChg>(std::string(kLetter) + " ;CRESTS=0", "Modify", [](TDriver& d) {
        EXPECT_TRUE(d.IsEnabled("btnOpr"));
        EXPECT_TRUE(d.Shows("dtStrDte", "20260301"));
    });
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("BLCVT00"), std::string::npos) << boxes[0];
    EXPECT_EQ(Codes().back(), "LTSERNUM");
}

// Opens the same letter twice, without and with a CRENUM, and compares the form's height to tell
// whether the issue data takes up room.
TEST_F(MaintenanceForms, TheViewShowsTheLetterReadOnlyAndWithoutItsIssueDataUntilItHasANumber)
{
    int heights[2] = {};
    for (const char* number : {"", "LC01"}) {
        ReplyLookUps();
        In<TZQLetInfoChg>(std::string(kLetter) + " ;CRESTS=1 ;CRENUM=" + number, "VIEW", [&](TDriver& d) {
            EXPECT_EQ(d.Form()->Caption(), "信用证详情");
            EXPECT_FALSE(d.IsVisible("btnOpr"));
            EXPECT_FALSE(d.IsEnabled("AddBtn"));
            EXPECT_FALSE(d.IsEnabled("DeleteBtn"));
            EXPECT_FALSE(Editable(d, "leFEEDES"));
            // The view keeps the letter's stored fee date and does not put the accounting date in
            // its place.
            EXPECT_TRUE(d.Shows("dtFEEDTE", "20260301"));
            // Slot 0 is the letter without a number and slot 1 the one with LC01. The height has
            // to be read here, while the form exists.
            heights[*number == '\0' ? 0 : 1] = d.Form()->Height();
        });
    }
    EXPECT_EQ(heights[1] - heights[0], 137);
}

// What is typed into the issue form and how submitting ends. An empty focus means that the focused
// control is not checked.
struct IssueSubmitCase {
    const char* name;
    const char* pool;
    const char* feeDate;
    const char* openDate;
    const char* fee;
    const char* message;
    const char* refusal;  // empty: sent
    const char* focus;
};

// The date rows put one date a day past the accounting date of 2026-03-16 and leave the other on
// it. The ceilings are inclusive: 1500 + 500 = 2000 equals the pool and is sent, 1500 + 500.5 =
// 2000.50 is refused; without a pool, 2000 + 1000 = 3000 passes and 3000.01 does not.
const IssueSubmitCase kIssueSubmits[] = {
    {"FeeDateAfterTheAccountingDate", kPool, "20260317", "20260316", "100", "0", "扣费日期不能大于当前账务日期!", "dtFEEDTE"},
    {"OpenDateAfterTheAccountingDate", kPool, "20260316", "20260317", "100", "0", "开立日期不能大于当前账务日期!", "dtOPSDTE"},
    {"BelowThePool", kPool, "20260316", "20260316", "1500", "400", "", ""},
    {"AtThePool", kPool, "20260316", "20260316", "1500", "500", "", ""},
    {"AboveThePool", kPool, "20260316", "20260316", "1500", "500.5", "手续费总额[2000.50]不能大于账户资金池额度!", ""},
    {"AtTheBalance", kNoPool, "20260316", "20260316", "2000", "1000", "", ""},
    {"AboveTheBalance", kNoPool, "20260316", "20260316", "2000", "1000.01", "手续费总额不能大于账户可用额度!", ""},
};

void PrintTo(const IssueSubmitCase& c, std::ostream* os) { *os << c.name; }

class IssueSubmit : public MaintenanceForms, public testing::WithParamInterface<IssueSubmitCase> {};

// Each refusal must show its one box and send nothing; each accepted case must close the form with
// mrOk after a single LTMNTOPR.
TEST_P(IssueSubmit, HoldsTheDatesAndTheFeeTotalBeforeSending)
{
    const IssueSubmitCase& c = GetParam();
    ReplyLookUps(c.pool);
    Reply("LTMNTOPR", "[LTMNTOPRY]\r\n");
    std::string focused;
    const int result = In<TZQLetInfoChg>(std::string(kLetter) + " ;CRESTS=0", "Modify", [&](TDriver& d) {
        Enter(d, "leCRENUM", "LC01");
        Enter(d, "dtOPSDTE", c.openDate);
        Enter(d, "dtFEEDTE", c.feeDate);
        Enter(d, "medFEEAMT", c.fee);
        Enter(d, "medMSGAMT", c.message);
        d.Click("btnOpr");
        // Read inside the callback, since the focus can't be asked for once the form has closed.
        focused = d.FocusedName();
    });
    if (*c.refusal == '\0') {
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"开证信息录入成功!"});
        EXPECT_EQ(SentRecords("LTMNTOPR").size(), 1u);
        return;
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.refusal});
    if (*c.focus != '\0') {
        EXPECT_EQ(focused, c.focus);
    }
    EXPECT_TRUE(Sent("LTMNTOPR").empty());
}

INSTANTIATE_TEST_SUITE_P(Credit, IssueSubmit, testing::ValuesIn(kIssueSubmits),
                         [](const testing::TestParamInfo<IssueSubmitCase>& info) { return std::string(info.param.name); });

// Follows one submission in full: the edited fields, the fee total, and an attachment section made
// of one stored file and one added file.
TEST_F(MaintenanceForms, TheIssueInformationIsSentWithTheKeptAndTheNewAttachments)
{
    ReplyLookUps();
    Reply("LTMNTOPR", "[LTMNTOPRY]\r\n");
    const std::string file = File("单据.txt", 3);
    Choose(file);
    std::string status;
    const int result = In<TZQLetInfoChg>(std::string(kLetter) + " ;CRESTS=0", "Modify", [&](TDriver& d) {
        Enter(d, "leCRENUM", "LC01");
        Enter(d, "dtOPSDTE", "20260315");
        Enter(d, "leFEEDES", "首次");
        Enter(d, "medFEEAMT", "1200");
        Enter(d, "medMSGAMT", "50.5");
        // The total follows the two fee boxes as they are filled, before submitting: 1200 + 50.5 =
        // 1,250.50.
        EXPECT_TRUE(d.Shows("medSUMFEE", "1,250.50"));
        Enter(d, "edRemarks", "已开证");
        // Rows count from 0, so this removes 发票.pdf, stored as A2, and keeps A1.
        d.ClickRow("lbAttaches", 1).Click("DeleteBtn");
        d.Click("AddBtn");
        d.Click("btnOpr");
        status = d.StatusText();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(status, "开证信息录入成功!");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"开证信息录入成功!"});
    // One upload for the added file; the kept one is already stored and is not sent up again.
    ASSERT_EQ(server_.Attachments().size(), 1u);
    const std::vector<QJIniPlus> sent = Sent("LTMNTOPR");
    ASSERT_EQ(sent.size(), 1u);
    // Two rows again after one deletion and one addition. The kept A1 comes first.
    EXPECT_EQ(sent[0].GetSectionCopy("NCOPRATHY").size(), 2u);
    EXPECT_EQ(sent[0].GetValue("NCOPRATHY", "ATHNBR", 0), "A1");
    // The whole record is compared, so an extra or a missing field fails too. Codes travel with
    // their names in C_ fields, amounts get two decimals while CRLRAT stays 7.1, and dates go out
    // with dashes. REMARK holds the new text, and OPRTYP=3 marks this form's submission.
    EXPECT_EQ(SentRecords("LTMNTOPR"),
              QJPropertyVector{Rec("BUSNUM=B001 ;MSGTYP=2 ;C_MSGTYP=额度加保证金 ;CONNUM=HT1 ;CRETYP=1 ;C_CRETYP=即期信用证 ;"
                                   "CRYNUM=32 ;C_CRYNUM=美元 ;CONAMT=100000.00 ;APLCLT=1001 ;GRTTYP=1 ;C_GRTTYP=信用 ;"
                                   "INDUST=制造业 ;OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;CRLENT=E000000001 ;ENTAMT=1000.00 ;"
                                   "CRLRAT=7.1 ;DBNACT=601010000002 ;BNDAMT=500.00 ;FODNUM=FD01 ;FEEACT=601010000001 ;"
                                   "REMARK=已开证 ;FIVCLS=1 ;C_FIVCLS=正常 ;BAKNAM=工商银行 ;FODTYP=设备 ;FODUSR=乙公司 ;"
                                   "FODADR=香港中环1号 ;CRENUM=LC01 ;OPSDTE=2026-03-15 ;FEEDTE=2026-03-16 ;FEEDES=首次 ;"
                                   "FEEAMT=1200.00 ;MSGAMT=50.50 ;SUMFEE=1250.50 ;OPNBNK=BK01 ;OPRTYP=3")});
}

// The fee fields added to the letter's row, and the text expected as the total already deducted.
struct DeductedCase {
    const char* name;
    const char* fees;
    const char* total;
};

const DeductedCase kDeducted[] = {
    {"Both", "SUMAMT=1200 ;SUMMSG=50.5", "1,250.50"},
    {"HandlingOnly", "SUMAMT=1200", "1,200.00"},
    {"MessageOnly", "SUMMSG=50.5", "50.50"},
    {"NeitherButAStoredTotal", "OLDFEE=99", "99.00"},
    {"None", "", ""},
};

void PrintTo(const DeductedCase& c, std::ostream* os) { *os << c.name; }

class DeductedFees : public MaintenanceForms, public testing::WithParamInterface<DeductedCase> {};

// The row brings 10, 20 and 30 in the very fields the new fees use. They belong to an earlier
// deduction, so the boxes must start at 0.00 and not repeat them.
TEST_P(DeductedFees, AddUpAndTheNewFeesStartAtZero)
{
    const DeductedCase& c = GetParam();
    ReplyLookUps();
    In<TfrmZQLetInfoFeeAmt>(std::string(kLetter) + " ;CRESTS=1 ;FEEAMT=10 ;MSGAMT=20 ;SUMFEE=30 ;" + c.fees, "Modify",
                            [&](TDriver& d) {
                                EXPECT_TRUE(d.Shows("medOldSUMFEE", c.total));
                                for (const char* fee : {"medFEEAMT", "medMSGAMT", "medSUMFEE"})
                                    EXPECT_TRUE(d.Shows(fee, "0.00")) << fee;
                            });
}

INSTANTIATE_TEST_SUITE_P(Credit, DeductedFees, testing::ValuesIn(kDeducted),
                         [](const testing::TestParamInfo<DeductedCase>& info) { return std::string(info.param.name); });

// Moves the deduction to another account and checks that the ceiling and the submitted FEEACT move
// with it.
TEST_F(MaintenanceForms, TheFeeReDeductionOpensOnlyTheNewDeductionAndSendsItsAccount)
{
    ReplyLookUps(kPool, kTwoStored);
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000009 ;ACTNAM=丙账户 ;OPTTYP=QY01 ;BRNNBR=0101 ;AVLBAL=800\r\n",
          "ACTNBR", "601010000009");
    // The new account has no pool, while the letter's own account keeps its pool of 2000. A total
    // between 800 and 2000 therefore tells which account's ceiling is in force.
    Reply("CPACCQRY", kNoPool, "CPAACC", "601010000009");
    Reply("LTMNTOPR", "[LTMNTOPRY]\r\n");
    std::string status;
    const int result = In<TfrmZQLetInfoFeeAmt>(std::string(kLetter) + " ;CRESTS=1 ;SUMAMT=100", "Modify", [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), "再扣费");
        EXPECT_FALSE(d.IsVisible("leCRENUM"));
        EXPECT_FALSE(d.IsVisible("dtOPSDTE"));
        EXPECT_TRUE(d.Shows("leFEEACT", "601010000001"));
        EXPECT_TRUE(d.IsVisible("lbFeeAct"));
        EXPECT_TRUE(d.Shows("dtFEEDTE", "20260316"));
        EXPECT_FALSE(d.IsEnabled("AddBtn"));
        EXPECT_FALSE(d.IsEnabled("DeleteBtn"));
        for (const char* open : {"leFEEDES", "medFEEAMT", "medMSGAMT", "leFEEACT"})
            EXPECT_TRUE(Editable(d, open)) << open;
        for (const char* locked : {"edRemarks", "edITCLTIAC", "medOldFEEAMT", "medSUMFEE"})
            EXPECT_FALSE(Editable(d, locked)) << locked;
        Enter(d, "leFEEACT", "601010000009");
        // Leaving the box starts the look-up of the typed account. Submitting before that would
        // not yet test the new ceiling.
        d.Press(VK_TAB);
        // The new account's balance is the ceiling now.
        Enter(d, "medFEEAMT", "800.01");
        // 800.01 is a cent over the new balance but well inside the old pool of 2000, so the
        // refusal proves the change of ceiling.
        d.Click("btnOpr");
        EXPECT_EQ(LastBox(), "手续费总额不能大于账户可用额度!");
        Enter(d, "medFEEAMT", "700");
        // 700 + 100 = 800 meets the balance exactly, and the same open form now goes through.
        Enter(d, "medMSGAMT", "100");
        d.Click("btnOpr");
        status = d.StatusText();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(status, "再扣费请求成功!");
    EXPECT_EQ(LastBox(), "再扣费请求发送成功!");
    const std::vector<QJIniPlus> sent = Sent("LTMNTOPR");
    ASSERT_EQ(sent.size(), 1u);
    // Both stored attachments are submitted although their buttons are disabled in this form.
    EXPECT_EQ(sent[0].GetSectionCopy("NCOPRATHY").size(), 2u);
    // CRENUM, OPSDTE and FEEDES are not part of this record. SUMAMT=100 from the row also yields
    // OLDFEE=100.00, FEEACT is the new account, and REMARK stays as it was stored.
    EXPECT_EQ(SentRecords("LTMNTOPR"),
              QJPropertyVector{Rec("BUSNUM=B001 ;MSGTYP=2 ;C_MSGTYP=额度加保证金 ;CONNUM=HT1 ;CRETYP=1 ;C_CRETYP=即期信用证 ;"
                                   "CRYNUM=32 ;C_CRYNUM=美元 ;CONAMT=100000.00 ;APLCLT=1001 ;GRTTYP=1 ;C_GRTTYP=信用 ;"
                                   "INDUST=制造业 ;OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;CRLENT=E000000001 ;ENTAMT=1000.00 ;"
                                   "CRLRAT=7.1 ;DBNACT=601010000002 ;BNDAMT=500.00 ;FODNUM=FD01 ;FEEACT=601010000009 ;"
                                   "REMARK=首笔 ;FIVCLS=1 ;C_FIVCLS=正常 ;BAKNAM=工商银行 ;FODTYP=设备 ;FODUSR=乙公司 ;"
                                   "FODADR=香港中环1号 ;FEEDTE=2026-03-16 ;SUMAMT=100.00 ;OLDFEE=100.00 ;"
                                   "FEEAMT=700.00 ;MSGAMT=100.00 ;SUMFEE=800.00 ;OPRTYP=2")});
}

struct FeeCeilingCase {
    const char* name;
    const char* pool;
    const char* fee;
    const char* refusal;  // empty: sent
};

// Only the handling fee is typed, so the total equals it. The pool's refusal quotes the total, the
// balance's does not.
const FeeCeilingCase kFeeCeilings[] = {
    {"BelowThePool", kPool, "1999.99", ""},
    {"AtThePool", kPool, "2000", ""},
    {"AboveThePool", kPool, "2000.01", "手续费总额[2000.01]不能大于账户资金池额度!"},
    {"AtTheBalance", kNoPool, "3000", ""},
    {"AboveTheBalance", kNoPool, "3000.01", "手续费总额不能大于账户可用额度!"},
};

void PrintTo(const FeeCeilingCase& c, std::ostream* os) { *os << c.name; }

class FeeCeilings : public MaintenanceForms, public testing::WithParamInterface<FeeCeilingCase> {};

// The letter is in state 2 here, where the other re-deduction cases use state 1.
TEST_P(FeeCeilings, HoldTheNewFeesToTheDeductionAccountsPoolOrBalance)
{
    const FeeCeilingCase& c = GetParam();
    ReplyLookUps(c.pool);
    Reply("LTMNTOPR", "[LTMNTOPRY]\r\n");
    const int result = In<TfrmZQLetInfoFeeAmt>(std::string(kLetter) + " ;CRESTS=2", "Modify", [&](TDriver& d) {
        Enter(d, "medFEEAMT", c.fee);
        d.Click("btnOpr");
    });
    if (*c.refusal == '\0') {
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"再扣费请求发送成功!"});
        return;
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.refusal});
    EXPECT_TRUE(Sent("LTMNTOPR").empty());
}

INSTANTIATE_TEST_SUITE_P(Credit, FeeCeilings, testing::ValuesIn(kFeeCeilings),
                         [](const testing::TestParamInfo<FeeCeilingCase>& info) { return std::string(info.param.name); });

// A total of 100 would fit the old account's pool, yet it is refused: the failed check drops the
// earlier ceiling instead of leaving it in force for an account that was not found.
TEST_F(MaintenanceForms, AFailedFeeAccountCheckLeavesTheFeeReDeductionNoCeiling)
{
    ReplyLookUps();
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n", "ACTNBR", "601010000009");
    In<TfrmZQLetInfoFeeAmt>(std::string(kLetter) + " ;CRESTS=1", "Modify", [&](TDriver& d) {
        Enter(d, "medFEEAMT", "100");
        Enter(d, "leFEEACT", "601010000009");
        d.Press(VK_TAB);
        d.Click("btnOpr");
    });
    const std::vector<std::string> boxes = BoxTexts();
    // The account check gives two boxes, its error and then 操作失败; the third comes from the attempt
    // to submit.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[0].find("APPUB11"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[1], "操作失败");
    EXPECT_EQ(boxes[2], "手续费总额不能大于账户可用额度!");
}

}  // namespace
}  // namespace zq::test
