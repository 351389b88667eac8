/*
 * Drives the letter maintenance list from its query panel to the windows it opens. A query checks
 * the date ranges, sends the filled conditions and gathers the pages of the reply into rows. The
 * selected row's CRESTS then decides which action buttons are enabled, while each action checks
 * STATUS once more before it opens anything. Many cases start from Queried, so its one LTMNGQRY is
 * part of the requests they count.
 */
#include <string>
#include <vector>

#include "business/credit/credittest.h"
#include "business/credit/maintenance/tfrmzqltmanagemain.h"
#include "business/guarantee/guaranteetest.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// One letter of each state, and one whose business record is not normal, in reply order.
constexpr char kLetters[] = "[LTMNGQRYY]\r\n"
                            "BUSNUM=B1 ;CRENUM= ;STATUS=0 ;CRESTS=0 ;MSGTYP=0 ;CRYNUM=10\r\n"
                            "BUSNUM=B2 ;CRENUM=C2 ;STATUS=0 ;CRESTS=1 ;MSGTYP=1 ;CRYNUM=10\r\n"
                            "BUSNUM=B3 ;CRENUM=C3 ;STATUS=0 ;CRESTS=2 ;MSGTYP=2 ;CRYNUM=10\r\n"
                            "BUSNUM=B4 ;CRENUM=C4 ;STATUS=0 ;CRESTS=3 ;MSGTYP=0 ;CRYNUM=10\r\n"
                            "BUSNUM=B5 ;CRENUM=C5 ;STATUS=1 ;CRESTS=1 ;MSGTYP=0 ;CRYNUM=10\r\n"
                            "BUSNUM=B6 ;CRENUM= ;STATUS=9 ;CRESTS=0 ;MSGTYP=0 ;CRYNUM=10\r\n";

// Rows are picked by position in these cases, so the order of the letters in kLetters matters: row
// 0 is B1 and row 5 is B6.
class LetterMaintenanceList : public CreditTest {
protected:
    // Opens the list and fills it with the six letters, with no row selected. The reply has to be
    // in place before the click that sends the query.
    TDriver& Queried()
    {
        Reply("LTMNGQRY", kLetters);
        TDriver& d = OpenList<TfrmZQLtManageMain>();
        d.Click("btnQuery");
        return d;
    }
};

// Also fixes the state names the other cases rely on: 0 waits for issue, 1 is issued, 2 has part
// of its documents, 3 is terminated.
TEST_F(LetterMaintenanceList, NothingIsSentOnOpeningAndAnEmptyPanelAsksForNormalRecordsOnly)
{
    TDriver& d = OpenList<TfrmZQLtManageMain>();
    EXPECT_EQ(d.Form()->Caption(), "信用证维护");
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(d.Rows("cbxCRESTS"), (std::vector<std::string>{"0-待开证", "1-已开证", "2-部分到单", "3-已终止"}));
    EXPECT_TRUE(d.Shows("cbxCRYNUM", ""));
    Reply("LTMNGQRY", "[LTMNGQRYY]\r\n");
    d.Click("btnQuery");
    // STATUS=0 goes out even from an empty panel; blank conditions are left out and not sent as
    // empty fields.
    EXPECT_EQ(SentRecords("LTMNGQRY"), QJPropertyVector{Rec("STATUS=0")});
    EXPECT_EQ(d.StatusText(), "交易数据查询结果为空.");
}

// Fills every condition once, so that a condition sent under another one's key shows up in the
// comparison.
TEST_F(LetterMaintenanceList, EveryConditionGoesIntoTheQueryByItsKey)
{
    Reply("LTMNGQRY", "[LTMNGQRYY]\r\n");
    TDriver& d = OpenList<TfrmZQLtManageMain>();
    d.Focus("edBUSNUM").Type("B-1");
    d.Focus("edCRENUM").Type("LC01");
    d.Pick("cbxCRETYP", "2-远期信用证");
    d.Pick("cbxCRYNUM", "32-美元");
    d.Focus("edAPLCLT").Type("1001");
    d.Pick("cbxFIVCLS", "2-关注");
    // A typed bank name is sent as BAKNAM. OPNBNK, the bank's number, goes along only after a pick
    // in the bank window.
    d.Focus("edOPNBNK").Type("工商银行");
    d.Pick("cbxCRESTS", "1-已开证");
    d.Focus("edAPYDTE").Type("20260101");
    d.Focus("edTERDTE").Type("20260131");
    d.Focus("endBgDate").Type("20260201");
    d.Focus("endenDate").Type("20260228");
    d.Focus("dteOPSDTE").Type("20260301");
    d.Focus("dteOPEDTE").Type("20260331");
    // The asterisk must reach the server as typed.
    d.Focus("edCONNUM").Type("HT*1");
    d.Click("btnQuery");
    // Dates are typed as eight digits and sent with dashes. A picked entry such as 2-关注 is split
    // into FIVCLS=2 and C_FIVCLS=关注.
    EXPECT_EQ(SentRecords("LTMNGQRY"),
              QJPropertyVector{Rec("STATUS=0 ;BUSNUM=B-1 ;CRENUM=LC01 ;CRETYP=2 ;C_CRETYP=远期信用证 ;CRYNUM=32 ;"
                                   "C_CRYNUM=美元 ;APLCLT=1001 ;FIVCLS=2 ;C_FIVCLS=关注 ;BAKNAM=工商银行 ;CRESTS=1 ;"
                                   "C_CRESTS=已开证 ;APYDTE=2026-01-01 ;APEDTE=2026-01-31 ;EXSTTE=2026-02-01 ;"
                                   "EXEDTE=2026-02-28 ;SOPDTE=2026-03-01 ;OPEDTE=2026-03-31 ;CONNUM=HT*1")});
}

// The dates to type, by edit, with the refusal they lead to and the edit that then has the focus.
struct RangeCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* refusal;  // empty: the query is sent
    const char* focus;
};

// The ranges are checked in the order open, apply, expiry: with the first two both reversed, the
// opening dates are the ones refused. OneEndEmpty fills the start of one range and the end of
// another, which must not be compared with each other, and equal ends form a range of one day.
const RangeCase kRanges[] = {
    {"OpenDates", {{"dteOPSDTE", "20260302"}, {"dteOPEDTE", "20260301"}}, "开立日期起不能晚于开立日期止!", "dteOPSDTE"},
    {"ApplyDates", {{"edAPYDTE", "20260302"}, {"edTERDTE", "20260301"}}, "申请日期起不能晚于申请日期止!", "edAPYDTE"},
    {"ExpiryDates", {{"endBgDate", "20260302"}, {"endenDate", "20260301"}}, "到期日期起不能晚于到期日期止!", "endBgDate"},
    {"OpenBeforeApply",
     {{"edAPYDTE", "20260302"}, {"edTERDTE", "20260301"}, {"dteOPSDTE", "20260302"}, {"dteOPEDTE", "20260301"}},
     "开立日期起不能晚于开立日期止!", "dteOPSDTE"},
    {"ApplyBeforeExpiry",
     {{"endBgDate", "20260302"}, {"endenDate", "20260301"}, {"edAPYDTE", "20260302"}, {"edTERDTE", "20260301"}},
     "申请日期起不能晚于申请日期止!", "edAPYDTE"},
    {"OneEndEmpty", {{"endBgDate", "20260302"}, {"edTERDTE", "20260301"}}, "", ""},
    {"EqualEnds", {{"dteOPSDTE", "20260301"}, {"dteOPEDTE", "20260301"}}, "", ""},
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class LetterMaintenanceRanges : public LetterMaintenanceList, public testing::WithParamInterface<RangeCase> {};

// A refused query must cost nothing: one box, the focus on the start date, no request, and the six
// rows of the earlier query still listed.
TEST_P(LetterMaintenanceRanges, AReversedRangeStopsTheQueryAndLeavesTheRows)
{
    const RangeCase& c = GetParam();
    TDriver& d = Queried();
    for (const auto& [edit, date] : c.typed)
        d.Focus(edit).Type(date);
    if (*c.refusal == '\0')
        Reply("LTMNGQRY", "[LTMNGQRYY]\r\n");
    d.Click("btnQuery");
    if (*c.refusal == '\0') {
        // The query made by Queried is the first of the two.
        EXPECT_EQ(SentRecords("LTMNGQRY").size(), 2u);
        return;
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.refusal});
    EXPECT_EQ(d.FocusedName(), c.focus);
    EXPECT_EQ(SentRecords("LTMNGQRY").size(), 1u);
    EXPECT_EQ(d.Rows("plResult").size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Credit, LetterMaintenanceRanges, testing::ValuesIn(kRanges),
                         [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// The bank's number must not outlive the name it belongs to; otherwise an edited name would be
// sent together with the number of the bank picked before.
TEST_F(LetterMaintenanceList, APickedBankIsSentByItsNumberUntilItsNameIsEdited)
{
    Reply("LTMNGQRY", "[LTMNGQRYY]\r\n");
    Reply("LTMNGQRY", "[LTMNGQRYY]\r\n");
    Reply("LTMNGQRY", "[LTMNGQRYY]\r\n");
    Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK01 ;BAKSTR=8001 ;BAKNAM=工商银行 ;SAVDAT=12 ;FEERAT=0.5\r\n");
    Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK01 ;BAKSTR=8001 ;BAKNAM=工商银行 ;SAVDAT=12 ;FEERAT=0.5\r\n");
    TDriver& d = OpenList<TfrmZQLtManageMain>();
    auto pick = [&] {
        // The steps for the bank window are handed over before the click, because the click opens
        // it modally and comes back only after it has closed.
        d.InNextModal([](TDriver& m) { m.Click("btnQuery").ClickRow("plResult", 0).Click("btnOper"); });
        d.Click("btnBnk");
    };
    pick();
    EXPECT_TRUE(d.Shows("edOPNBNK", "工商银行"));
    d.Click("btnQuery");
    // The caret goes to the end first, so the typed 1 is added and the name becomes 工商银行1. That
    // edit is enough to drop OPNBNK from the next query.
    d.Focus("edOPNBNK").Press(VK_END).Type("1");
    d.Click("btnQuery");
    // A second pick replaces the edited name and brings the number back.
    pick();
    d.Click("btnQuery");
    EXPECT_EQ(SentRecords("LTMNGQRY"),
              (QJPropertyVector{Rec("STATUS=0 ;BAKNAM=工商银行 ;OPNBNK=BK01"), Rec("STATUS=0 ;BAKNAM=工商银行1"),
                                Rec("STATUS=0 ;BAKNAM=工商银行 ;OPNBNK=BK01")}));
}

TEST_F(LetterMaintenanceList, TheApplicantIsPickedInTheClientWindow)
{
    QJIniPlus chosen;
    chosen.SetProperty("CLTINF", Rec("CLTNBR=1001 ;MNGBRN=0101"), 0);
    host_.ScriptClientReply(chosen);
    TDriver& d = OpenList<TfrmZQLtManageMain>();
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", "1001"));
    // An empty reply stands for a client window left without a choice. It must keep the applicant
    // picked before and not clear the box.
    host_.ScriptClientReply(QJIniPlus());
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", "1001"));
    const std::vector<QJIniPlus> windows = ClientWindows();
    ASSERT_EQ(windows.size(), 2u);
    // The window is opened for clients of type CL, and the READONLY section lists the two
    // conditions with the value N.
    EXPECT_EQ(windows[0].GetSectionCopy("INITPARA"), QJPropertyVector{Rec("CLTTYP=CL")});
    EXPECT_EQ(windows[0].GetSectionCopy("READONLY"), QJPropertyVector{Rec("CLTTYP=N ;MNGBRN=N")});
}

// The first reply names a next page, which makes the list ask again with NXTPAG=2; the second
// names none and ends the query.
TEST_F(LetterMaintenanceList, ThePagesAreMergedAndEachRowShowsItsColumnsWithTheCodesNamed)
{
    Reply("LTMNGQRY",
          "[LTMNGQRYY]\r\nBUSNUM=B1 ;CONNUM=HT1 ;CRENUM=LC1 ;CONAMT=25000.5 ;CRESTS=1 ;CRETYP=2 ;CRYNUM=32 ;"
          "OPSDTE=2026-03-02 ;OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;APLCLT=1001 ;CLTNAM=甲公司 ;APLLOC=中国 ;"
          "APLPCY=甲集团 ;APLENT=大 ;ECSQLT=贸易 ;ECSQST=国有 ;FODUSR=乙公司 ;MSGTYP=2 ;FIVCLS=1 ;BAKNAM=工商银行 ;"
          "SAVDAT=12 ;CRLENT=E000000001 ;ENTAMT=1000 ;DBNACT=601010000002 ;BNDAMT=500 ;GRTTYP=1\r\n"
          "[SYCONTRSY]\r\nNXTPAG=2\r\n");
    // Neither code of this row has a name, and both cells stay blank instead of showing 9 or 99.
    Reply("LTMNGQRY", "[LTMNGQRYY]\r\nBUSNUM=B2 ;CRESTS=9 ;CRYNUM=99\r\n");
    TDriver& d = OpenList<TfrmZQLtManageMain>();
    d.Click("btnQuery");
    // Fields that the second reply lacks give empty cells, amounts included, with no 0.00. GRTTYP
    // is in the first reply but has no column.
    EXPECT_EQ(d.Rows("plResult"),
              (std::vector<std::string>{"B1 | HT1 | LC1 | 25,000.50 | 已开证 | 远期信用证 | 美元 | 2026-03-02 | 2026-03-01 | "
                                        "2026-09-01 | 1001 | 甲公司 | 中国 | 甲集团 | 大 | 贸易 | 国有 | 乙公司 | 额度加保证金 | "
                                        "正常 | 工商银行 | 12 | E000000001 | 1,000.00 | 601010000002 | 500.00",
                                        "B2 |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  |  | "}));
    EXPECT_EQ(Sent("LTMNGQRY").size(), 2u);
    EXPECT_EQ(Sent("LTMNGQRY")[1].GetValue("SYCONTRSY", "NXTPAG", 0), "2");
    EXPECT_EQ(d.StatusText(), "交易数据查询成功!");
}

// The order is the point here: the line's own text comes in a box, then the status bar reports the
// failed query, and no rows are left behind.
TEST_F(LetterMaintenanceList, AFailedQueryIsShownThenToldInTheStatus)
{
    FailSend("LTMNGQRY", "线路中断");
    TDriver& d = OpenList<TfrmZQLtManageMain>();
    d.Click("btnQuery");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"线路中断"});
    EXPECT_EQ(d.StatusText(), "交易数据查询失败!");
    EXPECT_TRUE(d.Rows("plResult").empty());
}

TEST_F(LetterMaintenanceList, TheSelectedLettersStateEnablesTheActions)
{
    TDriver& d = Queried();
    // Rows 4 and 5 have a STATUS other than 0 and still get the same buttons as rows 1 and 0, so
    // the buttons follow CRESTS alone. Row 0 comes again at the end to show that buttons turned
    // off by the terminated row 3 are turned on again.
    const struct {
        int row;
        bool issue, change, stop, fee;
    } cases[] = {{0, true, false, true, false}, {1, false, true, true, true}, {2, false, false, true, true},
                 {3, false, false, false, false}, {4, false, true, true, true}, {5, true, false, true, false},
                 {0, true, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        d.ClickRow("plResult", c.row);
        EXPECT_EQ(d.IsEnabled("QJBitBtn1"), c.issue);
        EXPECT_EQ(d.IsEnabled("btnModify"), c.change);
        EXPECT_EQ(d.IsEnabled("btnStop"), c.stop);
        EXPECT_EQ(d.IsEnabled("btnFee"), c.fee);
        EXPECT_TRUE(d.IsEnabled("btnQuery"));
        EXPECT_TRUE(d.IsEnabled("btnExit"));
    }
}

// Each action's own check of the row, whatever its button allows: a row of any other state, or of
// a record not normal, is refused with the action's text and nothing opens.
TEST_F(LetterMaintenanceList, EachActionRefusesARowInAnotherState)
{
    TDriver& d = Queried();
    // Each of these rows is in a state its action accepts, so its button is enabled; STATUS=1 in
    // row 4 or STATUS=9 in row 5 is what causes the refusal.
    const struct {
        const char* button;
        int row;
        const char* refusal;
    } cases[] = {{"QJBitBtn1", 5, "请选择状态正常且信用证状态为待开证的业务!"},
                 {"btnModify", 4, "请选择状态正常且信用证状态为已开证的业务!"},
                 {"btnFee", 4, "请选择状态正常且信用证状态为已开证、部分到单的的业务!"},
                 {"btnStop", 4, "请选择状态正常且除已终止外其他信用证状态的业务"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        d.ClickRow("plResult", c.row);
        EXPECT_EQ(BoxesOf([&] { d.Click(c.button); }), std::vector<std::string>{c.refusal});
    }
    // The first query stays the only request, so no record window has begun to load.
    EXPECT_EQ(Codes(), std::vector<std::string>{"LTMNGQRY"});
}

// A fresh query selects no row, and the buttons can still be clicked. The double click that opens
// the view needs a row just as the buttons do.
TEST_F(LetterMaintenanceList, WithoutASelectedRowEachActionSaysSo)
{
    TDriver& d = Queried();
    for (const char* button : {"QJBitBtn1", "btnModify", "btnStop", "btnFee"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(BoxesOf([&] { d.Click(button); }), std::vector<std::string>{"AMBAC03"});
    }
    EXPECT_EQ(BoxesOf([&] { d.DoubleClick("plResult"); }), std::vector<std::string>{"AMBAC03"});
}

// Three buttons and the double click lead to four windows, each opened on the clicked row. Leaving
// them changes nothing on the server, so the list keeps its single query.
TEST_F(LetterMaintenanceList, ARecordWindowOpensForTheRowAndTheListIsNotQueriedAgain)
{
    TDriver& d = Queried();
    const struct {
        const char* button;
        int row;
        const char* caption;
    } cases[] = {{"QJBitBtn1", 0, "开证信息录入"}, {"btnModify", 1, "信用证信息变更"}, {"btnFee", 2, "再扣费"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The opened window asks for the letter's attachments while it loads; an empty section
        // answers it.
        Reply("LTSERNUM", "[NCOPRATHY]\r\n");
        d.ClickRow("plResult", c.row);
        std::string caption, business;
        d.InNextModal([&](TDriver& m) {
            m.Wait(100);
            caption = m.Form()->Caption().Std();
            business = m.Text("edBUSNUM");
            m.Click("btnExit");
        });
        d.Click(c.button);
        EXPECT_EQ(caption, c.caption);
        // The row's text begins with BUSNUM, and the numbers here are two characters long: row 2
        // starts with B3, which the window must show too.
        EXPECT_EQ(business, d.Rows("plResult")[static_cast<size_t>(c.row)].substr(0, 2));
    }
    Reply("LTSERNUM", "[NCOPRATHY]\r\n");
    // B4 is terminated and has all four action buttons disabled, yet a double click still opens
    // it, as a view without btnOpr.
    d.ClickRow("plResult", 3);
    std::string caption;
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        caption = m.Form()->Caption().Std();
        EXPECT_FALSE(m.IsVisible("btnOpr"));
    });
    d.DoubleClickRow("plResult", 3);
    EXPECT_EQ(caption, "信用证详情");
    EXPECT_EQ(SentRecords("LTMNGQRY").size(), 1u);
    BoxTexts();
}

// The termination carries the row as the list holds it, plus the reason. Its success must bring a
// new query, since the letter's state has changed.
TEST_F(LetterMaintenanceList, AnEarlyTerminationSendsTheRowWithItsReasonAndQueriesAgain)
{
    TDriver& d = Queried();
    Reply("LTMNTOPR", "[LTMNTOPRY]\r\n");
    d.ClickRow("plResult", 2);
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        // The spaces around the reason are typed on purpose to be cut off: ADVREA goes out as
        // 客户申请.
        m.Focus("edMADVREA").Type(" 客户申请 ");
        m.Click("btnBatchOper");
    });
    d.Click("btnStop");
    // CRESTS and MSGTYP gain their names in C_ fields. Codes the row does not have, such as GRTTYP
    // and FIVCLS, are sent as empty pairs and not left out.
    EXPECT_EQ(SentRecords("LTMNTOPR"),
              QJPropertyVector{Rec("BUSNUM=B3 ;CRENUM=C3 ;STATUS=0 ;CRESTS=2 ;C_CRESTS=部分到单 ;MSGTYP=2 ;"
                                   "C_MSGTYP=额度加保证金 ;CRYNUM=10 ;C_CRYNUM=人民币 ;GRTTYP= ;C_GRTTYP= ;FIVCLS= ;"
                                   "C_FIVCLS= ;CRETYP= ;C_CRETYP= ;ADVREA=客户申请 ;OPRTYP=1")});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"SU00001"});
    // The second LTMNGQRY follows the accepted LTMNTOPR, so the refreshed rows can show the new
    // state.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LTMNGQRY", "LTMNTOPR", "LTMNGQRY"}));
    EXPECT_EQ(d.StatusText(), "交易数据查询成功!");
}

// Closing the reason window by btnExit must send neither the termination nor a new query, which
// leaves the opening query as the only code.
TEST_F(LetterMaintenanceList, ALeftTerminationQueriesNothing)
{
    TDriver& d = Queried();
    d.ClickRow("plResult", 1);
    d.InNextModal([](TDriver& m) { m.Click("btnExit"); });
    d.Click("btnStop");
    EXPECT_EQ(Codes(), std::vector<std::string>{"LTMNGQRY"});
}

}  // namespace
}  // namespace zq::test
