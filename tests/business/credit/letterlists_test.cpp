#include <functional>
#include <string>
#include <vector>

#include "business/credit/credittest.h"
#include "business/credit/issue/tzqletaginman.h"
#include "business/credit/issue/tzqletcredman.h"
#include "core/stringhelpers.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// Three letters in server order; the business numbers and the letter numbers each sort them
// another way. The third has a kind without a name.
constexpr char kThreeRows[] =
    "[LTMNTQRYY]\r\n"
    "SERNUM=XY0003 ;BUSNUM=B003 ;CRENUM=C2 ;CONNUM=HT3 ;STATUS=1 ;MSGTYP=0 ;CRETYP=1 ;CRYNUM=10 ;FIVCLS=1 ;"
    "OPRTYP=2 ;CONAMT=1000 ;OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;APLCLT=1001 ;CLTNAM=甲公司 ;CRLENT=E01 ;"
    "ENTAMT=1000 ;FODUSR=乙公司 ;BAKNAM=工商银行 ;SAVDAT=6\r\n"
    "SERNUM=XY0001 ;BUSNUM=B001 ;CRENUM=C3 ;STATUS= 2 ;MSGTYP=1 ;CRETYP=2 ;CRYNUM=32 ;FIVCLS=2 ;OPRTYP=3 ;"
    "CONAMT=25000.5 ;DBNACT=601010000001 ;BNDAMT=25000.5\r\n"
    "SERNUM=XY0002 ;BUSNUM=B002 ;CRENUM=C1 ;STATUS=0 ;MSGTYP=2 ;CRETYP=9 ;OPRTYP=4\r\n";

constexpr char kBanks[] = "[LCBAKQRYY]\r\n"
                          "CERNUM=BK01 ;BAKSTR=9001 ;BAKNAM=中国工商银行 ;SAVDAT=12 ;FEERAT=0.50\r\n";

// The two lists of letters of credit, and what each shows of a query.
struct ListWindow {
    const char* name;
    std::function<TDriver&(CreditTest&)> open;
    // The request of a query with the defaults alone.
    const char* defaults;
    // The second column of the three rows once sorted, and the columns of each list.
    std::vector<std::string> sorted;
    int columns[3];
};

void PrintTo(const ListWindow& window, std::ostream* os) { *os << window.name; }

class LetterLists : public CreditTest, public testing::WithParamInterface<ListWindow> {
public:
    // The fixture's window opener, for the table.
    template <class T>
    TDriver& Open()
    {
        return OpenList<T>();
    }

protected:
    TDriver& Opened() { return GetParam().open(*this); }

    TDriver& Queried(const std::string& method, const std::string& rows = kThreeRows)
    {
        Reply("LTMNTQRY", rows);
        TDriver& d = Opened();
        d.Pick("chxMSGTYP", method);
        d.Click("btnQuery");
        return d;
    }

    void PickBank(TDriver& d)
    {
        Reply("LCBAKQRY", kBanks);
        d.InNextModal([](TDriver& m) { m.Click("btnQuery").ClickRow("plResult", 0).Click("btnOper"); });
        d.Click("btnBnk");
    }
};

const ListWindow kWindows[] = {
    {"NewLetters", [](CreditTest& t) -> TDriver& { return static_cast<LetterLists&>(t).Open<TZQLetCredMan>(); },
     "MSGTYP=0 ;C_MSGTYP=企业额度 ;OPRTYP=0", {"B001", "B002", "B003"}, {25, 23, 23}},
    {"Maintenance", [](CreditTest& t) -> TDriver& { return static_cast<LetterLists&>(t).Open<TZQLetAginMan>(); },
     "STATUS=1 ;C_STATUS=待复核 ;OPRTYP=9", {"C1", "C2", "C3"}, {27, 25, 25}},
};

// The second column of each row the list shows.
std::vector<std::string> SecondColumn(const TDriver& d, const char* list)
{
    std::vector<std::string> column;
    for (const std::string& row : d.Rows(list))
        column.push_back(SplitText(row, " | ", true).at(1));
    return column;
}

TEST_P(LetterLists, OpenWithTheWholeListShownAndAskNothing)
{
    TDriver& d = Opened();
    EXPECT_TRUE(d.IsVisible("lvResult"));
    EXPECT_FALSE(d.IsVisible("lvResult2"));
    EXPECT_FALSE(d.IsVisible("lvResult3"));
    EXPECT_FALSE(d.IsEnabled("btnOK"));
    EXPECT_TRUE(Codes().empty());
}

TEST_P(LetterLists, QueryWithTheDefaultsAlone)
{
    Reply("LTMNTQRY", "[LTMNTQRYY]\r\n");
    TDriver& d = Opened();
    d.Click("btnQuery");
    EXPECT_EQ(SentRecords("LTMNTQRY"), QJPropertyVector{Rec(GetParam().defaults)});
    EXPECT_EQ(d.StatusText(), "查询成功,暂无数据");
    EXPECT_TRUE(d.Rows("lvResult").empty());
}

TEST_P(LetterLists, EachMethodFillsItsOwnListSortedByTheSecondColumn)
{
    const struct {
        const char* method;
        const char* list;
        int columns;
    } methods[] = {{"0-企业额度", "lvResult3", GetParam().columns[2]},
                   {"1-保证金", "lvResult2", GetParam().columns[1]},
                   {"2-额度加保证金", "lvResult", GetParam().columns[0]}};
    TDriver& d = Opened();
    for (const auto& [method, list, columns] : methods) {
        SCOPED_TRACE(method);
        Reply("LTMNTQRY", kThreeRows);
        d.Pick("chxMSGTYP", method).Click("btnQuery");
        for (const char* each : {"lvResult", "lvResult2", "lvResult3"})
            EXPECT_EQ(d.IsVisible(each), std::string(each) == list) << each;
        EXPECT_EQ(SecondColumn(d, list), GetParam().sorted);
        EXPECT_EQ(d.StatusText(), "查询成功");
        EXPECT_EQ(SplitText(d.Rows(list).at(0), " | ", true).size(), static_cast<size_t>(columns));
    }
}

TEST_P(LetterLists, AQueryThatFailsSaysSoAndLeavesTheListsEmpty)
{
    TDriver& d = Queried("2-额度加保证金");
    server_.Reset();
    ServerError("LTMNTQRY", "LT00001", "数据库忙");
    d.Click("btnQuery");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"交易数据查询失败"});
    EXPECT_TRUE(d.Rows("lvResult").empty());
    EXPECT_EQ(d.StatusText(), "交易数据查询中");
}

TEST_P(LetterLists, AFailedInputCheckStopsTheQueryAfterItsBox)
{
    TDriver& d = Opened();
    d.Focus("edOPNSTR").Type("2026");
    d.Click("btnQuery");
    EXPECT_TRUE(Codes().empty());
    ASSERT_EQ(BoxTexts().size(), 1u);
}

TEST_P(LetterLists, APickedBankGoesByItsNumberUntilItsNameIsEdited)
{
    Reply("LTMNTQRY", "[LTMNTQRYY]\r\n");
    Reply("LTMNTQRY", "[LTMNTQRYY]\r\n");
    TDriver& d = Opened();
    PickBank(d);
    d.Click("btnQuery");
    d.Focus("edOPNBNK").Press(VK_END).Press(VK_BACK);
    d.Click("btnQuery");
    const QJPropertyVector sent = SentRecords("LTMNTQRY");
    ASSERT_EQ(sent.size(), 2u);
    QJProperty picked = Rec(GetParam().defaults);
    picked["BAKNAM"] = "中国工商银行";
    picked["OPNBNK"] = "BK01";
    EXPECT_EQ(sent[0], picked);
    QJProperty edited = Rec(GetParam().defaults);
    edited["BAKNAM"] = "中国工商银";
    EXPECT_EQ(sent[1], edited);
}

TEST_P(LetterLists, TheApplicantPickerFillsTheFilterAndKeepsItWithoutAChoice)
{
    QJIniPlus chosen;
    chosen.SetProperty("CLTINF", Rec("CLTNBR=1001 ;MNGBRN=0101"), 0);
    host_.ScriptClientReply(chosen);
    TDriver& d = Opened();
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", "1001"));
    host_.ScriptClientReply(QJIniPlus());
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", "1001"));
    const std::vector<QJIniPlus> windows = ClientWindows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].GetSectionCopy("INITPARA"), QJPropertyVector{Rec("CLTTYP=CL")});
    EXPECT_EQ(windows[0].GetSectionCopy("READONLY"), QJPropertyVector{Rec("CLTTYP=N ;MNGBRN=N")});
}

TEST_P(LetterLists, EachPairOfDatesSaysAnEndBeforeItsStartOnceTheEndIsWhole)
{
    const std::pair<const char*, const char*> pairs[] = {{"edOPNSTR", "edENDSTR"}, {"edEXSTTE", "edEXEDTE"}};
    TDriver& d = Opened();
    for (const auto& [from, to] : pairs) {
        SCOPED_TRACE(to);
        const size_t before = BoxTexts().size();
        d.Focus(from).Type("20260301");
        d.Focus(to).Type("2026022");
        EXPECT_EQ(BoxTexts().size(), before);
        d.Type("8");
        ASSERT_EQ(BoxTexts().size(), before + 1);
        EXPECT_NE(BoxTexts().back().find("APPUB03"), std::string::npos) << BoxTexts().back();
        EXPECT_EQ(d.FocusedName(), to);
    }
}

TEST_P(LetterLists, ReviewAndDetailNeedOneSelectedRowOfTheShownList)
{
    constexpr char kWaiting[] = "[LTMNTQRYY]\r\nSERNUM=XY0003 ;BUSNUM=B003 ;STATUS=1 ;OPRTYP=2\r\n";
    TDriver& d = Queried("2-额度加保证金", kWaiting);
    d.ClickRow("lvResult", 0);
    EXPECT_TRUE(d.IsEnabled("btnOK"));
    // A new query selects nothing but leaves the button as it was.
    Reply("LTMNTQRY", kWaiting);
    d.Click("btnQuery");
    EXPECT_TRUE(d.IsEnabled("btnOK"));
    const size_t queries = SentRecords("LTMNTQRY").size();
    d.Click("btnOK");
    d.DoubleClick("lvResult");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"LOASS04", "LOASS04"}));
    EXPECT_EQ(SentRecords("LTMNTQRY").size(), queries);
}

INSTANTIATE_TEST_SUITE_P(Credit, LetterLists, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<ListWindow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq::test
