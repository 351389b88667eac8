/*
 * Confirms the maintenance window in its modes and compares the LGMNTOPR record sent, the message
 * shown, the focus and the modal result. InQueried opens the window on a queried guarantee and
 * runs the operator's action; a confirm that succeeds closes the window with mrOk, whereas a
 * refused one leaves it open until btnExit closes it with mrCancel. The later part is a table of
 * checks whose rows differ by small steps around each limit. The accounting date is changed just
 * before the confirm, so the entries are made under the earlier one.
 */
#include <string>
#include <vector>

#include "business/guarantee/maintenancedetailtest.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// The reply of a successful save, shared by the tests; the refusal test scripts a server error in
// its place.
constexpr char kSaved[] = "[LGMNTOPRY]\r\nSERNUM=M0002\r\n";

// The guarantee as the confirm of each mode sends it: what the operator sees of the body, the
// rates and the term as their fields hold them, the operation, and the change as "BNDAMT".
constexpr char kSentBody[] =
    "BUSCTG=1 ;C_BUSCTG=银行保函 ;CONNUM=BH001 ;BUSNUM=BH0001 ;NATURE=1 ;C_NATURE=融资性 ;BUSTYP=01 ;"
    "C_BUSTYP=投标保函 ;CRYNUM=10 ;C_CRYNUM=人民币 ;DICRATE=1.00 ;CONAMT=100000.00 ;DICRMB=100000.00 ;"
    "APLCLT=1001 ;BENFIC=8888 ;BNKNUM=YHBH001 ;BNKACC=801010000009 ;OPNBNK=9001 ;REASON=投标 ;OPNDTE=2024-03-01 ;"
    "ENDDTE=2025-03-01 ;PERMTH=12 ;DBNACT=601010000002 ;DICBZJ=30.00 ;FEEACT=601010000001 ;FEERAT=0.1250000 ;"
    "FEESUM=125.00 ;CRLENT=EDB2024001 ;ENTAMT=70000.00 ;DICSXP=70.00 ;GRTTYP=1 ;C_GRTTYP=信用 ;FIVCLS=1 ;"
    "C_FIVCLS=正常 ;REMARK=无";

class MaintenanceDetailConfirm : public MaintenanceDetailTest {};

TEST_F(MaintenanceDetailConfirm, AChangeIsSentWholeAndClosesTheWindow)
{
    Reply("LGMNTOPR", kSaved);
    const int result = InQueried("Modify", Rec(kQueriedRow), [&](TDriver& d) {
        d.AnswerNextBox(IDOK);
        d.Click("btnBatchOper");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"CAMVQ14"});
    // With nothing entered for the margin, its keys still go out, only empty, along with the
    // operation "2" of this mode.
    EXPECT_EQ(Records("LGMNTOPR"), QJPropertyVector{With(kSentBody, "BNDFLG= ;C_BNDFLG= ;BNDAMT2= ;BNDAMT= ;OPRTYP=2")});
}

TEST_F(MaintenanceDetailConfirm, AClassificationAndAFeeReDeductionSendTheirOperation)
{
    Reply("LGMNTOPR", kSaved);
    InQueried("FiveType", Rec(kQueriedRow), [&](TDriver& d) {
        d.Pick("cbxFIVCLS", "2-关注");
        d.AnswerNextBox(IDOK);
        d.Click("btnBatchOper");
    });
    InQueried("FEE", Rec(kQueriedRow), [&](TDriver& d) {
        // The fee typed here goes out as "FEEAMT=80.00", while "FEESUM" keeps the 125.00 of the
        // guarantee.
        Enter(d, "medFEESUM", "80");
        Enter(d, "dteFEEDTE", "20240315");
        Enter(d, "edFEEDES", "补扣");
        d.AnswerNextBox(IDOK);
        d.Click("btnBatchOper");
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"CAMVQ14", "CAMVQ14"}));
    // The rows these modes take out send nothing; the change goes out empty.
    EXPECT_EQ(Records("LGMNTOPR"),
              (QJPropertyVector{With(kSentBody, "FIVCLS=2 ;C_FIVCLS=关注 ;BNDAMT= ;BNDAMT2= ;OPRTYP=1"),
                                With(kSentBody, "FEEAMT=80.00 ;FEEDTE=2024-03-15 ;FEEDES=补扣 ;BNDAMT= ;BNDAMT2= ;"
                                                "OPRTYP=4")}));
}

TEST_F(MaintenanceDetailConfirm, ALineInAnotherCurrencySendsTheCreditRateAsItsFieldHoldsIt)
{
    // The replies in this block give the line currency 32 while the guarantee is in 10. The
    // difference brings up the credit rate field, and its text is sent with all seven decimals;
    // kSentBody has no "CRLRAT", as no such rate is sent there.
    AnswerFirst([&] {
        Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=EDB2024001 ;CRLAVE=100000 ;CONTRT=HT-2024-001 ;CRYNUM=32\r\n");
        Reply("LGMNTOPR", kSaved);
    });
    InQueried("Modify", Rec(kQueriedRow), [&](TDriver& d) {
        EXPECT_TRUE(d.IsVisible("dtCreditRate"));
        d.AnswerNextBox(IDOK);
        d.Click("btnBatchOper");
    });
    EXPECT_EQ(LastSentRecord("LGMNTOPR").GetValue("CRLRAT"), "7.1000000");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"CAMVQ14"});
}

TEST_F(MaintenanceDetailConfirm, ARefusalIsShownAndTheWindowStaysWithItsEntries)
{
    ServerError("LGMNTOPR", "LG00042", "拒绝");
    const int result = InQueried("Modify", Rec(kQueriedRow), [&](TDriver& d) {
        Enter(d, "edREMARK", "再次提交");
        d.Click("btnBatchOper");
        EXPECT_EQ(d.StatusText(), "CAMVQ13");
        EXPECT_TRUE(d.Shows("edREMARK", "再次提交"));
        d.Click("btnExit");
    });
    EXPECT_EQ(result, mrCancel);
    // One record proves that the refusal came from the server after sending, unlike the checks
    // below, which stop the confirm before anything goes out.
    EXPECT_EQ(Records("LGMNTOPR").size(), 1u);
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

// The checks in their order: the first that fails is shown with the focus where it says, and
// nothing is sent; a row without a message passes them all.
struct CheckCase {
    const char* name;
    const char* mode;
    const char* stored;      // changes to the queried guarantee
    const char* accounting;  // the accounting date at the confirm
    // Called without a null test, so a case with nothing to enter names NoEntry.
    void (*enter)(TDriver&);
    const char* message;  // nullptr: sent
    const char* focus;    // nullptr: on the confirm button, as the click left it
};

void NoEntry(TDriver&) {}

// Margin added of 20 against a guarantee of 100, its margin 50 and its used credit 30.
void AddTwenty(TDriver& d)
{
    d.Pick("cbxBNDFLG", "0-追加保证金");
    Enter(d, "medBNDAMT2", "20");
    Enter(d, "dteBNDDTE", "20240315");
}

// Leaving the change already says the margin falls short.
void TakeTwentyBack(TDriver& d)
{
    d.Pick("cbxBNDFLG", "1-退还保证金");
    Enter(d, "medBNDAMT2", "20");
    // The answer is queued before the focus moves, because leaving the amount brings up a box at
    // once. That box comes on top of the one of the confirm.
    d.AnswerNextBox(IDOK);
    d.Focus("edREMARK");
}

// A one-month margin deducted on 31 January.
void MonthFromJanuary31(TDriver& d)
{
    d.Pick("cbxBNDFLG", "0-追加保证金");
    Enter(d, "medBNDAMT2", "20");
    d.Pick("cbxITMCOD", "22205-一月保证金");
    // One month from 31 January 2024 ends on 29 February, the last day of the shorter month: an
    // end date of 20240229 passes and 20240228 is refused. The accounting date of those cases is 1
    // February, so the deduction date itself is not too late.
    Enter(d, "dteBNDDTE", "20240131");
}

// A guarantee loaded without used credit needs no link; the operator then empties the amount.
void NoUsedCredit(TDriver& d) { Enter(d, "medENTAMT", ""); }

// The same 100000.01 that is refused as more than the loaded line has passes under this other
// number, as no balance is compared for it.
void AnotherLine(TDriver& d) { Enter(d, "edCRLENT", "EDB2024009"); }

// Exactly covered once twenty is added: 50 + 20 + 30 = 100.
constexpr char kSmall[] = "CONAMT=100 ;BNDAMT=50 ;ENTAMT=30";
// One cent more than the same 50 + 20 + 30 covers, so the confirm is refused.
constexpr char kSmallOver[] = "CONAMT=100.01 ;BNDAMT=50 ;ENTAMT=30";

const CheckCase kChecks[] = {
    {"EndDateOnTheAccountingDatePasses", "Modify", "", "2025-03-01", NoEntry, nullptr, nullptr},
    {"EndDateBeforeTheAccountingDate", "Modify", "", "2025-03-02", NoEntry, "SU00002", "dteENDDTE"},
    {"AccountingDateThatIsNoDate", "Modify", "", "2024-02-30", NoEntry, "BLCVT00", nullptr},
    {"FeeDateOnTheAccountingDatePasses", "FEE", "", "2024-03-01", NoEntry, nullptr, nullptr},
    {"FeeDateAfterTheAccountingDate", "FEE", "", "2024-02-29", NoEntry, "SU00008", "dteFEEDTE"},
    {"MarginDateAfterTheAccountingDate", "Modify", "FEEDTE=20240301", "2024-03-14", AddTwenty, "SU00007", "dteBNDDTE"},
    {"NoGuaranteeAmount", "Modify", "CONAMT=0", "2024-03-15", NoEntry, "SU00004", nullptr},
    {"CoveredWithTheMarginAdded", "Modify", kSmall, "2024-03-15", AddTwenty, nullptr, nullptr},
    {"NotCoveredWithTheMarginAdded", "Modify", kSmallOver, "2024-03-15", AddTwenty, "SU00003", "medCONAMT"},
    {"NotCoveredWithoutAChange", "Modify", "CONAMT=100.01 ;BNDAMT=50 ;ENTAMT=50.00", "2024-03-15", NoEntry, "SU00003",
     "medCONAMT"},
    {"NoUsedCreditCountsAsNone", "Modify", "CONAMT=100 ;BNDAMT=50 ;ENTAMT=0 ;CRLENT=", "2024-03-15", NoUsedCredit, "SU00003",
     "medCONAMT"},
    {"NotCoveredWithTheMarginTakenBack", "Modify", "CONAMT=100 ;BNDAMT=50 ;ENTAMT=69.99", "2024-03-15",
     TakeTwentyBack, "SU00003", "medCONAMT"},
    {"ALinkWithoutUsedCredit", "Modify", "BNDAMT=100000 ;ENTAMT=0", "2024-03-15", NoEntry, "占用企业额度必须大于0!",
     nullptr},
    {"MoreThanTheLineHas", "Modify", "BNDAMT=0 ;CONAMT=100000.01 ;ENTAMT=100000.01", "2024-03-15", NoEntry,
     "占用企业额度不能大于企业额度可用余额!", nullptr},
    {"AnotherLinkHasNoLineToCheck", "Modify", "BNDAMT=0 ;CONAMT=100000.01 ;ENTAMT=100000.01", "2024-03-15",
     AnotherLine, nullptr, nullptr},
    {"ATermEndingOnTheEndDate", "Modify", "FEEDTE=20240101 ;ENDDTE=20240229", "2024-02-01", MonthFromJanuary31,
     nullptr, nullptr},
    {"ATermEndingAfterTheEndDate", "Modify", "FEEDTE=20240101 ;ENDDTE=20240228", "2024-02-01", MonthFromJanuary31,
     "保证金存期+保证金扣费日期必须小于等于到期日期!", nullptr},
};

class MaintenanceDetailChecks : public MaintenanceDetailTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(MaintenanceDetailChecks, TheFirstFailingCheckRefusesTheConfirm)
{
    const CheckCase& c = GetParam();
    Reply("LGMNTOPR", kSaved);
    const int result = InQueried(c.mode, With(kQueriedRow, c.stored), [&](TDriver& d) {
        c.enter(d);
        // Moves the focus off the field edited last, so its leaving is over before the accounting
        // date changes and the boxes are counted.
        d.Focus("edREMARK");
        host_.SetSetting("LoginInfo.AccDate", c.accounting);
        // Entries may already have shown a box, as TakeTwentyBack does, so the confirm is judged
        // by exactly one more and not by a total.
        const std::size_t before = BoxTexts().size();
        d.AnswerNextBox(IDOK);
        d.Click("btnBatchOper");
        EXPECT_EQ(BoxTexts().size(), before + 1);
        EXPECT_EQ(LastBox(), c.message != nullptr ? c.message : "CAMVQ14");
        // The successful confirm has closed the window, so there is no focus left to check and no
        // exit to click.
        if (c.message == nullptr)
            return;
        EXPECT_EQ(d.FocusedName(), c.focus != nullptr ? c.focus : "btnBatchOper");
        d.Click("btnExit");
    });
    EXPECT_EQ(result, c.message == nullptr ? mrOk : mrCancel);
    // A refused case must send no record at all, even though a reply for one was scripted.
    EXPECT_EQ(Records("LGMNTOPR").size(), c.message == nullptr ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Checks, MaintenanceDetailChecks, testing::ValuesIn(kChecks),
                         [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq::test
