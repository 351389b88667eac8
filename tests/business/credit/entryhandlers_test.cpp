/*
 * Works through the controls of the entry window on a new letter: typing or searching the
 * applicant, picking the credit line, accounts, beneficiary and bank, changing currency or method,
 * and clearing. InNewLetter opens the window and, unless told otherwise, types the applicant
 * first, because the line and account look-ups refuse to run without one. Replies, box answers and
 * the action for a nested window are set up before the click that needs them, since the click
 * returns only after that window has closed. The requests sent are compared once the entry window
 * is closed.
 */
#include <string>
#include <vector>

#include "business/credit/credittest.h"
#include "business/credit/issue/tzqletaddinfo.h"
#include "business/guarantee/guaranteetest.h"
#include "forms/createform.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// INDUST and BRNNBR start with a blank, and the industry is expected without it. There is a
// province but no city.
constexpr char kClient[] = "[LGCLTQRYY]\r\nCLTNAM=甲公司 ;CNRNAM=中国 ;PVCNAM=广东省 ;BRNNBR= 0101 ;INDUST= 贸易 ;"
                           "FATCLT=甲集团 ;CRDLVL=AA\r\n";
// Holds the full account number, which replaces the short one an operator may type.
constexpr char kAccount[] = "[ACBAIQUYZ]\r\nACTNBR=601010000002 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;OPTCOD=100 ;"
                            "BRNNBR=0101 ;CCYNBR=32 ;AVLBAL=30000.00\r\n";
// The line is in currency 10, the one preset for a new letter; tests that need a foreign letter
// pick 32.
constexpr char kLine[] = "[LOCRLCQYZ]\r\nCRLNUM=L1 ;CRLBUS=E01 ;CONTRT=HT-E01 ;BUSTYP=0040 ;CRYNUM=10 ;ENTNUM=0101 ;"
                         "CLTNBR=1001 ;CDTCRL=900000 ;CRLAVE=500000 ;STSCOD=0\r\n";
// A row of the account search window; the picked account is then asked for again by ACBAIQUY,
// which kAccount answers.
constexpr char kSearched[] = "[ACBAISQYZ]\r\nACTNBR=601010000002 ;CLTNBR=1001 ;ACTNAM=甲公司保证金 ;BRNNBR=0101 ;"
                             "CCYNBR=32 ;ITMCOD=22201 ;ITMNAM=活期存款 ;AVLBAL=30000\r\n";

class LetterEntryHandlers : public CreditTest {
protected:
    // A new letter of the method, with the applicant's number typed (its data answered).
    int InNewLetter(const std::string& method, const std::function<void(TDriver&)>& action, bool applicant = true)
    {
        // Typing the whole number sends a client request, so its reply is queued only when the
        // number will be typed.
        if (applicant)
            Reply("LGCLTQRY", kClient);
        return InModal([&] { return CreateForm<TZQLetAddInfo>(method, QJProperty(), std::string("Add")); },
                       [&](TDriver& d) {
                           if (applicant)
                               d.Focus("edCpyCltNbr").Type("1001");
                           action(d);
                       });
    }
};

// Two replies are queued, one for the completed number and one for the later edit of the contract
// number.
TEST_F(LetterEntryHandlers, AWholeApplicantNumberFillsTheApplicantAndEachContractEditAsksAgain)
{
    Reply("LGCLTQRY", kClient);
    Reply("LGCLTQRY", kClient);
    std::string location;
    std::string industry;
    InModal([] { return CreateForm<TZQLetAddInfo>(std::string("0"), QJProperty(), std::string("Add")); },
            [&](TDriver& d) {
                // Three digits ask nothing; the fourth completes 1001 and sends the request.
                d.Focus("edCpyCltNbr").Type("100");
                EXPECT_TRUE(Codes().empty());
                d.Type("1");
                location = d.Text("QJguoname");
                industry = d.Text("edINDUST");
                EXPECT_TRUE(d.Shows("edFATName", "甲集团"));
                EXPECT_TRUE(d.Shows("edCRDLVL", "AA"));
                EXPECT_EQ(d.StatusText(), "客户查询成功");
                // A single letter in the contract field is enough to ask for the client again.
                d.Focus("edCONNUM").Type("H");
            });
    // The dash after the province stays although the reply has no city to follow it.
    EXPECT_EQ(location, "中国-广东省-");
    EXPECT_EQ(industry, "贸易");
    EXPECT_EQ(SentRecords("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=1001"), Rec("CLTNBR=1001")}));
}

// The client window returns MNGBRN=0102 while the client reply says BRNNBR=0101; the account
// search must open on 0102, the branch of the chosen client.
TEST_F(LetterEntryHandlers, TheApplicantSearchTakesTheChosenClientAndItsBranch)
{
    QJIniPlus chosen;
    chosen.SetProperty("CLTINF", Rec("CLTNBR=1001 ;MNGBRN=0102"), 0);
    host_.ScriptClientReply(chosen);
    Reply("LGCLTQRY", kClient);
    Reply("LGCLTQRY", kClient);
    // The account search window asks for these itself; an empty account list is enough, since just
    // its branch is read.
    Reply("ACIMOTQU", "[ACIMOTQUZ]\r\nITMCOD=22201 ;ITMNAM=活期存款\r\n");
    Reply("ACBAISQY", "[ACBAISQYZ]\r\n");
    std::string branch;
    InNewLetter("1", [&](TDriver& d) {
        d.Click("btnCpyCltNam");
        EXPECT_TRUE(d.Shows("edCpyCltNbr", "1001"));
        // The branch is read from the nested window, which is open only while the click below is
        // being handled.
        d.InNextModal([&](TDriver& m) { branch = m.Text("cbxBrnNbr"); });
        d.Click("SpeedButton8");
    }, false);
    // Asked by the number's change and by the search; the window's branch stays.
    EXPECT_EQ(SentRecords("LGCLTQRY").size(), 2u);
    EXPECT_EQ(branch, "0102-东区营业部");
    const std::vector<QJIniPlus> windows = ClientWindows();
    ASSERT_EQ(windows.size(), 1u);
    // The client window is opened with CLTTYP=CL as its start parameter.
    EXPECT_EQ(windows[0].GetSectionCopy("INITPARA"), QJPropertyVector{Rec("CLTTYP=CL")});
}

// Five ways to reach a look-up: three buttons and leaving each of the two account fields. Each one
// stops at the missing applicant with a box and sends no request.
TEST_F(LetterEntryHandlers, WithoutAnApplicantTheLineAndAccountLookUpsRefuse)
{
    InNewLetter("2", [](TDriver& d) {
        d.Click("btnQueryCrl");
        d.Click("SpeedButton8");
        d.Click("btnHand");
        d.Focus("edDBNACT").Type("601010000002").Press(VK_TAB);
        // Even an empty account field leads to the box here, because the applicant is checked
        // first; with an applicant, leaving it empty asks nothing.
        d.Focus("edITCLTIAC").Press(VK_TAB);
    }, false);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(5, "申请人不能为空"));
    EXPECT_TRUE(Codes().empty());
}

// The currency and amount are set before the line is picked, so the line request and the rate
// request both carry 32.
TEST_F(LetterEntryHandlers, APickedLineShowsItsAmountsAndTheRateOfTheLettersCurrency)
{
    Reply("LOCRLVQY", kLine);
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=7.1234\r\n");
    InNewLetter("0", [](TDriver& d) {
        d.Pick("cbxCRYNUM", "32-美元");
        Enter(d, "dtCONAMT", "1000");
        d.InNextModal([](TDriver& m) { m.ClickRow("lvResult", 0).Click("btnAdd"); });
        d.Click("btnQueryCrl");
        EXPECT_TRUE(d.Shows("edCrlEnt", "E01"));
        EXPECT_TRUE(d.Shows("lbCrlAve", "500,000.00"));
        EXPECT_TRUE(d.Shows("lbConTrt", "HT-E01"));
        EXPECT_TRUE(d.IsVisible("pnCrl"));
        EXPECT_TRUE(d.IsVisible("dtCreditRate"));
        EXPECT_TRUE(d.Shows("dtCreditRate", "7.1234"));
        // With the credit line as the sole method, the letter's whole amount of 1000 is taken as
        // the amount used from the line.
        EXPECT_TRUE(d.Shows("dtENTAMT", "1,000.00"));
        EXPECT_EQ(d.StatusText(), "授信汇率查询成功");
    });
    // Unlike the loading of a returned letter, the search sends no CRLNUM, as no line is known
    // yet.
    EXPECT_EQ(SentRecords("LOCRLVQY"), QJPropertyVector{Rec("CRLTYP=C ;CRYNUM=32 ;CLTNBR=1001 ;BUSTYP=0040")});
    EXPECT_EQ(SentRecords("LGEXRQRY"), QJPropertyVector{Rec("CRYNUM=32")});
}

// The currency stays at the preset 10, the same as the line's, and the rate is asked for all the
// same. When that fails, the picked line is kept.
TEST_F(LetterEntryHandlers, ARateThatCannotBeAskedLeavesTheLineShownAndTheRateEmpty)
{
    Reply("LOCRLVQY", kLine);
    ServerError("LGEXRQRY", "LG00001", "汇率未设置");
    InNewLetter("0", [](TDriver& d) {
        d.InNextModal([](TDriver& m) { m.ClickRow("lvResult", 0).Click("btnAdd"); });
        d.Click("btnQueryCrl");
        EXPECT_TRUE(d.Shows("edCrlEnt", "E01"));
        EXPECT_TRUE(d.Shows("dtCreditRate", ""));
        EXPECT_EQ(d.StatusText(), "操作失败");
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

// Three requests back one pick: the items and accounts of the search window, then the check of the
// chosen account. The letter's amount of 2500 then fills the margin amount.
TEST_F(LetterEntryHandlers, ThePickedMarginAccountIsCheckedAndTakesTheAmount)
{
    Reply("ACIMOTQU", "[ACIMOTQUZ]\r\nITMCOD=22201 ;ITMNAM=活期存款\r\n");
    Reply("ACBAISQY", kSearched);
    Reply("ACBAIQUY", kAccount);
    InNewLetter("1", [](TDriver& d) {
        d.Pick("cbxCRYNUM", "32-美元");
        Enter(d, "dtCONAMT", "2500");
        d.InNextModal([](TDriver& m) { m.ClickRow("lvAccountList", 0).Click("btnAdd"); });
        d.Click("SpeedButton8");
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000002"));
        EXPECT_TRUE(d.IsVisible("BHZCom"));
        EXPECT_TRUE(d.Shows("edUsdPps", "2,500.00"));
    });
    // The picked number has twelve digits and is sent as ACTNBR; a short typed one goes under
    // another key.
    EXPECT_EQ(SentRecords("ACBAIQUY"), QJPropertyVector{Rec("ACTNBR=601010000002 ;CHKAUT=0")});
}

TEST_F(LetterEntryHandlers, ATypedAccountIsReplacedByTheServersNumberAndAnEmptyOneAsksNothing)
{
    Reply("ACBAIQUY", kAccount);
    InNewLetter("1", [](TDriver& d) {
        // Eight digits are sent as ACTMNO, and the field then takes the full 601010000002 from the
        // reply.
        d.Focus("edDBNACT").Type("00000002").Press(VK_TAB);
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000002"));
        EXPECT_TRUE(d.IsVisible("BHZCom"));
        // Leaving the empty field sends nothing, so the request check below finds a single record.
        d.Focus("edITCLTIAC").Press(VK_TAB);
    });
    EXPECT_EQ(SentRecords("ACBAIQUY"), QJPropertyVector{Rec("ACTMNO=00000002 ;CHKAUT=0")});
}

TEST_F(LetterEntryHandlers, AnAccountTheServerDoesNotKnowIsToldInTwoBoxes)
{
    // The answer succeeds but has no row, which is how an unknown account comes back.
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n");
    InNewLetter("1", [](TDriver& d) {
        d.Focus("edITCLTIAC").Type("601019999999").Press(VK_TAB);
        EXPECT_FALSE(d.IsVisible("strInAct"));
    });
    // The first box is recognised by its code APPUB11, the second is the general failure message.
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("APPUB11"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[1], "操作失败");
}

TEST_F(LetterEntryHandlers, TheBeneficiaryAndTheBankAreTakenFromTheirLists)
{
    Reply("LCFODQRY", "[LCFODQRYY]\r\nTRSNUM=FD01 ;FODUSR=乙公司 ;FODADR=香港中环1号\r\n");
    Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK01 ;BAKNAM=工商银行 ;SAVDAT=12 ;FEERAT=0.50\r\n");
    InNewLetter("0", [](TDriver& d) {
        // Both list windows use the same control names, so the same steps serve the beneficiary
        // here and the bank below.
        d.InNextModal([](TDriver& m) { m.Click("btnQuery").ClickRow("plResult", 0).Click("btnOper"); });
        d.Click("btnInt");
        EXPECT_TRUE(d.Shows("edFODNUM", "FD01"));
        EXPECT_TRUE(d.IsVisible("edFODUSR"));
        EXPECT_TRUE(d.Shows("edFODADR", "香港中环1号"));
        d.InNextModal([](TDriver& m) { m.Click("btnQuery").ClickRow("plResult", 0).Click("btnOper"); });
        d.Click("btnOpenBnk");
        // The field shows the bank's name, not the number BK01 it was found by.
        EXPECT_TRUE(d.Shows("edOPNBNK", "工商银行"));
        EXPECT_TRUE(d.IsVisible("BnkVisible"));
        EXPECT_TRUE(d.Shows("lbFEERAT", "0.50"));
    });
}

// The line and the margin amount belong to the currency they were chosen in. Going from 10 to 32
// empties both and hides the line's details and the rate.
TEST_F(LetterEntryHandlers, ACurrencyChangeResetsWhatWasChosenInTheFormerOne)
{
    Reply("LOCRLVQY", kLine);
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=7.1234\r\n");
    InNewLetter("2", [](TDriver& d) {
        d.InNextModal([](TDriver& m) { m.ClickRow("lvResult", 0).Click("btnAdd"); });
        d.Click("btnQueryCrl");
        Enter(d, "edUsdPps", "10");
        d.Pick("cbxCRYNUM", "32-美元");
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        EXPECT_TRUE(d.Shows("edCrlEnt", ""));
        EXPECT_TRUE(d.Shows("edUsdPps", ""));
        EXPECT_FALSE(d.IsVisible("pnCrl"));
        EXPECT_FALSE(d.IsVisible("dtCreditRate"));
    });
}

// Going from both methods to the line alone empties the line field; going on to the margin alone
// empties the margin amount.
TEST_F(LetterEntryHandlers, AMethodChangeClearsTheNewMethodsFieldsOnly)
{
    InNewLetter("2", [](TDriver& d) {
        d.Focus("edCrlEnt").Type("E01");
        Enter(d, "edUsdPps", "10");
        d.Pick("chxMSGTYP", "0-企业额度");
        EXPECT_TRUE(d.IsVisible("pn3"));
        EXPECT_FALSE(d.IsVisible("pnCent"));
        EXPECT_TRUE(d.Shows("edCrlEnt", ""));
        d.Pick("chxMSGTYP", "1-保证金");
        EXPECT_TRUE(d.Shows("edUsdPps", ""));
    });
}

// The first click is cancelled and must leave HT9 in place; the second is confirmed.
TEST_F(LetterEntryHandlers, ClearAsksFirstThenEmptiesThePanelsAndLoadsTheDefaultsAgain)
{
    InNewLetter("0", [](TDriver& d) {
        d.Focus("edCONNUM").Type("HT9");
        d.AnswerNextBox(IDCANCEL);
        d.Click("btnClear");
        EXPECT_TRUE(d.Shows("edCONNUM", "HT9"));
        // Moves the currency away from its preset value, so that finding 10 again proves the
        // defaults were loaded anew.
        d.Pick("cbxCRYNUM", "32-美元");
        d.AnswerNextBox(IDOK);
        d.Click("btnClear");
        EXPECT_TRUE(d.Shows("edCONNUM", ""));
        EXPECT_TRUE(d.Shows("edCpyCltNbr", ""));
        EXPECT_TRUE(d.Shows("cbxCRYNUM", "10-人民币"));
        // The method returns to the one the window was opened with.
        EXPECT_TRUE(d.Shows("chxMSGTYP", "0-企业额度"));
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"是否清空所有数据?", "是否清空所有数据?"}));
}

}  // namespace
}  // namespace zq::test
