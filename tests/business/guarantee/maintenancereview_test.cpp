#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "business/guarantee/review/tletaginmain.h"
#include "controls/lists/tqjpanellist.h"
#include "host/sc.h"
#include "platform/rtl/create.h"
#include "platform/rtl/freewatch.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// Two maintenances in server order, the later serial number first: one waiting for review with
// every code of the decoding, one refused before, of a bank guarantee, with its own names.
constexpr char kTwoRows[] =
    "[LGMNTQRYY]\r\n"
    "SERNUM=M0002 ;BUSNUM=B0002 ;OPRTYP=1 ;STATUS=3 ;BUSCTG=0 ;CONNUM=BH002 ;NATURE=1 ;BUSTYP=01 ;CRYNUM=10 ;"
    "EXGRAT=1.0 ;CONAMT=1000 ;APLCLT=1001 ;FIVCLS=1 ;FEEAMT=25 ;GRTTYP=2 ;ENTAMT=500 ;BNDAMT=-200 ;OPTTYP=QY03 ;"
    "ITMCOD=22201 ;PODCOD=201 ;TRSUSR=OP01\r\n"
    "SERNUM=M0001 ;BUSNUM=B0001 ;OPRTYP=4 ;STATUS=4 ;BUSCTG=1 ;CONNUM=BH001 ;NATURE=9 ;BUSTYP=02 ;CRYNUM=32 ;"
    "CONAMT=25000.5 ;APLNAM=原名 ;OPNBNK=9002 ;CLTNAM=原行 ;BNKNUM=YH01 ;FIVCLS=2 ;GRTTYP=1\r\n";

constexpr char kClient1001[] = "[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司\r\n";
constexpr char kWaiting[] = "BUSCTG=0 ;C_BUSCTG=普通保函 ;STATUS=3 ;C_STATUS=待复核 ;TYPFLG=0";

class GuaranteeMaintenanceReview : public RecordListTest<TLetAginMain> {
protected:
    using RecordListTest::Queried;
    TDriver& Queried(const std::string& category) { return Queried(category, kTwoRows); }
};

TEST_F(GuaranteeMaintenanceReview, OpensWithTheEmptyBankListAndNoReviewAndSendsNothing)
{
    TDriver& d = Open();
    EXPECT_EQ(d.Form()->Caption(), "保函维护复核");
    EXPECT_TRUE(d.IsVisible("lvResult2"));
    EXPECT_FALSE(d.IsVisible("lvResult"));
    EXPECT_EQ(form_->lvResult2->Columns()->Count(), 40);
    EXPECT_EQ(form_->lvResult->Columns()->Count(), 36);
    EXPECT_TRUE(d.Rows("lvResult2").empty());
    EXPECT_FALSE(d.IsEnabled("btnOK"));
    EXPECT_FALSE(d.IsVisible("cbxKBNK"));
    EXPECT_FALSE(d.IsVisible("btnopnbnk"));
    EXPECT_TRUE(d.Shows("cbxCtg", "0-普通保函"));
    EXPECT_TRUE(d.Shows("cbxTrsSts", "3-待复核"));
    EXPECT_FALSE(d.IsEnabled("cbxTrsSts"));
    EXPECT_TRUE(d.Shows("cbxOPRType", ""));
    EXPECT_EQ(d.Rows("cbxOPRType"), (std::vector<std::string>{"1-变更", "2-手续费重扣", "3-五级分类", "4-提前终止"}));
    EXPECT_TRUE(Codes().empty());
}

struct FilterCase {
    const char* name;
    std::function<void(TDriver&)> fill;
    const char* record;
};

const FilterCase kFilters[] = {
    {"OnlyTheSubCategoryAndTheFixedState", [](TDriver&) {}, kWaiting},
    {"EveryFilter",
     [](TDriver& d) {
         d.Focus("quSERNUM").Type("M0001");
         d.Focus("quCONNUM").Type("BH-2024*1");
         d.Focus("quBUSNUM").Type("B0001");
         d.Pick("cbxCryNum", "32-美元");
         d.Pick("cbxBusTyp", "02-履约保函");
         d.Focus("edAPLCLT").Type("1001");
         d.Pick("cbxOPRType", "4-提前终止");
         d.Focus("quBegPER").Type("12");
     },
     "BUSCTG=0 ;C_BUSCTG=普通保函 ;STATUS=3 ;C_STATUS=待复核 ;TYPFLG=0 ;SERNUM=M0001 ;CONNUM=BH-2024*1 ;"
     "BUSNUM=B0001 ;CRYNUM=32 ;C_CRYNUM=美元 ;BUSTYP=02 ;C_BUSTYP=履约保函 ;APLCLT=1001 ;OPRTYP=4 ;C_OPRTYP=提前终止 ;"
     "PERMTH=12"},
    {"TheOpeningBankWhileItIsShown",
     [](TDriver& d) {
         d.Pick("cbxCtg", "1-银行保函");
         d.Focus("cbxKBNK").Type("9001");
     },
     "BUSCTG=1 ;C_BUSCTG=银行保函 ;OPNBNK=9001 ;STATUS=3 ;C_STATUS=待复核 ;TYPFLG=0"},
    {"NoHiddenOpeningBank",
     [](TDriver& d) {
         d.Pick("cbxCtg", "1-银行保函");
         d.Focus("cbxKBNK").Type("9001");
         d.Pick("cbxCtg", "0-普通保函");
     },
     kWaiting},
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class MaintenanceReviewFilters : public GuaranteeMaintenanceReview, public testing::WithParamInterface<FilterCase> {};

TEST_P(MaintenanceReviewFilters, MakeTheQueryRecord)
{
    Reply("LGMNTQRY", "[LGMNTQRYY]\r\n");
    TDriver& d = Open();
    GetParam().fill(d);
    d.Click("btnQuery");
    EXPECT_EQ(Records("LGMNTQRY"), QJPropertyVector{Rec(GetParam().record)});
}

INSTANTIATE_TEST_SUITE_P(Query, MaintenanceReviewFilters, testing::ValuesIn(kFilters),
                         [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(GuaranteeMaintenanceReview, NoSubCategoryStopsTheQueryAtItsCheckWithNothingSent)
{
    SetHostTable("SysProp::SysParam", "[ACTRSSTS]\r\n");
    TDriver& d = Open();
    d.Click("btnQuery");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"[BLBTP01] 业务子类别不能为空"});
    EXPECT_TRUE(Codes().empty());
}

TEST_F(GuaranteeMaintenanceReview, TheOrdinaryListDecodesElevenCodesNamesApplicantsAndSortsBySerialNumber)
{
    Reply("LGCLTQRY", kClient1001, "CLTNBR", "1001");
    TDriver& d = Queried("0");
    EXPECT_EQ(Records("LGCLTQRY"), QJPropertyVector{Rec("CLTNBR=1001")});
    EXPECT_TRUE(d.IsVisible("lvResult"));
    EXPECT_FALSE(d.IsVisible("lvResult2"));
    // A code its table does not name ("9") shows nothing; the second row keeps the server's name.
    EXPECT_EQ(d.Rows("lvResult"),
              (std::vector<std::string>{
                  "银行保函 | M0001 | B0001 | 提前终止 | 复核退回 | BH001 |  | 履约保函 | 美元 |  | 25,000.50 |  | "
                  "原名 |  |  |  |  |  |  |  |  | 关注 |  |  |  |  | 信用 |  |  |  |  |  |  |  |  | ",
                  "普通保函 | M0002 | B0002 | 变更 | 待复核 | BH002 | 融资性 | 投标保函 | 人民币 | 1.0 | 1,000.00 | "
                  "1001 | 广州甲贸易有限公司 |  |  |  |  |  |  |  |  | 正常 |  | 25.00 |  |  | 抵押 |  | 500.00 | "
                  "-200.00 |  |  | 活期保证金 | 一个月 | 活期保证金 | OP01",
              }));
    EXPECT_EQ(d.StatusText(), "客户查询成功");
}

TEST_F(GuaranteeMaintenanceReview, TheBankListNamesTheOpeningBankThenTheApplicantOfEachRow)
{
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=建设银行\r\n", "CLTNBR", "9002");
    Reply("LGCLTQRY", kClient1001, "CLTNBR", "1001");
    const char* rows = "[LGMNTQRYY]\r\nSERNUM=M3 ;STATUS=3 ;APLCLT=1001 ;OPNBNK=9002\r\nSERNUM=M1 ;STATUS=3 ;"
                       "APLCLT=1001\r\nSERNUM=M2 ;STATUS=3 ;OPNBNK=9002 ;CLTNAM=原行\r\n";
    TDriver& d = Queried("1-银行保函", rows);
    EXPECT_EQ(Records("LGCLTQRY"),
              (QJPropertyVector{Rec("CLTNBR=9002"), Rec("CLTNBR=1001"), Rec("CLTNBR=1001"), Rec("CLTNBR=9002")}));
    const std::vector<std::string> shown = d.Rows("lvResult2");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].rfind(" | M1 | ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("| 1001 | 广州甲贸易有限公司 |"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find("| 9002 | 建设银行 |"), std::string::npos) << shown[1];
    EXPECT_NE(shown[2].find("| 1001 | 广州甲贸易有限公司 |"), std::string::npos) << shown[2];
    EXPECT_NE(shown[2].find("| 9002 | 建设银行 |"), std::string::npos) << shown[2];
}

TEST_F(GuaranteeMaintenanceReview, AnotherSubCategoryLooksUpNothingAndShowsNoList)
{
    TDriver& d = Queried("2-其他保函");
    EXPECT_EQ(Codes(), std::vector<std::string>{"LGMNTQRY"});
    EXPECT_EQ(d.StatusText(), "查询成功");
    EXPECT_TRUE(d.Rows("lvResult2").empty());
    EXPECT_TRUE(d.Rows("lvResult").empty());
}

TEST_F(GuaranteeMaintenanceReview, AnEmptyResultSaysSoAndLooksUpNothing)
{
    TDriver& d = Queried("0", "[LGMNTQRYY]\r\n");
    EXPECT_EQ(d.StatusText(), "查询成功,暂无数据");
    EXPECT_TRUE(d.IsVisible("lvResult"));
    EXPECT_TRUE(d.Rows("lvResult").empty());
    EXPECT_EQ(Codes(), std::vector<std::string>{"LGMNTQRY"});
}

TEST_F(GuaranteeMaintenanceReview, OnlyAMaintenanceWaitingForReviewMayBeReviewed)
{
    const std::vector<std::string> states{"3", "1", "2", "4", "0", "5", "9", ""};
    std::string rows = "[LGMNTQRYY]\r\n";
    for (std::size_t i = 0; i < states.size(); ++i)
        rows += "SERNUM=M0" + std::to_string(i) + " ;STATUS=" + states[i] + "\r\n";
    TDriver& d = Queried("1-银行保函", rows);
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("STATUS '" + states[i] + "'");
        d.ClickRow("lvResult2", 0);
        ASSERT_TRUE(d.IsEnabled("btnOK"));
        d.ClickRow("lvResult2", static_cast<int>(i));
        EXPECT_EQ(d.IsEnabled("btnOK"), states[i] == "3");
    }
}

TEST_F(GuaranteeMaintenanceReview, AQueryKeepsTheReviewButtonButNotTheSelection)
{
    Reply("LGCLTQRY", kClient1001);
    Reply("LGMNTQRY", kTwoRows);
    TDriver& d = Queried("0");
    d.ClickRow("lvResult", 1);
    d.Click("btnQuery");
    EXPECT_TRUE(d.IsEnabled("btnOK"));
    d.AnswerNextBox(IDOK, "LOASS04").Click("btnOK");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGMNTQRY", "LGCLTQRY", "LGMNTQRY", "LGCLTQRY"}));
}

struct DecisionCase {
    const char* name;
    const char* button;
    const char* box;  // the dialog's own, none on cancel
    const char* sent;
};

const DecisionCase kDecisions[] = {
    {"Passes", "btnOk", "M0002复核通过", "SERNUM=M0002 ;ACKFLG=Y ;CHKDES=资料齐全"},
    {"Refuses", "btnNo", "M0002复核不通过", "SERNUM=M0002 ;ACKFLG=N ;CHKDES=资料齐全"},
    {"Cancels", "btnExit", "", ""},
};

void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class MaintenanceReviewDecisions : public GuaranteeMaintenanceReview, public testing::WithParamInterface<DecisionCase> {};

TEST_P(MaintenanceReviewDecisions, GoThroughTheReviewDialogAndTheListIsQueriedAgain)
{
    const DecisionCase& c = GetParam();
    Reply("LGCLTQRY", kClient1001);
    Reply("LGMNTQRY", kTwoRows);
    Reply("LGMNTCHK", "[LGMNTCHKY]\r\nSERNUM=M0002\r\n");
    TDriver& d = Queried("0");
    d.ClickRow("lvResult", 1);
    std::string caption, serial;
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        caption = m.Form()->Caption().Std();
        serial = m.Text("edJIAOYI");
        m.Focus("edRemarks").Type("资料齐全");
        if (*c.box)
            m.AnswerNextBox(IDOK, c.box);
        m.Click(c.button);
    });
    d.Click("btnOK");
    EXPECT_EQ(caption, "保函维护复核");
    EXPECT_EQ(serial, "M0002");
    EXPECT_EQ(Records("LGMNTCHK"), *c.sent ? QJPropertyVector{Rec(c.sent)} : QJPropertyVector{});
    EXPECT_EQ(Records("LGMNTQRY"), (QJPropertyVector{Rec(kWaiting), Rec(kWaiting)}));
}

INSTANTIATE_TEST_SUITE_P(Review, MaintenanceReviewDecisions, testing::ValuesIn(kDecisions),
                         [](const testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

TEST_F(GuaranteeMaintenanceReview, TheServerRefusingTheMakersOwnReviewIsShownAndTheListIsQueriedAgain)
{
    Reply("LGCLTQRY", kClient1001);
    Reply("LGMNTQRY", kTwoRows);
    ServerError("LGMNTCHK", "LG00107", "经办与复核不能为同一人");
    TDriver& d = Queried("0");
    d.ClickRow("lvResult", 1);
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        m.AnswerNextBox(IDOK, "保函复核失败").Click("btnOk");
    });
    d.Click("btnOK");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(Records("LGMNTCHK"), QJPropertyVector{Rec("SERNUM=M0002 ;ACKFLG=Y ;CHKDES=")});
    EXPECT_EQ(Records("LGMNTQRY").size(), 2u);
}

TEST_F(GuaranteeMaintenanceReview, ADoubleClickShowsTheRowReadOnlyThenFreesTheWindow)
{
    TDriver& d = Queried("1-银行保函", "[LGMNTQRYY]\r\nSERNUM=M0009 ;STATUS=3 ;OPRTYP=2 ;CONNUM=BH009 ;BUSCTG=0 ;"
                                       "CRYNUM=10 ;CONAMT=1000\r\n");
    FreeWatch watch;
    TComponent* shown = nullptr;
    std::string caption;
    bool confirmOffered = true;
    d.InNextModal([&](TDriver& m) {
        m.Wait(100);
        shown = m.Form();
        watch.Watch(shown);
        caption = m.Form()->Caption().Std();
        EXPECT_TRUE(m.Shows("edCONNUM", "BH009"));
        confirmOffered = m.IsVisible("btnBatchOper");
        m.Click("btnExit");
    });
    d.DoubleClickRow("lvResult2", 0);
    EXPECT_EQ(caption, "保函详情");
    EXPECT_FALSE(confirmOffered);
    EXPECT_TRUE(watch.Gone(shown));
    // The list is not queried again.
    EXPECT_EQ(Records("LGMNTQRY").size(), 1u);
}

TEST_F(GuaranteeMaintenanceReview, WithoutOneSelectedRowNoViewOpens)
{
    TDriver& d = Open();
    d.AnswerNextBox(IDOK, "AMBAC03");
    d.DoubleClick("lvResult2");
    EXPECT_TRUE(Codes().empty());
}

TEST_F(GuaranteeMaintenanceReview, AFailedQueryShowsTheErrorThenItsTextAndLeavesTheListsEmpty)
{
    Reply("LGCLTQRY", kClient1001);
    Reply("LGMNTQRY", kTwoRows);
    ServerError("LGMNTQRY", "LG00042", "closed");
    TDriver& d = Open();
    d.Click("btnQuery");
    d.Click("btnQuery");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"交易数据查询失败"});
    EXPECT_EQ(d.StatusText(), "交易数据查询中");
    EXPECT_TRUE(d.Rows("lvResult").empty());
}

TEST_F(GuaranteeMaintenanceReview, AFailedThirdLookUpOfFiveLeavesNoRowAtAll)
{
    Reply("LGCLTQRY", kClient1001);
    Reply("LGCLTQRY", kClient1001);
    FailSend("LGCLTQRY", "busy");
    std::string rows = "[LGMNTQRYY]\r\n";
    for (int i = 1; i <= 5; ++i)
        rows += "SERNUM=M" + std::to_string(i) + " ;STATUS=3 ;APLCLT=100" + std::to_string(i) + "\r\n";
    TDriver& d = Queried("0", rows);
    EXPECT_EQ(Records("LGCLTQRY").size(), 3u);
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[1], "交易数据查询失败");
    EXPECT_EQ(d.StatusText(), "客户数据查询中");
    EXPECT_TRUE(d.Rows("lvResult").empty());
}

TEST_F(GuaranteeMaintenanceReview, TheClientPickersClearTheirFieldThenFillItFromTheClientWindow)
{
    TDriver& d = Open();
    ChooseClient("CLTNBR=1001 ;MNGBRN=0101");
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", "1001"));
    ChooseNoClient();
    d.Click("spbtnedAPLCLT");
    EXPECT_TRUE(d.Shows("edAPLCLT", ""));
    d.Pick("cbxCtg", "1-银行保函");
    d.Focus("cbxKBNK").Type("9002");
    ChooseNoClient();
    d.Click("btnopnbnk");
    EXPECT_TRUE(d.Shows("cbxKBNK", ""));
    ChooseClient("CLTNBR=9001 ;MNGBRN=0000");
    d.Click("btnopnbnk");
    EXPECT_TRUE(d.Shows("cbxKBNK", "9001"));
    std::vector<TClientWindow> windows = ApplicantWindows(2);
    for (const TClientWindow& bank : BankWindows(2))
        windows.push_back(bank);
    EXPECT_EQ(ClientWindows(), windows);
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
}  // namespace zq::test
