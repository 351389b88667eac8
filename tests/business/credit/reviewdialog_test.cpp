/*
 * Drives the letter review dialog by its buttons and checks what it sends, shows and returns. Four
 * decisions, two modes by two buttons, feed the parameterized tests, which script the server's
 * answer, open the dialog through Review, click, and compare afterwards. The remaining tests cover
 * a reply without its section, leaving by btnExit, and a mode text that matches neither mode. The
 * reply has to be scripted before the dialog opens, because the click sends the request and its
 * answer is judged at once.
 */
#include <string>
#include <vector>

#include "business/credit/credittest.h"
#include "business/credit/issue/tzqletadcheck.h"
#include "forms/createform.h"

namespace zq::test {
namespace {

constexpr char kRow[] = "SERNUM=XY0003 ;BUSNUM=B003 ;STATUS=1 ;OPRTYP=2";

struct DecisionCase {
    const char* name;
    const char* mode;
    const char* button;
    const char* trcode;
    const char* record;  // the decision's record, without the remark
    // Status text that remains when the server answers with an error.
    const char* sending;
    // Status text once a good reply has come.
    const char* done;
    const char* box;
    // Modal result of the button, the same whether the server accepts the review or reports an
    // error.
    int result;
};

const DecisionCase kDecisions[] = {
    {"NewLetterPassed", "AddCheck", "btnOk", "LTADDCHK", "SERNUM=XY0003 ;ACKFLG=Y", "信用证新增复核中...",
     "信用证新增复核成功", "XY0003复核通过", mrOk},
    {"NewLetterRefused", "AddCheck", "btnNo", "LTADDCHK", "SERNUM=XY0003 ;ACKFLG=N", "信用证新增复核中...",
     "信用证新增复核否决", "XY0003复核否决", mrNo},
    {"MaintenancePassed", "ModCheck", "btnOk", "LTMNTCHK", "SERNUM=XY0003 ;ACKFLG=Y ;OPRTYP=2",
     "信用证维护复核中...", "信用证维护复核成功", "XY0003复核通过", mrOk},
    {"MaintenanceRefused", "ModCheck", "btnNo", "LTMNTCHK", "SERNUM=XY0003 ;ACKFLG=N ;OPRTYP=2",
     "信用证维护复核中...", "信用证维护复核否决", "XY0003复核否决", mrNo},
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the case instead of
// dumping its bytes.
void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class ReviewDialog : public CreditTest, public testing::WithParamInterface<DecisionCase> {
protected:
    int Review(const std::string& mode, const std::function<void(TDriver&)>& action)
    {
        return InModal([&] { return CreateForm<TZQLetAdCheck>(Rec(kRow), mode); }, action);
    }
};

TEST_P(ReviewDialog, SendsTheDecisionWithTheRemarkAsTypedAndShowsTheServersNumber)
{
    const DecisionCase& c = GetParam();
    Reply(c.trcode, std::string("[") + c.trcode + "Y]\r\nSERNUM=XY0003\r\n");
    std::string caption;
    std::string shown;
    // Caption and number are read inside the action, while the dialog is open.
    const int result = Review(c.mode, [&](TDriver& d) {
        caption = d.Form()->Caption().Std();
        shown = d.Text("edJIAOYI");
        d.Focus("edRemarks").Type(" 单据相符 ");
        d.Click(c.button);
        EXPECT_EQ(d.StatusText(), c.done);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(caption, std::string(c.mode) == "AddCheck" ? "信用证新增复核" : "信用证维护复核");
    EXPECT_EQ(shown, "XY0003");
    QJProperty expected = Rec(c.record);
    // The blanks around the remark belong to the expected record, so a dialog that trimmed it
    // would fail here.
    expected["AUTDES"] = " 单据相符 ";
    EXPECT_EQ(SentRecords(c.trcode), QJPropertyVector{expected});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
}

TEST_P(ReviewDialog, AFailedReviewIsToldAndTheDialogClosesAllTheSame)
{
    const DecisionCase& c = GetParam();
    ServerError(c.trcode, "LT00002", "状态已变");
    std::string status;
    const int result = Review(c.mode, [&](TDriver& d) {
        d.Click(c.button);
        status = d.StatusText();
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(status, c.sending);
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"信用证复核失败"});
}

INSTANTIATE_TEST_SUITE_P(Credit, ReviewDialog, testing::ValuesIn(kDecisions),
                         [](const testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

class ReviewDialogAlone : public CreditTest {};

TEST_F(ReviewDialogAlone, AReplyWithoutItsSectionShowsNoBox)
{
    Reply("LTADDCHK", "[OTHER]\r\nX=1\r\n");
    InModal([] { return CreateForm<TZQLetAdCheck>(Rec(kRow), std::string("AddCheck")); },
            [](TDriver& d) { d.Click("btnOk"); });
    // One sent record proves that the click went out, so the missing box is due to the reply.
    EXPECT_EQ(SentRecords("LTADDCHK").size(), 1u);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ReviewDialogAlone, CancelSendsNothing)
{
    const int result = InModal([] { return CreateForm<TZQLetAdCheck>(Rec(kRow), std::string("ModCheck")); },
                               [](TDriver& d) { d.Click("btnExit"); });
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(Codes().empty());
}

// The mode differs from AddCheck in letter case alone, so modes are matched with case.
TEST_F(ReviewDialogAlone, AnUnknownModeKeepsNeitherRowNorCaptionAndSendsNothing)
{
    std::string caption;
    // Starts as "?" so that the empty text expected below must have come from the field.
    std::string shown = "?";
    InModal([] { return CreateForm<TZQLetAdCheck>(Rec(kRow), std::string("addcheck")); }, [&](TDriver& d) {
        caption = d.Form()->Caption().Std();
        shown = d.Text("edJIAOYI");
        d.Click("btnOk");
    });
    EXPECT_EQ(caption, "信用证复核");
    EXPECT_EQ(shown, "");
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
}  // namespace zq::test
