#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "support/textcase.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

constexpr char kClient[] =
    "[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司 ;CNRNAM=中国 ;PVCNAM=广东省 ;CTYNAM=广州市 ;FATCLT= 甲集团 ;NAMFLG=2 ;"
    "ECSQLT=贸易 ;BRNNBR=0101\r\n";
constexpr char kAccount[] =
    "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;BRNNBR=0909 ;CCYNBR=10 ;AVLBAL=1250000\r\n";
constexpr char kPool[] = "[CPACCQRYZ]\r\nCPAFLG=4 ;CPABAL=5000000 ;CCYNBR=10\r\n";
constexpr char kAccounts[] =
    "[ACBAISQYZ]\r\nACTNBR=601010000002 ;CLTNBR=1001 ;ACTNAM=甲公司保证金 ;BRNNBR=0101 ;CCYNBR=32 ;AVLBAL=300000\r\n";

// The account's text and its pool's, as the look-ups write them beside a deduction account.
constexpr char kDescribed[] = "甲公司 实体资金池可用额度：(￥)5,000,000.00";

class EntryLookUps : public GuaranteeTest {
protected:
    EntryLookUps()
    {
        Reply("ACBAIQUY", kAccount);
        Reply("CPACCQRY", kPool);
    }
};

TEST_F(EntryLookUps, TheApplicantPickerTakesTheChosenClientAndItsBranch)
{
    Reply("LGCLTQRY", kClient);
    ChooseClient("CLTNBR=1001 ;MNGBRN=0102");
    InEntry("0", [&](TDriver& d) {
        d.Click("btnCpyCltNam");
        EXPECT_TRUE(d.Shows("edCpyCltNbr", "1001"));
        EXPECT_TRUE(d.Shows("edAppName", "广州甲贸易有限公司"));
        d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
        Reply("ACBAISQY", kAccounts);
        d.Click("SpeedButton7");
        // Cancelling the window leaves the number empty.
        ChooseNoClient();
        d.Click("btnCpyCltNam");
        EXPECT_TRUE(d.Shows("edCpyCltNbr", ""));
    });
    // The field's own look-up of a whole number, then the picker's.
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=1001"), Rec("CLTNBR=1001")}));
    EXPECT_EQ(ClientWindows(), ApplicantWindows(2));
    EXPECT_EQ(Records("ACBAISQY"),
              QJPropertyVector{Rec("OPTTYP=QY ;CLTNBR=1001 ;BRNNBR=0102 ;CCYNBR=10 ;STSCON=0 ;BNDFLG=1 ;ACTTYP=0 ;CHKAUT=0")});
}

TEST_F(EntryLookUps, AFailedApplicantPickIsShownAndSaidInTheStatusLine)
{
    // A number of another length is not the field's to look up: the picker's request is the only one.
    ChooseClient("CLTNBR=100123 ;MNGBRN=0102");
    FailSend("LGCLTQRY", "busy");
    InEntry("0", [&](TDriver& d) {
        d.Click("btnCpyCltNam");
        EXPECT_TRUE(d.Shows("edCpyCltNbr", "100123"));
        EXPECT_TRUE(d.Shows("edAppName", ""));
        EXPECT_EQ(d.StatusText(), "操作失败");
    });
    EXPECT_EQ(Records("LGCLTQRY"), QJPropertyVector{Rec("CLTNBR=100123")});
    EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(EntryLookUps, TheBankAccountPickerFillsAndDescribesTheAccountOrLeavesItCleared)
{
    server_.Reset();
    ReplyItemList();
    Reply("ACBAISQY", kAccounts);
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000002 ;ACTNAM=工商银行 ;OPTTYP=YH01 ;CCYNBR=32\r\n");
    InEntry("1", [&](TDriver& d) {
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        d.Click("btnCltHelp");
        EXPECT_TRUE(d.Shows("edBNKACC", "601010000002"));
        EXPECT_TRUE(d.IsVisible("edbnk"));
        EXPECT_TRUE(d.Shows("edbnk", "工商银行 可用余额:($)0.00"));
        // Closed without a choice: the field stays cleared, the description as it was.
        d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
        d.Click("btnCltHelp");
        EXPECT_TRUE(d.Shows("edBNKACC", ""));
        EXPECT_TRUE(d.Shows("edbnk", "工商银行 可用余额:($)0.00"));
    });
    EXPECT_EQ(Records("ACBAISQY"), QJPropertyVector(2, Rec("OPTTYP=YH ;CCYNBR=10 ;STSCON=0 ;CHKAUT=0")));
    EXPECT_EQ(Records("ACBAIQUY"), QJPropertyVector{Rec("ACTNBR=601010000002 ;CHKAUT=0")});
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EntryLookUps, ABankAccountTheQueryRefusesIsShownAndSaidInTheStatusLine)
{
    Reply("ACBAISQY", kAccounts);
    InEntry("1", [&](TDriver& d) {
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        d.Click("btnCltHelp");
        EXPECT_TRUE(d.Shows("edBNKACC", "601010000002"));
        EXPECT_FALSE(d.IsVisible("edbnk"));
        EXPECT_EQ(d.StatusText(), "操作失败");
    });
    EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(EntryLookUps, TheFeeAccountPickerFillsTheFeeAccountAndDescribesIt)
{
    Reply("LGCLTQRY", kClient);
    Reply("ACBAISQY", kAccounts);
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        d.Click("SpeedButton7");
        EXPECT_TRUE(d.Shows("edITCLTIAC", "601010000002"));
        EXPECT_TRUE(d.Shows("edDBNACT", ""));
        EXPECT_TRUE(d.Shows("monTpy", "(US$)"));
        EXPECT_TRUE(d.Shows("strInAct", kDescribed));
        EXPECT_FALSE(d.IsVisible("BHZCom"));
    });
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "ACIMOTQU", "ACBAISQY", "CPACCQRY", "ACBAIQUY"}));
    EXPECT_EQ(Records("ACBAIQUY"), QJPropertyVector{Rec("ACTNBR=601010000002 ;CHKAUT=0")});
}

TEST_F(EntryLookUps, TheMarginAccountPickerFillsBothDeductionAccounts)
{
    Reply("LGCLTQRY", kClient);
    Reply("ACBAISQY", kAccounts);
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        d.Click("SpeedButton8");
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000002"));
        EXPECT_TRUE(d.Shows("edITCLTIAC", "601010000002"));
        EXPECT_TRUE(d.Shows("BHZCom", kDescribed));
        EXPECT_TRUE(d.Shows("strInAct", kDescribed));
        EXPECT_TRUE(d.Shows("monTpy", "(US$)"));
    });
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "ACIMOTQU", "ACBAISQY", "CPACCQRY", "ACBAIQUY",
                                                 "CPACCQRY", "ACBAIQUY"}));
}

TEST_F(EntryLookUps, AnAccountTheQueryRefusesIsShownAndTheHandlerStops)
{
    Reply("LGCLTQRY", kClient);
    Reply("ACBAISQY", kAccounts);
    server_.Reset();
    ReplyItemList();
    Reply("LGCLTQRY", kClient);
    Reply("ACBAISQY", kAccounts);
    Reply("CPACCQRY", kPool);
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n");
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        d.Click("SpeedButton7");
        EXPECT_TRUE(d.Shows("edITCLTIAC", "601010000002"));
        EXPECT_FALSE(d.IsVisible("strInAct"));
        EXPECT_EQ(d.StatusText(), "操作失败");
    });
    EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(EntryLookUps, AnAccountTheQueryRefusesOnLeavingKeepsTheFieldAndTheLabels)
{
    server_.Reset();
    ReplyItemList();
    Reply("LGCLTQRY", kClient);
    Reply("CPACCQRY", kPool);
    Reply("ACBAIQUY", kAccount);
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n");
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.Focus("edITCLTIAC").Type("00000001").Focus("dtFeDate");
        EXPECT_TRUE(d.Shows("strInAct", kDescribed));
        const size_t before = BoxTexts().size();
        Enter(d, "edITCLTIAC", "00000009").Focus("dtFeDate");
        EXPECT_TRUE(d.Shows("edITCLTIAC", "00000009"));
        EXPECT_TRUE(d.Shows("strInAct", kDescribed));
        ASSERT_EQ(BoxTexts().size(), before + 2);
        EXPECT_EQ(BoxTexts().back(), "操作失败");
    });
}

TEST_F(EntryLookUps, ADeductionAccountWithoutApplicantIsRefusedButTheBankAccountIsNot)
{
    server_.Reset();
    ReplyItemList();
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=900000000001 ;ACTNAM=工商银行 ;OPTTYP=YH01 ;BRNNBR=0909 ;CCYNBR=99\r\n");
    InEntry("1", [&](TDriver& d) {
        d.AnswerNextBox(IDOK, "申请人不能为空");
        d.Focus("edDBNACT").Focus("edUsdPps");
        d.Focus("edBNKACC").Type("900000000001").Focus("edeBNKNUM");
        EXPECT_TRUE(d.Shows("edbnk", "工商银行"));
    });
    EXPECT_EQ(Records("ACBAIQUY"), QJPropertyVector{Rec("ACTNBR=900000000001 ;CHKAUT=0")});
}

TEST_F(EntryLookUps, AnAccountOfAnotherCurrencyShowsNoSign)
{
    Reply("LGCLTQRY", kClient);
    server_.Reset();
    ReplyItemList();
    Reply("LGCLTQRY", kClient);
    Reply("CPACCQRY", kPool);
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000009 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;CCYNBR=99\r\n");
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.Focus("edITCLTIAC").Type("601010000009").Focus("dtFeDate");
        EXPECT_TRUE(d.IsVisible("monTpy"));
        EXPECT_TRUE(d.Shows("monTpy", ""));
    });
}

TEST_F(EntryLookUps, ACurrencyChangeForgetsTheCreditRateAlsoWhenItsRateFails)
{
    Reply("LGCLTQRY", kClient);
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLNUM=ED002 ;CRLBUS=EDB2026002 ;CONTRT=HT-2026-002 ;CRYNUM=32 ;CRLAVE=650\r\n");
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=6.5\r\n");
    FailSend("LGEXRQRY", "busy");
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
        d.Click("btnQueryCrl");
        EXPECT_TRUE(d.Shows("dtCreditRate", "6.5"));
        d.Pick("cbxCryNum", "32-美元");
        EXPECT_EQ(d.StatusText(), "操作失败");
        EXPECT_TRUE(d.Shows("edCrlEnt", "EDB2026002"));
        EXPECT_TRUE(d.Shows("dtCreditRate", ""));
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"busy"});
}

TEST_F(EntryLookUps, TheSubCategoryShowsTheBankPanel)
{
    InEntry("0", [&](TDriver& d) {
        d.Pick("edBUSCTG", "1-银行保函");
        EXPECT_TRUE(d.IsVisible("edeBNKNUM"));
        d.Pick("edBUSCTG", "2-其他保函");
        EXPECT_FALSE(d.IsVisible("edeBNKNUM"));
    });
}

}  // namespace
}  // namespace zq::test
