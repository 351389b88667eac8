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

TEST_F(EntryLookUps, AWholeApplicantNumberIsLookedUpOnceAndShown)
{
    Reply("LGCLTQRY", kClient);
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("100");
        EXPECT_TRUE(Codes().empty());
        d.Type("1");
        EXPECT_EQ(Records("LGCLTQRY"), QJPropertyVector{Rec("CLTNBR=1001")});
        EXPECT_EQ(d.StatusText(), "客户查询成功");
        EXPECT_TRUE(d.Shows("edAppName", "广州甲贸易有限公司"));
        EXPECT_TRUE(d.Shows("QJguoname", "中国-广东省-广州市"));
        EXPECT_TRUE(d.Shows("edFATName", "甲集团"));
        EXPECT_TRUE(d.Shows("edPeoNum", "2"));
        EXPECT_TRUE(d.Shows("edECSQLT", "贸易"));
        // Shortening the number asks nothing and clears nothing.
        d.Press(VK_BACK);
        EXPECT_EQ(Records("LGCLTQRY").size(), 1u);
        EXPECT_TRUE(d.Shows("edAppName", "广州甲贸易有限公司"));
        // The applicant's branch is the account search's.
        d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
        Reply("ACBAISQY", kAccounts);
        d.Click("SpeedButton7");
    });
    EXPECT_EQ(Records("ACBAISQY"),
              QJPropertyVector{Rec("OPTTYP=QY ;CLTNBR=100 ;BRNNBR=0101 ;CCYNBR=10 ;STSCON=0 ;BNDFLG=1 ;ACTTYP=0 ;CHKAUT=0")});
}

TEST_F(EntryLookUps, TheLocationJoinsTheGivenPartsTrimmed)
{
    const TextCase kLocations[] = {
        Row("CNRNAM=中国 ;PVCNAM=广东省 ;CTYNAM=", "中国-广东省-"),
        Row("CTYNAM=广州市", "广州市"),
        Row("CNRNAM=中国 ;PVCNAM= ;CTYNAM=广州市", "中国-广州市"),
        Row("CLTNAM=甲", ""),
    };
    for (const TextCase& c : kLocations) {
        SCOPED_TRACE(c.where.line());
        server_.Reset();
    ReplyItemList();
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\n" + c.text + "\r\n");
        InEntry("0", [&](TDriver& d) {
            d.Focus("edCpyCltNbr").Type("1001");
            EXPECT_TRUE(d.Shows("QJguoname", c.expected));
            d.Click("btnExit");
        });
    }
}

TEST_F(EntryLookUps, AnUnknownApplicantChangesNothingAndAFailureSaysSo)
{
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\n");
    FailSend("LGCLTQRY", "busy");
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1002");
        EXPECT_TRUE(d.Shows("edAppName", ""));
        EXPECT_EQ(d.StatusText(), "客户查询成功");
        EXPECT_TRUE(BoxTexts().empty());
        Enter(d, "edCpyCltNbr", "1003");
        EXPECT_EQ(d.StatusText(), "客户数据查询中");
    });
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[1], "操作失败");
}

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

TEST_F(EntryLookUps, TheDeductionPickersAskForTheApplicantFirst)
{
    InEntry("0", [&](TDriver& d) {
        for (const char* picker : {"SpeedButton7", "SpeedButton8", "btnQueryCrl"}) {
            d.AnswerNextBox(IDOK, "申请人不能为空");
            d.Click(picker);
        }
    });
    EXPECT_TRUE(Codes().empty());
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

TEST_F(EntryLookUps, LeavingTheMarginAccountLooksItUpTwiceAndWritesBothAccounts)
{
    Reply("LGCLTQRY", kClient);
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.Focus("edDBNACT").Type("00000001");
        d.Focus("edUsdPps");
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000001"));
        EXPECT_TRUE(d.Shows("edITCLTIAC", "601010000001"));
        EXPECT_TRUE(d.Shows("strInAct", kDescribed));
        EXPECT_TRUE(d.Shows("BHZCom", kDescribed));
        EXPECT_TRUE(d.Shows("monTpy", "(￥)"));
    });
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "CPACCQRY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY"}));
    EXPECT_EQ(Records("ACBAIQUY"), QJPropertyVector(2, Rec("ACTMNO=00000001 ;CHKAUT=0")));
    EXPECT_EQ(Records("CPACCQRY"), QJPropertyVector(2, Rec("CPAMNO=00000001 ;CPAQTY=B")));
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

TEST_F(EntryLookUps, LeavingTheFeeAccountLeavesTheMarginAccount)
{
    Reply("LGCLTQRY", kClient);
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.Focus("edITCLTIAC").Type("00000001");
        d.Focus("dtFeDate");
        EXPECT_TRUE(d.Shows("edITCLTIAC", "601010000001"));
        EXPECT_TRUE(d.Shows("edDBNACT", ""));
        EXPECT_FALSE(d.IsVisible("BHZCom"));
    });
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "CPACCQRY", "ACBAIQUY"}));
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

TEST_F(EntryLookUps, ACurrencyChangeFetchesTheRateAndResetsTheMarginAndTheCreditLine)
{
    Reply("LGCLTQRY", kClient);
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=6.5000\r\n");
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.Focus("edITCLTIAC").Type("601010000001");
        Enter(d, "edUsdPps", "300");
        d.Pick("optTyp", "QY12-定期保证金");
        d.Focus("edCrlEnt").Type("EDB2026001");
        d.Pick("cbxCryNum", "32-美元");
        EXPECT_TRUE(d.Shows("edEXGRAT", "6.5000"));
        EXPECT_EQ(d.StatusText(), "汇率查询成功");
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        for (const char* emptied : {"edDBNACT", "edUsdPps", "dtDepScale", "optTyp", "cbxItmCod", "edCrlEnt",
                                    "dtENTAMT", "dtCreScale"})
            EXPECT_TRUE(d.Shows(emptied, "")) << emptied;
        EXPECT_FALSE(d.IsVisible("cbxPodCod2"));
        EXPECT_FALSE(d.IsVisible("dtCreditRate"));
        EXPECT_TRUE(d.Shows("edITCLTIAC", "601010000001"));
        EXPECT_TRUE(d.Shows("edCpyCltNbr", "1001"));
    });
    EXPECT_EQ(Records("LGEXRQRY"), QJPropertyVector{Rec("CRYNUM=32")});
}

TEST_F(EntryLookUps, ACurrencyWithoutRateOrWithAFailedQuery)
{
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\n");
    FailSend("LGEXRQRY", "busy");
    InEntry("0", [&](TDriver& d) {
        d.Pick("cbxCryNum", "32-美元");
        EXPECT_TRUE(d.Shows("edEXGRAT", ""));
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        Enter(d, "edUsdPps", "300");
        d.Pick("cbxCryNum", "10-人民币");
        // After a failed rate neither the sign nor the reset follows.
        EXPECT_EQ(d.StatusText(), "操作失败");
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        EXPECT_TRUE(d.Shows("edUsdPps", "300.00"));
    });
    EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(EntryLookUps, ACurrencyLeftWithoutKeyFallsBackOnTheFirstAndAsksItsRate)
{
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=1.0000000\r\n");
    InEntry("0", [&](TDriver& d) {
        Enter(d, "edUsdPps", "300");
        d.AnswerNextBox(IDOK, "币种不能为空!");
        Enter(d, "cbxCryNum", "");
        EXPECT_TRUE(d.Shows("cbxCryNum", "10-人民币"));
        EXPECT_TRUE(d.Shows("edEXGRAT", "1.0000000"));
        EXPECT_TRUE(d.Shows("edUsdPps", ""));
    });
    EXPECT_EQ(Records("LGEXRQRY"), QJPropertyVector{Rec("CRYNUM=10")});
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

TEST_F(EntryLookUps, AFailedCreditRateKeepsTheLineShown)
{
    Reply("LGCLTQRY", kClient);
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLNUM=ED002 ;CRLBUS=EDB2026002 ;CONTRT=HT-2026-002 ;CRYNUM=32 ;CRLAVE=650\r\n");
    FailSend("LGEXRQRY", "busy");
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
        d.Click("btnQueryCrl");
        EXPECT_EQ(d.StatusText(), "操作失败");
        EXPECT_TRUE(d.Shows("edCrlEnt", "EDB2026002"));
        EXPECT_TRUE(d.Shows("lbCrlAve", "650.00"));
        EXPECT_TRUE(d.IsVisible("pnCrl"));
        EXPECT_TRUE(d.IsVisible("dtCreditRate"));
        EXPECT_TRUE(d.Shows("dtCreditRate", ""));
    });
    EXPECT_EQ(BoxTexts().size(), 1u);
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

struct LineCase {
    const char* name;
    const char* lineCurrency;
    const char* rate;  // "" for a reply without rows
    bool rateShown;
};

TEST_F(EntryLookUps, TheCreditLinePickerShowsTheLineAndFetchesTheGuaranteesRate)
{
    const LineCase kLines[] = {{"SameCurrency", "10", "1.0000000", false}, {"OtherCurrency", "32", "6.5", true}};
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        server_.Reset();
    ReplyItemList();
        Reply("LGCLTQRY", kClient);
        Reply("LOCRLVQY", std::string("[LOCRLCQYZ]\r\nCRLNUM=ED001 ;CRLBUS=EDB2026001 ;CONTRT=HT-2026-001 ;CRYNUM=") +
                              c.lineCurrency + " ;CRLAVE=6500000.5\r\n");
        Reply("LGEXRQRY", std::string("[LGEXRQRYY]\r\nEXGRAT=") + c.rate + "\r\n");
        InEntry("0", [&](TDriver& d) {
            d.Focus("edCpyCltNbr").Type("1001");
            d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
            d.Click("btnQueryCrl");
            EXPECT_TRUE(d.Shows("edCrlEnt", "EDB2026001"));
            EXPECT_TRUE(d.Shows("lbCrlAve", "6,500,000.50"));
            EXPECT_TRUE(d.Shows("lbConTrt", "HT-2026-001"));
            EXPECT_TRUE(d.IsVisible("pnCrl"));
            EXPECT_EQ(d.IsVisible("dtCreditRate"), c.rateShown);
            if (c.rateShown) {
                EXPECT_TRUE(d.Shows("dtCreditRate", c.rate));
            }
            EXPECT_EQ(d.StatusText(), "授信汇率查询成功");
            d.Click("btnExit");
        });
        EXPECT_EQ(Records("LOCRLVQY"), QJPropertyVector{Rec("CRLTYP=C ;CRYNUM=10 ;CLTNBR=1001 ;BUSTYP=0030")});
        EXPECT_EQ(Records("LGEXRQRY"), QJPropertyVector{Rec("CRYNUM=10")});
    }
}

TEST_F(EntryLookUps, TheOpeningBankIsPickedAndNamed)
{
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=中国工商银行广州分行\r\n", "CLTNBR", "9001");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\n", "CLTNBR", "9002");
    InEntry("1", [&](TDriver& d) {
        ChooseClient("CLTNBR=9001 ;MNGBRN=0000");
        d.Click("btnopnbnk");
        EXPECT_TRUE(d.Shows("edopnbnk", "9001"));
        EXPECT_TRUE(d.IsVisible("edCLT"));
        EXPECT_TRUE(d.Shows("nbropn", "中国工商银行广州分行"));
        // A bank the server does not know keeps its number, without a name.
        ChooseClient("CLTNBR=9002 ;MNGBRN=0000");
        d.Click("btnopnbnk");
        EXPECT_TRUE(d.Shows("edopnbnk", "9002"));
        EXPECT_FALSE(d.IsVisible("nbropn"));
        ChooseNoClient();
        d.Click("btnopnbnk");
        EXPECT_TRUE(d.Shows("edopnbnk", ""));
        EXPECT_FALSE(d.IsVisible("edCLT"));
    });
    EXPECT_EQ(ClientWindows(), BankWindows(3));
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=9001"), Rec("CLTNBR=9002")}));
}

TEST_F(EntryLookUps, AFailedOpeningBankNameIsSaidInTheStatusLine)
{
    FailSend("LGCLTQRY", "busy");
    ChooseClient("CLTNBR=9001 ;MNGBRN=0000");
    InEntry("1", [&](TDriver& d) {
        d.Click("btnopnbnk");
        EXPECT_TRUE(d.Shows("edopnbnk", "9001"));
        EXPECT_FALSE(d.IsVisible("nbropn"));
        EXPECT_EQ(d.StatusText(), "操作失败");
    });
    EXPECT_EQ(BoxTexts().size(), 1u);
}

}  // namespace
}  // namespace zq::test
