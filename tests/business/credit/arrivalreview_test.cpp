/*
 * Tests the review of arrivals, both in the list that asks with LTSIGQRY and in the dialog that
 * sends the decision with LTSIGCHK. ReviewList drives the list alone, ReviewFromTheList goes from
 * a selected row through the dialog and back, and ReviewDialog builds the dialog directly from a
 * row's record. The decision travels as ACKFLG Y or N with the row's serial number and the remark.
 * When the dialog opened from a row closes, the list is queried again, even after a cancel.
 * Replies are queued before the click that needs them.
 */
#include <string>
#include <vector>

#include "business/credit/arrival/tzqletterofcaordercheckfrm.h"
#include "business/credit/arrival/tzqlettertoastfrm.h"
#include "business/credit/credittest.h"
#include "business/guarantee/guaranteetest.h"
#include "core/stringhelpers.h"
#include "forms/createform.h"

namespace zq::test {
namespace {

// A payment waiting for review.
constexpr char kWaiting[] =
    "SERNUM=DS0001 ;BUSNUM=B001 ;CONNUM=LC001 ;APLCLT=1001 ;CLTNAM=甲公司 ;CRYNUM=10 ;CONAMT=1000 ;STATUS=1 ;"
    "OPRTYP=0 ;SIGDTE=2026-03-20 ;SIGTYP=0 ;SIGAMT=600 ;SIGNUM=BD01 ;PAYNUM=32 ;PAYACT=601010000001 ;"
    "PAYDTE=2026-03-21";
// SERNUM has no column here, although the review depends on it. The state is the seventh cell,
// index 6, and CRYNUM and PAYNUM take their names from the same currency codes.
constexpr char kWaitingCells[] = "B001 | LC001 | 1001 | 甲公司 | 人民币 | 1,000.00 | 待复核 | 付款 | 2026-03-20 | "
                                 "全额到单 | 600.00 | BD01 | 美元 | 601010000001 | 2026-03-21";
// The state filter opens on a chosen item, so its name is sent along with its code from the first
// query on.
constexpr char kDefaults[] = "STATUS=1 ;C_STATUS=待复核";

std::string Arrivals(const std::string& rows) { return "[LTSIGQRYY]\r\n" + rows + "\r\n"; }

class ReviewList : public CreditTest {
protected:
    TDriver& Opened() { return OpenList<TZQLetterOfCAOrderCheckfrm>(); }

    // Records one LTSIGQRY before the test goes on, so later counts of that code include it.
    TDriver& Queried(const std::string& rows = kWaiting)
    {
        Reply("LTSIGQRY", Arrivals(rows));
        TDriver& d = Opened();
        d.Click("btnQuery");
        return d;
    }
};

TEST_F(ReviewList, OpensWithTheStateWaitingForReviewAndAsksNothing)
{
    TDriver& d = Opened();
    EXPECT_EQ(d.Form()->Caption().Std(), "信用证到单复核");
    EXPECT_TRUE(d.Shows("cbxSTATUS", "1-待复核"));
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_TRUE(Codes().empty());
}

TEST_F(ReviewList, AQueryAsItOpensAsksForWhatWaitsForReview)
{
    TDriver& d = Queried();
    EXPECT_EQ(SentRecords("LTSIGQRY"), QJPropertyVector{Rec(kDefaults)});
    EXPECT_EQ(d.StatusText(), "查询成功");
    EXPECT_EQ(d.Rows("plResult"), std::vector<std::string>{kWaitingCells});
}

// A picked item such as 2-复核退回 is split into STATUS=2 and C_STATUS=复核退回. Texts and dates have no
// such second field.
TEST_F(ReviewList, EachFilterGoesUnderItsFieldWithTheNamesOfItsCodes)
{
    Reply("LTSIGQRY", Arrivals(""));
    TDriver& d = Opened();
    d.Focus("edBUSNUM").Type("B001");
    d.Focus("edCONNUM").Type("LC-001");
    d.Pick("cbxCRYNUM", "32-美元");
    d.Pick("cbxSTATUS", "2-复核退回");
    d.Pick("cbxOPRTYP", "1-拒付");
    d.Focus("dteSISDTE").Type("20260301");
    d.Focus("dteSIEDTE").Type("20260331");
    d.Pick("cbxSIGTYP", "1-部分到单");
    d.Focus("edSIGNUM").Type("BD*");
    d.Pick("cbxPAYNUM", "10-人民币");
    d.Focus("dtePASDTE").Type("20260401");
    d.Focus("dtePAEDTE").Type("20260430");
    d.Click("btnQuery");
    EXPECT_EQ(SentRecords("LTSIGQRY"),
              QJPropertyVector{Rec("BUSNUM=B001 ;CONNUM=LC-001 ;CRYNUM=32 ;C_CRYNUM=美元 ;STATUS=2 ;C_STATUS=复核退回 ;"
                                   "OPRTYP=1 ;C_OPRTYP=拒付 ;SISDTE=2026-03-01 ;SIEDTE=2026-03-31 ;SIGTYP=1 ;"
                                   "C_SIGTYP=部分到单 ;SIGNUM=BD* ;PAYNUM=10 ;C_PAYNUM=人民币 ;PASDTE=2026-04-01 ;"
                                   "PAEDTE=2026-04-30")});
}

// The payment range is broken first and stays wrong. At the second click both ranges are wrong,
// yet only the arrival range's box appears, which shows the order of the checks and that the first
// failure ends them.
TEST_F(ReviewList, TheArrivalRangeIsCheckedBeforeThePaymentRangeAndAWrongOneSendsNothing)
{
    TDriver& d = Queried();
    d.Focus("dtePASDTE").Type("20260301");
    d.Focus("dtePAEDTE").Type("20260228");
    d.Click("btnQuery");
    d.Focus("dteSISDTE").Type("20260301");
    d.Focus("dteSIEDTE").Type("20260228");
    d.Click("btnQuery");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"付款日期起大于付款日期止", "到单日期起大于到单日期止"}));
    EXPECT_EQ(SentRecords("LTSIGQRY").size(), 1u);
    EXPECT_EQ(d.Rows("plResult"), std::vector<std::string>{kWaitingCells});
}

// Three recorded requests for three clicks prove that none of the pairs was held back. The one
// form is reused, so the dates of the round before have to be overwritten or cleared.
TEST_F(ReviewList, AnEqualEndOrAMissingEndOrStartLetsTheQueryGo)
{
    TDriver& d = Opened();
    const std::pair<const char*, const char*> pairs[] = {{"20260301", "20260301"}, {"20260301", ""}, {"", "20260301"}};
    for (const auto& [from, to] : pairs) {
        Reply("LTSIGQRY", Arrivals(""));
        Enter(d, "dteSISDTE", from);
        Enter(d, "dteSIEDTE", to);
        d.Click("btnQuery");
    }
    EXPECT_EQ(SentRecords("LTSIGQRY").size(), 3u);
    EXPECT_TRUE(BoxTexts().empty());
}

// The earlier query puts a row in the list, so the empty list at the end shows that the failure
// removed it.
TEST_F(ReviewList, AFailedQueryIsShownOnceThenSaysSoWithAnEmptyList)
{
    TDriver& d = Queried();
    server_.Reset();
    ServerError("LTSIGQRY", "LT00001", "数据库忙");
    d.Click("btnQuery");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(d.StatusText(), "查询失败");
    EXPECT_TRUE(d.Rows("plResult").empty());
}

// Rows are built in the order of the table, so index i selects the row of states[i]. Besides the
// known states, the table has code 5, which has no name, and a row with no state at all; neither
// counts as waiting for review.
TEST_F(ReviewList, OnlyARowWaitingForReviewCanBeReviewed)
{
    const std::pair<const char*, bool> states[] = {{"STATUS=1", true}, {"STATUS=0", false}, {"STATUS=2", false},
                                                   {"STATUS=5", false}, {"", false}};
    std::string rows;
    for (const auto& [state, reviewable] : states)
        rows += std::string("SERNUM=DS0001 ;OPRTYP=0 ;") + state + "\r\n";
    TDriver& d = Queried(rows);
    for (int i = 0; i < static_cast<int>(std::size(states)); ++i) {
        SCOPED_TRACE(states[i].first);
        d.ClickRow("plResult", i);
        EXPECT_EQ(d.IsEnabled("btnOK"), states[i].second);
    }
    // A state without a name shows an empty cell, not its code.
    EXPECT_EQ(SplitText(d.Rows("plResult").at(3), " | ", true).at(6), "");
}

// The review button can be clicked before any row is selected, so its handler has to ask for one.
// A double click on the empty list gives the same message, and neither sends a request.
TEST_F(ReviewList, TheReviewButtonAtOpeningAsksForARowAndOpensNothing)
{
    TDriver& d = Opened();
    d.Click("btnOK");
    d.DoubleClick("plResult");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"请先选择一条数据", "请先选择一条数据"}));
    EXPECT_TRUE(Codes().empty());
}

// The flag is the expected ACKFLG, and box is the message after the reply. Both are empty for a
// cancel, which the test uses to choose its branch.
struct ReviewCase {
    const char* name;
    const char* button;
    const char* flag;  // empty: nothing sent
    const char* box;
};

const ReviewCase kReviews[] = {
    {"Passed", "btnOk", "Y", "DS0001复核通过"},
    {"Rejected", "btnNo", "N", "DS0001复核不通过"},
    {"Cancelled", "btnExit", "", ""},
};

void PrintTo(const ReviewCase& c, std::ostream* os) { *os << c.name; }

class ReviewFromTheList : public ReviewList, public testing::WithParamInterface<ReviewCase> {};

// Both replies are queued before btnOK is clicked, since the dialog, the decision and the repeated
// query all run within that click. On a cancel the LTSIGCHK reply is simply not asked for.
TEST_P(ReviewFromTheList, SendsTheDecisionOfTheSelectedRowAndQueriesAgain)
{
    const ReviewCase& c = GetParam();
    TDriver& d = Queried();
    d.ClickRow("plResult", 0);
    Reply("LTSIGCHK", "[LTSIGCHKY]\r\nSERNUM=DS0001\r\n");
    Reply("LTSIGQRY", Arrivals(""));
    std::string caption;
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        caption = m.Form()->Caption().Std();
        m.Focus("edAUTDES").Type(" 单据相符 ");
        m.Click(c.button);
    });
    d.Click("btnOK");
    EXPECT_EQ(caption, "复核");
    if (*c.flag == '\0') {
        EXPECT_TRUE(Sent("LTSIGCHK").empty());
        EXPECT_TRUE(BoxTexts().empty());
    } else {
        // The remark as typed, its blanks included.
        const QJProperty sent{{"SERNUM", "DS0001"}, {"ACKFLG", c.flag}, {"AUTDES", " 单据相符 "}};
        EXPECT_EQ(SentRecords("LTSIGCHK"), QJPropertyVector{sent});
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
    }
    ASSERT_EQ(SentRecords("LTSIGQRY").size(), 2u);
    // The last request must be the query: run before the decision, it would show the row in its
    // old state.
    EXPECT_EQ(Codes().back(), "LTSIGQRY");
}

INSTANTIATE_TEST_SUITE_P(Credit, ReviewFromTheList, testing::ValuesIn(kReviews),
                         [](const testing::TestParamInfo<ReviewCase>& info) { return std::string(info.param.name); });

class ReviewDialog : public CreditTest {
protected:
    // Gives back the dialog's modal result. InModal destroys the dialog before returning, so a
    // test has to copy the status text inside the action.
    int Review(const std::string& row, const std::function<void(TDriver&)>& action)
    {
        return InModal([&] { return CreateForm<TZQLetterToastfrm>(Rec(row)); }, action);
    }
};

// The reply's section is named LTSIGCHKX, not LTSIGCHKY, so it offers no serial number for the
// message. The review still counts as passed, with its status text and mrOk, and the empty remark
// is sent as an empty AUTDES.
TEST_F(ReviewDialog, APassWithAnEmptyRemarkAndAReplyWithoutItsSectionShowsNoBox)
{
    Reply("LTSIGCHK", "[LTSIGCHKX]\r\n");
    std::string status;
    const int result = Review(kWaiting, [&](TDriver& d) {
        d.Click("btnOk");
        status = d.StatusText();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(status, "信用证到单复核成功");
    EXPECT_EQ(SentRecords("LTSIGCHK"), QJPropertyVector{Rec("SERNUM=DS0001 ;ACKFLG=Y ;AUTDES=")});
    EXPECT_TRUE(BoxTexts().empty());
}

// The row holds DS0001 and the reply DS0009. The box shows DS0009, so its number is taken from the
// reply and not from the row.
TEST_F(ReviewDialog, ARejectionTellsItsStatus)
{
    Reply("LTSIGCHK", "[LTSIGCHKY]\r\nSERNUM=DS0009\r\n");
    std::string status;
    const int result = Review(kWaiting, [&](TDriver& d) {
        d.Click("btnNo");
        status = d.StatusText();
    });
    EXPECT_EQ(result, mrNo);
    EXPECT_EQ(status, "信用证到单复核不通过");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"DS0009复核不通过"});
}

// The modal result follows the button, so mrOk comes back even though the server refused. The
// status keeps its in-progress text, and the failure is told by the error details and a box.
TEST_F(ReviewDialog, AServerErrorIsShownThenTheFailureAndTheDialogCloses)
{
    ServerError("LTSIGCHK", "LT00002", "记录已复核");
    std::string status;
    const int result = Review(kWaiting, [&](TDriver& d) {
        d.Click("btnOk");
        status = d.StatusText();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(status, "信用证到单复核中...");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"信用证到单复核失败"});
}

// A serial number of one blank counts as missing. The dialog reports failure without asking the
// server, and still closes with the result of the button pressed.
TEST_F(ReviewDialog, ARowWithoutASerialNumberSendsNothing)
{
    const int result = Review("BUSNUM=B001 ;STATUS=1 ;SERNUM= ", [](TDriver& d) { d.Click("btnNo"); });
    EXPECT_EQ(result, mrNo);
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"信用证到单复核失败"});
}

}  // namespace
}  // namespace zq::test
