/*
 * Drives the approval and review dialogs of a guarantee through their buttons and checks what goes
 * to the server and what the user sees. A factory builds the dialog from a stored row, InModal
 * runs it, and a driver callback clicks and reads the status, after which the recorded requests
 * and boxes are compared. One table of decisions feeds three parameterized tests: a reply with a
 * row, a server error and a reply without rows. A server reply has to be set up before the dialog
 * runs. Separate tests cover cancelling, an unknown mode and a row without a serial number.
 */
#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "business/guarantee/issue/tapproval.h"
#include "business/guarantee/issue/tletcheck.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomform.h"

namespace zq::test {
namespace {

// Of these fields the requests below carry back SERNUM alone; the status, contract number and
// applicant stay behind.
constexpr char kRow[] = "SERNUM=G0001 ;STATUS=1 ;CONNUM=BH2024001 ;APLCLT=1001";

// The lambda holds its own copy of the row and creates a dialog at each call. The table of cases
// can therefore be built during static initialization, with no form made until a test runs.
std::function<TTemplateFrm*()> Approval(const std::string& row = kRow)
{
    return [row] { return Create<TAppRoval>(Application, Rec(row)); };
}

// The mode is matched by exact case: "Add" and "Modify" each choose their caption and transaction
// code, while "modify" counts as unknown.
std::function<TTemplateFrm*()> Review(const std::string& mode, const std::string& row = kRow)
{
    return [row, mode] { return Create<TLetCheck>(Application, Rec(row), QJString(mode)); };
}

// The status text moves from sending to done once a reply arrives and stays at sending after a
// server error. The result belongs to the button, so it is expected after success and failure
// alike.
struct DecisionCase {
    const char* name;
    std::function<TTemplateFrm*()> make;
    const char* caption;
    const char* remarkCaption;
    const char* button;
    const char* trcode;
    const char* flag;
    const char* remarkField;
    const char* sending;
    const char* done;
    const char* box;  // "" for none
    const char* failure;
    int result;
};

// Refusing an approval shows no box, whereas refusing a review does. Both review modes share one
// failure text, although their captions and transaction codes differ.
const DecisionCase kDecisions[] = {
    {"ApprovalPasses", Approval(), "保函新增审批", "审批说明:", "btnOk", "LGADDAUT", "Y", "AUTDES",
     "保函新增审批中...", "保函新增审批成功", "G0001审批通过", "保函新增审批失败", mrOk},
    {"ApprovalRefuses", Approval(), "保函新增审批", "审批说明:", "btnNo", "LGADDAUT", "N", "AUTDES",
     "保函新增审批中...", "保函新增审批不通过", "", "保函新增审批失败", mrNo},
    {"NewReviewPasses", Review("Add"), "保函新增复核", "复核说明:", "btnOk", "LGADDCHK", "Y", "CHKDES",
     "保函新增复核中...", "保函新增复核成功", "G0001复核通过", "保函复核失败", mrOk},
    {"NewReviewRefuses", Review("Add"), "保函新增复核", "复核说明:", "btnNo", "LGADDCHK", "N", "CHKDES",
     "保函新增复核中...", "保函新增复核不通过", "G0001复核不通过", "保函复核失败", mrNo},
    {"MaintenanceReviewPasses", Review("Modify"), "保函维护复核", "复核说明:", "btnOk", "LGMNTCHK", "Y", "CHKDES",
     "保函维护复核中...", "保函维护复核成功", "G0001复核通过", "保函复核失败", mrOk},
    {"MaintenanceReviewRefuses", Review("Modify"), "保函维护复核", "复核说明:", "btnNo", "LGMNTCHK", "N", "CHKDES",
     "保函维护复核中...", "保函维护复核不通过", "G0001复核不通过", "保函复核失败", mrNo},
};

void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class Decision : public GuaranteeTest, public testing::WithParamInterface<DecisionCase> {};

TEST_P(Decision, SendsTheSerialNumberTheFlagAndTheRemarkAndShowsTheResult)
{
    const DecisionCase& c = GetParam();
    Reply(c.trcode, std::string("[") + c.trcode + "Y]\r\nSERNUM=G0001 ;STATUS=2\r\n");
    std::string status;
    const int result = InModal(c.make, [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), c.caption);
        EXPECT_TRUE(d.Shows("edJIAOYI", "G0001"));
        EXPECT_FALSE(d.IsEnabled("edJIAOYI"));
        EXPECT_TRUE(Renders(d, c.remarkCaption)) << d.Rendering();
        d.Focus("edRemarks").Type("20240315");
        d.Click(c.button);
        status = d.StatusText();
    });
    EXPECT_EQ(result, c.result);
    // For ApprovalPasses this is SERNUM=G0001 ;ACKFLG=Y ;AUTDES=20240315; a review puts the remark
    // in CHKDES instead.
    EXPECT_EQ(Records(c.trcode), QJPropertyVector{Rec(std::string("SERNUM=G0001 ;ACKFLG=") + c.flag + " ;" +
                                                      c.remarkField + "=20240315")});
    EXPECT_EQ(Codes(), std::vector<std::string>{c.trcode});
    EXPECT_EQ(status, c.done);
    EXPECT_EQ(BoxTexts(), *c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
}

TEST_P(Decision, AServerErrorIsShownThenTheFailureAndTheDialogStillCloses)
{
    const DecisionCase& c = GetParam();
    ServerError(c.trcode, "LG00042", "closed");
    std::string status;
    const int result = InModal(c.make, [&](TDriver& d) {
        d.Click(c.button);
        status = d.StatusText();
    });
    // The button's own result comes back even though the server refused, so a caller can't read
    // success from it.
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(status, c.sending);
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.failure});
}

TEST_P(Decision, AReplyWithoutRowsShowsTheDoneTextAndNoBox)
{
    const DecisionCase& c = GetParam();
    // The header alone is a successful reply. With no row there is no serial number to name, which
    // is why even the passing cases show no box here.
    Reply(c.trcode, std::string("[") + c.trcode + "Y]\r\n");
    std::string status;
    InModal(c.make, [&](TDriver& d) {
        d.Click(c.button);
        status = d.StatusText();
    });
    EXPECT_EQ(status, c.done);
    EXPECT_TRUE(BoxTexts().empty());
    // An empty remark goes as an empty field: nothing is refused before the server.
    EXPECT_EQ(Records(c.trcode),
              QJPropertyVector{Rec(std::string("SERNUM=G0001 ;ACKFLG=") + c.flag + " ;" + c.remarkField + "=")});
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Decision, testing::ValuesIn(kDecisions),
                         [](const testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

TEST_F(GuaranteeTest, CancellingADecisionSendsNothing)
{
    for (const auto& make : {Approval(), Review("Add"), Review("Modify")})
        EXPECT_EQ(InModal(make, [](TDriver& d) { d.Click("btnExit"); }), mrCancel);
    EXPECT_TRUE(Codes().empty());
}

// The lower-case mode matches neither known one: the caption falls back to a general text, the
// serial number stays empty, and both buttons end the dialog without a request.
TEST_F(GuaranteeTest, AReviewOfAnUnknownModeKeepsNoRowAndItsButtonsOnlyClose)
{
    for (const char* button : {"btnOk", "btnNo"}) {
        const int result = InModal(Review("modify"), [&](TDriver& d) {
            EXPECT_EQ(d.Form()->Caption(), "保函经办复核");
            EXPECT_TRUE(d.Shows("edJIAOYI", ""));
            d.Click(button);
        });
        EXPECT_NE(result, mrCancel);
    }
    EXPECT_TRUE(Codes().empty());
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(GuaranteeTest, ARowWithoutSerialNumberSendsAnEmptyOne)
{
    // The reply's G0009 differs from the empty number sent, which proves that the box takes its
    // number from the reply and not from the row.
    Reply("LGADDAUT", "[LGADDAUTY]\r\nSERNUM=G0009\r\n");
    InModal(Approval("STATUS=1"), [](TDriver& d) { d.Click("btnOk"); });
    EXPECT_EQ(Records("LGADDAUT"), QJPropertyVector{Rec("SERNUM= ;ACKFLG=Y ;AUTDES=")});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"G0009审批通过"});
}

}  // namespace
}  // namespace zq::test
