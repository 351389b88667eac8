/*
 * Exercises two list forms for letters of credit, one for new letters and one for maintenance
 * operations. A test scripts the list reply, sets filters, queries, selects a row and starts an
 * action that opens a modal form. What that form is to do is registered with InNextModal before
 * the click, because the click does not return until the form has closed. Afterwards the list
 * sends its query again, so the recorded order of transaction codes shows both the action and the
 * refresh.
 */
#include <string>
#include <vector>

#include "business/credit/credittest.h"
#include "business/credit/issue/tzqletaginman.h"
#include "business/credit/issue/tzqletcredman.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// One letter of each review status the rule names, one it does not, in business-number order.
constexpr char kStates[] = "[LTMNTQRYY]\r\n"
                           "SERNUM=XY01 ;BUSNUM=B1 ;CRENUM=C1 ;STATUS=1 ;OPRTYP=2 ;MSGTYP=2\r\n"
                           "SERNUM=XY02 ;BUSNUM=B2 ;CRENUM=C2 ;STATUS= 2 ;OPRTYP=3 ;MSGTYP=2\r\n"
                           "SERNUM=XY03 ;BUSNUM=B3 ;CRENUM=C3 ;STATUS=0 ;OPRTYP=1 ;MSGTYP=2\r\n"
                           "SERNUM=XY04 ;BUSNUM=B4 ;CRENUM=C4 ;STATUS=7 ;OPRTYP=4 ;MSGTYP=2\r\n";

class NewLetters : public CreditTest {
protected:
    // Leaves the four rows of kStates in lvResult with method 2 picked in the filter. This uses up
    // one scripted list reply and counts as the first LTMNTQRY in the tests that look at the
    // requests.
    TDriver& Queried()
    {
        Reply("LTMNTQRY", kStates);
        TDriver& d = OpenList<TZQLetCredMan>();
        d.Pick("chxMSGTYP", "2-额度加保证金").Click("btnQuery");
        return d;
    }
};

TEST_F(NewLetters, EveryFilterGoesIntoTheQuery)
{
    Reply("LTMNTQRY", "[LTMNTQRYY]\r\n");
    TDriver& d = OpenList<TZQLetCredMan>();
    d.Pick("chxMSGTYP", "1-保证金");
    d.Focus("edSERNUM").Type("XY-0001*");
    d.Pick("cbxTrsSts", "2-复核退回");
    d.Pick("cbxCRETYP", "2-远期信用证");
    d.Pick("cbxCRYNUM", "32-美元");
    d.Focus("edAPLCLT").Type("1001");
    d.Focus("edOPNBNK").Type("工商银行");
    d.Pick("cbxFIVCLS", "2-关注");
    d.Focus("edOPNSTR").Type("20260101");
    d.Focus("edENDSTR").Type("20260331");
    d.Focus("edEXSTTE").Type("20260401");
    d.Focus("edEXEDTE").Type("20261231");
    d.Click("btnQuery");
    // A picked entry is sent twice, as its code and, under the C_ prefix, as its name: "1-保证金"
    // gives MSGTYP=1 and C_MSGTYP=保证金. Dates typed as eight digits go out with dashes. OPRTYP=0 is
    // added by the form, no filter sets it.
    EXPECT_EQ(SentRecords("LTMNTQRY"),
              QJPropertyVector{Rec("MSGTYP=1 ;C_MSGTYP=保证金 ;SERNUM=XY-0001* ;STATUS=2 ;C_STATUS=复核退回 ;CRETYP=2 ;"
                                   "C_CRETYP=远期信用证 ;CRYNUM=32 ;C_CRYNUM=美元 ;APLCLT=1001 ;BAKNAM=工商银行 ;"
                                   "FIVCLS=2 ;C_FIVCLS=关注 ;OPNSTR=2026-01-01 ;ENDSTR=2026-03-31 ;"
                                   "EXSTTE=2026-04-01 ;EXEDTE=2026-12-31 ;OPRTYP=0")});
}

TEST_F(NewLetters, TheRowsCodesAreNamedAndAmountsShown)
{
    Reply("LTMNTQRY", "[LTMNTQRYY]\r\nSERNUM=XY01 ;BUSNUM=B1 ;CONNUM=HT1 ;STATUS=1 ;CRETYP=9 ;CRYNUM=32 ;"
                      "CONAMT=25000.5 ;MSGTYP=0 ;FIVCLS=2 ;CRLENT=E01 ;ENTAMT=1000 ;BAKNAM=工商银行\r\n");
    TDriver& d = OpenList<TZQLetCredMan>();
    d.Click("btnQuery");
    // With no method picked the rows are read from lvResult3, whereas the query for method 2 fills
    // lvResult. Codes with a name are replaced by it, such as MSGTYP=0 by 企业额度; CRETYP=9 has none
    // and leaves its column empty.
    EXPECT_EQ(d.Rows("lvResult3"),
              std::vector<std::string>{"XY01 | B1 | HT1 | 待复核 |  | 美元 | 25,000.50 |  |  |  |  |  |  |  |  |  | "
                                       "企业额度 | E01 | 1,000.00 |  | 工商银行 |  | 关注"});
}

TEST_F(NewLetters, TheSelectedRowsStatusEnablesReHandlingAndReview)
{
    TDriver& d = Queried();
    // Row 0 is selected again between the others, so that each disabled button is a change from
    // enabled and not a leftover of the row before. Status 1 allows both actions, status 2 only
    // handling again, and 0 and the unnamed 7 allow neither. The blank in front of row 1's status
    // must not matter.
    const struct {
        int row;
        bool rehandle, review;
    } cases[] = {{0, true, true}, {2, false, false}, {0, true, true}, {1, true, false}, {0, true, true},
                 {3, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        d.ClickRow("lvResult", c.row);
        EXPECT_EQ(d.IsEnabled("btnRenMod"), c.rehandle);
        EXPECT_EQ(d.IsEnabled("btnOK"), c.review);
    }
}

TEST_F(NewLetters, AReviewSendsTheRowsSerialNumberAndTheListIsQueriedAgain)
{
    TDriver& d = Queried();
    Reply("LTADDCHK", "[LTADDCHKY]\r\nSERNUM=XY01\r\n");
    // Answers the query the list sends by itself once the review has closed.
    Reply("LTMNTQRY", kStates);
    d.ClickRow("lvResult", 0);
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        // The review identifies the letter by its serial number, taken from the selected row.
        EXPECT_TRUE(m.Shows("edJIAOYI", "XY01"));
        m.Click("btnOk");
    });
    // This is the list's review button; btnOk, spelled differently, is the approval inside the
    // dialog.
    d.Click("btnOK");
    // Approval is ACKFLG=Y, and the remark is sent even when it was left empty.
    EXPECT_EQ(SentRecords("LTADDCHK"), QJPropertyVector{Rec("SERNUM=XY01 ;ACKFLG=Y ;AUTDES=")});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"XY01复核通过"});
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LTMNTQRY", "LTADDCHK", "LTMNTQRY"}));
}

TEST_F(NewLetters, FirstHandlingOpensAnEmptyEntryForTheMethodFilterAndQueriesAgain)
{
    Reply("LTMNTQRY", "[LTMNTQRYY]\r\n");
    TDriver& d = OpenList<TZQLetCredMan>();
    d.Pick("chxMSGTYP", "1-保证金");
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        EXPECT_EQ(m.Form()->Caption(), "信用证新增管理经办");
        EXPECT_TRUE(m.IsVisible("pnCent"));
        // Method 1 rests on the margin alone, so the entry shows pnCent and leaves out pn3, the
        // credit line's panel.
        EXPECT_FALSE(m.IsVisible("pn3"));
        m.Click("btnExit");
    });
    d.Click("btnAdd");
    // The single query is the one after the entry closed. It is sent although the entry was left
    // through its exit button without saving.
    EXPECT_EQ(SentRecords("LTMNTQRY"), QJPropertyVector{Rec("MSGTYP=1 ;C_MSGTYP=保证金 ;OPRTYP=0")});
}

TEST_F(NewLetters, ReHandlingOpensTheRowForTheMethodFilterAsItStandsNow)
{
    TDriver& d = Queried();
    Reply("LTSERNUM", "[NCOPRATHY]\r\n");
    Reply("LTMNTQRY", kStates);
    d.ClickRow("lvResult", 0);
    // The rows were queried for method 2 and carry MSGTYP=2. Changing the filter without querying
    // again must win over both when the form opens.
    d.Pick("chxMSGTYP", "0-企业额度");
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        EXPECT_EQ(m.Form()->Caption(), "信用证新增管理再经办");
        EXPECT_TRUE(m.Shows("edJIAOYI", "XY01"));
        // The panels are those of method 0, the filter's present value: the credit line without
        // the margin.
        EXPECT_TRUE(m.IsVisible("pn3"));
        EXPECT_FALSE(m.IsVisible("pnCent"));
    });
    d.Click("btnRenMod");
    EXPECT_EQ(SentRecords("LTSERNUM"), QJPropertyVector{Rec("SERNUM=XY01")});
    EXPECT_EQ(Codes().back(), "LTMNTQRY");
    // One query comes from Queried and one from the refresh after the form closed.
    EXPECT_EQ(SentRecords("LTMNTQRY").size(), 2u);
}

TEST_F(NewLetters, ADoubleClickShowsTheRowReadOnlyAndQueriesAgain)
{
    TDriver& d = Queried();
    Reply("LTSERNUM", "[NCOPRATHY]\r\n");
    Reply("LTMNTQRY", kStates);
    d.ClickRow("lvResult", 1);
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        EXPECT_EQ(m.Form()->Caption(), "信用证详情");
        EXPECT_TRUE(m.Shows("edJIAOYI", "XY02"));
        m.Click("btnExit");
    });
    d.DoubleClickRow("lvResult", 1);
    // LTSERNUM is the opened form asking for the row's attachments; it falls between the first
    // query and the refresh.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LTMNTQRY", "LTSERNUM", "LTMNTQRY"}));
}

// The list these tests open presets its status filter to 1, so a query carries STATUS=1 unless the
// filter is changed.
class MaintenanceReview : public CreditTest {};

TEST_F(MaintenanceReview, ADoubleClickShowsTheOperationAndQueriesAgain)
{
    // Two replies for one code: the first answers the button, the second the refresh after the
    // double click.
    Reply("LTMNTQRY", kStates);
    Reply("LTMNTQRY", kStates);
    Reply("LTSERNUM", "[NCOPRATHY]\r\n");
    TDriver& d = OpenList<TZQLetAginMan>();
    d.Click("btnQuery");
    d.ClickRow("lvResult", 0);
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        // The field that shows the serial number for a new letter shows the business number here,
        // B1 and not XY01.
        EXPECT_TRUE(m.Shows("edJIAOYI", "B1"));
        EXPECT_TRUE(m.IsVisible("pn6"));
    });
    d.DoubleClickRow("lvResult", 0);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LTMNTQRY", "LTSERNUM", "LTMNTQRY"}));
}

TEST_F(MaintenanceReview, OffersTheMaintenanceOperationsAndPresetsTheStatusWaitingForReview)
{
    TDriver& d = OpenList<TZQLetAginMan>();
    EXPECT_EQ(d.Rows("chxOPRTYP"),
              (std::vector<std::string>{"1-提前终止", "2-手续费重扣", "3-开证信息录入", "4-信息变更"}));
    EXPECT_TRUE(d.Shows("chxOPRTYP", ""));
    EXPECT_TRUE(d.Shows("cbxTrsSts", "1-待复核"));
    // Opening the list sends nothing; the first query waits for the button.
    EXPECT_TRUE(Codes().empty());
}

TEST_F(MaintenanceReview, EveryFilterGoesIntoTheQueryWithTheChosenOperation)
{
    Reply("LTMNTQRY", "[LTMNTQRYY]\r\n");
    TDriver& d = OpenList<TZQLetAginMan>();
    d.Pick("chxMSGTYP", "0-企业额度");
    d.Pick("chxOPRTYP", "2-手续费重扣");
    d.Pick("cbxCRYNUM", "10-人民币");
    d.Pick("cbxCRETYP", "1-即期信用证");
    d.Pick("cbxFIVCLS", "1-正常");
    d.Focus("edBUSNUM").Type("B-0001");
    d.Focus("edCRENUM").Type("LC2026/01");
    d.Focus("edCONNUM").Type("HT-9");
    d.Focus("edAPLCLT").Type("1001");
    d.Focus("edEXSTTE").Type("20260401");
    d.Click("btnQuery");
    // STATUS=1 comes from the preset, as the test does not touch that filter. Filters left empty
    // are missing from the record altogether.
    EXPECT_EQ(SentRecords("LTMNTQRY"),
              QJPropertyVector{Rec("MSGTYP=0 ;C_MSGTYP=企业额度 ;OPRTYP=2 ;C_OPRTYP=手续费重扣 ;STATUS=1 ;"
                                   "C_STATUS=待复核 ;CRYNUM=10 ;C_CRYNUM=人民币 ;CRETYP=1 ;C_CRETYP=即期信用证 ;"
                                   "FIVCLS=1 ;C_FIVCLS=正常 ;BUSNUM=B-0001 ;CRENUM=LC2026/01 ;CONNUM=HT-9 ;"
                                   "APLCLT=1001 ;EXSTTE=2026-04-01")});
}

TEST_F(MaintenanceReview, EditingTheContractNumberForgetsThePickedBank)
{
    Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK01 ;BAKNAM=中国工商银行\r\n");
    Reply("LTMNTQRY", "[LTMNTQRYY]\r\n");
    TDriver& d = OpenList<TZQLetAginMan>();
    // Registered before btnBnk is clicked, this runs inside the bank picker: it queries, selects
    // the only bank and confirms.
    d.InNextModal([](TDriver& m) { m.Click("btnQuery").ClickRow("plResult", 0).Click("btnOper"); });
    d.Click("btnBnk");
    d.Focus("edCONNUM").Type("H");
    d.Click("btnQuery");
    // The bank's name is still sent beside the typed contract number, while its number BK01 is not
    // part of the query. OPRTYP=9 goes out when no operation is picked.
    EXPECT_EQ(SentRecords("LTMNTQRY"),
              QJPropertyVector{Rec("STATUS=1 ;C_STATUS=待复核 ;CONNUM=H ;BAKNAM=中国工商银行 ;OPRTYP=9")});
}

TEST_F(MaintenanceReview, OnlyARowWaitingForReviewMayBeReviewed)
{
    Reply("LTMNTQRY", kStates);
    TDriver& d = OpenList<TZQLetAginMan>();
    d.Click("btnQuery");
    // Row 0 comes back between the others so that each refusal is seen as a change. Unlike in the
    // list of new letters, status 2 opens nothing here. The scripted reply ignores the preset
    // status filter, which is how rows of other states get into the list.
    const struct {
        int row;
        bool review;
    } cases[] = {{0, true}, {1, false}, {0, true}, {2, false}, {0, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        d.ClickRow("lvResult", c.row);
        EXPECT_EQ(d.IsEnabled("btnOK"), c.review);
    }
}

TEST_F(MaintenanceReview, AReviewSendsTheRowsOperationAndTheListIsQueriedAgain)
{
    Reply("LTMNTQRY", kStates);
    TDriver& d = OpenList<TZQLetAginMan>();
    d.Click("btnQuery");
    Reply("LTMNTCHK", "[LTMNTCHKY]\r\nSERNUM=XY01\r\n");
    d.ClickRow("lvResult", 0);
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        m.Focus("edRemarks").Type("同意");
        m.Click("btnNo");
    });
    d.Click("btnOK");
    // The refusal is ACKFLG=N with the typed remark in AUTDES. OPRTYP=2 is the selected row's
    // operation, since the operation filter was left blank.
    EXPECT_EQ(SentRecords("LTMNTCHK"), QJPropertyVector{Rec("SERNUM=XY01 ;ACKFLG=N ;AUTDES=同意 ;OPRTYP=2")});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"XY01复核否决"});
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LTMNTQRY", "LTMNTCHK", "LTMNTQRY"}));
}

}  // namespace
}  // namespace zq::test
