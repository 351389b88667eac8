/*
 * Drives the letter arrival list through a TDriver against scripted server replies and checks what
 * it sends, shows and opens. A test queues replies by request code with Reply or ServerError,
 * opens the form through Opened or Queried, works its controls, then reads the sent records,
 * boxes, status text and rows. A reply has to be queued before the click that asks for it, because
 * the click runs the whole exchange. The list itself asks with LTMNGQRY, its bank picker with
 * LCBAKQRY. The date ranges and the two add buttons are tested from tables of cases, one test run
 * per entry.
 */
#include <string>
#include <vector>

#include "business/credit/arrival/tzqletterofcaorder.h"
#include "business/credit/credittest.h"
#include "business/guarantee/guaranteetest.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// A letter secured by a margin, with documents of 400 already arrived.
constexpr char kLetter[] =
    "BUSNUM=B001 ;CRENUM=LC001 ;CONNUM=HT001 ;APLCLT=1001 ;CLTNAM=甲公司 ;CRETYP=1 ;CRYNUM=10 ;CONAMT=1000 ;"
    "CONBAL=600 ;GETAMT=400 ;OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;OPSDTE=2026-03-02 ;APLLOC=广州 ;APLPCY=甲集团 ;"
    "APLENT=大型 ;ECSQLT=贸易 ;ECSQST=国有 ;MSGTYP=1 ;CRLENT=E01 ;ENTAMT=500 ;DBNACT=601010000002 ;BNDAMT=250.5 ;"
    "FODUSR=乙公司 ;BAKNAM=工商银行 ;SAVDAT=6 ;FIVCLS=1";
// The same letter's cells, in the list's 25 columns.
constexpr char kLetterCells[] =
    "B001 | LC001 | 1001 | 甲公司 | 即期信用证 | 人民币 | 1,000.00 | 600.00 | 2026-03-01 | 2026-09-01 | 2026-03-02 | "
    "广州 | 甲集团 | 大型 | 贸易 | 国有 | 保证金 | E01 | 500.00 | 601010000002 | 250.50 | 乙公司 | 工商银行 | 6 | 正常";

// What the form sends when no filter is set. CRESTS=9 goes without a C_CRESTS name, which appears
// only once a state is picked, and STATUS=0 stays in the request even when the filters are filled
// in.
constexpr char kDefaults[] = "CRESTS=9 ;STATUS=0";
// One bank for the picker. Choosing it puts BAKNAM into the filter's edit, while CERNUM travels
// unseen and is sent as OPNBNK=BK01.
constexpr char kBanks[] = "[LCBAKQRYY]\r\nCERNUM=BK01 ;BAKSTR=9001 ;BAKNAM=中国工商银行 ;SAVDAT=12 ;FEERAT=0.50\r\n";

// An empty argument gives a reply that has its section but no records, which the form treats as a
// successful query.
std::string Letters(const std::string& rows) { return "[LTMNGQRYY]\r\n" + rows + "\r\n"; }

class ArrivalList : public CreditTest {
protected:
    TDriver& Opened() { return OpenList<TTZQLetterOfCAOrder>(); }

    // Leaves one LTMNGQRY already recorded, so a test that starts here and expects a blocked query
    // checks for a count of 1, not 0.
    TDriver& Queried(const std::string& rows = kLetter)
    {
        Reply("LTMNGQRY", Letters(rows));
        TDriver& d = Opened();
        d.Click("btnQuery");
        return d;
    }

    // The script for the picker is registered before btnBnk is clicked, since that click opens the
    // modal and comes back only after it has closed. The picker queries on both paths, so the bank
    // reply is queued even when nothing will be chosen.
    void PickBank(TDriver& d, bool choose)
    {
        Reply("LCBAKQRY", kBanks);
        d.InNextModal([choose](TDriver& m) {
            m.Click("btnQuery");
            if (choose)
                m.ClickRow("plResult", 0).Click("btnOper");
            else
                m.Click("btnExit");
        });
        d.Click("btnBnk");
    }
};

TEST_F(ArrivalList, OpensEmptyWithTheAddButtonsOffAndAsksNothing)
{
    TDriver& d = Opened();
    EXPECT_EQ(d.Form()->Caption().Std(), "信用证到单");
    EXPECT_FALSE(d.IsEnabled("btnPayAdd"));
    EXPECT_FALSE(d.IsEnabled("btnRPayAdd"));
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_TRUE(Codes().empty());
}

TEST_F(ArrivalList, AQueryWithEveryFilterEmptyAsksForAnyStateButTheDeleted)
{
    Reply("LTMNGQRY", Letters(""));
    TDriver& d = Opened();
    d.Click("btnQuery");
    EXPECT_EQ(SentRecords("LTMNGQRY"), QJPropertyVector{Rec(kDefaults)});
    EXPECT_EQ(d.StatusText(), "查询成功");
}

// Several filters are sent under a field that differs from the control's name: edCONNUM goes as
// CRENUM, edOPNBNK as BAKNAM, dteTERDTE as APEDTE and dteOPSDTE as SOPDTE. Dates typed as eight
// digits are sent with dashes, so 20260101 becomes 2026-01-01.
TEST_F(ArrivalList, EachFilterGoesUnderItsFieldWithTheNamesOfItsCodes)
{
    Reply("LTMNGQRY", Letters(""));
    TDriver& d = Opened();
    d.Focus("edBUSNUM").Type("B-001*");
    d.Focus("edCONNUM").Type("LC001");
    d.Pick("cbxCRESTS", "1-已开证");
    d.Focus("edAPLCLT").Type("1001");
    d.Focus("edOPNBNK").Type("工商银行");
    d.Pick("cbxCRETYP", "2-远期信用证");
    d.Pick("cbxCRYNUM", "32-美元");
    d.Focus("dteAPYDTE").Type("20260101");
    d.Focus("dteTERDTE").Type("20260131");
    d.Focus("dteEXSTTE").Type("20260201");
    d.Focus("dteEXEDTE").Type("20260228");
    d.Focus("dteOPSDTE").Type("20260301");
    d.Focus("dteOPEDTE").Type("20260331");
    d.Pick("cbxFIVCLS", "2-关注");
    d.Click("btnQuery");
    EXPECT_EQ(SentRecords("LTMNGQRY"),
              QJPropertyVector{Rec("BUSNUM=B-001* ;CRENUM=LC001 ;CRESTS=1 ;C_CRESTS=已开证 ;APLCLT=1001 ;BAKNAM=工商银行 ;"
                                   "CRETYP=2 ;C_CRETYP=远期信用证 ;CRYNUM=32 ;C_CRYNUM=美元 ;APYDTE=2026-01-01 ;"
                                   "APEDTE=2026-01-31 ;EXSTTE=2026-02-01 ;EXEDTE=2026-02-28 ;SOPDTE=2026-03-01 ;"
                                   "OPEDTE=2026-03-31 ;FIVCLS=2 ;C_FIVCLS=关注 ;STATUS=0")});
}

// Codes appear as names from the tables set up in credittest.cpp, such as CRYNUM=10 as 人民币, and
// amounts gain separators and two decimals, so 1000 reads 1,000.00. CONNUM and GETAMT have no
// column: HT001 and 400 are absent from the expected cells.
TEST_F(ArrivalList, TheRowsShowTheirTwentyFiveColumnsWithNamesAndAmounts)
{
    TDriver& d = Queried();
    EXPECT_EQ(d.Rows("plResult"), std::vector<std::string>{kLetterCells});
}

TEST_F(ArrivalList, ThePagesOfTheServerAreMergedIntoOneList)
{
    // NXTPAG=2 in the first reply makes the form ask again with the same filters, handing the 2
    // back in SYCONTRSY. The second reply carries no such section, which ends the loop after two
    // requests.
    Reply("LTMNGQRY", Letters("BUSNUM=B001 ;CRENUM=LC001") + "[SYCONTRSY]\r\nNXTPAG=2\r\n");
    Reply("LTMNGQRY", Letters("BUSNUM=B002 ;CRENUM=LC002"));
    TDriver& d = Opened();
    d.Click("btnQuery");
    EXPECT_EQ(SentRecords("LTMNGQRY"), (QJPropertyVector{Rec(kDefaults), Rec(kDefaults)}));
    EXPECT_EQ(Sent("LTMNGQRY").at(1).GetValue("SYCONTRSY", "NXTPAG", 0), "2");
    ASSERT_EQ(d.Rows("plResult").size(), 2u);
    // Thirteen characters cover the first two cells: 4 for B002, 3 for the separator, 5 for LC002
    // and the blank after it. The remaining cells are left out of the comparison.
    EXPECT_EQ(d.Rows("plResult")[1].substr(0, 13), "B002 | LC002 ");
}

// The list is filled by a good query first; otherwise the empty list at the end could not show
// that a failure clears the old rows.
TEST_F(ArrivalList, AFailedQueryIsShownOnceThenSaysSoWithAnEmptyList)
{
    TDriver& d = Queried();
    server_.Reset();
    ServerError("LTMNGQRY", "LT00001", "数据库忙");
    d.Click("btnQuery");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(d.StatusText(), "查询失败");
    EXPECT_TRUE(d.Rows("plResult").empty());
}

TEST_F(ArrivalList, AFilterThatBreaksItsFormatStopsTheQueryAfterItsBox)
{
    TDriver& d = Opened();
    // A year alone is an incomplete date. The format check raises its box before anything is sent,
    // so no request code is recorded.
    d.Focus("dteAPYDTE").Type("2026");
    d.Click("btnQuery");
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_TRUE(Codes().empty());
}

// The from and to members are control names, and message is the exact text of the box shown when
// from is later than to.
struct RangeCase {
    const char* name;
    const char* from;
    const char* to;
    const char* message;
};

const RangeCase kRanges[] = {
    {"Application", "dteAPYDTE", "dteTERDTE", "申请日期起大于申请日期止"},
    {"Expiry", "dteEXSTTE", "dteEXEDTE", "到期日期起大于到期日期止"},
    {"Opening", "dteOPSDTE", "dteOPEDTE", "开立日期起大于开立日期止"},
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class ArrivalRanges : public ArrivalList, public testing::WithParamInterface<RangeCase> {};

// The start is one day after the end, the smallest wrong range: 2026-03-01 against 2026-02-28. The
// earlier good query supplies both the count of 1 and the rows that have to survive the blocked
// click.
TEST_P(ArrivalRanges, AnEndBeforeItsStartStopsTheQueryAndLeavesTheList)
{
    const RangeCase& c = GetParam();
    TDriver& d = Queried();
    d.Focus(c.from).Type("20260301");
    d.Focus(c.to).Type("20260228");
    d.Click("btnQuery");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(SentRecords("LTMNGQRY").size(), 1u);
    EXPECT_EQ(d.Rows("plResult"), std::vector<std::string>{kLetterCells});
}

// Equal dates are a valid range, and a range with one side empty is not compared. The three pairs
// share one form, so the second round must also clear the end date that the first one left behind.
TEST_P(ArrivalRanges, AnEqualEndOrAnEmptyEndOrStartLetsTheQueryGo)
{
    const RangeCase& c = GetParam();
    TDriver& d = Opened();
    const std::pair<const char*, const char*> pairs[] = {{"20260301", "20260301"}, {"20260301", ""}, {"", "20260301"}};
    for (const auto& [from, to] : pairs) {
        SCOPED_TRACE(std::string(from) + ".." + to);
        Reply("LTMNGQRY", Letters(""));
        Enter(d, c.from, from);
        Enter(d, c.to, to);
        d.Click("btnQuery");
        EXPECT_EQ(d.StatusText(), "查询成功");
    }
    EXPECT_TRUE(BoxTexts().empty());
}

// The case name becomes the suffix of the test name, so names in the table must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Credit, ArrivalRanges, testing::ValuesIn(kRanges),
                         [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// The ranges are broken in reverse order of checking and are never repaired. By the third round
// all three are wrong, and the last box is still the application range's, so the check stops at
// the first wrong pair.
TEST_F(ArrivalList, ThePairsAreCheckedInTheirOrderAndOnlyTheFirstWrongOneSpeaks)
{
    TDriver& d = Opened();
    for (const RangeCase& c : {kRanges[2], kRanges[1], kRanges[0]}) {
        d.Focus(c.from).Type("20260301");
        d.Focus(c.to).Type("20260228");
        d.Click("btnQuery");
        EXPECT_EQ(LastBox(), c.message);
    }
    EXPECT_TRUE(Codes().empty());
}

// Three queries show when the hidden bank number is sent. The first carries OPNBNK=BK01 and the
// name; its success drops the number, so the second carries the name alone. After a new pick,
// editing the name drops the number before the third query.
TEST_F(ArrivalList, APickedBankGoesByItsNumberUntilItsNameIsEditedOrAQuerySucceeds)
{
    QJProperty picked = Rec(kDefaults);
    picked["BAKNAM"] = "中国工商银行";
    QJProperty withNumber = picked;
    withNumber["OPNBNK"] = "BK01";
    QJProperty edited = Rec(kDefaults);
    edited["BAKNAM"] = "中国工商银";

    TDriver& d = Opened();
    PickBank(d, true);
    Reply("LTMNGQRY", Letters(""));
    d.Click("btnQuery");
    Reply("LTMNGQRY", Letters(""));
    d.Click("btnQuery");
    PickBank(d, true);
    // Deletes the last character, leaving 中国工商银. Any difference from the picked name is enough
    // here to fall back to a search by name.
    d.Focus("edOPNBNK").Press(VK_END).Press(VK_BACK);
    Reply("LTMNGQRY", Letters(""));
    d.Click("btnQuery");
    EXPECT_EQ(SentRecords("LTMNGQRY"), (QJPropertyVector{withNumber, picked, edited}));
}

// The first pick gives the second, abandoned one something to lose: both the visible name and the
// number behind it must still be there.
TEST_F(ArrivalList, ABankPickerLeftWithoutAChoiceChangesNothing)
{
    TDriver& d = Opened();
    PickBank(d, true);
    PickBank(d, false);
    EXPECT_TRUE(d.Shows("edOPNBNK", "中国工商银行"));
    Reply("LTMNGQRY", Letters(""));
    d.Click("btnQuery");
    EXPECT_EQ(LastSentRecord("LTMNGQRY").GetValue("OPNBNK"), "BK01");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(ArrivalList, AFailingBankListIsShownAndKeepsNothing)
{
    TDriver& d = Opened();
    ServerError("LCBAKQRY", "LC00001", "银行表忙");
    d.InNextModal([](TDriver& m) { m.Click("btnQuery").Click("btnExit"); });
    d.Click("btnBnk");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    BoxTexts();
    EXPECT_TRUE(d.Shows("edOPNBNK", ""));
    Reply("LTMNGQRY", Letters(""));
    d.Click("btnQuery");
    EXPECT_EQ(LastSentRecord("LTMNGQRY"), Rec(kDefaults));
}

// The second client reply is empty, as from a window left without a choice. Since 1001 was in the
// edit before that click, finding it blank shows that the filter is cleared before the window's
// answer is used.
TEST_F(ArrivalList, TheApplicantPickerClearsTheFilterFirstAndFillsItWithTheChoice)
{
    QJIniPlus chosen;
    chosen.SetProperty("CLTINF", Rec("CLTNBR=1001 ;MNGBRN=0101"), 0);
    host_.ScriptClientReply(chosen);
    TDriver& d = Opened();
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", "1001"));
    host_.ScriptClientReply(QJIniPlus());
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", ""));
    const std::vector<QJIniPlus> windows = ClientWindows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].GetSectionCopy("INITPARA"), QJPropertyVector{Rec("CLTTYP=CL")});
    EXPECT_EQ(windows[0].GetSectionCopy("READONLY"), QJPropertyVector{Rec("CLTTYP=N ;MNGBRN=N")});
    EXPECT_TRUE(BoxTexts().empty());
}

// The clearing happens before the window is called, so an exception from it does not bring back
// the typed 1001.
TEST_F(ArrivalList, AFailingClientWindowIsShownAndLeavesTheApplicantEmpty)
{
    TDriver& d = Opened();
    d.Focus("edAPLCLT").Type("1001");
    host_.ScriptCommonRaise("客户窗口不可用");
    d.Click("spbtnedAPLCLT");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"客户窗口不可用"});
    EXPECT_TRUE(d.Shows("edAPLCLT", ""));
}

// A repeated query returns the same letter, yet both buttons go off again: the selection is not
// carried over to the reloaded rows.
TEST_F(ArrivalList, TheAddButtonsFollowTheOnlySelectedRow)
{
    TDriver& d = Queried();
    d.ClickRow("plResult", 0);
    EXPECT_TRUE(d.IsEnabled("btnPayAdd"));
    EXPECT_TRUE(d.IsEnabled("btnRPayAdd"));
    Reply("LTMNGQRY", Letters(kLetter));
    d.Click("btnQuery");
    EXPECT_FALSE(d.IsEnabled("btnPayAdd"));
    EXPECT_FALSE(d.IsEnabled("btnRPayAdd"));
}

// The handlers are called directly and keep their own check for a row. The cast relies on Opened
// creating exactly this form class. The count of 1 confirms that no entry was opened, as the list
// would have been queried again after it.
TEST_F(ArrivalList, WithoutASelectedRowNothingOpens)
{
    TDriver& d = Queried();
    // No operator reaches the add handlers without a row: the buttons follow the selection.
    auto& form = static_cast<TTZQLetterOfCAOrder&>(*d.Form());
    form.btnPayAddClick(nullptr);
    form.btnRPayAddClick(nullptr);
    d.DoubleClick("plResult");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"请先选择一条数据", "请先选择一条数据", "AMBAC03"}));
    EXPECT_EQ(SentRecords("LTMNGQRY").size(), 1u);
}

struct ModeCase {
    const char* name;
    const char* button;
    const char* caption;
};

const ModeCase kModes[] = {
    {"Payment", "btnPayAdd", "到单付款新增"},
    {"Refusal", "btnRPayAdd", "到单拒付新增"},
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ArrivalEntryOpened : public ArrivalList, public testing::WithParamInterface<ModeCase> {};

// The filter is typed after the first query, so the second request shows that the list is queried
// with the filters as they stand when the entry closes, even when it is left by btnExit. The
// entry's edCONNUM shows the row's CRENUM, LC001, and not its CONNUM, HT001.
TEST_P(ArrivalEntryOpened, TheEntryShowsTheRowsLetterAndTheListIsQueriedAgainAfterIt)
{
    TDriver& d = Queried();
    d.Focus("edBUSNUM").Type("B001");
    d.ClickRow("plResult", 0);
    std::string caption;
    std::string letter;
    // The repeated query runs inside the button's click, so its reply has to be waiting before
    // that click.
    Reply("LTMNGQRY", Letters(kLetter));
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        caption = m.Form()->Caption().Std();
        letter = m.Text("edCONNUM");
        m.Click("btnExit");
    });
    d.Click(GetParam().button);
    EXPECT_EQ(caption, GetParam().caption);
    EXPECT_EQ(letter, "LC001");
    EXPECT_EQ(SentRecords("LTMNGQRY"), (QJPropertyVector{Rec(kDefaults), Rec("BUSNUM=B001 ;CRESTS=9 ;STATUS=0")}));
}

INSTANTIATE_TEST_SUITE_P(Credit, ArrivalEntryOpened, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq::test
