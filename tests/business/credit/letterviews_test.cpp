/*
 * Drives two modal forms, each opened for one letter's record: the read-only detail and the list
 * of the letter's fees. Server replies are scripted by transaction code before a form opens,
 * because the form sends its queries while it loads. The action handed to the helper reads the
 * controls while the form is up; requests and message boxes are mostly checked after it has
 * closed. The detail asks for the attachments first and for the credit line second, and a failure
 * of either leaves the later steps of the load undone.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "business/credit/arrival/tfrmviewdetailslc.h"
#include "business/credit/arrival/tzqcomchargeinquiry.h"
#include "business/credit/credittest.h"
#include "forms/createform.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// An issued letter of the list query: fees deducted, linked to a credit line, with a margin.
constexpr char kLetter[] =
    "BUSNUM=B010 ;CRENUM=LC010 ;APLCLT= 1001 ;CLTNAM=甲公司 ;APLLOC=广州 ;MSGTYP=2 ;ENTAMT=712340 ;CRLENT=E01 ;"
    "DBNACT=601010000002 ;BNDAMT= ;CRETYP=1 ;CONNUM=HT10 ;BAKNAM=工商银行 ;FODUSR=乙公司 ;SAVDAT=6 ;"
    "FEERAT=0.5 ;CRYNUM=32 ;CONAMT=100000 ;FIVCLS=1 ;OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;CRESTS=1 ;"
    "OPSDTE=2026-03-05 ;SUMAMT=1200.5 ;SUMMSG=30 ;ADVSTS=0 ;REMARK=首笔";

constexpr char kAttachments[] = "[NCOPRATHY]\r\nATHNBR=A1 ;ATHNAM=合同.pdf ;ATHSIZ=1024\r\n";
// CRLBUS repeats the letter's CRLENT=E01. The balance is shown only if the reply carries such a
// link number.
constexpr char kLine[] = "[LOCRLCQYZ]\r\nCRLBUS=E01 ;CRLAVE=500000\r\n";

class LetterViews : public CreditTest {
protected:
    // Script the replies before calling this: the form is built from the record and has done its
    // load by the time the action looks at it.
    int InDetail(const std::string& record, const std::function<void(TDriver&)>& action)
    {
        return InModal([&] { return CreateForm<TfrmViewDetailsLC>(Rec(record)); }, action);
    }
    int InFees(const std::string& record, const std::function<void(TDriver&)>& action)
    {
        return InModal([&] { return CreateForm<TZQComChargeInquiry>(Rec(record)); }, action);
    }
};

TEST_F(LetterViews, TheDetailShowsTheRowItsAttachmentsAndTheLinesBalance)
{
    Reply("LTSERNUM", kAttachments);
    Reply("LOCRLVQY", kLine);
    InDetail(kLetter, [](TDriver& d) {
        EXPECT_TRUE(d.Shows("busNum", "B010"));
        EXPECT_TRUE(d.Shows("cbxMSGTYP", "2-额度加保证金"));
        EXPECT_TRUE(d.Shows("cbxCreTyp", "1-即期信用证"));
        EXPECT_TRUE(d.Shows("cbxSivCls", "1-正常"));
        EXPECT_TRUE(d.Shows("edENTAMT", "712,340.00"));
        // BNDAMT is in the record but blank, and a blank amount is shown as zero.
        EXPECT_TRUE(d.Shows("edBNDAMT", "0.00"));
        EXPECT_TRUE(d.Shows("edCONAMT", "100,000.00"));
        EXPECT_TRUE(d.Shows("edSUMFEE", "1,200.50"));
        EXPECT_TRUE(d.Shows("edSUMMSG", "30.00"));
        // The record has no field for this total; it is the fees plus the message charges, 1200.5
        // + 30 = 1,230.50.
        EXPECT_TRUE(d.Shows("edSUMMON", "1,230.50"));
        EXPECT_TRUE(d.Shows("edCRENUM", "LC010"));
        EXPECT_TRUE(d.Shows("lbCrlAve", "500,000.00"));
        EXPECT_EQ(d.Rows("lvAttaches"), std::vector<std::string>{"A1 | 合同.pdf | 1,024.00"});
        // No attachment row is selected yet, so there is nothing to download.
        EXPECT_FALSE(d.IsEnabled("btnDownload"));
        EXPECT_EQ(d.StatusText(), "");
    });
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LTSERNUM", "LOCRLVQY"}));
    EXPECT_EQ(SentRecords("LTSERNUM"), QJPropertyVector{Rec("BUSNUM=B010")});
    // The request is built from the letter: CRYNUM and CRLBUS come from its CRYNUM and CRLENT, and
    // CLTNBR from its APLCLT without the leading blank.
    EXPECT_EQ(SentRecords("LOCRLVQY"),
              QJPropertyVector{Rec("CRLTYP=C ;CRLTPY=C ;CRYNUM=32 ;BUSTYP=0040 ;CRLBUS=E01 ;CLTNBR=1001")});
}

TEST_F(LetterViews, AfterTheLoadNothingCanBeEditedButTheAttachmentsAndTheExit)
{
    Reply("LTSERNUM", kAttachments);
    Reply("LOCRLVQY", kLine);
    InDetail(kLetter, [](TDriver& d) {
        for (const char* edit : {"busNum", "Aplclt", "edCRLENT", "edREMARK", "edSUMMON", "edFEEACT"}) {
            // Comparing with the text before typing keeps the check independent of what each field
            // shows, blank fields included.
            const std::string before = d.Text(edit);
            d.Focus(edit).Type("9");
            EXPECT_EQ(d.Text(edit), before) << edit;
        }
        for (const char* disabled : {"cbxMSGTYP", "cbxCreTyp", "cbxCryNum", "cbxSivCls", "spbtnedAPLCLT", "edOPNDTE",
                                     "edENDDTE", "edOPSDTE", "edTERDTE"})
            EXPECT_FALSE(d.IsEnabled(disabled)) << disabled;
        EXPECT_TRUE(d.IsEnabled("lvAttaches"));
        // Selecting a row is what enables the download, so the list itself has to stay enabled on
        // the locked form.
        d.ClickRow("lvAttaches", 0);
        EXPECT_TRUE(d.IsEnabled("btnDownload"));
        d.Click("btnExit");
    });
}

struct PanelCase {
    const char* name;
    // The record the form is opened with. It has neither business number nor credit line, so no
    // reply needs scripting.
    const char* states;
    bool issue;
    bool termination;
    int lower;  // than designed
};

// The window loses 144 when both panels are hidden and gets back 73 for the issue panel and 69 for
// the termination panel. With both shown 144 - 73 - 69 = 2 remain, so it is still slightly lower
// than designed. A record without CRESTS counts as issued; only CRESTS=0 hides the issue panel
// here.
const PanelCase kPanels[] = {
    {"NotIssued", "CRESTS=0 ;ADVSTS=0", false, false, 144},
    {"WithoutState", "ADVSTS=", true, false, 144 - 73},
    {"Issued", "CRESTS=1", true, false, 144 - 73},
    {"TerminationApplied", "CRESTS=1 ;ADVSTS=1", true, true, 144 - 73 - 69},
    {"TerminationBeforeIssue", "CRESTS=0 ;ADVSTS=1", false, true, 144 - 69},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of its raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class DetailPanels : public LetterViews, public testing::WithParamInterface<PanelCase> {};

TEST_P(DetailPanels, FollowTheLettersStatesAndSizeTheWindow)
{
    const PanelCase& c = GetParam();
    // The designed height is taken from a form that is created but not run, since opening it
    // modally is what shrinks the window. The inner block destroys that form before the one under
    // test is created.
    int designed = 0;
    {
        const std::unique_ptr<TfrmViewDetailsLC> form(CreateForm<TfrmViewDetailsLC>(QJProperty()));
        designed = form->ClientHeight();
    }
    InDetail(c.states, [&](TDriver& d) {
        EXPECT_EQ(d.IsVisible("pn2"), c.issue);
        EXPECT_EQ(d.IsVisible("pn3"), c.termination);
        EXPECT_EQ(designed - d.Form()->ClientHeight(), c.lower);
        // The dates of a hidden panel are disabled as well.
        EXPECT_FALSE(d.IsEnabled("edTERDTE"));
    });
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Credit, DetailPanels, testing::ValuesIn(kPanels),
                         [](const testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST_F(LetterViews, BlankKeysAskNothingAndEmptyFeesShowZero)
{
    InDetail("APLCLT=1001 ;CRYNUM=10 ;CRESTS=0", [](TDriver& d) {
        EXPECT_TRUE(d.Rows("lvAttaches").empty());
        EXPECT_FALSE(d.IsEnabled("btnDownload"));
        // An amount missing from the record stays empty, unlike the blank BNDAMT above, while the
        // computed total still shows zero.
        EXPECT_TRUE(d.Shows("edENTAMT", ""));
        EXPECT_TRUE(d.Shows("edSUMMON", "0.00"));
        EXPECT_TRUE(d.Shows("lbCrlAve", ""));
        // Skipping both queries does not end the load early: the controls are locked all the same.
        EXPECT_FALSE(d.IsEnabled("edOPNDTE"));
    });
    EXPECT_TRUE(Codes().empty());
}

// The reply does carry CRLAVE=500000, but its CRLBUS is blank, so the amount is not shown. This is
// no failure, and the load goes on to lock the controls.
TEST_F(LetterViews, ALineWithoutLinkNumberInTheReplyLeavesTheBalanceEmpty)
{
    Reply("LTSERNUM", "");
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS= ;CRLAVE=500000\r\n");
    InDetail(kLetter, [](TDriver& d) {
        EXPECT_TRUE(d.Shows("lbCrlAve", ""));
        EXPECT_FALSE(d.IsEnabled("edOPNDTE"));
    });
}

TEST_F(LetterViews, AFailedAttachmentQueryEndsTheLoadBeforeTheControlsAreFilled)
{
    ServerError("LTSERNUM", "E001", "附件查询失败");
    InDetail(kLetter, [&](TDriver& d) {
        EXPECT_TRUE(d.Shows("busNum", ""));
        // Locking is the last step of the load, so a date that is still enabled shows that the
        // load stopped before it.
        EXPECT_TRUE(d.IsEnabled("edOPNDTE"));
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(Codes(), std::vector<std::string>{"LTSERNUM"});
}

TEST_F(LetterViews, AFailedLineQueryLeavesTheBalanceEmptyAndTheFormAsDesigned)
{
    Reply("LTSERNUM", kAttachments);
    ServerError("LOCRLVQY", "E002", "额度查询失败");
    InDetail(kLetter, [&](TDriver& d) {
        // The letter's own fields are filled between the two queries, so they survive a failure of
        // the second one.
        EXPECT_TRUE(d.Shows("edCONAMT", "100,000.00"));
        EXPECT_TRUE(d.Shows("lbCrlAve", ""));
        EXPECT_TRUE(d.IsEnabled("edOPNDTE"));
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

TEST_F(LetterViews, AnAttachmentIsSavedFromTheDetail)
{
    // The explicit length of 9 keeps the zero byte and what follows it; without it the string
    // would end after "PDF".
    const std::string number = server_.AddAttachment("合同.pdf", std::string("PDF\0BYTES", 9));
    Reply("LTSERNUM", "[NCOPRATHY]\r\nATHNBR=" + number + " ;ATHNAM=合同.pdf ;ATHSIZ=9\r\n");
    Reply("LOCRLVQY", kLine);
    const std::string folder = host_.Folder();
    FileDialogs().AnswerFileDialog(FileDialogAnswer{folder, {"saved.pdf"}});
    InDetail(kLetter, [&](TDriver& d) { d.ClickRow("lvAttaches", 0).Click("btnDownload"); });
    ASSERT_EQ(FileDialogs().FileDialogs().size(), 1u);
    // The dialog proposes the attachment's own name, while the file is written under the name
    // chosen in the dialog.
    EXPECT_EQ(FileDialogs().FileDialogs()[0].fileName, "合同.pdf");
    std::ifstream saved(folder + "/saved.pdf", std::ios::binary);
    std::stringstream bytes;
    bytes << saved.rdbuf();
    EXPECT_EQ(bytes.str(), std::string("PDF\0BYTES", 9));
}

TEST_F(LetterViews, TheFeesOfTheLetterAreListedAsAmounts)
{
    Reply("LTAMTQRY", "[LTAMTQRYY]\r\nCRENUM=LC010 ;BUSNUM=B010 ;APLCLT=1001 ;FEEAMT=1500 ;MSGAMT= ;"
                      "FEEDTE=2026-03-05 ;SUMAMT=1500\r\n");
    std::string status;
    InFees("BUSNUM=B010 ;CRENUM=LC010 ;CONAMT=100000", [&](TDriver& d) {
        EXPECT_EQ(d.Rows("plResult"),
                  std::vector<std::string>{"LC010 | B010 | 1001 | 1,500.00 | 0.00 | 2026-03-05 | 1,500.00"});
        // Read while the form is open and compared after it has closed.
        status = d.StatusText();
    });
    EXPECT_EQ(status, "查询成功");
    // The letter number and the amount in the record are not sent; the business number alone is
    // the key.
    EXPECT_EQ(SentRecords("LTAMTQRY"), QJPropertyVector{Rec("BUSNUM=B010")});
}

TEST_F(LetterViews, TheFeesOfEveryPageAreListed)
{
    // The NXTKEY of the first reply makes the form ask for another page; the second reply has
    // none, which ends the loop after two requests.
    Reply("LTAMTQRY", "[LTAMTQRYY]\r\nBUSNUM=B010 ;FEEAMT=1\r\n[SYCONTRSY]\r\nNXTKEY=2\r\n");
    Reply("LTAMTQRY", "[LTAMTQRYY]\r\nBUSNUM=B010 ;FEEAMT=2\r\n");
    InFees("BUSNUM=B010", [](TDriver& d) { EXPECT_EQ(d.Rows("plResult").size(), 2u); });
    EXPECT_EQ(Sent("LTAMTQRY").size(), 2u);
}

TEST_F(LetterViews, NoFeesSayTheListIsEmpty)
{
    Reply("LTAMTQRY", "");
    std::string status;
    InFees("BUSNUM=B010", [&](TDriver& d) {
        EXPECT_TRUE(d.Rows("plResult").empty());
        status = d.StatusText();
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"数据为空!"});
    // An empty list is a successful query: the box tells of it, and the status still reports
    // success.
    EXPECT_EQ(status, "查询成功");

    // A letter without business number has no fees to ask for.
    InFees("CRENUM=LC010", [](TDriver& d) { EXPECT_TRUE(d.Rows("plResult").empty()); });
    // Both counts run over the whole test. The second form adds a box, making two, but no request,
    // so the count of requests stays at one.
    EXPECT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(Sent("LTAMTQRY").size(), 1u);
}

// The send itself fails here, so there is no reply to read. The error appears in one box and the
// list stays empty.
TEST_F(LetterViews, AFailedFeeQueryShowsTheErrorThenTheFailureInTheStatus)
{
    FailSend("LTAMTQRY", "BLCOM01");
    std::string status;
    InFees("BUSNUM=B010", [&](TDriver& d) {
        EXPECT_TRUE(d.Rows("plResult").empty());
        status = d.StatusText();
    });
    EXPECT_EQ(BoxTexts().size(), 1u);
    // The code's text is the host's language data's.
    EXPECT_EQ(status, "LOBKQ28");
}

}  // namespace
}  // namespace zq::test
