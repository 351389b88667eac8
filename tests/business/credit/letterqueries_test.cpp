#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "business/credit/arrival/tzqletofcreenqfrm.h"
#include "business/credit/arrival/tzqletterofcreaccountfrm.h"
#include "business/credit/credittest.h"
#include "core/stringhelpers.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

constexpr char kBanks[] = "[LCBAKQRYY]\r\nCERNUM=BK01 ;BAKSTR=9001 ;BAKNAM=中国工商银行 ;SAVDAT=12 ;FEERAT=0.50\r\n";

// The host of the searches: their windows opened as their menu commands open them.
class SearchTest : public CreditTest {
public:
    template <class T>
    TDriver& Open()
    {
        return OpenList<T>();
    }
};

// The two searches over the letters of credit, and what sets them apart.
struct SearchWindow {
    const char* name;
    std::function<TDriver&(SearchTest&)> open;
    const char* trcode;
    // The request with the filters as the window opens.
    const char* defaults;
    // Whether a successful query forgets the bank picked.
    bool forgetsBank;
    // The application-date end filter, and whether its range is checked.
    const char* applicationEnd;
    bool checksApplication;
};

void PrintTo(const SearchWindow& window, std::ostream* os) { *os << window.name; }

class LetterSearches : public SearchTest, public testing::WithParamInterface<SearchWindow> {
protected:
    const SearchWindow& W() const { return GetParam(); }
    TDriver& Opened() { return W().open(*this); }
    std::string Section(const char* rows) const { return "[" + std::string(W().trcode) + "Y]\r\n" + rows; }
    void ReplyRows(const char* rows = "") { Reply(W().trcode, Section(rows)); }

    void PickBank(TDriver& d)
    {
        Reply("LCBAKQRY", kBanks);
        d.InNextModal([](TDriver& m) { m.Click("btnQuery").ClickRow("plResult", 0).Click("btnOper"); });
        d.Click("btnBnk");
    }
};

const SearchWindow kWindows[] = {
    {"Enquiry", [](SearchTest& t) -> TDriver& { return t.Open<TZQLetOfCreEnqfrm>(); },
     "LTMNGQRY", "", true, "edTERDTE", true},
    {"Ledger",
     [](SearchTest& t) -> TDriver& { return t.Open<TZQLetterOfCreAccountfrm>(); },
     "LTINFQRY", "STATUS=0 ;C_STATUS=正常", false, "edAPEDTE", false},
};

TEST_P(LetterSearches, OpenWithNothingAskedAndNothingToExport)
{
    TDriver& d = Opened();
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_FALSE(d.IsEnabled("btnOutPut"));
    EXPECT_TRUE(Codes().empty());
}

TEST_P(LetterSearches, TheFiltersGoAsTypedAndPicked)
{
    ReplyRows();
    TDriver& d = Opened();
    d.Focus("edBUSNUM").Type("B01");
    d.Pick("cbxCryNum", "32-美元");
    d.Focus("edBGNDAT").Type("20260301");
    d.Focus("edENDDAT").Type("20260301");
    d.Focus(W().applicationEnd).Type("20260101");
    d.Click("btnQuery");
    QJProperty expected = Rec(std::string(W().defaults) +
                              (std::string(W().defaults).empty() ? "" : " ;") +
                              "BUSNUM=B01 ;CRYNUM=32 ;C_CRYNUM=美元 ;SOPDTE=2026-03-01 ;OPEDTE=2026-03-01 ;APEDTE=2026-01-01");
    EXPECT_EQ(SentRecords(W().trcode), QJPropertyVector{expected});
    EXPECT_EQ(d.StatusText(), "查询成功,暂无数据");
}

TEST_P(LetterSearches, TwoRangesWrongShowOneBox)
{
    TDriver& d = Opened();
    d.Focus("edBGNDAT").Type("20260301");
    d.Focus("endBgDate").Type("20260301");
    d.Click("btnQuery");
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_TRUE(Codes().empty());
}

TEST_P(LetterSearches, APickedBankGoesByItsNumberWhileItsNameStands)
{
    for (int i = 0; i < 3; ++i)
        ReplyRows("BUSNUM=B1\r\n");
    TDriver& d = Opened();
    PickBank(d);
    d.Click("btnQuery").Click("btnQuery");
    PickBank(d);
    d.Focus("edOPNBNK").Press(VK_END).Press(VK_BACK);
    d.Click("btnQuery");
    const QJPropertyVector sent = SentRecords(W().trcode);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].GetValue("OPNBNK"), "BK01");
    EXPECT_EQ(sent[1].GetValue("OPNBNK"), W().forgetsBank ? "" : "BK01");
    EXPECT_EQ(sent[1].GetValue("BAKNAM"), "中国工商银行");
    EXPECT_EQ(sent[2].GetValue("OPNBNK"), "");
    EXPECT_EQ(sent[2].GetValue("BAKNAM"), "中国工商银");
}

TEST_P(LetterSearches, AFailedQueryKeepsTheBankAndSaysSo)
{
    ServerError(W().trcode, "LT00001", "数据库忙");
    ReplyRows();
    TDriver& d = Opened();
    PickBank(d);
    d.Click("btnQuery");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"数据查询失败"});
    EXPECT_EQ(d.StatusText(), "交易数据查询中");
    d.Click("btnQuery");
    EXPECT_EQ(SentRecords(W().trcode).at(1).GetValue("OPNBNK"), "BK01");
}

TEST_P(LetterSearches, EveryPageIsListedAndTheExportStaysOffered)
{
    Reply(W().trcode, Section("BUSNUM=B1\r\n") + "[SYCONTRSY]\r\nNXTKEY=2\r\n");
    ReplyRows("BUSNUM=B2\r\n");
    ReplyRows();
    TDriver& d = Opened();
    d.Click("btnQuery");
    EXPECT_EQ(d.Rows("plResult").size(), 2u);
    EXPECT_EQ(d.StatusText(), "查询成功");
    EXPECT_TRUE(d.IsEnabled("btnOutPut"));
    d.Click("btnQuery");
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_EQ(d.StatusText(), "查询成功,暂无数据");
    EXPECT_TRUE(d.IsEnabled("btnOutPut"));
    EXPECT_EQ(Sent(W().trcode).size(), 3u);
}

TEST_P(LetterSearches, AnExportWritesEveryRow)
{
    ReplyRows("BUSNUM=B1 ;CONAMT=1000\r\nBUSNUM=B2 ;CONAMT=2000\r\n");
    TDriver& d = Opened();
    d.Click("btnQuery").ClickRow("plResult", 0);
    const std::string path = host_.Folder() + "/letters.txt";
    FileDialogs().AnswerFileDialog(FileDialogAnswer{host_.Folder(), {"letters.txt"}, 1});
    d.Click("btnOutPut");
    EXPECT_EQ(BoxTexts().size(), 1u);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("B1"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("B2"), std::string::npos) << text.str();
}

TEST_P(LetterSearches, TheApplicantPickerEmptiesTheFilterWithoutAChoice)
{
    QJIniPlus chosen;
    chosen.SetProperty("CLTINF", Rec("CLTNBR=1001 ;MNGBRN=0101"), 0);
    host_.ScriptClientReply(chosen);
    TDriver& d = Opened();
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("Aplclt", "1001"));
    host_.ScriptClientReply(QJIniPlus());
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("Aplclt", ""));
}

INSTANTIATE_TEST_SUITE_P(Credit, LetterSearches, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<SearchWindow>& info) { return std::string(info.param.name); });


// A range of dates filled in; the application end is each window's own edit.
struct RangeCase {
    const char* name;
    const char* start;
    const char* end;  // null: the window's application end
    const char* from;
    const char* to;
    bool refused;  // where the window checks the range
};

const RangeCase kRanges[] = {
    {"IssueEqual", "edBGNDAT", "edENDDAT", "20260301", "20260301", false},
    {"IssueEndADayBefore", "edBGNDAT", "edENDDAT", "20260301", "20260228", true},
    {"IssueEndWithoutStart", "edBGNDAT", "edENDDAT", "", "20260301", false},
    {"IssueStartWithoutEnd", "edBGNDAT", "edENDDAT", "20260301", "", true},
    {"ExpiryEndBefore", "endBgDate", "endenDate", "20260901", "20260801", true},
    {"ApplicationEndBefore", "edAPYDTE", nullptr, "20260301", "20260201", true},
};

using RangeParam = std::tuple<SearchWindow, RangeCase>;

class RangeChecks : public SearchTest, public testing::WithParamInterface<RangeParam> {};

TEST_P(RangeChecks, ARangeWithItsEndBeforeItsStartOrEmptyIsRefused)
{
    const auto& [window, c] = GetParam();
    const bool refused = c.refused && (c.end != nullptr || window.checksApplication);
    TDriver& d = window.open(*this);
    d.Focus(c.start).Type(c.from);
    d.Focus(c.end != nullptr ? c.end : window.applicationEnd).Type(c.to);
    if (!refused)
        Reply(window.trcode, "");
    d.Click("btnQuery");
    if (refused) {
        EXPECT_NE(LastBox().find("APPUB03"), std::string::npos) << LastBox();
        EXPECT_TRUE(Codes().empty());
    } else {
        EXPECT_EQ(Sent(window.trcode).size(), 1u);
        EXPECT_TRUE(BoxTexts().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Credit, RangeChecks, testing::Combine(testing::ValuesIn(kWindows), testing::ValuesIn(kRanges)),
                         [](const testing::TestParamInfo<RangeParam>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

class Enquiry : public CreditTest {
protected:
    TDriver& Queried(const std::string& rows)
    {
        Reply("LTMNGQRY", "[LTMNGQRYY]\r\n" + rows);
        TDriver& d = OpenList<TZQLetOfCreEnqfrm>();
        d.Click("btnQuery");
        return d;
    }
};

TEST_F(Enquiry, RowsShowTheirNamesAndAmountsAndNoMarginForTheLineAlone)
{
    TDriver& d = Queried("BUSNUM=B1 ;CRENUM=LC1 ;CRESTS=1 ;SAVTYP=0 ;STATUS=0 ;CRETYP=1 ;CRYNUM=32 ;CONAMT=100000 ;"
                         "MSGTYP=0 ;ENTAMT=5000 ;BNDAMT=300 ;FIVCLS=2\r\n"
                         "BUSNUM=B2 ;MSGTYP=1 ;BNDAMT=300\r\n");
    const std::vector<std::string> rows = d.Rows("plResult");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "B1 | LC1 | 已开立 |  | 存续 | 正常 | 即期信用证 | 美元 | 100,000.00 |  |  |  |  |  |  |  |  |  "
                       "|  | 企业额度 |  | 5,000.00 |  |  |  |  |  | 关注");
    const QJStringVector second = SplitText(rows[1], " | ", true);
    EXPECT_EQ(second.at(23), "300.00");
}

struct FeeButtonCase {
    const char* name;
    const char* row;
    bool enabled;
};

void PrintTo(const FeeButtonCase& c, std::ostream* os) { *os << c.name; }

const FeeButtonCase kFeeButton[] = {
    {"Issued", "CRESTS=1 ;STATUS=0", true},
    {"NotIssued", "CRESTS= 0 ;STATUS=0", false},
    {"WaitingForReview", "CRESTS=1 ;STATUS=1", false},
};

class FeeButton : public Enquiry, public testing::WithParamInterface<FeeButtonCase> {};

TEST_P(FeeButton, FollowsTheSelectedRowsStates)
{
    TDriver& d = Queried(std::string("BUSNUM=B1 ;") + GetParam().row + "\r\n");
    EXPECT_FALSE(d.IsEnabled("btnISCQuery"));
    d.ClickRow("plResult", 0);
    EXPECT_EQ(d.IsEnabled("btnISCQuery"), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Credit, FeeButton, testing::ValuesIn(kFeeButton),
                         [](const testing::TestParamInfo<FeeButtonCase>& info) { return std::string(info.param.name); });

TEST_F(Enquiry, TheRowsDetailAndFeesOpenWithTheWholeRow)
{
    TDriver& d = Queried("BUSNUM=B1 ;CRENUM=LC1 ;CRESTS=0 ;STATUS=0 ;APLCLT=1001\r\n");
    d.DoubleClick("plResult");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"AMBAC03"});
    Reply("LTSERNUM", "");
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        EXPECT_TRUE(m.Shows("busNum", "B1"));
        m.Click("btnExit");
    });
    d.DoubleClickRow("plResult", 0);
    EXPECT_EQ(SentRecords("LTSERNUM"), QJPropertyVector{Rec("BUSNUM=B1")});
    EXPECT_EQ(Sent("LTMNGQRY").size(), 1u);
}

TEST_F(Enquiry, TheFeeQueryNeedsARow)
{
    Reply("LTAMTQRY", "[LTAMTQRYY]\r\nBUSNUM=B1 ;FEEAMT=10\r\n");
    TDriver& d = Queried("BUSNUM=B1 ;CRESTS=1 ;STATUS=0\r\n");
    d.ClickRow("plResult", 0);
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        EXPECT_EQ(m.Rows("plResult").size(), 1u);
        m.Click("btnExit");
    });
    d.Click("btnISCQuery");
    EXPECT_EQ(SentRecords("LTAMTQRY"), QJPropertyVector{Rec("BUSNUM=B1")});
}

class LetterLedger : public CreditTest {};

TEST_F(LetterLedger, RowsAddUpTheIssueFeesAndShowNoBalanceBelowZero)
{
    Reply("LTINFQRY", "[LTINFQRYY]\r\n"
                      "BUSNUM=B1 ;FEEAMT=100 ;MSGAMT=20.5 ;SUMMON=999 ;CONBAL=-0.01 ;GRTTYP=2 ;STATUS=0\r\n"
                      "BUSNUM=B2 ;CONBAL=0\r\n"
                      "BUSNUM=B3 ;FEEAMT=abc ;CONBAL=\r\n");
    TDriver& d = OpenList<TZQLetterOfCreAccountfrm>();
    EXPECT_TRUE(d.Shows("cbxStaTus", "0-正常"));
    d.Click("btnQuery");
    const std::vector<std::string> rows = d.Rows("plResult");
    ASSERT_EQ(rows.size(), 3u);
    const QJStringVector first = SplitText(rows[0], " | ", true);
    EXPECT_EQ(first.at(5), "正常");
    EXPECT_EQ(first.at(9), "0.00");
    EXPECT_EQ(first.at(21), "抵押");
    EXPECT_EQ(first.at(31), "120.50");
    EXPECT_EQ(SplitText(rows[1], " | ", true).at(9), "0.00");
    EXPECT_EQ(SplitText(rows[2], " | ", true).at(31), "0.00");
    EXPECT_EQ(SplitText(rows[2], " | ", true).size(), 45u);
    // Selecting or double-clicking a row does nothing.
    d.ClickRow("plResult", 0).DoubleClickRow("plResult", 0);
    EXPECT_EQ(Codes().size(), 1u);
}

}  // namespace
}  // namespace zq::test
