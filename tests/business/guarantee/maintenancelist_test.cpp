#include <string>
#include <vector>

#include "business/guarantee/maintenance/tfrmzqletterofguarantee.h"
#include "business/guarantee/maintenancetest.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// Two pages of the query: the first row with an opening bank and an applicant, the second with
// neither and the names the server sent.
constexpr char kFirstPage[] =
    "[LGMNGQRYY]\r\n"
    "BUSCTG=1 ;CONNUM=BH001 ;BUSNUM=B001 ;APLCLT=1001 ;OPNBNK=9001 ;PERMTH=12 ;BUSTYP=01 ;CONAMT=1000000 ;"
    "CRYNUM=10 ;FIVCLS=1 ;STATUS=0 ;DUESTS=0 ;ADVSTS=0 ;DLYSTS=1 ;DLYTIM=1 ;BENFIC=乙公司 ;OPNDTE=20240110 ;"
    "ENDDTE=20250110 ;FEEACT=601010000001 ;FEERAT=0.1234567 ;FEESUM=1234.5 ;CRLENT=EDB001 ;ENTAMT=500 ;"
    "DBNACT=601010000002 ;BNDAMT=200\r\n"
    "[SYCONTRSY]\r\nNXTPAG=2\r\n";
constexpr char kSecondPage[] =
    "[LGMNGQRYY]\r\n"
    "BUSCTG=0 ;CONNUM=BH002 ;BUSNUM=B002 ;APLNAM=原名 ;CLTNAM=原行 ;BUSTYP=09 ;CONAMT=20.5 ;CRYNUM=32 ;"
    "FIVCLS=2 ;STATUS=1 ;DUESTS=0 ;ADVSTS=1 ;DLYSTS=0\r\n";
constexpr char kBank[] = "[LGCLTQRYY]\r\nCLTNAM=建设银行\r\n";
constexpr char kApplicant[] = "[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司\r\n";

class MaintenanceList : public MaintenanceTest {
protected:
    // A query of the default filters answered by the two pages.
    TDriver& Queried()
    {
        Reply("LGMNGQRY", kFirstPage);
        Reply("LGMNGQRY", kSecondPage, "NXTPAG", "2");
        Reply("LGCLTQRY", kBank, "CLTNBR", "9001");
        Reply("LGCLTQRY", kApplicant, "CLTNBR", "1001");
        TDriver& d = OpenList();
        d.Click("btnQuery");
        return d;
    }
    // One row of the list as the reply gives it.
    TDriver& WithRow(const std::string& row)
    {
        Reply("LGMNGQRY", "[LGMNGQRYY]\r\n" + row + "\r\n");
        TDriver& d = OpenList();
        d.Click("btnQuery");
        d.ClickRow("plResult", 0);
        return d;
    }
};

TEST_F(MaintenanceList, OpensWithTheFirstSubCategoryAndQueriesNothing)
{
    TDriver& d = OpenList();
    EXPECT_EQ(d.Form()->Caption(), "保函维护");
    EXPECT_TRUE(d.Shows("cbxBUSCTG", "0-普通保函"));
    EXPECT_TRUE(d.Shows("cbxBUSTYP", ""));
    EXPECT_TRUE(d.Shows("cbxCRYNUM", ""));
    EXPECT_FALSE(d.IsVisible("cbxOPNBNK"));
    EXPECT_FALSE(d.IsVisible("btnopnbnk"));
    EXPECT_TRUE(Codes().empty());
}

TEST_F(MaintenanceList, PagesAreMergedCodesNamedAndEachRowsClientsLookedUp)
{
    TDriver& d = Queried();
    EXPECT_EQ(d.StatusText(), "LOTRQ02");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGMNGQRY", "LGMNGQRY", "LGCLTQRY", "LGCLTQRY"}));
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=9001"), Rec("CLTNBR=1001")}));
    // The second request carries the first page's control record.
    EXPECT_EQ(Sent("LGMNGQRY")[1].GetSectionCopy("SYCONTRSY"), QJPropertyVector{Rec("NXTPAG=2")});
    EXPECT_EQ(d.Rows("plResult"),
              (std::vector<std::string>{
                  "银行保函 | BH001 | B001 | 1001 | 广州甲贸易有限公司 | 9001 | 建设银行 | 12 | 投标保函 | "
                  "1,000,000.00 | 人民币 | 正常 | 未到期 | 未终止 | 已改期 | 1 | 乙公司 | 20240110 | 20250110 | "
                  "601010000001 | 0.12 | 1,234.50 | EDB001 | 500.00 | 601010000002 | 200.00",
                  "普通保函 | BH002 | B002 |  | 原名 |  | 原行 |  |  | 20.50 | 美元 | 关注 | 未到期 | 已终止 | "
                  "未改期 |  |  |  |  |  |  |  |  |  |  | "}));
}

struct FilterCase {
    const char* name;
    std::function<void(TDriver&)> fill;
    const char* record;
};

const FilterCase kFilters[] = {
    {"Nothing", [](TDriver&) {}, "BUSCTG=0 ;C_BUSCTG=普通保函"},
    {"TheTermAsTyped", [](TDriver& d) { d.Focus("medPERMTH").Type("12"); },
     "BUSCTG=0 ;C_BUSCTG=普通保函 ;PERMTH=12"},
    {"EveryField",
     [](TDriver& d) {
         d.Focus("edCONNUM").Type(" BH1 ");
         d.Focus("edBUSNUM").Type("B1");
         d.Pick("cbxBUSTYP", "02-履约保函");
         d.Focus("edAPLCLT").Type("1001");
         d.Pick("cbxCRYNUM", "10-人民币");
         d.Focus("dteSTRDTE").Type("20240101");
         d.Focus("dteENDDTE").Type("20240101");
     },
     "BUSCTG=0 ;C_BUSCTG=普通保函 ;BUSNUM=B1 ;CONNUM=BH1 ;BUSTYP=02 ;C_BUSTYP=履约保函 ;APLCLT=1001 ;CRYNUM=10 ;"
     "C_CRYNUM=人民币 ;STRDTE=2024-01-01 ;ENDDTE=2024-01-01"},
    {"OnlyTheStartDate", [](TDriver& d) { d.Focus("dteSTRDTE").Type("20240101"); },
     "BUSCTG=0 ;C_BUSCTG=普通保函 ;STRDTE=2024-01-01"},
    {"TheOpeningBankOfABankGuarantee",
     [](TDriver& d) {
         d.Pick("cbxBUSCTG", "1-银行保函");
         d.Focus("cbxOPNBNK").Type("9001");
     },
     "BUSCTG=1 ;C_BUSCTG=银行保函 ;OPNBNK=9001"},
    {"NoOpeningBankOnceHidden",
     [](TDriver& d) {
         d.Pick("cbxBUSCTG", "1-银行保函");
         d.Focus("cbxOPNBNK").Type("9001");
         d.Pick("cbxBUSCTG", "2-其他保函");
     },
     "BUSCTG=2 ;C_BUSCTG=其他保函"},
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class MaintenanceFilters : public MaintenanceList, public testing::WithParamInterface<FilterCase> {};

TEST_P(MaintenanceFilters, SendExactlyTheVisibleFilledFields)
{
    Reply("LGMNGQRY", "[LGMNGQRYY]\r\n");
    TDriver& d = OpenList();
    GetParam().fill(d);
    d.Click("btnQuery");
    EXPECT_EQ(Records("LGMNGQRY"), QJPropertyVector{Rec(GetParam().record)});
    EXPECT_EQ(d.StatusText(), "KACOP03");
    EXPECT_TRUE(d.Rows("plResult").empty());
}

INSTANTIATE_TEST_SUITE_P(Filters, MaintenanceFilters, testing::ValuesIn(kFilters),
                         [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(MaintenanceList, AnEndBeforeTheStartIsRefusedAndTheRowsStay)
{
    TDriver& d = Queried();
    d.Focus("dteSTRDTE").Type("20240102");
    d.Focus("dteENDDTE").Type("20240101");
    d.AnswerNextBox(IDOK, "KASHT01").Click("btnQuery");
    EXPECT_EQ(d.FocusedName(), "dteSTRDTE");
    EXPECT_EQ(d.Rows("plResult").size(), 2u);
    EXPECT_EQ(Sent("LGMNGQRY").size(), 2u);
}

TEST_F(MaintenanceList, AFailedQueryLeavesTheListEmpty)
{
    TDriver& d = Queried();
    Reply("LGMNGQRY", "[SYCOMRETZ]\r\nERRCOD=LG00042 ;ERRMSG=busy ;ERRDTL=\r\n", "CONNUM", "BH9");
    d.Focus("edCONNUM").Type("BH9");
    d.Click("btnQuery");
    EXPECT_EQ(d.StatusText(), "LOTRQ03");
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

TEST_F(MaintenanceList, AFailedNameLookUpLeavesTheListEmptyWithItsStatus)
{
    Reply("LGMNGQRY", "[LGMNGQRYY]\r\nCONNUM=BH9 ;OPNBNK=9001\r\n");
    ServerError("LGCLTQRY", "LG00042", "busy");
    TDriver& d = OpenList();
    d.Click("btnQuery");
    EXPECT_EQ(d.StatusText(), "客户数据查询中");
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

struct ActionCase {
    const char* name;
    const char* button;  // "" for the double click
    bool maintains;      // needs a row in normal state
};

const ActionCase kActions[] = {
    {"Change", "btnModify", true},
    {"Classification", "btnFiveType", true},
    {"Fee", "btnFee", true},
    {"Termination", "btnStop", true},
    {"View", "", false},
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class MaintenanceActions : public MaintenanceList, public testing::WithParamInterface<ActionCase> {
protected:
    void Act(TDriver& d)
    {
        if (*GetParam().button)
            d.Click(GetParam().button);
        else
            d.DoubleClickRow("plResult", 0);
    }
};

TEST_P(MaintenanceActions, WantARow)
{
    Reply("LGMNGQRY", "[LGMNGQRYY]\r\n");
    TDriver& d = OpenList();
    d.Click("btnQuery");
    d.AnswerNextBox(IDOK, "AMBAC03");
    if (*GetParam().button)
        d.Click(GetParam().button);
    else
        d.DoubleClick("plResult");
}

TEST_P(MaintenanceActions, WantARowInNormalState)
{
    // Compared exactly: an extra digit or a missing code is no normal state.
    Reply("LGMNGQRY", "[LGMNGQRYY]\r\nCONNUM=BH1 ;STATUS=1 ;DUESTS=0\r\nCONNUM=BH2 ;STATUS=0 ;DUESTS=1\r\n"
                      "CONNUM=BH3 ;STATUS=00 ;DUESTS=0\r\nCONNUM=BH4 ;DUESTS=0\r\n");
    TDriver& d = OpenList();
    d.Click("btnQuery");
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        d.ClickRow("plResult", row);
        if (GetParam().maintains) {
            d.AnswerNextBox(IDOK, "SU00000");
        } else {
            d.InNextModal([](TDriver& m) {
                m.Wait(100);
                EXPECT_EQ(m.Form()->Caption(), "保函详情");
                m.Click("btnExit");
            });
        }
        Act(d);
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, MaintenanceActions, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

struct ModeCase {
    const char* button;
    const char* caption;
};

TEST_F(MaintenanceList, EachOperationOpensTheChangeFormOnTheRowAndNothingIsQueriedAfter)
{
    const ModeCase modes[] = {{"btnModify", "保函变更"}, {"btnFiveType", "五级分类修改"}, {"btnFee", "再扣费"}};
    ReplySetUp();
    TDriver& d = WithRow(kMaintainedRow);
    for (const ModeCase& mode : modes) {
        std::string caption, connum;
        d.InNextModal([&](TDriver& m) {
            m.Wait(100);
            caption = m.Form()->Caption().Std();
            connum = m.Text("edCONNUM");
            m.Click("btnExit");
        });
        d.Click(mode.button);
        EXPECT_EQ(caption, mode.caption);
        EXPECT_EQ(connum, "BH2024001");
    }
    EXPECT_EQ(Sent("LGMNGQRY").size(), 1u);
}

TEST_F(MaintenanceList, AnAcceptedTerminationIsToldAndTheListQueriedAgain)
{
    Reply("LGMNTOPR", "[LGMNTOPRY]\r\n");
    Reply("LGCLTQRY", kApplicant);
    TDriver& d = WithRow(kMaintainedRow);
    d.Focus("edCONNUM").Type("BH2024001");
    d.InNextModal([](TDriver& m) {
        m.Wait(100);
        m.Focus("edMADVREA").Type(" 提前结清 ");
        m.Click("btnBatchOper");
    });
    d.AnswerNextBox(IDOK, "SU00001");
    d.Click("btnStop");
    QJProperty sent = Rec(kMaintainedRow);
    sent["C_BUSTYP"] = "投标保函";
    sent["C_DUESTS"] = "未到期";
    sent["C_ADVSTS"] = "未终止";
    sent["C_DLYSTS"] = "未改期";
    sent["C_FIVCLS"] = "正常";
    sent["ADVREA"] = "提前结清";
    sent["OPRTYP"] = "3";
    sent["APLNAM"] = "广州甲贸易有限公司";
    EXPECT_EQ(Records("LGMNTOPR"), QJPropertyVector{sent});
    const auto queries = Records("LGMNGQRY");
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_EQ(queries[1], Rec("BUSCTG=0 ;C_BUSCTG=普通保函 ;CONNUM=BH2024001"));
}

TEST_F(MaintenanceList, ATerminationLeftWithoutOneQueriesNothing)
{
    Reply("LGCLTQRY", kApplicant);
    TDriver& d = WithRow(kMaintainedRow);
    d.InNextModal([](TDriver& m) { m.Click("btnExit"); });
    d.Click("btnStop");
    EXPECT_EQ(Sent("LGMNGQRY").size(), 1u);
    EXPECT_TRUE(Records("LGMNTOPR").empty());
}

TEST_F(MaintenanceList, TheClientPickersFillTheirFilters)
{
    TDriver& d = OpenList();
    d.Pick("cbxBUSCTG", "1-银行保函");
    d.Focus("edAPLCLT").Type("1002");
    ChooseNoClient();
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", "1002"));
    ChooseClient("CLTNBR=1001 ;CLTNAM=甲公司");
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", "1001"));
    d.Focus("cbxOPNBNK").Type("9002");
    ChooseNoClient();
    d.Click("btnopnbnk");
    EXPECT_TRUE(d.Shows("cbxOPNBNK", ""));
    ChooseClient("CLTNBR=9001");
    d.Click("btnopnbnk");
    EXPECT_TRUE(d.Shows("cbxOPNBNK", "9001"));
    std::vector<TClientWindow> windows = ApplicantWindows(2);
    for (const TClientWindow& bank : BankWindows(2))
        windows.push_back(bank);
    EXPECT_EQ(ClientWindows(), windows);
}

}  // namespace
}  // namespace zq::test
