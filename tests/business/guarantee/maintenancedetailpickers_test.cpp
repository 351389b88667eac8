/*
 * Presses the picker buttons beside the account, applicant and credit line edits, and leaves typed
 * accounts, to check what is searched for and what the window takes over. A picker opens a second
 * modal window, so the action for it is handed to InNextModal before the click that opens it;
 * answers to message boxes are queued in the same way. The tests compare both the texts shown and
 * the conditions sent, including the case where the search is closed without a choice.
 */
#include <string>
#include <vector>

#include "business/guarantee/maintenancedetailtest.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// The search result for company accounts. Its 80000 is expected in the label as 80,000.00 behind
// the currency's sign.
constexpr char kFound[] =
    "[ACBAISQYZ]\r\nACTNBR=601010000002 ;CLTNBR=1001 ;ACTNAM=甲公司保证金户 ;BRNNBR=0101 ;CCYNBR=10 ;AVLBAL=80000\r\n";
constexpr char kBankFound[] =
    "[ACBAISQYZ]\r\nACTNBR=801010000009 ;ACTNAM=财务公司工行户 ;BRNNBR=0100 ;CCYNBR=10 ;AVLBAL=1\r\n";
constexpr char kLines[] =
    "[LOCRLCQYZ]\r\nCRLNUM=ED9 ;CRLBUS=EDB2024009 ;CONTRT=HT-2024-009 ;BUSTYP=0030 ;CRYNUM=10 ;CLTNBR=1001 ;"
    "CRLAVE=1,500.00\r\n";

// The guarantee's mode "Edit" is none of the four: every picker is as the resource has it.
constexpr char kUnknownMode[] = "Edit";

class MaintenanceDetailPickers : public MaintenanceDetailTest {
protected:
    // Gives the account search a default result; a test that needs the bank account sets its own
    // reply for ACBAISQY in its place.
    MaintenanceDetailPickers() { Reply("ACBAISQY", kFound); }

    // Both drive the search window, not the guarantee's, and are static so that they can be passed
    // to InNextModal as plain functions.
    static void Choose(TDriver& search) { search.DoubleClickRow("lvAccountList", 0); }
    static void Cancel(TDriver& search) { search.Click("btnExit"); }
};

// The row starts without either account, so the set-up describes none and every recorded account
// request comes from a picker.
TEST_F(MaintenanceDetailPickers, TheDeductionPickersSearchTheApplicantsAccountsAndDescribeTheChoice)
{
    InQueried("Modify", With(kQueriedRow, "DBNACT= ;FEEACT="), [&](TDriver& d) {
        d.InNextModal(Choose);
        d.Click("spbtnedDBNACT");
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000002"));
        EXPECT_TRUE(d.Shows("lbedDBNACT", "甲公司保证金户 可用余额:(￥)80,000.00"));
        d.InNextModal(Choose);
        d.Click("spbtnedFEEACT");
        EXPECT_TRUE(d.Shows("edFEEACT", "601010000002"));
        EXPECT_TRUE(d.Shows("lbedFEEACT", "甲公司保证金户 可用余额:(￥)80,000.00"));
        // Closed without a choice: the account and its label stay.
        d.InNextModal(Cancel);
        d.Click("spbtnedDBNACT");
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000002"));
        EXPECT_TRUE(d.Shows("lbedDBNACT", "甲公司保证金户 可用余额:(￥)80,000.00"));
        d.Click("btnExit");
    });
    // Both pickers send the same condition, narrowed to the applicant, branch and currency; the
    // third record is the search that was cancelled.
    const QJProperty margin = Rec("OPTTYP=QY ;CLTNBR=1001 ;BRNNBR=0101 ;CCYNBR=10 ;STSCON=0 ;BNDFLG=1 ;ACTTYP=0 ;CHKAUT=0");
    EXPECT_EQ(Records("ACBAISQY"), (QJPropertyVector{margin, margin, margin}));
    // One request for each choice made; the cancelled search adds none.
    EXPECT_EQ(Records("CPACCQRY"),
              (QJPropertyVector{Rec("CPAACC=601010000002 ;CPAQTY=B"), Rec("CPAACC=601010000002 ;CPAQTY=B")}));
    EXPECT_TRUE(BoxTexts().empty());
}

// With APLCLT blank the condition drops the client, branch and currency, as well as BNDFLG and
// ACTTYP, rather than sending them empty.
TEST_F(MaintenanceDetailPickers, WithoutAnApplicantTheSearchNamesTheKindAlone)
{
    InQueried(kUnknownMode, With(kQueriedRow, "APLCLT="), [&](TDriver& d) {
        d.InNextModal(Cancel);
        d.Click("spbtnedFEEACT");
        d.Click("btnExit");
    });
    EXPECT_EQ(Records("ACBAISQY"), QJPropertyVector{Rec("OPTTYP=QY ;STSCON=0 ;CHKAUT=0")});
}

// The bank search asks for kind YH and names no client, though the guarantee has an applicant.
TEST_F(MaintenanceDetailPickers, TheBankAccountChangesOnlyOnAChoice)
{
    AnswerFirst([&] { Reply("ACBAISQY", kBankFound); });
    InQueried("Modify", Rec(kQueriedRow), [&](TDriver& d) {
        d.InNextModal(Cancel);
        d.Click("spbtnedBNKACC");
        EXPECT_TRUE(d.Shows("edBNKACC", "801010000009"));
        EXPECT_TRUE(d.Shows("edbnk", "财务公司工行户"));
        d.InNextModal(Choose);
        d.Click("spbtnedBNKACC");
        EXPECT_TRUE(d.Shows("edBNKACC", "801010000009"));
        EXPECT_TRUE(d.IsVisible("edbnk"));
        d.Click("btnExit");
    });
    // The parentheses build two equal records, one for the cancelled search and one for the
    // choice.
    EXPECT_EQ(Records("ACBAISQY"), QJPropertyVector(2, Rec("OPTTYP=YH ;STSCON=0 ;CHKAUT=0")));
    EXPECT_TRUE(BoxTexts().empty());
}

// The number is written into the edit before it is looked up, so a refusal leaves the new number
// with an empty description instead of that of the old account.
TEST_F(MaintenanceDetailPickers, AChosenAccountTheLookUpRefusesIsShownAndLeavesNoDescription)
{
    AnswerFirst([&] { Reply("ACBAISQY", kBankFound); });
    InQueried("Modify", Rec(kQueriedRow), [&](TDriver& d) {
        // The refusal is set once the window is open, because the set-up looks up this same
        // account and would end there. The search's reply is given again, as AnswerFirst drops the
        // earlier ones.
        AnswerFirst([&] {
            Reply("ACBAISQY", kBankFound);
            Refuse("ACBAIQUY", "ACTNBR", "801010000009");
        });
        d.AnswerNextBox(IDOK);
        d.InNextModal(Choose);
        d.Click("spbtnedBNKACC");
        EXPECT_TRUE(d.Shows("edBNKACC", "801010000009"));
        EXPECT_TRUE(d.Shows("edbnk", ""));
        d.Click("btnExit");
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"操作失败"});
}

// One account typed into an edit and left, with the request this causes and the state afterwards.
struct AccountCheckCase {
    const char* name;
    const char* edit;
    const char* typed;
    const char* reply;  // the account look-up's, nullptr: none asked
    const char* asked;  // the look-up's request
    const char* shown;  // the edit afterwards
    const char* label;
    const char* labelText;
    std::vector<std::string> boxes;
};

// The short 60101001 is asked for as ACTMNO, and the reply's ACTNBR replaces it in the edit. A
// full number is asked for as ACTNBR. A reply whose OPTTYP starts with YH in a deduction account,
// or with QY in the bank account, raises two boxes; the typed number stays, and so does the label
// of the account before it. An empty edit sends nothing and also keeps the label.
const AccountCheckCase kAccountChecks[] = {
    {"AShortCodeBecomesTheAccountNumber", "edFEEACT", "60101001",
     "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司手续费户 ;OPTTYP=QY01 ;BRNNBR=0101 ;CCYNBR=10 ;AVLBAL=5\r\n",
     "ACTMNO=60101001 ;CHKAUT=0", "601010000001", "lbedFEEACT", "甲公司手续费户 可用余额:(￥)5.00", {}},
    {"AnAccountOfAnotherKind", "edDBNACT", "801010000009",
     "[ACBAIQUYZ]\r\nACTNBR=801010000009 ;ACTNAM=工行户 ;OPTTYP=YH01 ;BRNNBR=0100 ;CCYNBR=10 ;AVLBAL=1\r\n",
     "ACTNBR=801010000009 ;CHKAUT=0", "801010000009", "lbedDBNACT", "甲公司保证金户 可用余额:(￥)80,000.00",
     {"APPUB13", "操作失败"}},
    {"ABankAccountOfAnotherKind", "edBNKACC", "601010000001",
     "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;BRNNBR=0101 ;CCYNBR=10 ;AVLBAL=1\r\n",
     "ACTNBR=601010000001 ;CHKAUT=0", "601010000001", "edbnk", "财务公司工行户", {"APPUB12", "操作失败"}},
    {"AnEmptyAccountIsNotLookedUp", "edFEEACT", "", nullptr, nullptr, "", "lbedFEEACT",
     "甲公司手续费户 可用余额:(￥)1,250,000.00", {}},
};

class MaintenanceDetailAccountChecks : public MaintenanceDetailTest,
                                       public testing::WithParamInterface<AccountCheckCase> {};

// Typing alone starts no look-up; moving the focus to edREMARK leaves the edit and does.
TEST_P(MaintenanceDetailAccountChecks, LeavingAnAccountLooksItUpByItsKind)
{
    const AccountCheckCase& c = GetParam();
    InQueried(kUnknownMode, Rec(kQueriedRow), [&](TDriver& d) {
        // The set-up's requests are forgotten with its replies.
        AnswerFirst([&] {
            if (c.reply != nullptr)
                Reply("ACBAIQUY", c.reply);
        });
        Enter(d, c.edit, c.typed);
        // The cases with boxes have two, one naming the wrong kind and one the failed operation,
        // so two answers are queued before the focus moves.
        if (!c.boxes.empty())
            d.AnswerNextBox(IDOK).AnswerNextBox(IDOK);
        d.Focus("edREMARK");
        EXPECT_TRUE(d.Shows(c.edit, c.shown));
        EXPECT_TRUE(d.Shows(c.label, c.labelText));
        EXPECT_EQ(Records("ACBAIQUY"), c.asked != nullptr ? QJPropertyVector{Rec(c.asked)} : QJPropertyVector{});
        d.Click("btnExit");
    });
    EXPECT_EQ(BoxTexts(), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Accounts, MaintenanceDetailAccountChecks, testing::ValuesIn(kAccountChecks),
                         [](const testing::TestParamInfo<AccountCheckCase>& info) { return std::string(info.param.name); });

// A deduction account is checked against the applicant, so the applicant is emptied first. The
// typed account stays in its edit after the box.
TEST_F(MaintenanceDetailPickers, ADeductionAccountNeedsTheApplicant)
{
    InQueried(kUnknownMode, Rec(kQueriedRow), [&](TDriver& d) {
        Enter(d, "edAPLCLT", "");
        Enter(d, "edFEEACT", "601010000002");
        d.AnswerNextBox(IDOK);
        d.Focus("edREMARK");
        EXPECT_TRUE(d.Shows("edFEEACT", "601010000002"));
        d.Click("btnExit");
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"申请人不能为空"});
}

// A choice fills the number, the name and the description; closing the window without one changes
// nothing.
TEST_F(MaintenanceDetailPickers, TheApplicantPickerLooksTheChosenClientUp)
{
    InQueried(kUnknownMode, With(kQueriedRow, "APLCLT="), [&](TDriver& d) {
        ChooseClient("CLTNBR=1001 ;MNGBRN=0102");
        d.Click("spbtnedAPLCLT");
        EXPECT_TRUE(d.Shows("edAPLCLT", "1001"));
        EXPECT_TRUE(d.Shows("edAppName", "广州甲贸易有限公司"));
        EXPECT_TRUE(d.Shows("lbedAPLCLT", "申请人所在地:中国-广东省-广州市  归属母公司:甲集团  企业规模:2  行业:贸易"));
        ChooseNoClient();
        d.Click("spbtnedAPLCLT");
        EXPECT_TRUE(d.Shows("edAPLCLT", "1001"));
        d.Click("btnExit");
    });
    EXPECT_EQ(ClientWindows(), ApplicantWindows(2));
    // The blank applicant spares the set-up its look-up and this mode does not ask for the opening
    // bank, so the single request is the picker's own.
    EXPECT_EQ(Records("LGCLTQRY"), QJPropertyVector{Rec("CLTNBR=1001")});
}

// The margin of 0 and the credit of 2000 make up the amount of 2000, while the picked line has
// less than that left.
TEST_F(MaintenanceDetailPickers, TheCreditLinePickerTakesTheLineItsCheckHoldsTheUsedCreditAgainst)
{
    // The reply is bound to CRLTYS, which the picker sends and the set-up does not, so the
    // set-up's look-up of the stored line is not answered with these lines.
    AnswerFirst([&] { Reply("LOCRLVQY", kLines, "CRLTYS", "0030"); });
    InQueried("Modify", With(kQueriedRow, "CONAMT=2000 ;BNDAMT=0 ;ENTAMT=2000"), [&](TDriver& d) {
        d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
        d.Click("spbtnedCRLENT");
        EXPECT_TRUE(d.Shows("edCRLENT", "EDB2024009"));
        EXPECT_TRUE(d.Shows("lbedCRLENT", "额度合同号: HT-2024-009        可用余额:1,500.00"));
        // The line's 1,500.00 is 1500, less than the 2000 used.
        d.AnswerNextBox(IDOK);
        d.Click("btnBatchOper");
        EXPECT_EQ(LastBox(), "占用企业额度不能大于企业额度可用余额!");
        d.InNextModal([](TDriver& picker) { picker.Click("btnExit"); });
        d.Click("spbtnedCRLENT");
        EXPECT_TRUE(d.Shows("edCRLENT", "EDB2024009"));
        d.Click("btnExit");
    });
    const QJProperty condition = Rec("CRLTPY=C ;CRLTYP=C ;CRYNUM=10 ;CLTNBR=1001 ;CRLTYS=0030");
    // Record 0 is the set-up's request; 1 and 2 are the two openings of the picker, which send the
    // same condition after the line has changed.
    EXPECT_EQ(SentRecord("LOCRLVQY", 1), condition);
    EXPECT_EQ(SentRecord("LOCRLVQY", 2), condition);
}

}  // namespace
}  // namespace zq::test
