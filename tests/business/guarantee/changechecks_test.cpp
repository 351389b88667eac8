/*
 * Gives the guarantee change form values it must refuse and checks that the confirm stops before
 * an LGMNTOPR record goes out. A table row lays its fields over kMaintainedRow, acts on the open
 * form, and names the boxes and the focus expected after btnBatchOper. The test scripts the
 * account, pool, credit line and rate replies first, since the form asks for them while it loads
 * and the checks then use the balances. A last test sets an accounting date that is no date.
 */
#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/maintenancetest.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// A margin account of 300 available and a credit line of 1,000 available, both the guarantee's.
constexpr char kWithAccounts[] = "DBNACT=601010000002 ;CRLENT=EDB001 ;CRLRAT=1.0000000";

struct CheckCase {
    const char* name;
    const char* mode;
    const char* fields;
    std::function<void(TDriver&)> act;
    // Compared whole and in order; a code listed twice is a box that must appear twice between the
    // first input and the end of the confirm.
    std::vector<std::string> boxes;
    // Where this is btnBatchOper, the focus is still on the clicked button and no field was picked
    // out.
    const char* focus;
    const char* pool = "[CPACCQRYZ]\r\n";
    // Answers the second LGEXRQRY, the one for the credit line; without an EXGRAT there is no rate
    // to use.
    const char* creditRate = "[LGEXRQRYY]\r\nEXGRAT=6.8\r\n";
};

void AddToMargin(TDriver& d, const char* change)
{
    // The flag is picked first, since adding opens the row that holds the date.
    d.Pick("cbxBNDFLG", "0-追加保证金");
    d.Pick("cbxOPTTYP", "QY03-活期保证金");
    d.Focus("dteBNDDTE").Type("20240315");
    Enter(d, "medBNDAMT2", change);
}

const CheckCase kChecks[] = {
    {"AnExpiryOnTheAccountingDate", "FiveType", "ENDDTE=2024-03-15", [](TDriver&) {}, {"SU00002"}, "dteENDDTE"},
    {"AFeeDateAfterTheAccountingDate", "FEE", "", [](TDriver& d) { d.Focus("dteFEEDTE").Type("20240316"); },
     {"SU00008", "SU00008"}, "dteFEEDTE"},
    // An empty used credit counts 0: the amount is short of the margin, not unreadable.
    {"AnAmountNotCoveredWithoutUsedCredit", "Modify", "BNDAMT=200000 ;ENTAMT= ;CRLENT=EDB001 ;CRLRAT=1",
     [](TDriver&) {}, {"SU00003"}, "medCONAMT"},
    {"AMarginDateAfterTheAccountingDate", "Modify", kWithAccounts,
     [](TDriver& d) {
         AddToMargin(d, "100");
         Enter(d, "dteBNDDTE", "20240316");
     },
     {"SU00007", "SU00007"}, "dteBNDDTE"},
    {"AZeroAmount", "Modify", "", [](TDriver& d) { Enter(d, "medCONAMT", "0"); }, {"SU00004"}, "btnBatchOper"},
    {"AnAmountNotCovered", "Modify", "BNDAMT=200000 ;ENTAMT=799999.99 ;CRLENT=EDB001 ;CRLRAT=1.0000000",
     [](TDriver&) {}, {"SU00003"}, "medCONAMT"},
    {"MoreReleasedThanTheMargin", "Modify", "BNDAMT=100 ;ENTAMT=1000001 ;DBNACT=601010000002 ;CRLENT=EDB001 ;CRLRAT=1",
     [](TDriver& d) {
         d.Pick("cbxBNDFLG", "1-减少保证金");
         // 100 less 100.01 falls below 0.
         Enter(d, "medBNDAMT2", "100.01");
     },
     {"原保证金金额减去变更金额必须大于等于0"}, "medBNDAMT2"},
    {"MoreAddedThanTheAccountHolds", "Modify", kWithAccounts, [](TDriver& d) { AddToMargin(d, "300.01"); },
     {"变更金额必须小于等于保证金可用余额"}, "medBNDAMT2"},
    {"MoreAddedThanThePoolHolds", "Modify", kWithAccounts, [](TDriver& d) { AddToMargin(d, "250.01"); },
     {"变更金额必须小于等于资金池可用额度"}, "medBNDAMT2", "[CPACCQRYZ]\r\nCPAFLG=4 ;CPABAL=250 ;CCYNBR=10\r\n"},
    {"ACreditLineWithoutUse", "Modify", kWithAccounts, [](TDriver&) {}, {"占用企业额度必须大于0!"}, "btnBatchOper"},
    {"MoreCreditThanTheLineHolds", "Modify", "ENTAMT=500 ;CRLENT=EDB001 ;CRLRAT=1.0000000",
     [](TDriver& d) { Enter(d, "medENTAMT", "1500.01"); }, {"占用企业额度必须小于等于额度连接号可用额度!"}, "medENTAMT"},
    {"ACreditLineInAnotherCurrencyWithoutRate", "Modify", "CRYNUM=32 ;ENTAMT=500 ;CRLENT=EDB001", [](TDriver&) {},
     {"[BLBTP01] 授信汇率不能为空"}, "medENTAMT", "[CPACCQRYZ]\r\n", "[LGEXRQRYY]\r\n"},
    {"AMarginTermPastTheExpiry", "Modify", "DBNACT=601010000002",
     [](TDriver& d) {
         AddToMargin(d, "100");
         d.Pick("cbxOPTTYP", "QY12-定期保证金");
         // A year from the margin date 2024-03-15 ends on 2025-03-15, past the loaded expiry of
         // 2025-01-10.
         d.Pick("cbxITMCOD", "22503-一年保证金");
     },
     {"保证金存期+保证金扣费日期必须小于等于到期日期!"}, "btnBatchOper"},
    {"ADeferredTermPastTheExpiry", "Modify", "",
     [](TDriver& d) {
         // A one-year term runs past 2025-02-10 whether it is counted from the accounting date
         // 2024-03-15 or from the loaded expiry 2025-01-10.
         Enter(d, "dteENDDTE", "20250210");
         d.Pick("cbxDOPTYP", "QY12-定期保证金");
         d.Pick("cbxDITCOD", "22503-一年保证金");
     },
     {"延期保证金账户到期日期必须小于等于到期日期!"}, "btnBatchOper"},
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class ChangeChecks : public MaintenanceTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(ChangeChecks, RefuseWithTheirMessageAndFocusAndSendNothing)
{
    const CheckCase& c = GetParam();
    ReplySetUp();
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000002 ;ACTNAM=保证金户 ;OPTTYP=QY01 ;BRNNBR=0200 ;AVLBAL=300\r\n",
          "ACTNBR", "601010000002");
    Reply("CPACCQRY", c.pool, "CPAACC", "601010000002");
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=EDB001 ;CRLAVE=1000 ;CONTRT=HT-001 ;CRYNUM=10\r\n");
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=6.8\r\n");
    Reply("LGEXRQRY", c.creditRate);
    const std::string row = *c.fields ? WithFields(kMaintainedRow, c.fields) : std::string(kMaintainedRow);
    std::vector<std::string> boxes;
    std::string focus;
    InChange(c.mode, row, [&](TDriver& d) {
        boxes = BoxesOf([&] {
            c.act(d);
            d.Click("btnBatchOper");
        });
        // Read before the click on btnExit, which would move the focus and close the form.
        focus = d.FocusedName();
        d.Click("btnExit");
    });
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(focus, c.focus);
    EXPECT_TRUE(Records("LGMNTOPR").empty());
}

INSTANTIATE_TEST_SUITE_P(Confirm, ChangeChecks, testing::ValuesIn(kChecks),
                         [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(MaintenanceTest, AnAccountingDateThatIsNoDateStopsTheConfirm)
{
    ReplySetUp();
    // Well formed, but a day the calendar does not have.
    host_.SetSetting("LoginInfo.AccDate", "2024-02-30");
    InChange("Modify", kMaintainedRow, [](TDriver& d) {
        d.AnswerNextBox(IDOK, "BLCVT00").Click("btnBatchOper");
        d.Click("btnExit");
    });
    EXPECT_TRUE(Records("LGMNTOPR").empty());
}

}  // namespace
}  // namespace zq::test
