/*
 * Checks how the guarantee change form looks once loaded, mode by mode, and which look-ups the
 * loading sends. The visible and changeable controls are read from the driver's text rendering,
 * one control a line, and compared as sets with the table. Further tests follow a long chain of
 * look-ups, a stored credit rate, an unknown mode, and a look-up that fails. Replies have to be
 * queued before InChange opens the form, because the requests go out during its set-up, and their
 * order is itself compared.
 */
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "business/guarantee/maintenancetest.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

using Names = std::set<std::string>;

// The controls of a kind the rendering shows, and those of them the operator can change.
Names Shown(const TDriver& d, const std::vector<std::string>& kinds, bool changeable)
{
    Names names;
    std::istringstream lines(d.Rendering());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, name;
        // The first two words of a rendered line are the control's class and its name; the rest
        // carries its state.
        words >> kind >> name;
        bool ofKind = false;
        for (const std::string& k : kinds)
            ofKind = ofKind || kind == k;
        if (!ofKind)
            continue;
        const bool locked = line.find("read-only") != std::string::npos || line.find("disabled") != std::string::npos;
        if (!changeable || !locked)
            names.insert(name);
    }
    return names;
}

Names Editable(const TDriver& d)
{
    return Shown(d, {"TQJLabeledEdit", "TQJMoneyEdit", "TQJDateTimeEdit", "TQJLabeledComboBox"}, true);
}

Names EnabledPickers(const TDriver& d) { return Shown(d, {"TQJSpeedButton"}, true); }

constexpr int kDesignHeight = 733;

struct SetUpCase {
    const char* mode;
    const char* caption;
    const char* title;
    bool confirm;
    // Compared as a whole set, so a control left open by mistake fails as surely as one locked by
    // mistake.
    Names editable;
    Names pickers;
    // Below the design height: the hidden bank, deferred-margin and margin panels (59, 27, 34),
    // the margin change row (34) and the fee row (26).
    int lower;
};

// The hidden heights add up by mode: Modify loses 59 + 27 + 34 + 26 = 146, so 733 becomes 587;
// FiveType and VIEW lose 180 and end at 553; FEE keeps the fee row, loses 154 and ends at 579.
const SetUpCase kSetUps[] = {
    {"Modify", "保函变更", "请输入经办信息:", true,
     {"cbxNATURE", "cbxBUSTYP", "medCONAMT", "edBENFIC", "edREASON", "dteENDDTE", "medPERMTH", "edDBNACT",
      "cbxBNDFLG", "edFEEACT", "medFEERAT", "edCRLENT", "medENTAMT", "cbxGRTTYP", "edREMARK"},
     {"spbtnedDBNACT", "spbtnedFEEACT", "spbtnedCRLENT"}, 59 + 27 + 34 + 26},
    {"FiveType", "五级分类修改", "请输入经办信息:", true, {"cbxFIVCLS"}, {}, 59 + 27 + 34 + 34 + 26},
    {"FEE", "再扣费", "请输入经办信息:", true, {"dteFEEDTE", "edFEEDES", "medFEESUM"}, {}, 59 + 27 + 34 + 34},
    {"VIEW", "保函详情", "以下为业务详细信息", false, {}, {}, 59 + 27 + 34 + 34 + 26},
};

void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.mode; }

class ChangeSetUp : public MaintenanceTest, public testing::WithParamInterface<SetUpCase> {};

TEST_P(ChangeSetUp, LeavesTheModesInputsAndPickersAndAsksInOrder)
{
    const SetUpCase& c = GetParam();
    ReplySetUp();
    InChange(c.mode, kMaintainedRow, [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), c.caption);
        EXPECT_EQ(d.Caption("tle1"), c.title);
        EXPECT_EQ(d.IsVisible("btnBatchOper"), c.confirm);
        EXPECT_EQ(Editable(d), c.editable);
        EXPECT_EQ(EnabledPickers(d), c.pickers);
        EXPECT_EQ(d.Form()->ClientHeight(), kDesignHeight - c.lower);
        EXPECT_TRUE(d.Shows("medDICRATE", "1.0000000"));
        EXPECT_TRUE(d.Shows("medDICBZJ", "100.00"));
        EXPECT_TRUE(d.Shows("medFEERAT", "0.1234567"));
        EXPECT_TRUE(d.Shows("medCONAMT", "1,000,000.00"));
        EXPECT_TRUE(d.Shows("edAppName", "广州甲贸易有限公司"));
        EXPECT_EQ(d.Caption("lbedAPLCLT"), "申请人所在地:中国-广东省-广州市");
        EXPECT_EQ(d.Caption("lbedFEEACT"), "甲公司手续费户");
        EXPECT_EQ(d.Caption("strEdu"), "(￥)");
        d.Click("btnExit");
    });
    // The currency "10" has its rate without a request.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "CPACCQRY", "ACBAIQUY"}));
    // One account request and one pool request, both for the fee account; the empty margin account
    // causes none.
    EXPECT_EQ(Records("ACBAIQUY"), QJPropertyVector{Rec("ACTNBR=601010000001 ;CHKAUT=0")});
    EXPECT_EQ(Records("CPACCQRY"), QJPropertyVector{Rec("CPAACC=601010000001 ;CPAQTY=B")});
}

INSTANTIATE_TEST_SUITE_P(Modes, ChangeSetUp, testing::ValuesIn(kSetUps),
                         [](const testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.mode); });

TEST_F(MaintenanceTest, AnUnknownModeKeepsTheDesignCaptionAndRunsOnlyTheCommonSteps)
{
    ReplySetUp();
    // Modes are matched with case, so "modify" gets no mode's locking: edCONNUM, which is in none
    // of the table's editable sets, remains open.
    InChange("modify", kMaintainedRow, [](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), "修改五级分类");
        EXPECT_TRUE(d.IsVisible("cbxBNDFLG"));
        EXPECT_TRUE(Editable(d).count("edCONNUM"));
        d.Click("btnExit");
    });
}

TEST_F(MaintenanceTest, OnlyAChangeRenamesTheMarginFields)
{
    ReplySetUp();
    // The replies queued once serve both windows.
    for (const char* mode : {"Modify", "VIEW"}) {
        InChange(mode, kMaintainedRow, [&](TDriver& d) {
            const bool change = std::string(mode) == "Modify";
            EXPECT_TRUE(Renders(d, change ? "原保证金金额" : "保证金金额:")) << mode;
            EXPECT_TRUE(Renders(d, change ? "保证金比例(%)" : "保证金比例(%):")) << mode;
            d.Click("btnExit");
        });
    }
}

// A bank guarantee in another currency with a credit line, a margin account and a bank account:
// every look-up of the set-up, in its order.
TEST_F(MaintenanceTest, TheSetUpOfABankGuaranteeAsksForEveryAccountAndTheCreditLine)
{
    // These fields switch on the further look-ups: BUSCTG and OPNBNK the bank, CRYNUM=32 the rate,
    // BNKACC and DBNACT the accounts, CRLENT the credit line.
    const std::string row = WithFields(kMaintainedRow, "BUSCTG=1 ;OPNBNK=9001 ;CRYNUM=32 ;BNKACC=801010000009 ;"
                                                       "DBNACT=601010000002 ;CRLENT=EDB001 ;ENTAMT=500");
    ReplySetUp();
    // The key CLTNBR=9001 keeps this answer for the bank and away from the applicant's query,
    // which has the same code.
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=建设银行\r\n", "CLTNBR", "9001");
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=6.8\r\n");
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000002 ;ACTNAM=甲公司保证金户 ;OPTTYP=QY01 ;BRNNBR=0200 ;AVLBAL=300\r\n", "ACTNBR",
          "601010000002");
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=801010000009 ;ACTNAM=工行户 ;OPTTYP=YH01 ;BRNNBR=0200\r\n", "ACTNBR", "801010000009");
    Reply("CPACCQRY", "[CPACCQRYZ]\r\nCPAFLG=4 ;CPABAL=5000 ;CCYNBR=10\r\n", "CPAACC", "601010000002");
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=EDB001 ;CRLAVE=1000 ;CONTRT=HT-001 ;CRYNUM=10\r\n");
    InChange("Modify", row, [](TDriver& d) {
        EXPECT_TRUE(d.IsVisible("pnl3"));
        EXPECT_EQ(d.Caption("nbropn"), "建设银行");
        EXPECT_TRUE(d.IsVisible("nbropn"));
        EXPECT_TRUE(d.Shows("medDICRATE", "6.8"));
        // The guarantee's 1000000.00 times 6.8.
        EXPECT_TRUE(d.Shows("medDICRMB", "6800000.00"));
        EXPECT_EQ(d.Caption("strEdu"), "(US$)");
        EXPECT_EQ(d.Caption("lbedDBNACT"), "甲公司保证金户 实体资金池可用额度：(￥)5,000.00");
        // The loading writes the balance before the contract number; the credit line picker writes
        // them the other way round.
        EXPECT_EQ(d.Caption("lbedCRLENT"), "可用余额:1000        额度合同号: HT-001");
        EXPECT_TRUE(d.IsVisible("medCRLRAT"));
        EXPECT_TRUE(d.Shows("medCRLRAT", "6.8"));
        EXPECT_EQ(d.Caption("edbnk"), "工行户");
        EXPECT_TRUE(d.IsVisible("edbnk"));
        EXPECT_TRUE(d.IsEnabled("btnopnbnk"));
        EXPECT_TRUE(d.IsEnabled("spbtnedBNKACC"));
        d.Click("btnExit");
    });
    // Ten requests against three for the plain row. A changed order of the set-up steps fails here
    // even if the captions come out right.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "LGEXRQRY", "LGCLTQRY", "CPACCQRY", "ACBAIQUY", "ACBAIQUY",
                                                 "CPACCQRY", "LOCRLVQY", "LGEXRQRY", "ACBAIQUY"}));
    EXPECT_EQ(Records("LOCRLVQY"),
              QJPropertyVector{Rec("CRLBUS=EDB001 ;BUSTYP=0030 ;CRLTYP=C ;CRYNUM=32 ;CLTNBR=1001 ;CRLNUM=EDB001")});
    // The credit line's rate is asked anew, although the rate of currency 32 came earlier in the
    // same set-up.
    EXPECT_EQ(Records("LGEXRQRY"), (QJPropertyVector{Rec("CRYNUM=32"), Rec("CRYNUM=32")}));
}

TEST_F(MaintenanceTest, AStoredCreditRateIsShownWithoutARequest)
{
    const std::string row = WithFields(kMaintainedRow, "CRLENT=EDB001 ;ENTAMT=500 ;CRLRAT=6.1234567");
    ReplySetUp();
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=EDB001 ;CRLAVE=1000 ;CONTRT=HT-001 ;CRYNUM=10\r\n");
    InChange("Modify", row, [](TDriver& d) {
        // Hidden, yet the field holds the stored rate with its seven decimals.
        EXPECT_FALSE(d.IsVisible("medCRLRAT"));
        EXPECT_TRUE(d.Shows("medCRLRAT", "6.1234567"));
        d.Click("btnExit");
    });
    EXPECT_TRUE(Records("LGEXRQRY").empty());
}

TEST_F(MaintenanceTest, AFailedLookUpEndsTheSetUpAndLeavesTheFormUsable)
{
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司\r\n");
    Reply("CPACCQRY", "[CPACCQRYZ]\r\n");
    // A section without a row makes this look-up fail, with no server error involved; the form
    // reports it as APPUB11.
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n");
    Reply("LGMNTOPR", "[LGMNTOPRY]\r\n");
    // No exit click is needed, as the accepted confirm closes the window with mrOk.
    const int result = InChange("FiveType", kMaintainedRow, [](TDriver& d) {
        d.Pick("cbxFIVCLS", "2-关注");
        d.AnswerNextBox(IDOK, "CAMVQ14").Click("btnBatchOper");
    });
    EXPECT_EQ(result, mrOk);
    // The box of the failed look-up comes up during the set-up, so before the confirm's.
    EXPECT_EQ(BoxTexts().front(), "APPUB11");
    // Asserted because the next lines index the first record.
    ASSERT_EQ(Records("LGMNTOPR").size(), 1u);
    EXPECT_EQ(Records("LGMNTOPR")[0].GetValue("FIVCLS"), "2");
    EXPECT_EQ(Records("LGMNTOPR")[0].GetValue("OPRTYP"), "1");
}

}  // namespace
}  // namespace zq::test
