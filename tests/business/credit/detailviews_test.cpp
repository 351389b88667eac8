/*
 * Opens the letter's detail window and its maintenance variant on a record and checks what they
 * show and which requests they send. A test queues its server replies and dialog answers first,
 * because the look-ups run while the window loads; the window is then made inside InModal and
 * driven by the action passed in. Values needed later, such as the status text, are copied out of
 * the action, and requests, boxes and saved files are checked once the window has closed. The
 * record's fields decide both the look-ups made and the panels shown, so most cases differ in
 * little more than the record.
 */
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "business/credit/credittest.h"
#include "business/credit/issue/tzqletadetil.h"
#include "business/credit/issue/tzqletagindetail.h"
#include "controls/input/tqjpanel.h"
#include "forms/createform.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// A letter secured by both methods, in dollars, with every look-up's key.
constexpr char kLetter[] =
    "SERNUM=XY0003 ;BUSNUM=B003 ;CONNUM=HT3 ;MSGTYP=2 ;CRETYP=1 ;CRYNUM=32 ;CONAMT=100000 ;APLCLT=1001 ;"
    "GRTTYP=1 ;INDUST= 制造业 ;OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;CRLENT=E01 ;ENTAMT=712340 ;CRLRAT=7.1234 ;"
    "DBNACT=601010000002 ;BNDAMT=10000 ;FEEACT=601010000001 ;FODNUM=FD01 ;FODTYP=设备 ;FIVCLS=1 ;"
    "BAKNAM=工商银行 ;OPNBNK=BK01 ;REMARK=首笔";

// Queued once per test, yet it answers both account requests of kLetter, for FEEACT and for
// DBNACT.
constexpr char kAccount[] = "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;OPTCOD=100 ;"
                            "BRNNBR=0101 ;CCYNBR=10 ;AVLBAL=1250000.00\r\n";

class DetailViews : public CreditTest {
protected:
    // The replies of every look-up of the letter.
    void ReplyLookUps(const std::string& attachments = "[NCOPRATHY]\r\nATHNBR=A1 ;ATHNAM=合同.pdf ;ATHSIZ=1024\r\n")
    {
        // The line is in currency 10 and the letter in 32; this difference is what makes the
        // window show the rate.
        Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=E01 ;CRLAVE=500000 ;CONTRT=HT-E01 ;CRYNUM=10\r\n");
        Reply("ACBAIQUY", kAccount);
        Reply("LTSERNUM", attachments);
        Reply("LCFODQRY", "[LCFODQRYY]\r\nTRSNUM=FD01 ;FODUSR=乙公司 ;FODADR=香港中环1号\r\n");
        Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK01 ;SAVDAT=12 ;FEERAT=0.50\r\n");
        // The client's names start with a blank, and the first test expects them on screen without
        // it.
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM= 甲公司 ;CNRNAM=中国 ;CTYNAM=广州市 ;FATCLT= 甲集团 ;CRDLVL=AA\r\n");
    }

    int InDetail(const std::string& record, const std::function<void(TDriver&)>& action)
    {
        // The lambda holds record by reference, which is sound because InModal runs it before
        // returning its modal result.
        return InModal([&] { return CreateForm<TZQLetADetil>(Rec(record)); }, action);
    }

    int InMaintenanceDetail(const std::string& record, const std::function<void(TDriver&)>& action)
    {
        return InModal([&] { return CreateForm<TZQLetAginDetail>(Rec(record)); }, action);
    }
};

// MSGTYP=2 secures the letter by line and margin together, so both panels show, and every key is
// filled, so every look-up runs.
TEST_F(DetailViews, TheLetterIsShownWithWhatEachLookUpFindsInTheirOrder)
{
    ReplyLookUps();
    std::string status;
    InDetail(kLetter, [&](TDriver& d) {
        EXPECT_TRUE(d.IsVisible("pn3"));
        EXPECT_TRUE(d.IsVisible("pnCent"));
        EXPECT_TRUE(d.IsVisible("edCRDLVL"));
        EXPECT_TRUE(d.Shows("chxMSGTYP", "2-额度加保证金"));
        EXPECT_TRUE(d.IsVisible("pnCrl"));
        // The reply's bare 500000 is shown grouped and with two decimals.
        EXPECT_TRUE(d.Shows("lbCrlAve", "500,000.00"));
        EXPECT_TRUE(d.Shows("lbConTrt", "HT-E01"));
        // A line in another currency shows the letter's stored rate.
        EXPECT_TRUE(d.IsVisible("dtCreditRate"));
        // This rate is the letter's own CRLRAT; the request list below holds no rate request.
        EXPECT_TRUE(d.Shows("dtCreditRate", "7.1234"));
        EXPECT_TRUE(d.IsVisible("strInAct"));
        EXPECT_TRUE(d.IsVisible("BHZCom"));
        EXPECT_FALSE(d.IsVisible("bhkMOE"));
        // The size passes through the same grouping as an amount, so 1024 becomes 1,024.00.
        EXPECT_EQ(d.Rows("lvAttaches"), std::vector<std::string>{"A1 | 合同.pdf | 1,024.00"});
        EXPECT_TRUE(d.Shows("edFODUSR", "乙公司"));
        EXPECT_TRUE(d.Shows("edFODADR", "香港中环1号"));
        EXPECT_TRUE(d.IsVisible("BnkVisible"));
        EXPECT_TRUE(d.Shows("lbSAVDAT", "12"));
        EXPECT_TRUE(d.Shows("lbFEERAT", "0.50"));
        EXPECT_TRUE(d.Shows("edAppName", "甲公司"));
        // The place is joined from the reply's CNRNAM and CTYNAM with a dash.
        EXPECT_TRUE(d.Shows("QJguoname", "中国-广州市"));
        EXPECT_TRUE(d.Shows("edFATName", "甲集团"));
        EXPECT_TRUE(d.Shows("edINDUST", "制造业"));
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        // No attachment row is selected yet, so there is nothing to download.
        EXPECT_FALSE(d.IsEnabled("btnDownload"));
        status = d.StatusText();
        d.Click("btnExit");
    });
    EXPECT_EQ(status, "查询成功");
    // The two account requests differ only in their record: the fee account goes first, then the
    // margin account, as the ACBAIQUY check below shows.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LOCRLVQY", "ACBAIQUY", "ACBAIQUY", "LTSERNUM", "LCFODQRY",
                                                 "LCBAKQRY", "LGCLTQRY"}));
    // CRLNUM and CRLBUS both carry the letter's CRLENT, CRYNUM is the letter's currency rather
    // than the line's, and CLTNBR comes from APLCLT. BUSTYP and CRLTYP are not in the letter; the
    // window adds them.
    EXPECT_EQ(SentRecords("LOCRLVQY"),
              QJPropertyVector{Rec("CRLBUS=E01 ;CRLNUM=E01 ;BUSTYP=0040 ;CRLTYP=C ;CRYNUM=32 ;CLTNBR=1001")});
    EXPECT_EQ(SentRecords("ACBAIQUY"), (QJPropertyVector{Rec("ACTNBR=601010000001 ;CHKAUT=0"),
                                                         Rec("ACTNBR=601010000002 ;CHKAUT=0")}));
    EXPECT_EQ(SentRecords("LTSERNUM"), QJPropertyVector{Rec("SERNUM=XY0003")});
    EXPECT_EQ(SentRecords("LCFODQRY"), QJPropertyVector{Rec("TRSNUM=FD01")});
    // The bank is asked by its name together with OPNBNK, which travels as CERNUM.
    EXPECT_EQ(SentRecords("LCBAKQRY"), QJPropertyVector{Rec("BAKNAM=工商银行 ;CERNUM=BK01")});
    EXPECT_EQ(SentRecords("LGCLTQRY"), QJPropertyVector{Rec("CLTNBR=1001")});
}

TEST_F(DetailViews, NothingCanBeEditedOrPicked)
{
    ReplyLookUps();
    InDetail(kLetter, [](TDriver& d) {
        for (const char* edit : {"edCONNUM", "edCpyCltNbr", "edINDUST", "edCrlEnt", "edDBNACT",
                                 "edITCLTIAC", "edRemarks", "edFODTYP"}) {
            // The text is compared with itself before the typing, so the check holds whatever the
            // letter put in the field.
            const std::string before = d.Text(edit);
            d.Focus(edit).Type("9");
            EXPECT_EQ(d.Text(edit), before) << edit;
        }
        for (const char* disabled : {"chxMSGTYP", "cbxCRETYP", "cbxCRYNUM", "edGRTTYP", "chxFIVCLS", "btnCpyCltNam",
                                     "btnQueryCrl", "SpeedButton8", "btnHand", "btnInt", "btnOpenBnk"})
            EXPECT_FALSE(d.IsEnabled(disabled)) << disabled;
    });
    // The seven requests are those of the loading; focusing and typing in the fields added none,
    // although some of them hold look-up keys.
    EXPECT_EQ(Codes().size(), 7u);
}

// The record has no line, account, beneficiary, bank, applicant or serial number. Each look-up is
// skipped when its key is blank, so no reply is queued.
TEST_F(DetailViews, BlankKeysAskNothingAndTheMethodShowsItsPanelOnly)
{
    std::vector<std::string> shown;
    // MSGTYP=1 is the margin alone: pnCent shows, while pn3, the panel of the credit line, stays
    // hidden.
    InDetail("MSGTYP=1 ;CRYNUM=10 ;CONAMT=5000", [&](TDriver& d) {
        EXPECT_FALSE(d.IsVisible("pn3"));
        EXPECT_TRUE(d.IsVisible("pnCent"));
        EXPECT_FALSE(d.IsVisible("edCRDLVL"));
        EXPECT_FALSE(d.IsVisible("pnCrl"));
        EXPECT_FALSE(d.IsVisible("BnkVisible"));
        EXPECT_TRUE(d.Rows("lvAttaches").empty());
        EXPECT_TRUE(d.Shows("strEdu", "(￥)"));
    });
    EXPECT_TRUE(Codes().empty());
}

TEST_F(DetailViews, ALookUpThatFailsEndsTheLoadingThere)
{
    // Here the line has the letter's currency, 32, so the rate stays hidden even though the letter
    // stores 7.1234.
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=E01 ;CRLAVE=500000 ;CRYNUM=32\r\n");
    // A section without a row is a successful answer that found no account; the window still
    // treats it as a failure.
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n");
    std::string status;
    InDetail(kLetter, [&](TDriver& d) {
        status = d.StatusText();
        EXPECT_FALSE(d.IsVisible("dtCreditRate"));
        // The line was answered before the account failed, and what it filled in stays on screen.
        EXPECT_TRUE(d.IsVisible("pnCrl"));
    });
    EXPECT_EQ(status, "操作失败");
    // The fee account is the first of the two, so the margin account and the look-ups after it are
    // never asked.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LOCRLVQY", "ACBAIQUY"}));
    ASSERT_EQ(BoxTexts().size(), 1u);
}

TEST_F(DetailViews, AnAttachmentIsSavedUnderItsBareNameWhereTheOperatorSays)
{
    // The length is given because the content has a zero byte after PDF: built from the literal
    // alone, the string would stop at 3 bytes instead of 9. The returned number must go into the
    // list reply, as it ties the row to the stored content.
    const std::string number = server_.AddAttachment("合同.pdf", std::string("PDF\0BYTES", 9));
    // The stored name carries a folder; the save dialog must be offered 合同.pdf without it.
    ReplyLookUps("[NCOPRATHY]\r\nATHNBR=" + number + " ;ATHNAM=d:\\单据\\合同.pdf ;ATHSIZ=9\r\n");
    const std::string folder = host_.Folder();
    // The operator's answer names another file, saved.pdf, so the check can tell the chosen name
    // from the offered one.
    FileDialogs().AnswerFileDialog(FileDialogAnswer{folder, {"saved.pdf"}});
    InDetail(kLetter, [&](TDriver& d) {
        // Selecting the row is what enables the download button.
        d.ClickRow("lvAttaches", 0);
        EXPECT_TRUE(d.IsEnabled("btnDownload"));
        d.Click("btnDownload");
    });
    ASSERT_EQ(FileDialogs().FileDialogs().size(), 1u);
    EXPECT_TRUE(FileDialogs().FileDialogs()[0].save);
    EXPECT_EQ(FileDialogs().FileDialogs()[0].fileName, "合同.pdf");
    // Binary mode keeps the bytes as written, so the comparison covers the zero byte too.
    std::ifstream saved(folder + "/saved.pdf", std::ios::binary);
    std::stringstream bytes;
    bytes << saved.rdbuf();
    EXPECT_EQ(bytes.str(), std::string("PDF\0BYTES", 9));
    EXPECT_TRUE(BoxTexts().empty());
}

// Three downloads of one row, each ending differently. The dialog answers are used in the order
// queued, one per click: cancelled, an existing file whose replacement is refused, and a folder
// that does not exist.
TEST_F(DetailViews, ACancelARefusedReplacementOrAMissingFolderSavesNothing)
{
    const std::string number = server_.AddAttachment("a.txt", "new");
    const std::string folder = host_.Folder();
    {
        // The inner block closes the stream, so the old content is on disk before the window looks
        // at the file.
        std::ofstream existing(folder + "/old.txt");
        existing << "old";
    }
    FileDialogs().AnswerFileDialog(std::nullopt);
    FileDialogs().AnswerFileDialog(FileDialogAnswer{folder, {"old.txt"}});
    // Answers the question whether old.txt may be replaced.
    FileDialogs().AnswerBox(IDCANCEL);
    FileDialogs().AnswerFileDialog(FileDialogAnswer{folder + "/missing", {"a.txt"}});
    ReplyLookUps("[NCOPRATHY]\r\nATHNBR=" + number + " ;ATHNAM=a.txt ;ATHSIZ=3\r\n");
    InDetail(kLetter, [&](TDriver& d) {
        d.ClickRow("lvAttaches", 0);
        d.Click("btnDownload").Click("btnDownload").Click("btnDownload");
    });
    std::ifstream kept(folder + "/old.txt");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "old");
    // Cancelling the dialog shows no box, so the two boxes belong to the second and third click:
    // the question naming old.txt, then the message that the file cannot be created.
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("old.txt"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[1], "[BLFMU01] 无法创建附件文件");
}

// One maintenance record with the panels it must show. formLess and bottomLess are the heights, in
// the units of ClientHeight and Height, by which the window and pnButtom end up shorter than
// designed; 0 means unchanged.
struct OperationCase {
    const char* name;
    const char* record;
    std::vector<const char*> shown;  // of pn5, pn8, pn6, pn7
    bool bottom;
    int formLess;
    int bottomLess;
};

// The window's cut depends on the method as well as on the operation: a termination takes 140 with
// both methods and 200 with one, while pnButtom loses 133 in either case. With OPRTYP=4 and no
// CRENUM pnButtom is hidden, and window and panel both lose 210. An unknown operation shows none
// of the four panels but keeps the full heights.
const OperationCase kOperations[] = {
    {"TerminationOneMethod", "OPRTYP=1 ;MSGTYP=0", {"pn7"}, true, 200, 133},
    {"TerminationBothMethods", "OPRTYP=1 ;MSGTYP=2", {"pn7"}, true, 140, 133},
    {"FeeOneMethod", "OPRTYP=2 ;MSGTYP=1", {"pn8", "pn6"}, true, 53, 0},
    {"FeeBothMethods", "OPRTYP=2 ;MSGTYP=2", {"pn8", "pn6"}, true, 0, 0},
    {"IssueInformation", "OPRTYP=3 ;MSGTYP=0", {"pn5", "pn8"}, true, 63, 0},
    {"ChangeOfANumberedLetter", "OPRTYP=4 ;MSGTYP=2 ;CRENUM=LC01", {"pn5", "pn8"}, true, 0, 0},
    {"ChangeOfALetterWithoutNumber", "OPRTYP=4 ;MSGTYP=1", {}, false, 210, 210},
    {"UnknownOperation", "OPRTYP=9 ;MSGTYP=1", {}, true, 0, 0},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OperationCase; a failure then prints the case's name instead of its bytes.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

class MaintenancePanels : public DetailViews, public testing::WithParamInterface<OperationCase> {};

TEST_P(MaintenancePanels, FollowTheOperationTypeAndShortenTheWindow)
{
    const OperationCase& c = GetParam();
    int designed = 0;
    int bottomDesigned = 0;
    {
        // The designed heights are read from a form made with an empty record, which is freed
        // before the tested one opens. Since the table holds differences, a new design height
        // needs no change there.
        const std::unique_ptr<TZQLetAginDetail> form(CreateForm<TZQLetAginDetail>(QJProperty()));
        designed = form->ClientHeight();
        bottomDesigned = form->pnButtom->Height();
    }
    InMaintenanceDetail(c.record, [&](TDriver& d) {
        EXPECT_EQ(d.IsVisible("pnButtom"), c.bottom);
        for (const char* panel : {"pn5", "pn8", "pn6", "pn7"}) {
            // The names are compared as std::string, because == on two const char pointers would
            // compare addresses.
            const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* s) {
                                      return std::string(s) == panel;
                                  }) != c.shown.end();
            EXPECT_EQ(d.IsVisible(panel), expected) << panel;
        }
        // The cast relies on InMaintenanceDetail, which makes exactly this class.
        auto* form = static_cast<TZQLetAginDetail*>(d.Form());
        EXPECT_EQ(designed - form->ClientHeight(), c.formLess);
        EXPECT_EQ(bottomDesigned - form->pnButtom->Height(), c.bottomLess);
    });
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Credit, MaintenancePanels, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.name); });

// edSUMFEE is the sum SUMAMT + SUMMSG, 1200 + 50.5 = 1250.50, shown without grouping. SUMFEE is
// not part of it and goes to edFEESUM alone.
TEST_F(DetailViews, AFeeReDeductionAddsUpTheFeesDeductedAndTheChangedOnes)
{
    InMaintenanceDetail("OPRTYP=2 ;MSGTYP=1 ;BUSNUM=B003 ;SUMAMT=1200 ;SUMMSG=50.5 ;SUMFEE=99", [](TDriver& d) {
        EXPECT_TRUE(d.Shows("edJIAOYI", "B003"));
        EXPECT_TRUE(d.Shows("edSUMFEE", "1250.50"));
        EXPECT_TRUE(d.Shows("edSum", "0.00"));
        EXPECT_TRUE(d.Shows("edFEESUM", "99.00"));
    });
}

TEST_F(DetailViews, TheMaintenanceViewFollowsTheRowsMethodAndTellsTheClientLookUp)
{
    ReplyLookUps();
    std::string status;
    // The operation type is appended to the same letter, so its MSGTYP=2 opens both method panels
    // here too.
    InMaintenanceDetail(std::string(kLetter) + " ;OPRTYP=3", [&](TDriver& d) {
        EXPECT_TRUE(d.IsVisible("pn3"));
        EXPECT_TRUE(d.IsVisible("pnCent"));
        EXPECT_TRUE(d.Shows("QJLabeledEdit1", "HT3"));
        status = d.StatusText();
    });
    // The requests match those of the detail window, but the last status differs: this window
    // names the client look-up where the other reports a plain success.
    EXPECT_EQ(status, "客户查询成功");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LOCRLVQY", "ACBAIQUY", "ACBAIQUY", "LTSERNUM", "LCFODQRY",
                                                 "LCBAKQRY", "LGCLTQRY"}));
}

}  // namespace
}  // namespace zq::test
