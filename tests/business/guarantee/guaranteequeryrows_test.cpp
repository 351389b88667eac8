/*
 * Checks what can be done with the rows of a finished guarantee query: listing their fees, opening
 * the detail view, telling expired ones by colour and exporting them, along with the pickers that
 * fill client criteria. Windows opened from the form are modal, so the steps to run inside one are
 * registered before the click that opens it, and by the time the click returns the window has
 * closed. Checks after that click then cover the main form, which has to be left as it was.
 */
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "business/guarantee/querytest.h"
#include "business/guarantee/review/tzqletfindfrm.h"
#include "controls/input/tqjpanel.h"
#include "controls/lists/tqjpanellist.h"
#include "platform/rtl/freewatch.h"
#include "platform/vcl/tcanvas.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// The second fee leaves out most fields and uses a currency without a name. Its texts come out
// blank, while its missing amounts show as 0.00.
constexpr char kFees[] =
    "[LGFEEQRYY]\r\n"
    "TRSNUM=T01 ;SERNUM=S01 ;BUSNUM=B001 ;FEEAMT=1000 ;FEEACT=601010000001 ;CRYNUM=10 ;FEEDTE=2024-01-02 ;"
    "FEEDES=开立手续费 ;FEETAX=60.5 ;FEEINC=939.5\r\n"
    "TRSNUM=T02 ;SERNUM=S02 ;BUSNUM=B001 ;FEEAMT=20 ;CRYNUM=99\r\n";

// The fee window of the selected row, worked by action once it has queried; freed when it closes.
void InFees(TDriver& d, const std::function<void(TDriver&)>& action)
{
    FreeWatch watch;
    const TCustomForm* fees = nullptr;
    d.InNextModal([&](TDriver& m) {
        // Kept only to identify the form; it must not be dereferenced after the click, when the
        // form has been freed.
        fees = m.Form();
        watch.Watch(m.Form());
        m.Wait(100);
        action(m);
    });
    d.Click("btnISCQuery");
    // A failing ASSERT leaves only this helper, and the calling test goes on. A null pointer here
    // means that no window opened.
    ASSERT_NE(fees, nullptr);
    EXPECT_TRUE(watch.Gone(fees));
}

TEST_F(GuaranteeQueryTest, TheFeeQueryListsTheFeesOfTheSelectedRowsBusinessNumber)
{
    TDriver& d = Queried("0-普通保函", std::string(kThreeGuarantees) + kTotals);
    d.ClickRow("plResult", 0);
    const std::vector<std::string> rowsBefore = d.Rows("plResult");
    const std::vector<std::string> paneBefore = d.Rows("lvDetail");
    Reply("LGFEEQRY", kFees);
    InFees(d, [](TDriver& m) {
        EXPECT_EQ(m.Form()->Caption(), "保函手续费查询");
        EXPECT_EQ(m.StatusText(), "查询成功");
        EXPECT_EQ(m.Rows("plResult"),
                  (std::vector<std::string>{
                      "T01 | S01 | B001 | 1,000.00 | 601010000001 | 人民币 | 2024-01-02 | 开立手续费 | 60.50 | 939.50",
                      "T02 | S02 | B001 | 20.00 |  |  |  |  | 0.00 | 0.00"}));
    });
    // Of the whole selected row only the business number is sent.
    EXPECT_EQ(SentRecords("LGFEEQRY"), QJPropertyVector{Rec("BUSNUM=B001")});
    EXPECT_EQ(d.Form(), form_);
    EXPECT_EQ(d.Rows("plResult"), rowsBefore);
    EXPECT_EQ(d.Rows("lvDetail"), paneBefore);
    EXPECT_TRUE(d.IsEnabled("btnISCQuery"));
    EXPECT_EQ(form_->pnlSummary->Height(), 130);
}

TEST_F(GuaranteeQueryTest, AGuaranteeWithoutFeesSaysTheDataIsEmpty)
{
    TDriver& d = Queried("0-普通保函", kThreeGuarantees);
    d.ClickRow("plResult", 0);
    // An empty answer is still a success: the status says so, and a message box reports the
    // missing data.
    Reply("LGFEEQRY", "[LGFEEQRYY]\r\n");
    InFees(d, [](TDriver& m) {
        EXPECT_EQ(m.StatusText(), "查询成功");
        EXPECT_TRUE(m.Rows("plResult").empty());
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"数据为空!"});
}

TEST_F(GuaranteeQueryTest, ARowWithoutABusinessNumberAsksForNoFees)
{
    // Status 0 is enough to enable the fee button, so the window opens even without a business
    // number. It reports empty data without contacting the server, hence no scripted reply.
    TDriver& d = Queried("0-普通保函", "[LGINFQRYY]\r\nCONNUM=BH009 ;STATUS=0\r\n");
    d.ClickRow("plResult", 0);
    InFees(d, [](TDriver& m) { EXPECT_TRUE(m.Rows("plResult").empty()); });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"数据为空!"});
    EXPECT_TRUE(Sent("LGFEEQRY").empty());
}

TEST_F(GuaranteeQueryTest, AFailedFeeQueryShowsTheErrorThenSaysSoInTheStatus)
{
    TDriver& d = Queried("0-普通保函", kThreeGuarantees);
    d.ClickRow("plResult", 0);
    FailSend("LGFEEQRY", "服务器忙");
    InFees(d, [this](TDriver& m) {
        // Read inside the action, so the error has to appear while the fee window is still open.
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"服务器忙"});
        EXPECT_EQ(m.StatusText(), "手续费查询失败");
        EXPECT_TRUE(m.Rows("plResult").empty());
    });
}

// The button is enabled only while a normal row is selected, so no operator reaches this.
TEST_F(GuaranteeQueryTest, TheFeeQueryWithoutASelectedRowWarns)
{
    Queried("0-普通保函", kThreeGuarantees);
    // Calls the handler directly, because a click would be stopped by the disabled button.
    form_->btnSCQuery(nullptr);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"LOASS04"});
    EXPECT_TRUE(Sent("LGFEEQRY").empty());
}

TEST_F(GuaranteeQueryTest, ADoubleClickWithoutASingleRowSaysSo)
{
    TDriver& d = Open();
    // Nothing has been queried yet, so there is no row under the double click.
    d.DoubleClick("plResult");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"AMBAC03"});
}

struct ViewCase {
    const char* category;
    const char* list;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.list; }

class QueryDetailView : public GuaranteeQueryTest, public testing::WithParamInterface<ViewCase> {};

const ViewCase kViews[] = {{"0-普通保函", "plResult"}, {"2-其他保函", "plResult2"}};

INSTANTIATE_TEST_SUITE_P(GuaranteeQuery, QueryDetailView, testing::ValuesIn(kViews),
                         [](const auto& info) { return std::string(info.param.list); });

TEST_P(QueryDetailView, ADoubleClickedRowOpensInTheDetailViewThatIsFreedWhenItCloses)
{
    const ViewCase& c = GetParam();
    // The second row has status 1, so the detail view, unlike the fee query, is not limited to
    // normal records. BH010 against BH009 tells which row was opened.
    TDriver& d = Queried(c.category,
                         "[LGINFQRYY]\r\nBUSNUM=V001 ;CONNUM=BH009 ;STATUS=0\r\nBUSNUM=V002 ;CONNUM=BH010 ;STATUS=1\r\n");
    d.ClickRow(c.list, 1);
    FreeWatch watch;
    const TCustomForm* view = nullptr;
    d.InNextModal([&](TDriver& m) {
        view = m.Form();
        watch.Watch(m.Form());
        m.Wait(100);
        EXPECT_EQ(m.Form()->Caption(), "保函详情");
        EXPECT_TRUE(m.Shows("edCONNUM", "BH010"));
        m.Click("btnExit");
    });
    d.DoubleClickRow(c.list, 1);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(watch.Gone(view));
    EXPECT_EQ(d.Form(), form_);
    EXPECT_EQ(d.Rows(c.list).size(), 2u);
    // Still the one request of the original query: opening the view does not query the guarantee
    // again.
    EXPECT_EQ(SentRecords("LGINFQRY").size(), 1u);
}

// The font colour of each row's first cell as the list last drew it.
std::map<std::string, TColor> RowColours(TDriver& d, TQJPanelList* list)
{
    // Forces a repaint and lets it run, so that the recording holds the current rows.
    list->Invalidate();
    d.Wait(0);
    std::map<std::string, TColor> colours;
    // Picks out the cells by their R prefix, which the business numbers R1 to R5 carry. A text
    // drawn more than once keeps its last colour.
    for (const TCanvasOp& op : list->Canvas()->Recording())
        if (op.kind == TCanvasOp::Text && op.text.Std().rfind("R", 0) == 0)
            colours[op.text.Std()] = op.color;
    return colours;
}

TEST_F(GuaranteeQueryTest, ExpiredGuaranteesAreDrawnRedInBothLists)
{
    // The flag is trimmed and then compared as a whole: " 1 " counts as expired, while 11, 0 and a
    // missing field do not.
    const std::string rows = "[LGINFQRYY]\r\n"
                             "BUSNUM=R1 ;DUESTS=1\r\nBUSNUM=R2 ;DUESTS= 1 \r\nBUSNUM=R3 ;DUESTS=0\r\n"
                             "BUSNUM=R4 ;DUESTS=11\r\nBUSNUM=R5\r\n";
    // A TColor keeps red in its lowest byte, so 255 is pure red and 0 is black.
    const std::map<std::string, TColor> expected = {{"R1", static_cast<TColor>(255)}, {"R2", static_cast<TColor>(255)},
                                                    {"R3", static_cast<TColor>(0)}, {"R4", static_cast<TColor>(0)},
                                                    {"R5", static_cast<TColor>(0)}};
    TDriver& d = Queried("0-普通保函", rows);
    EXPECT_EQ(RowColours(d, form_->plResult), expected);
    Reply("LGINFQRY", rows);
    d.Pick("cbxCtg", "2-其他保函").Click("btnQuery");
    EXPECT_EQ(RowColours(d, form_->plResult2), expected);
}

TEST_F(GuaranteeQueryTest, TheExportTakesTheListTheLastQueryFilled)
{
    TDriver& d = Queried("0-普通保函", kThreeGuarantees);
    // The combo changes without a new query, so the export must still take plResult, not the list
    // that belongs to the new sub-category.
    d.Pick("cbxCtg", "1-银行保函");
    const std::string path = host_.Folder() + "/guarantees.txt";
    // The answer has to be waiting before the click, and it names the same file that is read back
    // below.
    FileDialogs().AnswerFileDialog(FileDialogAnswer{host_.Folder(), {"guarantees.txt"}});
    d.Click("btnOutPut");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"保存成功!"});
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("B003"), std::string::npos) << text.str();
}

TEST_F(GuaranteeQueryTest, AnEmptyListExportsNothing)
{
    TDriver& d = Queried("0-普通保函", "[LGINFQRYY]\r\n");
    d.Click("btnOutPut");
    // The export stops before asking for a file name, and it does so without a message.
    EXPECT_TRUE(FileDialogs().FileDialogs().empty());
    EXPECT_TRUE(BoxTexts().empty());
}

struct PickerCase {
    const char* name;
    const char* button;
    const char* field;
    // Selects which kind of client window the host is expected to have been asked for.
    bool bank;
};

void PrintTo(const PickerCase& c, std::ostream* os) { *os << c.name; }

class QueryPickers : public GuaranteeQueryTest, public testing::WithParamInterface<PickerCase> {};

const PickerCase kPickers[] = {
    {"Applicant", "spbtnedAPLCLT", "cbxApplicant", false},
    {"OpeningBank", "btnopnbnk", "cbxOb", true},
};

INSTANTIATE_TEST_SUITE_P(GuaranteeQuery, QueryPickers, testing::ValuesIn(kPickers),
                         [](const auto& info) { return std::string(info.param.name); });

// A failing client window is told by the host, and the picker has no choice.
TEST_P(QueryPickers, AChoiceFillsTheFieldThatACancelOrAFailingWindowLeavesEmpty)
{
    const PickerCase& c = GetParam();
    TDriver& d = Open();
    // Needed for the bank case, whose button is hidden under the other sub-categories; the
    // applicant case runs with it as well.
    d.Pick("cbxCtg", "1-银行保函");
    ChooseClient("CLTNBR=9001 ;MNGBRN=0000");
    d.Click(c.button);
    EXPECT_TRUE(d.Shows(c.field, "9001"));
    ChooseNoClient();
    d.Click(c.button);
    EXPECT_TRUE(d.Shows(c.field, ""));
    // Fills the field again, so that the failing window that follows has a value to clear.
    ChooseClient("CLTNBR=9002");
    d.Click(c.button);
    host_.ScriptCommonRaise("客户信息服务不可用");
    d.Click(c.button);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"客户信息服务不可用"});
    EXPECT_TRUE(d.Shows(c.field, ""));
    // Four clicks ask for four windows; the cancelled and the failing one count too.
    EXPECT_EQ(ClientWindows(), c.bank ? BankWindows(4) : ApplicantWindows(4));
}

}  // namespace
}  // namespace zq::test
