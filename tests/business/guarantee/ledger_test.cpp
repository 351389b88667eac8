/*
 * Drives the ledger window, which sends LGLGRQRY and puts the rows into one of two lists: by
 * guarantee for the sub-categories picked here other than "1", by opening bank for "1" or when
 * none is picked. Replies, failures and box answers are scripted before the click that needs them,
 * then the tests compare the requests sent, the rows, the status text and the state of the export.
 * Filling the list by opening bank can send a further LGCLTQRY for a row, so a query may still
 * fail after its own reply has arrived.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "business/guarantee/review/tzqletparameterfrm.h"
#include "controls/lists/tqjpanellist.h"
#include "platform/rtl/create.h"
#include "platform/rtl/freewatch.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// A guarantee of the list by guarantee, with every code and amount the window rewrites.
constexpr char kGuarantee[] =
    "CONNUM=BH001 ;APLNAM=甲公司 ;APLENT=大型 ;DUESTS=1 ;APLCLT=1001 ;BUSTYP=02 ;BENFIC=乙公司 ;REASON=投标 ;"
    "CRYNUM=32 ;CONAMT=25000.5 ;EXGRAT=7.1 ;EQUAMT=177503.55 ;OPNDTE=2024-03-01 ;ENDDTE=2025-03-01 ;PERMTH=12 ;"
    "BNDSCA=10 ;ENTSCA=90 ;ENTAMT=22500 ;BNDAMT=2500.45 ;OPNBDT=2024-03-01 ;ENDBDT=2025-03-01 ;FEESUM=1000 ;"
    "FEETAX=60 ;FEEINC=940 ;NATURE=1 ;OPRNAM=张三 ;BNDACT=601010000001";
// The 27 values stand in the order of the keys above, one for each column. Amounts gain separators
// and two decimals (25000.5 becomes 25,000.50), the rate 7.1 stays as sent, and codes give way to
// names, such as currency 32 to 美元.
constexpr char kGuaranteeShown[] =
    "BH001 | 甲公司 | 大型 | 已到期 | 1001 | 履约保函 | 乙公司 | 投标 | 美元 | 25,000.50 | 7.1 | 177,503.55 | "
    "2024-03-01 | 2025-03-01 | 12 | 10 | 90 | 22,500.00 | 2,500.45 | 2024-03-01 | 2025-03-01 | 1,000.00 | 60.00 | "
    "940.00 | 融资性 | 张三 | 601010000001";

class Ledger : public CommandWindowTest<TZQLetParameterfrm> {
protected:
    // The reply is scripted before the window opens, with its section heading added here, so
    // callers pass bare rows. An empty category leaves the combo box unselected, which is a case
    // of its own and not the same as "0".
    TDriver& Queried(const std::string& category, const std::string& rows)
    {
        Reply("LGLGRQRY", "[LGLGRQRYY]\r\n" + rows);
        TDriver& d = Open();
        if (!category.empty())
            d.Pick("cbxCtg", category);
        d.Click("btnQuery");
        return d;
    }
};

TEST_F(Ledger, OpensWithTheEmptyListByGuaranteeAndNoExportAndSendsNothing)
{
    TDriver& d = Open();
    EXPECT_EQ(d.Form()->Caption(), "保函台账");
    EXPECT_TRUE(d.IsVisible("plResult"));
    EXPECT_FALSE(d.IsVisible("plResult2"));
    // The two lists have different columns, so a row text expected of one cannot be reused for the
    // other.
    EXPECT_EQ(form_->plResult->Columns()->Count(), 27);
    EXPECT_EQ(form_->plResult2->Columns()->Count(), 30);
    EXPECT_FALSE(d.IsEnabled("btnOutPut"));
    EXPECT_FALSE(d.IsVisible("cbxOb"));
    EXPECT_FALSE(d.IsVisible("btnopnbnk"));
    // This preselected status is why requests in the other tests carry "STATUS=0 ;C_STATUS=正常"
    // without any pick.
    EXPECT_TRUE(d.Shows("cbxRstatus", "0-正常"));
    EXPECT_TRUE(d.Shows("cbxCtg", ""));
    EXPECT_TRUE(Codes().empty());
}

class LedgerRanges : public Ledger, public testing::WithParamInterface<TRangeCase> {};

// Only a passing case gets a reply and only a refused one a box answer. No sub-category is picked,
// so the record holds just the status and the dates: the end alone gives "STATUS=0 ;C_STATUS=正常
// ;ENDDTE=2024-02-29".
TEST_P(LedgerRanges, AreCheckedBeforeTheQuery)
{
    const TRangeCase& c = GetParam();
    if (c.passes)
        Reply("LGLGRQRY", "[LGLGRQRYY]\r\n");
    TDriver& d = Open();
    if (*c.start)
        d.Focus("edBGNDAT").Type(c.start);
    if (*c.end)
        d.Focus("edENDDAT").Type(c.end);
    if (!c.passes)
        d.AnswerNextBox(IDOK, "APPUB03");
    d.Click("btnQuery");
    EXPECT_EQ(Records("LGLGRQRY"),
              c.passes ? QJPropertyVector{Rec(WithRange("STATUS=0 ;C_STATUS=正常", c, "STRDTE", "ENDDTE"))} : QJPropertyVector{});
}

// GoogleTest calls ValuesIn when it registers the tests, after static initialization, so the
// vector defined in another source file is already filled. The case names become test names and
// must be unique, of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Query, LedgerRanges, testing::ValuesIn(kRangesAtTheQuery),
                         [](const testing::TestParamInfo<TRangeCase>& info) { return std::string(info.param.name); });

TEST_F(Ledger, AnInvalidDateStopsTheQueryWithNothingSent)
{
    TDriver& d = Open();
    // Month 13 and day 99 do not exist. The start stays empty, which the range check accepts, so
    // the refusal comes from the date itself.
    d.Focus("edENDDAT").Type("20241399");
    d.Click("btnQuery");
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0].rfind("DEZAV04", 0), 0u) << BoxTexts()[0];
    EXPECT_TRUE(Codes().empty());
}

TEST_F(Ledger, EveryFilterGoesInTheRequestWithTheNamesOfItsCodes)
{
    Reply("LGLGRQRY", "[LGLGRQRYY]\r\n");
    TDriver& d = Open();
    // The opening bank's field is visible only under this sub-category, so the pick has to come
    // before the typing into cbxOb.
    d.Pick("cbxCtg", "1-银行保函");
    d.Focus("conNum").Type("BH-1*");
    d.Focus("busNum").Type("YW01");
    d.Focus("cbxOp").Type("12");
    d.Pick("cbxTypeOG", "02-履约保函");
    d.Focus("cbxApplicant").Type("1001");
    d.Pick("cbxCryNum", "32-美元");
    d.Pick("cbxRstatus", "1-已终止");
    d.Pick("cbxEpMark", "1-已到期");
    d.Pick("cbxIsEp", "0-否");
    d.Pick("cbxRFlag", "1-已改期");
    d.Focus("edBGNDAT").Type("20240101");
    d.Focus("edENDDAT").Type("20241231");
    d.Focus("cbxOb").Type("9001");
    d.Click("btnQuery");
    // A picked filter sends its code and, under the "C_" key, its name; a typed one sends its text
    // alone, the asterisk of the guarantee number included. Dates typed as digits go out with
    // dashes.
    EXPECT_EQ(Records("LGLGRQRY"),
              QJPropertyVector{Rec("BUSCTG=1 ;C_BUSCTG=银行保函 ;CONNUM=BH-1* ;BUSNUM=YW01 ;PERMTH=12 ;BUSTYP=02 ;"
                                   "C_BUSTYP=履约保函 ;APLCLT=1001 ;CRYNUM=32 ;C_CRYNUM=美元 ;STATUS=1 ;C_STATUS=已终止 ;"
                                   "DUESTS=1 ;C_DUESTS=已到期 ;ADVSTS=0 ;C_ADVSTS=否 ;DLYSTS=1 ;C_DLYSTS=已改期 ;"
                                   "STRDTE=2024-01-01 ;ENDDTE=2024-12-31 ;OPNBNK=9001")});
}

TEST_F(Ledger, PagesAreMergedThenAmountsFormattedAndCodesNamedInTheListByGuarantee)
{
    // "NXTPAG=2" in the first reply makes the window ask again, and the second reply is the one
    // scripted for that page. The business records of both requests are equal, since the page
    // number is not part of them.
    Reply("LGLGRQRY", std::string("[LGLGRQRYY]\r\n") + kGuarantee + "\r\n[SYCONTRSY]\r\nNXTPAG=2\r\n");
    Reply("LGLGRQRY", "[LGLGRQRYY]\r\nCONNUM=BH002 ;DUESTS=7 ;CRYNUM=99 ;CONAMT=3\r\n", "NXTPAG", "2");
    TDriver& d = Open();
    d.Pick("cbxCtg", "0-普通保函");
    d.Click("btnQuery");
    EXPECT_EQ(Records("LGLGRQRY"), (QJPropertyVector{Rec("BUSCTG=0 ;C_BUSCTG=普通保函 ;STATUS=0 ;C_STATUS=正常"),
                                                     Rec("BUSCTG=0 ;C_BUSCTG=普通保函 ;STATUS=0 ;C_STATUS=正常")}));
    EXPECT_TRUE(d.IsVisible("plResult"));
    EXPECT_FALSE(d.IsVisible("plResult2"));
    const std::vector<std::string> rows = d.Rows("plResult");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], kGuaranteeShown);
    // Codes without a name show nothing, never the code.
    EXPECT_EQ(rows[1].rfind("BH002 |  |  |  |  |  |  |  |  | 3.00 | ", 0), 0u) << rows[1];
    EXPECT_EQ(d.StatusText(), "查询成功");
    EXPECT_TRUE(d.IsEnabled("btnOutPut"));
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGLGRQRY", "LGLGRQRY"}));
}

TEST_F(Ledger, TheListByOpeningBankLooksUpEachRowsBankInRowOrder)
{
    // Bank 9002 has a name and 9003 gives an empty answer. Four rows make three look-ups: BH2 has
    // no bank and sends none, while BH4 asks for 9002 again rather than reusing the first answer.
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=建设银行\r\n", "CLTNBR", "9002");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\n", "CLTNBR", "9003");
    TDriver& d = Queried("1-银行保函", "CONNUM=BH1 ;OPNBNK=9002 ;BNKNUM=YH1\r\nCONNUM=BH2 ;CLTNAM=原名\r\n"
                                       "CONNUM=BH3 ;OPNBNK=9003 ;CLTNAM=原名\r\nCONNUM=BH4 ;OPNBNK=9002\r\n");
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=9002"), Rec("CLTNBR=9003"), Rec("CLTNBR=9002")}));
    EXPECT_TRUE(d.IsVisible("plResult2"));
    EXPECT_FALSE(d.IsVisible("plResult"));
    // Each row is cut at its first empty inner column. BH2 keeps the name it came with, but BH3 is
    // left with "9003" alone, so an empty answer clears the name that the reply brought.
    std::vector<std::string> heads;
    for (const std::string& row : d.Rows("plResult2"))
        heads.push_back(row.substr(0, row.find(" |  | ")));
    EXPECT_EQ(heads, (std::vector<std::string>{"9002 | 建设银行 | YH1 | BH1", " | 原名", "9003", "9002 | 建设银行"}));
    // The status is that of the last look-up; a query whose rows name no bank ends with "查询成功"
    // instead.
    EXPECT_EQ(d.StatusText(), "客户查询成功");
}

TEST_F(Ledger, AnUnselectedSubCategoryFillsTheListByOpeningBank)
{
    TDriver& d = Queried("", "CONNUM=BH1\r\n");
    EXPECT_TRUE(d.IsVisible("plResult2"));
    EXPECT_EQ(d.Rows("plResult2").size(), 1u);
    EXPECT_EQ(d.StatusText(), "查询成功");
}

TEST_F(Ledger, AFailedLookUpIsShownThenQueryFailedAndNoListIsFilled)
{
    FailSend("LGCLTQRY", "busy");
    TDriver& d = Queried("1-银行保函", "CONNUM=BH1 ;OPNBNK=9002\r\n");
    // The first box reports the failed send, the second the query as a whole. The size is asserted
    // first because the next line indexes the second box.
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[1], "查询失败");
    EXPECT_EQ(d.StatusText(), "查询失败");
    EXPECT_TRUE(d.Rows("plResult2").empty());
    EXPECT_TRUE(d.Rows("plResult").empty());
}

TEST_F(Ledger, AFailedQueryIsShownThenQueryFailedAndKeepsTheExportAsItWas)
{
    // Success is scripted ahead of the error, so the first click fills the list and enables the
    // export. The failed second click empties the list and yet leaves the export enabled.
    Reply("LGLGRQRY", std::string("[LGLGRQRYY]\r\n") + kGuarantee + "\r\n");
    ServerError("LGLGRQRY", "LG00042", "closed");
    TDriver& d = Open();
    d.Pick("cbxCtg", "0-普通保函");
    d.Click("btnQuery");
    d.AnswerNextBox(IDOK, "查询失败").Click("btnQuery");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(d.StatusText(), "查询失败");
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_TRUE(d.IsEnabled("btnOutPut"));
}

TEST_F(Ledger, TheBankSubCategoryShowsItsFilterAndDisablesTheExport)
{
    TDriver& d = Queried("0-普通保函", std::string(kGuarantee) + "\r\n");
    // Without an enabled export at this point, the disabled state checked after the pick would
    // prove nothing. Going on to "2" does not enable it again.
    ASSERT_TRUE(d.IsEnabled("btnOutPut"));
    d.Pick("cbxCtg", "1-银行保函");
    EXPECT_FALSE(d.IsEnabled("btnOutPut"));
    EXPECT_TRUE(d.IsVisible("cbxOb"));
    EXPECT_TRUE(d.IsVisible("btnopnbnk"));
    d.Pick("cbxCtg", "2-其他保函");
    EXPECT_FALSE(d.IsEnabled("btnOutPut"));
    EXPECT_FALSE(d.IsVisible("cbxOb"));
}

TEST_F(Ledger, TheExportWritesTheListTheLastQueryFilled)
{
    TDriver& d = Queried("0-普通保函", std::string(kGuarantee) + "\r\n");
    // Another sub-category without a new query: the list on screen is still the one exported.
    d.Pick("cbxCtg", "2-其他保函");
    const std::string folder = host_.Folder();
    FileDialogs().AnswerFileDialog(FileDialogAnswer{folder, {"ledger.txt"}, 1});
    d.AnswerNextBox(IDOK, "保存成功!").Click("btnOutPut");
    // Read in binary mode so that the carriage returns survive on every platform; the search below
    // relies on "\r\n" before the row.
    std::ifstream saved(folder + "/ledger.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << saved.rdbuf();
    const std::string text = bytes.str();
    EXPECT_EQ(text.rfind("保函编号,申请单位,", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nBH001,甲公司,大型,已到期,1001,"), std::string::npos) << text;
}

TEST_F(Ledger, TheClientPickersClearTheirFieldThenFillItFromTheClientWindow)
{
    TDriver& d = Open();
    // The number typed beforehand shows that the field is cleared: when no client is chosen it
    // ends up empty and does not fall back to 1002.
    d.Focus("cbxApplicant").Type("1002");
    ChooseNoClient();
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("cbxApplicant", ""));
    ChooseClient("CLTNBR=1001 ;MNGBRN=0101");
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("cbxApplicant", "1001"));
    d.Pick("cbxCtg", "1-银行保函");
    ChooseClient("CLTNBR=9001 ;MNGBRN=0000");
    d.Click("btnopnbnk");
    EXPECT_TRUE(d.Shows("cbxOb", "9001"));
    // The expected openings are in click order: the applicant's window twice, also for the time
    // nobody was chosen, then the bank's once. None of them sends a host request.
    std::vector<TClientWindow> windows = ApplicantWindows(2);
    windows.push_back(BankWindows(1).front());
    EXPECT_EQ(ClientWindows(), windows);
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
}  // namespace zq::test
