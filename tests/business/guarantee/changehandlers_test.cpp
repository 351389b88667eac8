/*
 * Exercises the guarantee change form after loading: fields that follow one another, the checks on
 * leaving an account field, the pickers, and the record the confirm sends. The fixture queues
 * replies the loading needs, and InModify opens the form on kMaintainedRow with a case's fields
 * laid over it, runs the action and leaves by btnExit. The tests of an accepted confirm call
 * InChange themselves, since the form is then already closed. A box to be answered is announced
 * with AnswerNextBox before the step that raises it, and a nested window with InNextModal before
 * the click that opens it.
 */
#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/maintenancetest.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

constexpr char kMarginAccount[] =
    "[ACBAIQUYZ]\r\nACTNBR=601010000002 ;ACTNAM=保证金户 ;OPTTYP=QY01 ;BRNNBR=0200 ;AVLBAL=300\r\n";
// The account name differs from the one in kMarginAccount, so a caption tells which of the two
// answers it was taken from.
constexpr char kAccounts[] =
    "[ACBAISQYZ]\r\nACTNBR=601010000002 ;CLTNBR=1001 ;ACTNAM=甲公司保证金 ;BRNNBR=0101 ;CCYNBR=10 ;AVLBAL=1234567.89\r\n";

class ChangeHandlers : public MaintenanceTest {
protected:
    ChangeHandlers()
    {
        ReplySetUp();
        // Bound to the margin account's number, which leaves the fee account's query to the common
        // replies.
        Reply("ACBAIQUY", kMarginAccount, "ACTNBR", "601010000002");
        Reply("CPACCQRY", "[CPACCQRYZ]\r\n", "CPAACC", "601010000002");
    }
    // An empty text opens the row as it stands. The action must leave the form open, because the
    // click on btnExit comes after it.
    void InModify(const std::string& fields, const std::function<void(TDriver&)>& action)
    {
        InChange("Modify", fields.empty() ? std::string(kMaintainedRow) : WithFields(kMaintainedRow, fields),
                 [&](TDriver& d) {
                     action(d);
                     d.Click("btnExit");
                 });
    }
};

// The record a change of the loaded guarantee sends, before what the case changes.
constexpr char kChangeSent[] =
    "APLCLT=1001 ;BENFIC=乙公司 ;BNDAMT= ;BNDAMT2= ;BNDFLG= ;BUSCTG=0 ;BUSNUM=B00000000001 ;BUSTYP=01 ;"
    "CONAMT=1000000.00 ;CONNUM=BH2024001 ;CRLENT= ;CRLRAT= ;CRYNUM=10 ;C_BNDFLG= ;C_BUSCTG=普通保函 ;"
    "C_BUSTYP=投标保函 ;C_CRYNUM=人民币 ;C_FIVCLS=正常 ;C_GRTTYP=信用 ;C_NATURE=融资性 ;DBNACT= ;DICBZJ=100.00 ;"
    "DICRATE=1.00 ;DICRMB=1000000.00 ;DICSXP=0.00 ;ENDDTE=2025-01-10 ;ENTAMT=0.00 ;FEEACT=601010000001 ;"
    "FEERAT=0.1234567 ;FEESUM=1234.50 ;FIVCLS=1 ;GRTTYP=1 ;NATURE=1 ;OPNDTE=2024-01-10 ;OPRTYP=2 ;PERMTH=12 ;"
    "REASON=投标 ;REMARK=备注";

struct RequestCase {
    const char* name;
    const char* mode;
    const char* fields;
    std::function<void(TDriver&)> act;
    // The sent record: kChangeSent with these replaced ("KEY=value"), and without the keys listed.
    const char* sent;
    // Keys that must be missing altogether; an empty value would not do, since whole records are
    // compared.
    std::vector<std::string> absent;
};

// Some sent values are not typed: 100 added to an empty BNDAMT gives 100.00, the subject 22201
// follows from the account type without a pick, and the stored FEEAMT=99 goes out as 0.00.
const RequestCase kRequests[] = {
    {"AChange", "Modify", "", [](TDriver& d) { Enter(d, "edREMARK", "改备注"); }, "REMARK=改备注", {}},
    {"AChangeOfTheMargin", "Modify", "DBNACT=601010000002 ;CRLRAT=6.1234567",
     [](TDriver& d) {
         d.Pick("cbxBNDFLG", "0-追加保证金");
         d.Pick("cbxOPTTYP", "QY03-活期保证金");
         d.Focus("dteBNDDTE").Type("20240315");
         Enter(d, "medBNDAMT2", "100");
     },
     "BNDFLG=0 ;C_BNDFLG=追加保证金 ;BNDAMT=100.00 ;BNDAMT2=100.00 ;DBNACT=601010000002 ;OPTTYP=QY03 ;"
     "C_OPTTYP=活期保证金 ;ITMCOD=22201 ;C_ITMCOD=活期保证金 ;BNDDTE=2024-03-15 ;CRLRAT=6.1234567",
     {}},
    {"AReclassification", "FiveType", "PERMTH=12.5", [](TDriver& d) { d.Pick("cbxFIVCLS", "2-关注"); },
     "OPRTYP=1 ;FIVCLS=2 ;C_FIVCLS=关注 ;PERMTH=12.5", {"BNDFLG", "C_BNDFLG"}},
    {"AFeeReDeduction", "FEE", "FEEAMT=99",
     [](TDriver& d) {
         d.Focus("dteFEEDTE").Type("20240315");
         d.Focus("edFEEDES").Type("再扣");
     },
     "OPRTYP=4 ;FEEDTE=2024-03-15 ;FEEDES=再扣 ;FEEAMT=0.00", {"BNDFLG", "C_BNDFLG"}},
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

// Derives from ChangeHandlers for its constructor: the margin case needs the replies for account
// 601010000002.
class ChangeRequests : public ChangeHandlers, public testing::WithParamInterface<RequestCase> {};

TEST_P(ChangeRequests, CarryTheVisibleFieldsTheModeAndTheRatesAsHeld)
{
    const RequestCase& c = GetParam();
    Reply("LGMNTOPR", "[LGMNTOPRY]\r\n");
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\n");
    std::string status;
    const int result = InChange(c.mode, *c.fields ? WithFields(kMaintainedRow, c.fields) : kMaintainedRow,
                                [&](TDriver& d) {
                                    c.act(d);
                                    d.AnswerNextBox(IDOK, "CAMVQ14").Click("btnBatchOper");
                                    status = d.StatusText();
                                });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(status, "CAMVQ14");
    QJProperty sent = Rec(WithFields(kChangeSent, c.sent));
    for (const std::string& key : c.absent)
        sent.erase(key);
    EXPECT_EQ(Records("LGMNTOPR"), QJPropertyVector{sent});
}

INSTANTIATE_TEST_SUITE_P(Modes, ChangeRequests, testing::ValuesIn(kRequests),
                         [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST_F(ChangeHandlers, ARefusedRequestKeepsTheFormOpenForAnotherTry)
{
    ServerError("LGMNTOPR", "LG00042", "busy");
    std::string status;
    InModify("", [&](TDriver& d) {
        // InModify clicks btnExit after this, which needs the window to be still open after the
        // refusal.
        d.Click("btnBatchOper");
        status = d.StatusText();
    });
    EXPECT_EQ(status, "CAMVQ13");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(Records("LGMNTOPR").size(), 1u);
}

struct RatioCase {
    const char* fields;
    const char* amount;
    const char* field;
    const char* shown;
};

TEST_F(ChangeHandlers, TheRatiosAndTheEquivalentFollowTheAmount)
{
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=6.8\r\n");
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\n");
    // DICBZJ is the margin as a percentage of the amount, 200 / 800 = 25.00. DICSXP does the same
    // with the used credit, where 1 / 3 and 2 / 3 round to 33.33 and 66.67. DICRMB is the amount
    // times the rate, 100 * 6.8 = 680.00. The 0.02 of the last row is 200 of the loaded
    // 1000000.00.
    const RatioCase cases[] = {
        {"BNDAMT=200", "800", "medDICBZJ", "25.00"},
        {"BNDAMT=200 ;ENTAMT=1 ;CRLENT=EDB001 ;CRLRAT=1", "3", "medDICSXP", "33.33"},
        {"BNDAMT=200 ;ENTAMT=2 ;CRLENT=EDB001 ;CRLRAT=1", "3", "medDICSXP", "66.67"},
        {"CRYNUM=32", "100", "medDICRMB", "680.00"},
        {"CRYNUM=10", "123.5", "medDICRMB", "123.50"},
        // Nothing to divide by: the ratio stays as loaded.
        {"BNDAMT=200", "0", "medDICBZJ", "0.02"},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.fields);
        InModify(c.fields, [&](TDriver& d) {
            Enter(d, "medCONAMT", c.amount);
            EXPECT_TRUE(d.Shows(c.field, c.shown));
        });
    }
}

TEST_F(ChangeHandlers, TheTermFollowsTheEndDateWhichMustStayAfterTheAccountingDate)
{
    InModify("", [](TDriver& d) {
        // Months run from the opening date 2024-01-10 and a begun month counts whole: a day past
        // 2025-01-10 makes 13, a day short of it still 12. Counted from the accounting date
        // 2024-03-15, 20240410 would give 1, not 3.
        for (const auto& [end, term] : {std::pair{"20250110", "12"}, {"20250111", "13"}, {"20250109", "12"},
                                        {"20240410", "3"}}) {
            Enter(d, "dteENDDTE", end);
            EXPECT_TRUE(d.Shows("medPERMTH", term)) << end;
        }
        d.AnswerNextBox(IDOK, "SU00002");
        Enter(d, "dteENDDTE", "20240315");
        // The refused date gives way to the loaded one, not to the 20240410 entered last, and the
        // term is not worked out again: it keeps the 3 of that date.
        EXPECT_TRUE(d.Shows("dteENDDTE", "20250110"));
        EXPECT_TRUE(d.Shows("medPERMTH", "3"));
    });
}

// The same date entered by hand brings up SU00002; written by the loading, it must raise no box.
TEST_F(ChangeHandlers, TheLoadingWritesAnEndDateOnTheAccountingDateWithoutAQuestion)
{
    InChange("Modify", WithFields(kMaintainedRow, "ENDDTE=2024-03-15"), [](TDriver& d) {
        EXPECT_TRUE(d.Shows("dteENDDTE", "20240315"));
        d.Click("btnExit");
    });
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ChangeHandlers, TheDeferredMarginPanelOpensWhileTheEndDateIsLaterAndAMarginIsLeft)
{
    InModify("BNDAMT=100 ;DBNACT=601010000002", [](TDriver& d) {
        const int height = d.Form()->ClientHeight();
        Enter(d, "dteENDDTE", "20250210");
        EXPECT_TRUE(d.IsVisible("pnDop"));
        // Opening adds the panel's 27 once; the still later date below must not add it again.
        EXPECT_EQ(d.Form()->ClientHeight(), height + 27);
        Enter(d, "dteENDDTE", "20250310");
        EXPECT_EQ(d.Form()->ClientHeight(), height + 27);
        Enter(d, "dteENDDTE", "20250110");
        EXPECT_FALSE(d.IsVisible("pnDop"));
        EXPECT_EQ(d.Form()->ClientHeight(), height);
        // The whole margin released: no deferred margin.
        d.Pick("cbxBNDFLG", "1-减少保证金");
        Enter(d, "medBNDAMT2", "100");
        // The release is entered before the date, so that the later end date finds 100 - 100 = 0
        // of margin left.
        Enter(d, "dteENDDTE", "20250210");
        EXPECT_FALSE(d.IsVisible("pnDop"));
    });
}

TEST_F(ChangeHandlers, TheChangeFlagOpensTheMarginAccountRowOnlyToAdd)
{
    InModify("DBNACT=601010000002", [](TDriver& d) {
        const int height = d.Form()->ClientHeight();
        d.Pick("cbxBNDFLG", "0-追加保证金");
        EXPECT_TRUE(d.IsVisible("pnBnd"));
        EXPECT_TRUE(d.IsVisible("dteBNDDTE"));
        EXPECT_EQ(d.Form()->ClientHeight(), height + 34);
        Enter(d, "medBNDAMT2", "50");
        EXPECT_TRUE(d.Shows("medBNDAMT2", "50"));
        d.Pick("cbxBNDFLG", "1-减少保证金");
        EXPECT_FALSE(d.IsVisible("pnBnd"));
        EXPECT_FALSE(d.IsVisible("dteBNDDTE"));
        EXPECT_EQ(d.Form()->ClientHeight(), height);
        // Picking the same flag again must not take the 34 off a second time.
        d.Pick("cbxBNDFLG", "1-减少保证金");
        EXPECT_EQ(d.Form()->ClientHeight(), height);
    });
}

TEST_F(ChangeHandlers, TheSubjectsFollowTheAccountTypeAndTheTermTheSubject)
{
    InModify("DBNACT=601010000002", [](TDriver& d) {
        d.Pick("cbxBNDFLG", "0-追加保证金");
        d.Pick("cbxOPTTYP", "QY12-定期保证金");
        EXPECT_EQ(d.Rows("cbxITMCOD"), kQY12Subjects);
        // The first subject is taken without a pick, and the term box then offers that subject's
        // one month.
        EXPECT_TRUE(d.Shows("cbxITMCOD", "22205-一月保证金"));
        EXPECT_TRUE(d.IsVisible("cbxPODCOD"));
        EXPECT_EQ(d.Rows("cbxPODCOD"), std::vector<std::string>{"201-一个月"});
        d.Pick("cbxITMCOD", "22503-一年保证金");
        EXPECT_TRUE(d.Shows("cbxPODCOD", "301-一年"));
        d.Pick("cbxOPTTYP", "QY03-活期保证金");
        EXPECT_EQ(d.Rows("cbxITMCOD"), std::vector<std::string>{"22201-活期保证金"});
        EXPECT_FALSE(d.IsVisible("cbxPODCOD"));
    });
}

TEST_F(ChangeHandlers, AChangedMarginAccountForgetsWhatTheFormerHeld)
{
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n", "ACTNBR", "601010000003");
    InModify("DBNACT=601010000002", [](TDriver& d) {
        Enter(d, "edDBNACT", "601010000003");
        // Leaving the account field starts its check, so both boxes, the reason and then the
        // general failure, are announced before the next Pick moves the focus.
        d.AnswerNextBox(IDOK, "APPUB11").AnswerNextBox(IDOK, "操作失败");
        d.Pick("cbxBNDFLG", "0-追加保证金");
        d.Pick("cbxOPTTYP", "QY03-活期保证金");
        d.Focus("dteBNDDTE").Type("20240315");
        // 100 would fit the 300 of the former account, so the refusal shows that its balance was
        // dropped with the number.
        Enter(d, "medBNDAMT2", "100");
        d.AnswerNextBox(IDOK, "变更金额必须小于等于保证金可用余额").Click("btnBatchOper");
    });
    EXPECT_TRUE(Records("LGMNTOPR").empty());
}

TEST_F(ChangeHandlers, TheAccountExitsCheckTheAccountAndWriteTheServersNumber)
{
    // The form asks for a short number under ACTMNO and for a full one under ACTNBR, so the
    // replies are keyed by the field it will send.
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n", "ACTMNO", "60101");
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=801010000009 ;ACTNAM=工行户 ;OPTTYP=YH01\r\n", "ACTNBR", "801010000009");
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000008 ;ACTNAM=乙户 ;OPTTYP=QY01 ;BRNNBR=0200\r\n", "ACTMNO", "60108");
    InModify("", [](TDriver& d) {
        // The first account has no row; the second exists but is of type YH01, which the fee
        // account refuses with a code of its own.
        for (const auto& [account, box] : {std::pair{"60101", "APPUB11"}, {"801010000009", "APPUB13"}}) {
            Enter(d, "edFEEACT", account);
            d.AnswerNextBox(IDOK, box).AnswerNextBox(IDOK, "操作失败");
            // Moving the focus away triggers the check; a refused number stays as typed.
            d.Focus("medFEERAT");
            EXPECT_TRUE(d.Shows("edFEEACT", account));
        }
        Enter(d, "edFEEACT", "60108");
        d.Focus("medFEERAT");
        EXPECT_TRUE(d.Shows("edFEEACT", "601010000008"));
        EXPECT_EQ(d.Caption("lbedFEEACT"), "乙户");
    });
}

TEST_F(ChangeHandlers, TheDeductionAccountsWantTheApplicant)
{
    InChange("Modify", WithFields(kMaintainedRow, "APLCLT= ;APLNAM="), [](TDriver& d) {
        d.AnswerNextBox(IDOK, "申请人不能为空");
        // Nothing is typed: passing through the field without an applicant is enough for the box.
        d.Focus("edFEEACT");
        d.Focus("medFEERAT");
        d.Click("btnExit");
    });
}

TEST_F(ChangeHandlers, TheMarginAccountPickerChoosesAndChecksTheAccount)
{
    ReplyItemList();
    Reply("ACBAISQY", kAccounts);
    InModify("", [](TDriver& d) {
        // The first search is left without a choice, to show that the field stays empty.
        d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
        d.Click("spbtnedDBNACT");
        EXPECT_TRUE(d.Shows("edDBNACT", ""));
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        d.Click("spbtnedDBNACT");
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000002"));
        // This name comes from the account query sent after the choice, not from the list, which
        // has 甲公司保证金.
        EXPECT_EQ(d.Caption("lbedDBNACT"), "保证金户");
    });
    const QJProperty filter = LastSentRecord("ACBAISQY");
    // The listed keys alone are compared, so the filter may hold more. CLTNBR is the applicant and
    // CCYNBR the guarantee's currency.
    for (const auto& [key, value] : {std::pair{"OPTTYP", "QY"}, {"CLTNBR", "1001"}, {"CCYNBR", "10"},
                                     {"BRNNBR", "0101"}, {"ACTTYP", "0"}, {"BNDFLG", "1"}})
        EXPECT_EQ(filter.GetValue(key), value) << key;
}

TEST_F(ChangeHandlers, TheFeeAccountPickerShowsTheChosenBalance)
{
    ReplyItemList();
    Reply("ACBAISQY", kAccounts);
    InModify("", [](TDriver& d) {
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        d.Click("spbtnedFEEACT");
        EXPECT_TRUE(d.Shows("edFEEACT", "601010000002"));
        // Name and balance are those of the chosen list row, with separators put into 1234567.89.
        EXPECT_EQ(d.Caption("lbedFEEACT"), "甲公司保证金        可用余额:1,234,567.89");
    });
    // The one query belongs to the loading; the choice itself sends none, unlike that of the
    // margin account.
    EXPECT_EQ(Records("ACBAIQUY").size(), 1u);
}

TEST_F(ChangeHandlers, TheBankAccountPickerKeepsTheAccountWithoutAChoice)
{
    ReplyItemList();
    Reply("ACBAISQY", "[ACBAISQYZ]\r\nACTNBR=801010000009 ;ACTNAM=工行户 ;CCYNBR=10 ;AVLBAL=1\r\n");
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=801010000009 ;ACTNAM=工行户 ;OPTTYP=YH01 ;BRNNBR=0200\r\n", "ACTNBR",
          "801010000009");
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=801010000001 ;ACTNAM=农行户 ;OPTTYP=YH01 ;BRNNBR=0200\r\n", "ACTNBR",
          "801010000001");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=建设银行\r\n", "CLTNBR", "9001");
    InModify("BUSCTG=1 ;OPNBNK=9001 ;BNKACC=801010000001", [](TDriver& d) {
        d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
        d.Click("spbtnedBNKACC");
        EXPECT_TRUE(d.Shows("edBNKACC", "801010000001"));
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        d.Click("spbtnedBNKACC");
        EXPECT_TRUE(d.Shows("edBNKACC", "801010000009"));
        EXPECT_EQ(d.Caption("edbnk"), "工行户");
    });
}

TEST_F(ChangeHandlers, TheCreditLinePickerAsksTheRateOnlyForAnotherLine)
{
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=EDB001 ;CRLAVE=1000 ;CONTRT=HT-001 ;CRYNUM=10\r\n");
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=1.0000000\r\n");
    InModify("ENTAMT=500 ;CRLENT=EDB001 ;CRLRAT=1.2345678", [](TDriver& d) {
        d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
        d.Click("spbtnedCRLENT");
        // The chosen line is the one already held, so its stored rate survives.
        EXPECT_TRUE(d.Shows("medCRLRAT", "1.2345678"));
        EXPECT_EQ(d.Caption("lbedCRLENT"), "额度合同号: HT-001        可用余额:1000");
    });
    EXPECT_TRUE(Records("LGEXRQRY").empty());
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=EDB002 ;CRLAVE=2000 ;CONTRT=HT-002 ;CRYNUM=10\r\n");
    InModify("ENTAMT=500 ;CRLENT=EDB001 ;CRLRAT=1.2345678", [](TDriver& d) {
        d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
        d.Click("spbtnedCRLENT");
        EXPECT_TRUE(d.Shows("edCRLENT", "EDB002"));
        EXPECT_FALSE(d.IsVisible("medCRLRAT"));
        EXPECT_TRUE(d.Shows("medCRLRAT", "1.0000000"));
    });
    // The choice of EDB002 sent this one request, as the loading had a stored rate. Currency 10 is
    // asked for here, although the loading sets the guarantee's own rate for it without a request.
    EXPECT_EQ(Records("LGEXRQRY"), QJPropertyVector{Rec("CRYNUM=10")});
}

TEST_F(ChangeHandlers, TheOpeningBankPickerEmptiesTheBankFirst)
{
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=建设银行\r\n", "CLTNBR", "9001");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=农业银行\r\n", "CLTNBR", "9002");
    InModify("BUSCTG=1 ;OPNBNK=9001", [&](TDriver& d) {
        ChooseNoClient();
        d.Click("btnopnbnk");
        // The number is cleared before the window opens and is not restored without a choice,
        // while the name beside it stays.
        EXPECT_TRUE(d.Shows("edopnbnk", ""));
        EXPECT_EQ(d.Caption("nbropn"), "建设银行");
        ChooseClient("CLTNBR=9002");
        d.Click("btnopnbnk");
        EXPECT_TRUE(d.Shows("edopnbnk", "9002"));
        EXPECT_EQ(d.Caption("nbropn"), "农业银行");
    });
    EXPECT_EQ(ClientWindows(), BankWindows(2));
}

TEST_F(ChangeHandlers, ABlankCurrencyOrFeeAccountIsNotLookedUp)
{
    // With both blank, the client query is the one request left, and the rate stays empty instead
    // of taking 1.0000000.
    InChange("VIEW", WithFields(kMaintainedRow, "CRYNUM= ;FEEACT="), [](TDriver& d) {
        EXPECT_EQ(d.Caption("strEdu"), "");
        EXPECT_TRUE(d.Shows("medDICRATE", ""));
        d.Click("btnExit");
    });
    EXPECT_EQ(Codes(), std::vector<std::string>{"LGCLTQRY"});
}

TEST_F(ChangeHandlers, ABankAccountOfAnotherKindIsRefusedAfterItsChoice)
{
    ReplyItemList();
    Reply("ACBAISQY", "[ACBAISQYZ]\r\nACTNBR=601010000005 ;ACTNAM=甲公司 ;CCYNBR=10 ;AVLBAL=1\r\n");
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000005 ;ACTNAM=甲公司 ;OPTTYP=QY01\r\n", "ACTNBR", "601010000005");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=建设银行\r\n", "CLTNBR", "9001");
    InModify("BUSCTG=1 ;OPNBNK=9001", [](TDriver& d) {
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        d.AnswerNextBox(IDOK, "APPUB12").AnswerNextBox(IDOK, "操作失败");
        d.Click("spbtnedBNKACC");
        // The refused number remains in the field, but the name beside it is not shown.
        EXPECT_TRUE(d.Shows("edBNKACC", "601010000005"));
        EXPECT_FALSE(d.IsVisible("edbnk"));
    });
}

TEST_F(MaintenanceTest, TheApplicantsDescriptionHoldsOnlyThePartsTheServerGave)
{
    struct Case {
        const char* client;
        const char* shown;
    };
    // The heading comes with the country: without CNRNAM it is missing though the dashes stay, and
    // a country alone has no dashes. The blank before 广东省 is not shown, NAMFLG appears as its bare
    // number, and a client name alone gives an empty text.
    const Case cases[] = {
        {"CNRNAM=中国 ;PVCNAM=广东省 ;CTYNAM=广州市", "申请人所在地:中国-广东省-广州市"},
        {"PVCNAM= 广东省 ;CTYNAM=广州市", "-广东省-广州市"},
        {"CNRNAM=中国 ;FATCLT=甲集团 ;NAMFLG=2 ;ECSQLT=贸易", "申请人所在地:中国  归属母公司:甲集团  企业规模:2  行业:贸易"},
        {"CLTNAM=甲公司", ""},
    };
    // One look-up a window, answered in turn.
    for (const Case& c : cases)
        Reply("LGCLTQRY", std::string("[LGCLTQRYY]\r\n") + c.client + "\r\n");
    // One reply serves the four windows, since the last one queued goes on answering.
    Reply("CPACCQRY", "[CPACCQRYZ]\r\n");
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=户 ;OPTTYP=QY01 ;BRNNBR=0200\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        InChange("VIEW", kMaintainedRow, [&](TDriver& d) {
            EXPECT_EQ(d.Caption("lbedAPLCLT"), c.shown);
            d.Click("btnExit");
        });
    }
}

}  // namespace
}  // namespace zq::test
