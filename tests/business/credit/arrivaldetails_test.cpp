/*
 * Opens the details window of a letter-of-credit arrival and checks what it shows, what it asks
 * the server and what it locks. The load needs no click: it asks for the attachments, writes the
 * fields, asks for the bank account if the record names one, and then locks the controls. A
 * failure at either query therefore leaves its own half-finished state, which two tests pin down.
 * Replies are queued before the window opens, because the load would otherwise meet a server
 * without them. The last tests reach the window, and its counterpart for the arrival list, by a
 * double click on a list row.
 */
#include <memory>
#include <string>
#include <vector>

#include "business/credit/arrival/tzqletterofcaorder.h"
#include "business/credit/arrival/tzqletterofcaordercdetaifrm.h"
#include "business/credit/arrival/tzqletterofcaordercheckfrm.h"
#include "business/credit/credittest.h"
#include "forms/createform.h"

namespace zq::test {
namespace {

// A payment of the review list, paid from a dollar account at a cross rate of eight decimals.
constexpr char kPayment[] =
    "SERNUM=DS0001 ;BUSNUM=B001 ;CONNUM=LC001 ;CRYNUM=10 ;CONAMT=100000 ;APLCLT=1001 ;CLTNAM=甲公司 ;"
    "SIGDTE=2026-03-20 ;SIGTYP=1 ;SIGAMT=60000 ;SIGNUM=BD01 ;PAYNUM=32 ;PAYACT=601010000001 ;"
    "ACCNBR=901010000001 ;PAYRAT=7.12340000 ;PAYAMT=8423.0500000 ;PAYDTE=2026-03-21 ;REMARK=首次到单 ;OPRTYP=0";

constexpr char kAttachments[] = "[NCOPRATHY]\r\nATHNBR=A1 ;ATHNAM=提单.pdf ;ATHSIZ=2048\r\n";
constexpr char kAccount[] =
    "[LGBACQRYY]\r\nCCYNBR=32 ;ACTNBR=NB0001 ;CLTNBR=1001 ;ACTNAM=甲公司美元户 ;BRNNBR=0101\r\n";

class ArrivalDetails : public CreditTest {
protected:
    // The record text is parsed and the form created inside the factory, so each call works on a
    // fresh window. The action runs while that window is open, and the result is its modal result.
    int InDetails(const std::string& record, const std::string& mode, const std::function<void(TDriver&)>& action)
    {
        return InModal([&] { return CreateForm<TZQLetterOfCAOrderCDetaifrm>(Rec(record), mode); }, action);
    }
};

TEST_F(ArrivalDetails, ThePaymentIsShownWithItsAttachmentsAndTheBankAccount)
{
    Reply("LTSERNUM", kAttachments);
    Reply("LGBACQRY", kAccount);
    std::string status;
    InDetails(kPayment, "PayView", [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption().Std(), "信用证到单复核详情");
        EXPECT_TRUE(d.Shows("cbxSIGTYP", "1-部分到单"));
        EXPECT_TRUE(d.Shows("medSIGAMT", "60,000.00"));
        EXPECT_TRUE(d.Shows("medCONAMT", "100,000.00"));
        // The record's 8423.0500000 is cut to two decimals with a thousands separator, while the
        // rate below keeps its eight decimals.
        EXPECT_TRUE(d.Shows("medPAYAMT", "8,423.05"));
        EXPECT_TRUE(d.Shows("medPAYRAT", "7.12340000"));
        EXPECT_TRUE(d.Shows("lbITPayerInBnk", "币种:美元 内部账户:NB0001 客户号:1001 账户名称:甲公司美元户 所属机构:0101"));
        EXPECT_EQ(d.Rows("lvAttaches"), std::vector<std::string>{"A1 | 提单.pdf | 2,048.00"});
        EXPECT_TRUE(d.IsVisible("pnl4"));
        // Copied out here because the driver is at hand only while the window is open.
        status = d.StatusText();
    });
    EXPECT_EQ(status, "查询成功");
    // The order matters: attachments are asked for first, and the account query follows only once
    // they have been answered.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LTSERNUM", "LGBACQRY"}));
    EXPECT_EQ(SentRecords("LTSERNUM"), QJPropertyVector{Rec("SERNUM=DS0001 ;QRYFLG=2")});
    EXPECT_EQ(SentRecords("LGBACQRY"), QJPropertyVector{Rec("BACNBR=901010000001")});
}

TEST_F(ArrivalDetails, AfterTheLoadNothingCanBeEditedButTheAttachmentsAndTheExit)
{
    Reply("LTSERNUM", kAttachments);
    Reply("LGBACQRY", kAccount);
    InDetails(kPayment, "PayView", [](TDriver& d) {
        // Edit boxes are locked by refusing input and not by being disabled, so the test types
        // into each and compares the text. The combos, buttons and dates further down are checked
        // as disabled instead.
        for (const char* edit : {"edBUSNUM", "edSIGNUM", "edPAYACT", "edACCNBR", "medPAYRAT", "edREMARK"}) {
            const std::string before = d.Text(edit);
            d.Focus(edit).Type("9");
            EXPECT_EQ(d.Text(edit), before) << edit;
        }
        for (const char* disabled :
             {"cbxCRYNUM", "cbxSIGTYP", "cbxPAYNUM", "btnPayNumber", "btnCollectNumber", "dteSIGDTE", "dtePAYDTE"})
            EXPECT_FALSE(d.IsEnabled(disabled)) << disabled;
        // A row is selected before the download button is checked, as a window without attachments
        // leaves that button disabled.
        d.ClickRow("lvAttaches", 0);
        EXPECT_TRUE(d.IsEnabled("btnDownload"));
        EXPECT_TRUE(d.IsEnabled("btnExit"));
    });
}

TEST_F(ArrivalDetails, ARefusalHidesThePaymentButStillWritesAndAsksForIt)
{
    int payment = 0;
    Reply("LTSERNUM", "");
    Reply("LGBACQRY", kAccount);
    // The height with the payment panel, taken first as the measure for the refusal below.
    InDetails(kPayment, "PayView", [&](TDriver& d) { payment = d.Form()->Height(); });
    Reply("LTSERNUM", "");
    Reply("LGBACQRY", kAccount);
    InDetails(kPayment, "RPayView", [&](TDriver& d) {
        EXPECT_FALSE(d.IsVisible("pnl4"));
        // The window shrinks by 68 when the panel is hidden, so no gap is left; the hidden fields
        // are still filled, as the amount on the next line shows.
        EXPECT_EQ(payment - d.Form()->Height(), 68);
        EXPECT_EQ(d.Text("medPAYAMT"), "8,423.05");
    });
    // One account query for each of the two openings: the refusal asks for it although its panel
    // is hidden.
    EXPECT_EQ(SentRecords("LGBACQRY").size(), 2u);
}

TEST_F(ArrivalDetails, WithoutABankAccountNoneIsAskedForAndTheLoadEndsAsWell)
{
    Reply("LTSERNUM", "");
    std::string status;
    // The key is appended a second time with an empty value, and the later value replaces the
    // account number given in kPayment.
    InDetails(std::string(kPayment) + " ;ACCNBR=", "PayView", [&](TDriver& d) {
        EXPECT_TRUE(d.Shows("lbITPayerInBnk", ""));
        EXPECT_TRUE(d.Rows("lvAttaches").empty());
        EXPECT_FALSE(d.IsEnabled("btnDownload"));
        status = d.StatusText();
    });
    EXPECT_EQ(status, "查询成功");
    EXPECT_EQ(Codes(), std::vector<std::string>{"LTSERNUM"});
}

TEST_F(ArrivalDetails, AnAccountWithoutCurrencyNamesNone)
{
    Reply("LTSERNUM", "");
    // The reply has no CCYNBR, so the currency's title stays in the text with nothing after it,
    // while the other parts are written as usual.
    Reply("LGBACQRY", "[LGBACQRYY]\r\nACTNBR=NB0001 ;CLTNBR=1001 ;ACTNAM=甲公司 ;BRNNBR=0101\r\n");
    InDetails(kPayment, "PayView", [](TDriver& d) {
        EXPECT_TRUE(d.Shows("lbITPayerInBnk", "币种: 内部账户:NB0001 客户号:1001 账户名称:甲公司 所属机构:0101"));
    });
}

TEST_F(ArrivalDetails, AFailedAttachmentQueryLeavesTheControlsUnfilled)
{
    ServerError("LTSERNUM", "E001", "附件查询失败");
    std::string status;
    InDetails(kPayment, "PayView", [&](TDriver& d) {
        // The fields are still empty and the date is still enabled, so writing and locking both
        // come after a successful attachment query. The account is not asked for either.
        EXPECT_TRUE(d.Shows("edBUSNUM", ""));
        EXPECT_TRUE(d.IsEnabled("dteSIGDTE"));
        status = d.StatusText();
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(status, "");
    EXPECT_EQ(Codes(), std::vector<std::string>{"LTSERNUM"});
}

TEST_F(ArrivalDetails, AFailedAccountQueryLeavesTheAmountsAndAnEmptyAccountText)
{
    Reply("LTSERNUM", "");
    ServerError("LGBACQRY", "E002", "账户查询失败");
    InDetails(kPayment, "PayView", [](TDriver& d) {
        // The amounts were written before the account query failed, but the lock that follows that
        // query was never reached, which leaves the date enabled.
        EXPECT_TRUE(d.Shows("medSIGAMT", "60,000.00"));
        EXPECT_TRUE(d.Shows("lbITPayerInBnk", ""));
        EXPECT_TRUE(d.IsEnabled("dteSIGDTE"));
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

struct OperationCase {
    const char* name;
    const char* operation;
    // Whether a double click on the row opens the details at all, and below it whether the payment
    // panel is then visible.
    bool opens;
    bool payment;
};

void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

const OperationCase kOperations[] = {
    {"Payment", "0", true, true},
    {"Refusal", "1", true, false},
    {"Other", "2", false, false},
};

class DetailsFromTheReview : public ArrivalDetails, public testing::WithParamInterface<OperationCase> {};

TEST_P(DetailsFromTheReview, OpenInTheModeOfTheOperation)
{
    const OperationCase& c = GetParam();
    // kPayment already ends in OPRTYP=0; the value appended here overrides it, so one record
    // serves the three operations.
    Reply("LTSIGQRY", std::string("[LTSIGQRYY]\r\n") + kPayment + " ;OPRTYP=" + c.operation + "\r\n");
    TDriver& d = OpenList<TZQLetterOfCAOrderCheckfrm>();
    d.Click("btnQuery");
    // The replies and the action are set up only for an operation that opens a window, and before
    // the double click, because the click does not return until the window is closed.
    if (c.opens) {
        Reply("LTSERNUM", "");
        Reply("LGBACQRY", kAccount);
        d.InNextModal([&](TDriver& m) {
            m.Wait(100);
            EXPECT_TRUE(m.Shows("edBUSNUM", "B001"));
            EXPECT_EQ(m.IsVisible("pnl4"), c.payment);
            m.Click("btnExit");
        });
    }
    d.DoubleClickRow("plResult", 0);
    EXPECT_EQ(Sent("LTSERNUM").size(), c.opens ? 1u : 0u);
    // Still the single query of the button: coming back from the details does not load the list
    // again.
    EXPECT_EQ(Sent("LTSIGQRY").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Credit, DetailsFromTheReview, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

TEST_F(ArrivalDetails, TheArrivalListShowsTheLetterOfARow)
{
    Reply("LTMNGQRY", "[LTMNGQRYY]\r\nBUSNUM=B001 ;CRENUM=LC001 ;CRESTS=1 ;STATUS=0 ;APLCLT=1001\r\n");
    TDriver& d = OpenList<TTZQLetterOfCAOrder>();
    d.Click("btnQuery");
    Reply("LTSERNUM", "");
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        EXPECT_TRUE(m.Shows("busNum", "B001"));
        m.Click("btnExit");
    });
    d.DoubleClickRow("plResult", 0);
    // This window asks by the business number of the row, where the payment details ask by SERNUM
    // with a query flag.
    EXPECT_EQ(SentRecords("LTSERNUM"), QJPropertyVector{Rec("BUSNUM=B001")});
    EXPECT_EQ(Sent("LTMNGQRY").size(), 1u);
}

}  // namespace
}  // namespace zq::test
