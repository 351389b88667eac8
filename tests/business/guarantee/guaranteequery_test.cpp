/*
 * Drives the guarantee query form and checks the request it sends, the rows, totals and pane it
 * then shows, and the messages for a refused or failed query. Replies and errors are scripted
 * before the click that consumes them, and the sent records, message boxes and captions are read
 * back afterwards. Tests where the query has to stop early script no reply and expect Codes to
 * stay empty. Criteria, sub-categories and date ranges are tables run through parameterised
 * suites, while the other tests stand alone on the same fixture.
 */
#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/querytest.h"
#include "business/guarantee/review/tzqletfindfrm.h"
#include "controls/input/tqjpanel.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// A successful reply with the row section but no record in it. It also serves as a prefix to which
// a totals section is appended.
constexpr char kNoRows[] = "[LGINFQRYY]\r\n";
// What an untouched form sends: each combo travels as a code plus its shown name under a C_ key,
// and blank inputs are left out altogether.
constexpr char kDefaults[] = "STATUS=0 ;C_STATUS=正常 ;BUSCTG=0 ;C_BUSCTG=普通保函";

TEST_F(GuaranteeQueryTest, OpensOnTheFirstStatusAndSubCategoryWithNothingAskedAndTheSummaryCollapsed)
{
    TDriver& d = Open();
    EXPECT_EQ(d.Form()->Caption(), "保函查询");
    EXPECT_TRUE(d.Shows("cbxRstatus", "0-正常"));
    EXPECT_TRUE(d.Shows("cbxCtg", "0-普通保函"));
    EXPECT_TRUE(d.Shows("cbxTypeOG", ""));
    EXPECT_EQ(d.Rows("cbxEpMark"), (std::vector<std::string>{"0-未到期", "1-已到期"}));
    EXPECT_TRUE(d.IsVisible("plResult"));
    EXPECT_FALSE(d.IsVisible("plResult2"));
    EXPECT_FALSE(d.IsVisible("cbxOb"));
    EXPECT_FALSE(d.IsVisible("btnopnbnk"));
    EXPECT_FALSE(d.IsVisible("pnDetail"));
    EXPECT_FALSE(d.IsEnabled("btnOutPut"));
    EXPECT_FALSE(d.IsEnabled("btnISCQuery"));
    // The summary is collapsed by height, so it is the height that is checked here and not the
    // visibility.
    EXPECT_EQ(form_->pnlSummary->Height(), 0);
    // Opening the form must not cause any exchange with the server.
    EXPECT_TRUE(Codes().empty());
}

TEST_F(GuaranteeQueryTest, TheExitClosesTheWindow)
{
    TDriver& d = Open();
    d.Click("btnExit");
    EXPECT_TRUE(Closed());
}

struct CriteriaCase {
    const char* name;
    // Runs after the form is open and before the query button is clicked.
    std::function<void(TDriver&)> fill;
    // What the request holds besides the defaults; fields named here replace theirs.
    const char* record;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const CriteriaCase& c, std::ostream* os) { *os << c.name; }

class QueryCriteria : public GuaranteeQueryTest, public testing::WithParamInterface<CriteriaCase> {};

const CriteriaCase kCriteria[] = {
    {"Defaults", [](TDriver&) {}, ""},
    {"TextsTrimmedAndCombosWithTheirNames",
     [](TDriver& d) {
         d.Focus("conNum").Type("BH*-01");
         d.Focus("busNum").Type("B001");
         d.Focus("cbxOp").Type("12");
         d.Focus("cbxApplicant").Type("1001");
         // The shown item is split at its dash: "02-履约保函" goes out as BUSTYP=02 and C_BUSTYP=履约保函.
         d.Pick("cbxTypeOG", "02-履约保函");
         d.Pick("cbxCryNum", "32-美元");
         d.Pick("cbxRstatus", "1-已终止");
         d.Pick("cbxEpMark", "1-已到期");
         d.Pick("cbxIsEp", "0-未终止");
         d.Pick("cbxRFlag", "1-已改期");
     },
     "CONNUM=BH*-01 ;BUSNUM=B001 ;PERMTH=12 ;APLCLT=1001 ;BUSTYP=02 ;C_BUSTYP=履约保函 ;CRYNUM=32 ;C_CRYNUM=美元 ;"
     "STATUS=1 ;C_STATUS=已终止 ;DUESTS=1 ;C_DUESTS=已到期 ;ADVSTS=0 ;C_ADVSTS=未终止 ;DLYSTS=1 ;C_DLYSTS=已改期"},
    {"DatesInTheirShownForm",
     [](TDriver& d) {
         // Dates are typed as eight digits but sent with dashes: 20240101 becomes
         // OPNSTR=2024-01-01.
         d.Focus("edBGNDAT").Type("20240101");
         d.Focus("edENDDAT").Type("20240131");
         d.Focus("endBgDate").Type("20240201");
         d.Focus("endenDate").Type("20240301");
     },
     "OPNSTR=2024-01-01 ;OPNDTE=2024-01-31 ;ENDSTR=2024-02-01 ;ENDDTE=2024-03-01"},
    {"TheOpeningBankWhileTheBankSubCategoryShowsIt",
     [](TDriver& d) {
         d.Pick("cbxCtg", "1-银行保函");
         d.Focus("cbxOb").Type("9001");
     },
     "BUSCTG=1 ;C_BUSCTG=银行保函 ;OPNBNK=9001"},
    {"NoOpeningBankOnceAnotherSubCategoryHidesIt",
     [](TDriver& d) {
         // The order matters: the bank number can be typed only while the bank sub-category shows
         // the field. Moving on to sub-category 2 hides it again, and the expected record then has
         // no OPNBNK, whatever was typed before.
         d.Pick("cbxCtg", "1-银行保函");
         d.Focus("cbxOb").Type("9001");
         d.Pick("cbxCtg", "2-其他保函");
     },
     "BUSCTG=2 ;C_BUSCTG=其他保函"},
};

// The names become part of the test names, so they have to be unique and made of ASCII letters and
// digits.
INSTANTIATE_TEST_SUITE_P(GuaranteeQuery, QueryCriteria, testing::ValuesIn(kCriteria),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(QueryCriteria, SendTheWholeRequestOfTheCriteria)
{
    Reply("LGINFQRY", kNoRows);
    TDriver& d = Open();
    GetParam().fill(d);
    d.Click("btnQuery");
    // Overlays the case on the defaults. For the bank case BUSCTG=1 replaces BUSCTG=0, OPNBNK=9001
    // is added and STATUS=0 stays.
    QJProperty expected = Rec(kDefaults);
    for (const auto& [key, value] : Rec(GetParam().record))
        expected[key] = value;
    // Comparing whole records, and not single fields, also catches a field that should not have
    // been sent, and a second request.
    EXPECT_EQ(SentRecords("LGINFQRY"), QJPropertyVector{expected});
    EXPECT_EQ(d.StatusText(), "查询成功");
    EXPECT_TRUE(d.Rows("plResult").empty());
}

TEST_F(GuaranteeQueryTest, TheBankFilterShowsOnlyAfterTheOperatorChoosesTheBankSubCategory)
{
    TDriver& d = Open();
    d.Pick("cbxCtg", "1-银行保函");
    EXPECT_TRUE(d.IsVisible("cbxOb"));
    EXPECT_TRUE(d.IsVisible("btnopnbnk"));
    d.Pick("cbxCtg", "2-其他保函");
    EXPECT_FALSE(d.IsVisible("cbxOb"));
    EXPECT_FALSE(d.IsVisible("btnopnbnk"));
}

TEST_F(GuaranteeQueryTest, PagesAreGatheredIntoOneList)
{
    // NEXT=2 in the first reply makes the form ask for another page. The second reply has no such
    // section, which ends the paging.
    Reply("LGINFQRY", "[LGINFQRYY]\r\nBUSNUM=P1 ;STATUS=0\r\nBUSNUM=P2 ;STATUS=0\r\n[SYCONTRSY]\r\nNEXT=2\r\n");
    Reply("LGINFQRY", "[LGINFQRYY]\r\nBUSNUM=P3 ;STATUS=0\r\n");
    TDriver& d = Open();
    d.Click("btnQuery");
    const std::vector<QJIniPlus> sent = Sent("LGINFQRY");
    ASSERT_EQ(sent.size(), 2u);
    // The follow-up request hands back the NEXT value it received and repeats the same criteria.
    EXPECT_EQ(sent[1].GetSectionCopy("SYCONTRSY"), QJPropertyVector{Rec("NEXT=2")});
    EXPECT_EQ(sent[1].GetSectionCopy("LGINFQRYX"), QJPropertyVector{Rec(kDefaults)});
    ASSERT_EQ(d.Rows("plResult").size(), 3u);
    // Index 2 is the first row of the second page, so pages are appended in the order they arrive.
    EXPECT_EQ(Cells(d, "plResult", 2).at(0), "P3");
}

TEST_F(GuaranteeQueryTest, RowsShowTheirAmountsFormattedAndTheirCodesByName)
{
    TDriver& d = Queried("0-普通保函", kThreeGuarantees);
    ASSERT_EQ(d.Rows("plResult").size(), 3u);
    // Amounts in the list are grouped and padded to two decimals, as in 1,234,567.50, and codes
    // are replaced by their names.
    EXPECT_EQ(Cells(d, "plResult", 0),
              (std::vector<std::string>{"B001", "BH001", "正常", "已到期", "未终止", "已改期", "2", "普通保函", "融资性",
                                        "投标保函", "人民币", "1001", "广州甲贸易有限公司", "广州", "制造业",
                                        "甲集团", "大型", "贸易", "丙公司", "1,234,567.50", "2024-01-01",
                                        "2025-01-01", "", "12", "正常", "0.5", "100.00", "601010000001", "E01",
                                        "5,000.00", "2,000.00", "601010000002", "抵押"}));
    const std::vector<std::string> second = Cells(d, "plResult", 1);
    EXPECT_EQ(second.at(9), "");       // type 09 has no name
    EXPECT_EQ(second.at(10), "");      // nor currency 99
    EXPECT_EQ(second.at(12), "原名");  // no applicant to look up
    EXPECT_EQ(second.at(19), "25,000.00");
    EXPECT_EQ(Cells(d, "plResult", 2).at(10), "美元");
}

struct CategoryCase {
    const char* category;
    // The list that has to be visible after the query; the other one must be hidden.
    const char* list;
    std::size_t columns;
    // Client numbers in the order they are asked for. The bank 9002 of the third row comes before
    // that row's applicant 1002, and sub-category 0 asks for no banks at all.
    std::vector<std::string> lookedUp;
};

void PrintTo(const CategoryCase& c, std::ostream* os) { *os << c.category; }

class QueryCategories : public GuaranteeQueryTest, public testing::WithParamInterface<CategoryCase> {};

const CategoryCase kCategories[] = {
    {"0-普通保函", "plResult", 33, {"1001", "1002"}},
    {"1-银行保函", "plResult2", 37, {"1001", "9001", "9002", "1002"}},
    {"2-其他保函", "plResult2", 37, {"1001", "9001", "9002", "1002"}},
};

// Only the leading digit is used, because the Chinese text is not allowed in a test name. The
// digits 0, 1 and 2 keep the names unique.
INSTANTIATE_TEST_SUITE_P(GuaranteeQuery, QueryCategories, testing::ValuesIn(kCategories),
                         [](const auto& info) { return std::string(1, info.param.category[0]); });

TEST_P(QueryCategories, EachRowAsksForItsNamesInOrderAndTheSubCategoryChoosesTheList)
{
    const CategoryCase& c = GetParam();
    TDriver& d = Queried(c.category, kThreeGuarantees);
    EXPECT_EQ(LookedUp(), c.lookedUp);
    // Both lists are checked so that exactly one is visible. The std::string is needed because
    // comparing two char pointers would compare addresses.
    for (const char* list : {"plResult", "plResult2"})
        EXPECT_EQ(d.IsVisible(list), std::string(list) == c.list) << list;
    ASSERT_EQ(d.Rows(c.list).size(), 3u);
    const std::vector<std::string> third = Cells(d, c.list, 2);
    EXPECT_EQ(third.size(), c.columns);
    EXPECT_EQ(third.at(12), "");  // 1002 unknown: the name emptied
    // Only the wide list has the opening bank's number and looked-up name at 19 and 20; in the
    // narrow list index 19 is the amount.
    if (c.columns == 37) {
        EXPECT_EQ(third.at(19), "9002");
        EXPECT_EQ(third.at(20), "中国建设银行广州分行");
        EXPECT_EQ(Cells(d, c.list, 0).at(20), "");
    }
    EXPECT_EQ(Cells(d, c.list, 0).at(12), "广州甲贸易有限公司");
    EXPECT_TRUE(d.IsEnabled("btnOutPut"));
}

struct RangeCase {
    const char* name;
    const char* from;
    const char* fromDate;
    const char* to;
    const char* toDate;
    // True when the form has to stop with a message; false when one request has to go out.
    bool refused;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class QueryRanges : public GuaranteeQueryTest, public testing::WithParamInterface<RangeCase> {};

// A start without an end is refused just like an end before the start, while an end without a
// start is accepted. Equal dates pass. 2024 is a leap year, so 20240229 is the day directly before
// 20240301.
const RangeCase kRanges[] = {
    {"OpeningEndEmpty", "edBGNDAT", "20240301", "edENDDAT", "", true},
    {"OpeningEndTheDayBefore", "edBGNDAT", "20240301", "edENDDAT", "20240229", true},
    {"OpeningStartEmpty", "edBGNDAT", "", "edENDDAT", "20240229", false},
    {"OpeningSameDay", "edBGNDAT", "20240301", "edENDDAT", "20240301", false},
    {"ExpiryEndEmpty", "endBgDate", "20240301", "endenDate", "", true},
    {"ExpiryEndTheDayBefore", "endBgDate", "20240301", "endenDate", "20240229", true},
    {"ExpiryLater", "endBgDate", "20240301", "endenDate", "20240302", false},
};

INSTANTIATE_TEST_SUITE_P(GuaranteeQuery, QueryRanges, testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(QueryRanges, AnEndBeforeItsStartStopsTheQueryBeforeAnythingIsSent)
{
    const RangeCase& c = GetParam();
    // A refused range sends nothing, so there is no reply to script for it.
    if (!c.refused)
        Reply("LGINFQRY", kNoRows);
    TDriver& d = Open();
    // An empty date in the table means the input is never touched, not that empty text is typed
    // into it.
    if (*c.fromDate != '\0')
        d.Focus(c.from).Type(c.fromDate);
    if (*c.toDate != '\0')
        d.Focus(c.to).Type(c.toDate);
    d.Click("btnQuery");
    if (c.refused) {
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"APPUB03"});
        EXPECT_TRUE(Codes().empty());
    } else {
        EXPECT_TRUE(BoxTexts().empty());
        EXPECT_EQ(SentRecords("LGINFQRY").size(), 1u);
    }
}

// The query by its accelerator, so that the half-typed date keeps the focus and its own check.
void QueryFromTheKeyboard(TDriver& d) { d.Press('Q', TShiftState{ssAlt}); }

// Two things are wrong at once: the opening pair has no end, and the expiry end is half typed. The
// single APPUB03 box shows that the range check comes first and that the query stops there.
TEST_F(GuaranteeQueryTest, ARangeIsCheckedBeforeTheInputsAndTheOpeningPairFirst)
{
    TDriver& d = Open();
    d.Focus("edBGNDAT").Type("20240301");
    d.Focus("endBgDate").Type("20240301");
    d.Focus("endenDate").Type("2024");
    QueryFromTheKeyboard(d);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"APPUB03"});
    EXPECT_TRUE(Codes().empty());
}

TEST_F(GuaranteeQueryTest, AFailingCriterionIsShownAndNothingIsSent)
{
    TDriver& d = Open();
    // With no start date the expiry range passes, so the half-typed date itself is what stops the
    // query.
    d.Focus("endenDate").Type("2024");
    QueryFromTheKeyboard(d);
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    // The exact text is left open; it only has to differ from the message of the range check.
    EXPECT_NE(boxes[0], "APPUB03");
    EXPECT_TRUE(Codes().empty());
}

TEST_F(GuaranteeQueryTest, AFailedExchangeSaysSoAndKeepsTheListsAsTheyWere)
{
    // The list and the totals must be filled first, otherwise three rows and a height of 130 could
    // not show that the failed query left them alone.
    TDriver& d = Queried("0-普通保函", std::string(kThreeGuarantees) + kTotals);
    server_.Reset();
    ServerError("LGINFQRY", "LG00042", "数据库忙");
    d.Click("btnQuery");
    // The server error appears once in the details window, and the form adds its own message and
    // status text.
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"查询失败"});
    EXPECT_EQ(d.StatusText(), "查询失败");
    EXPECT_EQ(d.Rows("plResult").size(), 3u);
    EXPECT_EQ(form_->pnlSummary->Height(), 130);
}

TEST_F(GuaranteeQueryTest, AFailedLookUpEmptiesTheListsAndKeepsTheSummaryAndTheExport)
{
    TDriver& d = Queried("0-普通保函", std::string(kThreeGuarantees) + kTotals);
    server_.Reset();
    // DUESUM differs from the first reply on purpose: the caption still reads 1 afterwards, so the
    // new totals were not taken over once the look-up failed.
    Reply("LGINFQRY", std::string(kThreeGuarantees) + "[LGINFQRYZ]\r\nDUESUM=9\r\n");
    FailSend("LGCLTQRY", "服务器忙");
    d.Click("btnQuery");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"服务器忙"});
    // The first failed look-up ends the round; 1002 is not asked for any more.
    EXPECT_EQ(LookedUp(), std::vector<std::string>{"1001"});
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_TRUE(d.Rows("plResult2").empty());
    EXPECT_EQ(form_->pnlSummary->Height(), 130);
    EXPECT_EQ(d.Caption("edNumberODT"), "1");
    EXPECT_TRUE(d.IsEnabled("btnOutPut"));
}

TEST_F(GuaranteeQueryTest, TheTotalsOfTheNormalRecordsAreShownUnderTheList)
{
    TDriver& d = Queried("0-普通保函", std::string(kThreeGuarantees) + kTotals);
    EXPECT_EQ(form_->pnlSummary->Height(), 130);
    EXPECT_EQ(d.Caption("edNumberODT"), "1");
    EXPECT_EQ(d.Caption("edNumberODTN"), "2");
    EXPECT_EQ(d.Caption("edNumberOR"), "3");
    // Totals are shown as they were sent, without grouping, unlike the amounts in the rows.
    EXPECT_EQ(d.Caption("edOpeningAmount"), "人民币-1000.00 , 美元-500.00");
    EXPECT_EQ(d.Caption("edBalance"), "人民币-800.00");
    EXPECT_EQ(d.Caption("edSort"), "投标保函-2 , 履约保函-1");
}

TEST_F(GuaranteeQueryTest, TheTotalsCollapseForAnotherStatusOrWithoutATotalsRecord)
{
    TDriver& d = Queried("0-普通保函", std::string(kThreeGuarantees) + kTotals);
    // The reply does carry totals, but they are ignored because the status asked for is not 0: the
    // summary collapses and the caption keeps its old 1. The next query has the opposite cause,
    // status 0 without a totals section.
    Again(std::string(kThreeGuarantees) + "[LGINFQRYZ]\r\nDUESUM=7\r\n");
    d.Pick("cbxRstatus", "1-已终止").Click("btnQuery");
    EXPECT_EQ(form_->pnlSummary->Height(), 0);
    EXPECT_EQ(d.Caption("edNumberODT"), "1");
    Again(kThreeGuarantees);
    d.Pick("cbxRstatus", "0-正常").Click("btnQuery");
    EXPECT_EQ(form_->pnlSummary->Height(), 0);
}

TEST_F(GuaranteeQueryTest, CodeValueTextsShowEachCodeByName)
{
    // Pairs are split at commas and then at colons. An unknown code keeps its dash without a name
    // (99:7 gives -7), a missing value leaves the dash at the end, and a third part is dropped
    // (10:5:9 gives 5). A trailing comma adds nothing, but a leading one leaves an empty first
    // entry.
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {
        {"10:1000.00,32:500.00", "人民币-1000.00 , 美元-500.00"},
        {"10:1,32:2,99:3", "人民币-1 , 美元-2 , -3"},
        {"10:5,", "人民币-5"},
        {",10:5", " , 人民币-5"},
        {"10:5:9", "人民币-5"},
        {"99:7", "-7"},
        {"10", "人民币-"},
        {"10:,32:2", "人民币- , 美元-2"},
        {"", ""},
    };
    // All replies are queued up front and used up one per click, so both loops have to walk the
    // table in the same order.
    for (const auto& c : cases)
        Reply("LGINFQRY", std::string(kNoRows) + "[LGINFQRYZ]\r\nTOTAMT=" + c.sent + " ;TYPSUM=01:4\r\n");
    TDriver& d = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        d.Click("btnQuery");
        EXPECT_EQ(d.Caption("edOpeningAmount"), c.shown);
        // This total is the same in each reply and must come out intact next to an odd TOTAMT. No
        // balance is sent, so its caption stays empty.
        EXPECT_EQ(d.Caption("edSort"), "投标保函-4");
        EXPECT_EQ(d.Caption("edBalance"), "");
    }
}

// The pane's 19 lines of B001: two pairs each, the last one alone.
const std::vector<std::string> kPaneOfB001 = {
    "保函业务编号: | B001 | 保函编号: | BH001",
    "记录状态: | 正常 | 到期标志: | 已到期",
    "提前终止标志: | 未终止 | 改期标志: | 已改期",
    "SUFDA07: | 2 | 业务子类别: | 普通保函",
    "保函性质: | 融资性 | 保函类型: | 投标保函",
    "保函币种: | 人民币 | 申请人: | 1001",
    "申请人所在地: | 广州 | 申请人归属母公司: | 甲集团",
    "申请人企业规模: | 大型 | 申请人行业: | 贸易",
    "银行保函编号: |  | 开立银行客户号: | ",
    "系统银行账户: |  | 受益人: | 丙公司",
    "保函金额: | 1234567.5 | 保函用途-说明: | 投标",
    "备注: |  | 开立日期: | 2024-01-01",
    "到期日期: | 2025-01-01 | 终止日期: | ",
    "开立期限: | 12 | 资产五级分类: | 正常",
    "手续费率: | 0.5 | 已扣手续费: | 100",
    "手续费扣费账户: | 601010000001 | 企业额度连接号: | E01",
    "占用企业额度: | 5000 | 保证金金额: | 2000",
    "保证金扣费账户: | 601010000002 | 提前终止原因: | ",
    "主要担保方式: | 抵押 |  | ",
};

TEST_F(GuaranteeQueryTest, ANormalRowFillsThePaneAndEnablesTheFeeQuery)
{
    TDriver& d = Queried("0-普通保函", kThreeGuarantees);
    d.ClickRow("plResult", 0);
    EXPECT_TRUE(d.IsEnabled("btnISCQuery"));
    // The pane shows plain amounts where the list formats them: 1234567.5 here, 1,234,567.50
    // there.
    EXPECT_EQ(d.Rows("lvDetail"), kPaneOfB001);
}

TEST_F(GuaranteeQueryTest, AnotherStatusOrNoSelectionLeavesTheFeeQueryDisabledAndThePaneEmpty)
{
    TDriver& d = Queried("0-普通保函", kThreeGuarantees);
    // Selecting a normal row first makes the disabled button and the empty pane a real change, not
    // just the opening state.
    d.ClickRow("plResult", 0);
    d.ClickRow("plResult", 1);
    EXPECT_FALSE(d.IsEnabled("btnISCQuery"));
    EXPECT_TRUE(d.Rows("lvDetail").empty());
    d.ClickRow("plResult", 2);
    EXPECT_TRUE(d.IsEnabled("btnISCQuery"));
    EXPECT_EQ(d.Rows("lvDetail").size(), 19u);
    // The point lies below the three rows, so the click clears the selection.
    d.ClickAt("plResult", TPoint{40, 300});
    EXPECT_FALSE(d.IsEnabled("btnISCQuery"));
    EXPECT_TRUE(d.Rows("lvDetail").empty());
}

TEST_F(GuaranteeQueryTest, ThePaneShowsTheSelectedRowAfterTheSubCategoryChanged)
{
    TDriver& d = Queried("0-普通保函", kThreeGuarantees);
    // No query follows, so plResult still holds the old rows. The pane has to follow the list that
    // was filled, not what the combo says now.
    d.Pick("cbxCtg", "1-银行保函");
    d.ClickRow("plResult", 0);
    EXPECT_TRUE(d.IsEnabled("btnISCQuery"));
    EXPECT_EQ(d.Rows("lvDetail"), kPaneOfB001);
}

TEST_F(GuaranteeQueryTest, F5ShowsThePaneBesideTheSelectedRow)
{
    TDriver& d = Queried("1-银行保函", kThreeGuarantees);
    d.ClickRow("plResult2", 0);
    // Selecting a row does not open the pane by itself; F5 does.
    EXPECT_FALSE(d.IsVisible("pnDetail"));
    d.Press(VK_F5);
    EXPECT_TRUE(d.IsVisible("pnDetail"));
    EXPECT_EQ(d.Rows("lvDetail").at(0), "保函业务编号: | B001 | 保函编号: | BH001");
}

}  // namespace
}  // namespace zq::test
