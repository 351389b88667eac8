/*
 * Puts the two dialogs that end a guarantee or a letter of credit early through the same tests.
 * The table holds what differs between them: the request code, the operation sent and the longest
 * reason. Each test opens its dialog by InModal, types a reason and confirms or leaves, then
 * compares the requests with the row that Sent builds.
 */
#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "business/guarantee/maintenance/tfrmzqinputcreditson.h"
#include "business/guarantee/maintenance/tfrmzqinputreason.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// A list's row as the list holds it, with fields of the same names as those the dialog sets.
constexpr char kRow[] = "BUSNUM=B0001 ;CONNUM=BH2024001 ;STATUS=0 ;DUESTS=0 ;C_BUSCTG=普通保函 ;APLNAM=甲公司 ;"
                        "ADVREA=旧原因 ;OPRTYP=9";

// Returns a maker and not a dialog, because the table is built during static initialization and a
// dialog needs the Application of a running test. The row is captured by value, as the maker
// outlives the argument.
template <typename Dialog>
std::function<TTemplateFrm*()> Opened(const std::string& row)
{
    return [row] {
        auto* dialog = Create<Dialog>(Application);
        dialog->SetRecord(Rec(row), true);
        return dialog;
    };
}

// The operation is the OPRTYP expected in the request, and maxLength the number of single-byte
// letters left of a longer reason.
struct DialogCase {
    const char* name;
    std::function<TTemplateFrm*()> make;
    const char* trcode;
    const char* operation;
    std::size_t maxLength;
};

const DialogCase kDialogs[] = {
    {"Guarantee", Opened<TfrmZQInputReaSon>(kRow), "LGMNTOPR", "3", 128},
    {"LetterOfCredit", Opened<TfrmZQInputCreditSon>(kRow), "LTMNTOPR", "1", 200},
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class Termination : public GuaranteeTest, public testing::WithParamInterface<DialogCase> {
protected:
    // The row already has ADVREA and OPRTYP with other values. Both must be replaced and every
    // other field sent back unchanged.
    QJProperty Sent(const std::string& reason) const
    {
        QJProperty record = Rec(kRow);
        record["ADVREA"] = reason;
        record["OPRTYP"] = GetParam().operation;
        return record;
    }
    // The section name is the request code with a Y, as in LGMNTOPRY. It holds no fields, which is
    // enough for the dialog to close.
    void Accept() { Reply(GetParam().trcode, std::string("[") + GetParam().trcode + "Y]\r\n"); }
};

TEST_P(Termination, SendsTheWholeRowWithTheTrimmedReasonAndClosesWithOk)
{
    const DialogCase& c = GetParam();
    Accept();
    const int result = InModal(c.make, [](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), "提前终止");
        // The blanks at both ends are dropped and the one in the middle stays.
        d.Focus("edMADVREA").Type("  提前 结清  ");
        d.Click("btnBatchOper");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Records(c.trcode), QJPropertyVector{Sent("提前 结清")});
    EXPECT_EQ(Codes(), std::vector<std::string>{c.trcode});
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_P(Termination, ABlankReasonIsRefusedEmptiedAndFocusedWithNothingSent)
{
    const DialogCase& c = GetParam();
    // Three blanks count as no reason: they are trimmed away and the field is shown empty.
    for (const char* reason : {"", "   "}) {
        const int result = InModal(c.make, [&](TDriver& d) {
            d.Focus("edMADVREA").Type(reason);
            d.Click("btnBatchOper");
            EXPECT_EQ(d.FocusedName(), "edMADVREA");
            EXPECT_TRUE(d.Shows("edMADVREA", ""));
            d.Click("btnExit");
        });
        EXPECT_EQ(result, mrCancel);
    }
    // The boxes of both passes add up, one for each reason.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, "[BLBTP01] 提前终止原因不能为空"));
    EXPECT_TRUE(Codes().empty());
}

TEST_P(Termination, TheReasonHoldsAtMostItsLength)
{
    const DialogCase& c = GetParam();
    Accept();
    InModal(c.make, [](TDriver& d) {
        // Longer than both limits, 128 and 200, so each dialog has to cut it at its own.
        d.Focus("edMADVREA").Type(std::string(250, 'a'));
        d.Click("btnBatchOper");
    });
    EXPECT_EQ(Records(c.trcode), QJPropertyVector{Sent(std::string(c.maxLength, 'a'))});
}

TEST_P(Termination, ARefusalKeepsTheDialogOpenAndAnotherConfirmSendsTheCurrentReason)
{
    const DialogCase& c = GetParam();
    // The order matters: the first press meets the error and the second the acceptance.
    ServerError(c.trcode, "LG00042", "closed");
    Accept();
    std::string status;
    const int result = InModal(c.make, [&](TDriver& d) {
        d.Focus("edMADVREA").Type("原因一");
        d.Click("btnBatchOper");
        // Taken between the presses, because the second one succeeds.
        status = d.StatusText();
        EXPECT_TRUE(d.Shows("edMADVREA", "原因一"));
        // Replaces the first reason, so the second request holds the new text alone.
        Enter(d, "edMADVREA", "原因二");
        d.Click("btnBatchOper");
    });
    EXPECT_EQ(status, "提前终止处理失败!");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Records(c.trcode), (QJPropertyVector{Sent("原因一"), Sent("原因二")}));
}

TEST_P(Termination, LeavingAfterARefusalGivesCancel)
{
    const DialogCase& c = GetParam();
    // Here the sending itself fails, with no answer from the server. This is told in a message
    // box, while the server error above opens the detail window.
    FailSend(c.trcode, "link down");
    const int result = InModal(c.make, [](TDriver& d) {
        d.Focus("edMADVREA").Type("原因");
        d.Click("btnBatchOper");
        EXPECT_EQ(d.StatusText(), "提前终止处理失败!");
        d.Click("btnExit");
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_P(Termination, ClearAsksAndEmptiesTheReasonOnlyOnOk)
{
    const DialogCase& c = GetParam();
    InModal(c.make, [](TDriver& d) {
        d.Focus("edMADVREA").Type("原因");
        d.AnswerNextBox(IDCANCEL, "是否清空所有数据?");
        d.Click("btnClear");
        EXPECT_TRUE(d.Shows("edMADVREA", "原因"));
        d.AnswerNextBox(IDOK, "是否清空所有数据?");
        d.Click("btnClear");
        EXPECT_TRUE(d.Shows("edMADVREA", ""));
        // Confirming after the clearing shows that the dialog itself sees no reason, beyond the
        // field looking empty.
        d.Click("btnBatchOper");
        d.Click("btnExit");
    });
    // The last box, since the two questions about clearing come before it.
    EXPECT_EQ(BoxTexts().back(), "[BLBTP01] 提前终止原因不能为空");
    EXPECT_TRUE(Codes().empty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Termination, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq::test
