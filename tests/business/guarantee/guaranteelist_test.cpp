/*
 * Drives the guarantee list form against scripted host replies and checks what it sends and shows.
 * A test queues its replies first, opens the form or runs a first query through Queried, then
 * clicks, picks and types by control name. The outcome is read back from the request records and
 * codes, the list rows, the status text, the message boxes and the state of the buttons. A query
 * sends LGMNTQRY, may follow with LGCLTQRY requests for client names, and then fills the list that
 * belongs to the chosen sub-category. Handlers for modal windows and answers to boxes have to be
 * set before the click that raises them.
 */
#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "business/guarantee/issue/ttletguaraman.h"
#include "host/sc.h"
#include "platform/rtl/create.h"
#include "platform/rtl/freewatch.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// Two new guarantees in server order, the later serial number first; the second has no
// applicant and brings its own applicant name.
constexpr char kTwoRows[] =
    "[LGMNTQRYY]\r\n"
    "SERNUM=G0002 ;STATUS=1 ;BUSCTG=0 ;CONNUM=BH002 ;NATURE=1 ;BUSTYP=01 ;CRYNUM=10 ;EXGRAT=1.0 ;CONAMT=1000 ;"
    "APLCLT=1001 ;OPNBNK=9001 ;FIVCLS=1 ;GRTTYP=2 ;OPTTYP=QY03 ;ITMCOD=22201 ;PODCOD=201 ;TRSUSR=OP01\r\n"
    "SERNUM=G0001 ;STATUS=3 ;BUSCTG=1 ;CONNUM=BH001 ;NATURE=9 ;BUSTYP=02 ;CRYNUM=32 ;CONAMT=25000.5 ;"
    "APLNAM=原名 ;OPNBNK=9002 ;FIVCLS=2 ;GRTTYP=1\r\n";

constexpr char kClient1001[] = "[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司 ;CNRNAM=中国\r\n";

// The using-declaration keeps the inherited Queried overloads visible. Without it the one-argument
// overload would hide them, and its own call with two arguments would not compile.
class GuaranteeList : public RecordListTest<TTLetGuaraMan> {
protected:
    using RecordListTest::Queried;
    TDriver& Queried(const std::string& category) { return Queried(category, kTwoRows); }
};

TEST_F(GuaranteeList, OpensWithTheBankListAndOnlyTheFreeButtonsAndQueriesNothing)
{
    TDriver& d = Open();
    EXPECT_EQ(d.Form()->Caption(), "保函新增管理");
    EXPECT_TRUE(d.IsVisible("lvResult2"));
    EXPECT_FALSE(d.IsVisible("lvResult"));
    EXPECT_FALSE(d.IsVisible("cbxKBNK"));
    EXPECT_FALSE(d.IsVisible("btnopnbnk"));
    for (const char* enabled : {"btnAdd", "btnQuery", "btnExit"})
        EXPECT_TRUE(d.IsEnabled(enabled)) << enabled;
    for (const char* disabled : {"btnApprove", "btnOK", "btnRenMod"})
        EXPECT_FALSE(d.IsEnabled(disabled)) << disabled;
    EXPECT_TRUE(d.Shows("cbxCtg", "0-普通保函"));
    EXPECT_EQ(d.Rows("cbxTrsSts"), (std::vector<std::string>{"1-待审批", "2-审批退回", "3-待复核", "4-复核退回"}));
    // Opening sends no request, so the list stays unqueried until a button asks for it.
    EXPECT_TRUE(Codes().empty());
}

// One filter setting: fill works on the open form before the query, and record is the full request
// expected from it. The name becomes part of the GoogleTest test name, so it must be unique and
// made of letters and digits.
struct FilterCase {
    const char* name;
    std::function<void(TDriver&)> fill;
    const char* record;
};

// A picked entry is split at its dash into a code and a C_ text: "3-待复核" gives STATUS=3 and
// C_STATUS=待复核. Filters left blank are absent from the record, while TYPFLG=1 and OPRTYP=0 are
// expected in each case here.
const FilterCase kFilters[] = {
    {"OnlyTheSubCategory", [](TDriver&) {}, "BUSCTG=0 ;C_BUSCTG=普通保函 ;TYPFLG=1 ;OPRTYP=0"},
    {"EveryFilter",
     [](TDriver& d) {
         d.Focus("quCONNUM").Type("BH-2024*1");
         d.Focus("quSERNUM").Type("G0001");
         d.Pick("cbxTrsSts", "3-待复核");
         d.Pick("cbxBusTyp", "02-履约保函");
         d.Pick("cbxCryNum", "32-美元");
         d.Focus("quBegPER").Type("12");
         d.Focus("edAPLCLT").Type("1001");
     },
     "BUSCTG=0 ;C_BUSCTG=普通保函 ;CONNUM=BH-2024*1 ;SERNUM=G0001 ;STATUS=3 ;C_STATUS=待复核 ;BUSTYP=02 ;"
     "C_BUSTYP=履约保函 ;CRYNUM=32 ;C_CRYNUM=美元 ;PERMTH=12 ;APLCLT=1001 ;TYPFLG=1 ;OPRTYP=0"},
    {"TheOpeningBankOfBankGuarantees",
     [](TDriver& d) {
         // The sub-category comes first because the opening bank field is hidden under the initial
         // 0-普通保函.
         d.Pick("cbxCtg", "1-银行保函");
         d.Focus("cbxKBNK").Type("9001");
     },
     "BUSCTG=1 ;C_BUSCTG=银行保函 ;OPNBNK=9001 ;TYPFLG=1 ;OPRTYP=0"},
    {"AHiddenOpeningBankIsNotSent",
     [](TDriver& d) {
         d.Pick("cbxCtg", "1-银行保函");
         d.Focus("cbxKBNK").Type("9001");
         // Going back to sub-category 0 hides the bank field again, and the 9001 typed before must
         // not reach the record as OPNBNK.
         d.Pick("cbxCtg", "0-普通保函");
     },
     "BUSCTG=0 ;C_BUSCTG=普通保函 ;TYPFLG=1 ;OPRTYP=0"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class ListFilters : public GuaranteeList, public testing::WithParamInterface<FilterCase> {};

TEST_P(ListFilters, MakeTheQueryRecord)
{
    // A reply without rows is enough, since the request alone is compared.
    Reply("LGMNTQRY", "[LGMNTQRYY]\r\n");
    TDriver& d = Open();
    GetParam().fill(d);
    d.Click("btnQuery");
    EXPECT_EQ(Records("LGMNTQRY"), QJPropertyVector{Rec(GetParam().record)});
}

INSTANTIATE_TEST_SUITE_P(Query, ListFilters, testing::ValuesIn(kFilters),
                         [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(GuaranteeList, NoSubCategoryStopsTheQueryAtItsCheck)
{
    // With this table the sub-category has nothing to preselect, so the form's own check raises
    // the box and no request leaves. It has to be set before the form opens.
    SetHostTable("SysProp::SysParam", "[ACTRSSTS]\r\n");
    TDriver& d = Open();
    d.Click("btnQuery");
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"[BLBTP01] 业务子类别不能为空"});
}

TEST_F(GuaranteeList, TheOrdinaryListNamesCodesAndApplicantsRowByRowInSerialOrder)
{
    Reply("LGCLTQRY", kClient1001, "CLTNBR", "1001");
    TDriver& d = Queried("0");
    // Two rows lead to one look-up: G0001 carries no APLCLT and keeps the 原名 sent with it.
    EXPECT_EQ(Records("LGCLTQRY"), QJPropertyVector{Rec("CLTNBR=1001")});
    EXPECT_TRUE(d.IsVisible("lvResult"));
    EXPECT_FALSE(d.IsVisible("lvResult2"));
    // The rows come back as G0002, G0001 and are shown sorted by serial number. Codes turn into
    // names and amounts are formatted, so CONAMT=25000.5 reads 25,000.50; NATURE=1 reads 融资性,
    // while NATURE=9 leaves its column blank. G0001 has BUSCTG=1 and still appears here, because
    // the list follows the chosen sub-category and not that of each row.
    EXPECT_EQ(d.Rows("lvResult"),
              (std::vector<std::string>{
                  "银行保函 | G0001 | 待复核 | BH001 |  | 履约保函 | 美元 |  | 25,000.50 |  | 原名 |  |  |  |  |  |  |  |  | "
                  "关注 |  |  |  |  | 信用 |  |  |  |  |  |  |  |  |  |  | ",
                  "普通保函 | G0002 | 待审批 | BH002 | 融资性 | 投标保函 | 人民币 | 1.0 | 1,000.00 | 1001 | "
                  "广州甲贸易有限公司 |  |  |  |  |  |  |  |  | 正常 |  |  |  |  | 抵押 |  |  |  |  |  | 活期保证金 | "
                  "一个月 | 活期保证金 | OP01 |  | ",
              }));
    EXPECT_EQ(d.StatusText(), "客户查询成功");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(GuaranteeList, EachRowAsksForItsApplicantAgain)
{
    Reply("LGCLTQRY", kClient1001, "CLTNBR", "1001");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=乙公司\r\n", "CLTNBR", "1002");
    TDriver& d = Queried("0", "[LGMNTQRYY]\r\nSERNUM=G3 ;APLCLT=1001\r\nSERNUM=G1 ;APLCLT=1002\r\n"
                              "SERNUM=G2 ;APLCLT=1001\r\n");
    // Look-ups follow server order, G3, G1, G2, hence 1001, 1002, 1001; the repeated client is
    // asked for again rather than remembered. Sorting affects the display alone: G1 ends up first
    // and G3 last.
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=1001"), Rec("CLTNBR=1002"), Rec("CLTNBR=1001")}));
    const std::vector<std::string> rows = d.Rows("lvResult");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[0].find("G1 |"), std::string::npos) << rows[0];
    EXPECT_NE(rows[0].find("乙公司"), std::string::npos) << rows[0];
    EXPECT_NE(rows[2].find("广州甲贸易有限公司"), std::string::npos) << rows[2];
}

TEST_F(GuaranteeList, TheBankListNamesTheOpeningBankThenTheApplicantOfEachRow)
{
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=工商银行\r\n", "CLTNBR", "9001");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\n", "CLTNBR", "1001");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=建设银行\r\n", "CLTNBR", "9002");
    TDriver& d = Queried("1-银行保函");
    // Within a row the opening bank is asked for before the applicant, and rows go in server
    // order: G0002 gives 9001 then 1001, G0001 gives just 9002 as it has no applicant number.
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=9001"), Rec("CLTNBR=1001"), Rec("CLTNBR=9002")}));
    EXPECT_TRUE(d.IsVisible("lvResult2"));
    EXPECT_FALSE(d.IsVisible("lvResult"));
    // A client the server does not know has no name; a row without applicant keeps the server's.
    EXPECT_EQ(d.Rows("lvResult2"),
              (std::vector<std::string>{
                  "银行保函 | G0001 | 待复核 | BH001 |  | 履约保函 | 美元 |  | 25,000.50 |  | 原名 |  |  |  |  |  | "
                  "9002 | 建设银行 |  |  |  |  |  | 关注 |  |  |  |  | 信用 |  |  |  |  |  |  |  |  |  |  | ",
                  "普通保函 | G0002 | 待审批 | BH002 | 融资性 | 投标保函 | 人民币 | 1.0 | 1,000.00 | 1001 |  |  |  |  |  "
                  "|  | 9001 | 工商银行 |  |  |  |  |  | 正常 |  |  |  |  | 抵押 |  |  |  |  |  | 活期保证金 | 一个月 | "
                  "活期保证金 | OP01 |  | ",
              }));
}

TEST_F(GuaranteeList, ASubCategoryWithoutItsListIsQueriedAndFillsNeither)
{
    TDriver& d = Queried("2-其他保函");
    // Two rows arrive, yet no name look-up follows, since this sub-category has no list to fill.
    // The bank list from opening stays visible and empty.
    EXPECT_EQ(Codes(), std::vector<std::string>{"LGMNTQRY"});
    EXPECT_EQ(d.StatusText(), "查询成功");
    EXPECT_TRUE(d.Rows("lvResult2").empty());
    EXPECT_TRUE(d.IsVisible("lvResult2"));
}

TEST_F(GuaranteeList, AnEmptyResultSaysSoWithoutABox)
{
    // The header without rows counts as success: the status text changes and the ordinary list is
    // still switched in.
    TDriver& d = Queried("0", "[LGMNTQRYY]\r\n");
    EXPECT_EQ(d.StatusText(), "查询成功,暂无数据");
    EXPECT_TRUE(d.IsVisible("lvResult"));
    EXPECT_TRUE(d.Rows("lvResult").empty());
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(GuaranteeList, AFailedQueryShowsTheErrorThenItsTextAndLeavesTheListsEmpty)
{
    Reply("LGCLTQRY", kClient1001);
    Reply("LGMNTQRY", kTwoRows);
    ServerError("LGMNTQRY", "LG00042", "closed");
    TDriver& d = Open();
    // The first click takes the good reply and the second the server error. Both lists must be
    // empty afterwards, so rows from the earlier query may not survive a failed one.
    d.Click("btnQuery");
    d.Click("btnQuery");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"交易数据查询失败"});
    // The status keeps its in-progress text, because a failed query does not reach the step that
    // reports success.
    EXPECT_EQ(d.StatusText(), "交易数据查询中");
    EXPECT_TRUE(d.Rows("lvResult").empty());
    EXPECT_TRUE(d.Rows("lvResult2").empty());
}

TEST_F(GuaranteeList, AFailedNameLookUpLeavesTheListsEmpty)
{
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=工商银行\r\n", "CLTNBR", "9001");
    // The look-up of bank 9001 succeeds and the next request fails, which ends the sequence after
    // two of the three look-ups. No row appears, not even in part.
    FailSend("LGCLTQRY", "busy");
    TDriver& d = Queried("1-银行保函");
    EXPECT_EQ(Records("LGCLTQRY").size(), 2u);
    // An assertion that stops the test, because the next line indexes the second box.
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[1], "交易数据查询失败");
    EXPECT_EQ(d.StatusText(), "客户数据查询中");
    EXPECT_TRUE(d.Rows("lvResult2").empty());
}

// Expected buttons for a row's STATUS: approve is btnApprove, review is btnOK and rehandle is
// btnRenMod.
struct StateCase {
    const char* state;
    bool approve, review, rehandle;
};

TEST_F(GuaranteeList, TheSelectedRowsStateSetsTheWorkflowButtons)
{
    // The first two entries must stay in place, as the loop below uses rows 0 and 1 as starting
    // points.
    const StateCase kStates[] = {
        {"1", true, false, true},   {"3", false, true, false}, {"2", false, false, true},
        {"4", false, false, true},  {"0", false, false, false}, {"5", false, false, false},
        {"", false, false, false},
    };
    std::string rows = "[LGMNTQRYY]\r\n";
    // The serial number is built from the table index, G00 to G06, so the sorted list keeps table
    // order and a row index equals a case index. An eleventh case would be G010, which sorts
    // between G01 and G02 and breaks that match.
    for (const StateCase& c : kStates)
        rows += std::string("SERNUM=G0") + std::to_string(&c - kStates) + " ;STATUS=" + c.state + "\r\n";
    TDriver& d = Queried("0", rows);
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(std::string("STATUS ") + c.state);
        // From a row that enables them all but review, and from the one that enables review.
        for (int from : {0, 1}) {
            // Rows 0 and 1 leave the three buttons in opposite states, so a button that a
            // selection fails to update shows up from one of the two starts.
            d.ClickRow("lvResult", from);
            d.ClickRow("lvResult", static_cast<int>(&c - kStates));
            EXPECT_EQ(d.IsEnabled("btnApprove"), c.approve);
            EXPECT_EQ(d.IsEnabled("btnOK"), c.review);
            EXPECT_EQ(d.IsEnabled("btnRenMod"), c.rehandle);
        }
    }
}

TEST_F(GuaranteeList, WithoutASelectedRowTheDetailWarnsAndOpensNothing)
{
    TDriver& d = Open();
    // The answer is registered before the double-click because the warning box is modal.
    d.AnswerNextBox(IDOK, "LOASS04");
    d.DoubleClick("lvResult2");
    EXPECT_TRUE(Codes().empty());
}

TEST_F(GuaranteeList, AQueryKeepsTheButtonsOfTheLastSelectionButNotTheSelection)
{
    Reply("LGCLTQRY", kClient1001);
    Reply("LGMNTQRY", kTwoRows);
    TDriver& d = Queried("0");
    // Row 1 is G0002 with STATUS=1, which enables approval and re-handling.
    d.ClickRow("lvResult", 1);
    d.Click("btnQuery");
    EXPECT_TRUE(d.IsEnabled("btnApprove"));
    EXPECT_TRUE(d.IsEnabled("btnRenMod"));
    // The new query dropped the selection while the buttons stayed enabled, so each click ends in
    // the warning instead of a window.
    d.AnswerNextBox(IDOK, "LOASS04").Click("btnApprove");
    d.AnswerNextBox(IDOK, "LOASS04").Click("btnRenMod");
    // Two queries with one applicant look-up each; the two warned clicks add nothing.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGMNTQRY", "LGCLTQRY", "LGMNTQRY", "LGCLTQRY"}));
}

TEST_F(GuaranteeList, HandlingOpensTheEntryOfTheSubCategoryAndQueriesAgainWhenItCloses)
{
    Reply("LGMNTQRY", "[LGMNTQRYY]\r\n");
    TDriver& d = Open();
    d.Pick("cbxCtg", "1-银行保函");
    // Starting values that fail the checks below if the entry window never opens.
    bool bankPanel = false;
    std::string category;
    // The handler runs inside the click on btnAdd, which returns once the modal window has closed;
    // the captured locals are therefore still alive.
    d.InNextModal([&](TDriver& entry) {
        entry.Wait(100);
        EXPECT_EQ(entry.Form()->Caption(), "保函新增经办");
        bankPanel = entry.IsVisible("edeBNKNUM");
        category = entry.Text("edBUSCTG");
        entry.Click("btnExit");
    });
    d.Click("btnAdd");
    EXPECT_TRUE(bankPanel);
    EXPECT_EQ(category, "1-银行保函");
    // The query button was not clicked, so this single record comes from the window closing, even
    // though nothing was entered there.
    EXPECT_EQ(Records("LGMNTQRY"), QJPropertyVector{Rec("BUSCTG=1 ;C_BUSCTG=银行保函 ;TYPFLG=1 ;OPRTYP=0")});
}

TEST_F(GuaranteeList, ApprovalAndReviewOpenOnTheSelectedRowAndTheListIsQueriedAgain)
{
    // Together with the reply queued by Queried these serve three queries: the first one, one
    // after approval and one after review.
    Reply("LGMNTQRY", kTwoRows);
    Reply("LGMNTQRY", kTwoRows);
    Reply("LGADDAUT", "[LGADDAUTY]\r\nSERNUM=G0002\r\n");
    Reply("LGCLTQRY", kClient1001);
    TDriver& d = Queried("0");
    d.ClickRow("lvResult", 1);
    std::string approved;
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        approved = m.Text("edJIAOYI");
        m.AnswerNextBox(IDOK, "G0002审批通过").Click("btnOk");
    });
    d.Click("btnApprove");
    EXPECT_EQ(approved, "G0002");
    // Approval sends the selected serial number with ACKFLG=Y, and AUTDES goes along even when
    // empty.
    EXPECT_EQ(Records("LGADDAUT"), QJPropertyVector{Rec("SERNUM=G0002 ;ACKFLG=Y ;AUTDES=")});
    // The list was refilled after approval, so a row must be selected anew; G0001 has STATUS=3,
    // which enables btnOK.
    d.ClickRow("lvResult", 0);
    EXPECT_TRUE(d.IsEnabled("btnOK"));
    std::string caption, reviewed;
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        caption = m.Form()->Caption().Std();
        reviewed = m.Text("edJIAOYI");
        m.Click("btnExit");
    });
    d.Click("btnOK");
    EXPECT_EQ(caption, "保函新增复核");
    EXPECT_EQ(reviewed, "G0001");
    // The review window was left through btnExit without a decision, and the list is queried again
    // all the same.
    EXPECT_EQ(Records("LGMNTQRY").size(), 3u);
}

TEST_F(GuaranteeList, ReHandlingAndTheDetailOpenOnTheSelectedRowAndTheListIsQueriedAgain)
{
    Reply("LGMNTQRY", kTwoRows);
    Reply("LGMNTQRY", kTwoRows);
    Reply("LGMNTQRY", kTwoRows);
    // The rows' applicant and opening banks, for the list and for the windows' look-ups.
    Reply("LGCLTQRY", kClient1001);
    TDriver& d = Queried("0");
    std::vector<std::string> opened;
    const auto look = [&](TDriver& m) {
        m.Wait(100);
        // The class name tells the two windows apart, since the same handler serves both.
        opened.push_back(std::string(m.Form()->ClassName()) + " " + m.Text("edJIAOYI"));
        m.Click("btnExit");
    };
    d.ClickRow("lvResult", 1);
    d.InNextModal(look).Click("btnRenMod");
    d.ClickRow("lvResult", 0);
    // The detail opens by double-clicking a row and has no button of its own here.
    d.InNextModal(look).DoubleClickRow("lvResult", 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"TLetGuaraInfo G0002", "TZQLetDetail G0001"}));
    // The first query plus one after each of the two windows closes.
    EXPECT_EQ(Records("LGMNTQRY").size(), 3u);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(GuaranteeList, TheSubCategoryShowsAndHidesTheOpeningBank)
{
    TDriver& d = Open();
    d.Pick("cbxCtg", "1-银行保函");
    EXPECT_TRUE(d.IsVisible("cbxKBNK"));
    EXPECT_TRUE(d.IsVisible("btnopnbnk"));
    // Sub-category 2 keeps the opening bank visible although it has no list of its own; of the
    // three picked here, 0 is the one that hides it.
    d.Pick("cbxCtg", "2-其他保函");
    EXPECT_TRUE(d.IsVisible("cbxKBNK"));
    d.Pick("cbxCtg", "0-普通保函");
    EXPECT_FALSE(d.IsVisible("cbxKBNK"));
    EXPECT_FALSE(d.IsVisible("btnopnbnk"));
}

TEST_F(GuaranteeList, TheClientPickersFillTheirFieldFromTheClientWindow)
{
    TDriver& d = Open();
    ChooseClient("CLTNBR=100123 ;MNGBRN=0101");
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", "100123"));
    // Leaving the client window without a choice clears the field, so the 100123 picked before
    // does not remain.
    ChooseNoClient();
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", ""));
    // Brings up the opening bank button, which is hidden under the initial sub-category.
    d.Pick("cbxCtg", "1-银行保函");
    ChooseClient("CLTNBR=9001 ;MNGBRN=0000");
    d.Click("btnopnbnk");
    EXPECT_TRUE(d.Shows("cbxKBNK", "9001"));
    // Expected windows in click order: two for the applicant, then one for the bank.
    std::vector<TClientWindow> windows = ApplicantWindows(2);
    windows.push_back(BankWindows(1).front());
    EXPECT_EQ(ClientWindows(), windows);
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
}  // namespace zq::test
