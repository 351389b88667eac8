#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/rehandlingtest.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

class RehandlingHandlers : public StoredGuaranteeTest {};

constexpr char kOtherLine[] =
    "[LOCRLCQYZ]\r\nCRLNUM=ED009 ;CRLBUS=EDB2024009 ;CONTRT=HT-2024-009 ;CRYNUM=32 ;CRLAVE=6500000.5\r\n";
constexpr char kFoundAccounts[] =
    "[ACBAISQYZ]\r\nACTNBR=601010000005 ;CLTNBR=1001 ;ACTNAM=甲公司美元户 ;BRNNBR=0101 ;CCYNBR=32 ;AVLBAL=300000\r\n";
// The account the searches find, of the kind given.
std::string FoundAccount(const std::string& kind = "QY01")
{
    return "[ACBAIQUYZ]\r\nACTNBR=601010000005 ;ACTNAM=甲公司美元户 ;OPTTYP=" + kind +
           " ;BRNNBR=0909 ;CCYNBR=32 ;AVLBAL=300000\r\n";
}

TEST_F(RehandlingHandlers, TheGuaranteeAmountDerivesItsEquivalentFeeAndShares)
{
    InRehandling(With(kReturnedRow, "CRYNUM=32 ;EXGRAT=7.1 ;BNDAMT=250000 ;ENTAMT=1"), [&](TDriver& d) {
        Enter(d, "dtCONAMT", "1000000");
        EXPECT_TRUE(d.Shows("edZHEMon", "7,100,000.00"));
        EXPECT_TRUE(d.Shows("edFeeAtm", "15000.00"));
        EXPECT_TRUE(d.Shows("dtDepScale", "25.0000000"));
        EXPECT_TRUE(d.Shows("dtCreScale", "0.0001000"));
        // Leaving the amounts shows them with separators.
        d.Focus("edFeeAtm").Focus("edFEEDES");
        EXPECT_TRUE(d.Shows("edFeeAtm", "15,000.00"));
        EXPECT_TRUE(d.Shows("dtCONAMT", "1,000,000.00"));
        // No share of an amount of 0.
        Enter(d, "dtCONAMT", "0");
        EXPECT_TRUE(d.Shows("edZHEMon", "0.00"));
        EXPECT_TRUE(d.Shows("dtDepScale", "25.0000000"));
        EXPECT_TRUE(d.Shows("dtCreScale", "0.0001000"));
        // A rate left empty keeps the fee; one left is shown with its 7 decimals.
        Enter(d, "edQJRat", "");
        EXPECT_TRUE(d.Shows("edFeeAtm", "0.00"));
        d.Focus("edFEEDES");
        EXPECT_TRUE(d.Shows("edQJRat", ""));
        Enter(d, "dtCONAMT", "2000");
        Enter(d, "edQJRat", "1.5");
        d.Focus("edFEEDES");
        EXPECT_TRUE(d.Shows("edQJRat", "1.5000000"));
        EXPECT_TRUE(d.Shows("edFeeAtm", "30.00"));
        Enter(d, "edUsdPps", "500");
        Enter(d, "dtENTAMT", "1500");
        EXPECT_TRUE(d.Shows("dtDepScale", "25.0000000"));
        EXPECT_TRUE(d.Shows("dtCreScale", "75.0000000"));
        d.Focus("edFEEDES");
        EXPECT_TRUE(d.Shows("dtENTAMT", "1,500.00"));
        d.Click("btnExit");
    });
}

struct DateCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> typed;  // field, date, in order
    std::vector<std::string> boxes;
    const char* focus;  // "" where the focus stays on the last field typed
    const char* term;
    std::vector<std::string> leaving = {};  // the boxes as the window is left
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

// The accounting date is 2024-03-15; the stored guarantee runs from 2024-03-01 to 2025-03-01.
const DateCase kDates[] = {
        {"AFeeDateAfterTheAccountingDate", {{"dtFeDate", "20240316"}}, {"手续费扣费日期必须小于等于账务日期"},
         "dtFeDate", "12"},
        {"AFeeDateOnTheAccountingDate", {{"dtFeDate", "20240315"}}, {}, "", "12"},
        {"AnOpeningDateAfterTheAccountingDate", {{"dtStrDte", "20240316"}}, {"开立日期必须小于等于账务日期"},
         "dtStrDte", "12"},
        {"AnEndDayAfterTheOpeningDay", {{"dtStrDte", "20240115"}, {"dtEndDte", "20240716"}}, {}, "", "7"},
        {"AnEndDayBeforeTheOpeningDay", {{"dtStrDte", "20240115"}, {"dtEndDte", "20240714"}}, {}, "", "6"},
        {"TheOpeningAndEndInOneMonth", {{"dtStrDte", "20240315"}, {"dtEndDte", "20240331"}}, {}, "", "1"},
        {"AnEndBeforeTheOpening", {{"dtStrDte", "20240315"}, {"dtEndDte", "20240314"}}, {"APPUB03"}, "", ""},
        {"AnEndOnTheAccountingDate", {{"dtEndDte", "20240315"}}, {"到期日期必须晚于账务日期"}, "dtEndDte", ""},
        {"AMarginDateAfterTheEnd", {{"dtBnDte", "20250302"}}, {"保证金扣费日期不能大于到期日期"}, "dtBnDte", "12"},
        {"AMarginDateAfterTheAccountingDate", {{"dtBnDte", "20240316"}}, {"保证金扣费日期必须小于等于账务日期"},
         "dtBnDte", "12"},
        {"AMarginDateOnTheAccountingDate", {{"dtBnDte", "20240315"}}, {}, "", "12"},
        // Left unfinished, the date edit itself refuses it.
        {"APartOfADate", {{"dtEndDte", "2024031"}}, {}, "", "12", {"DEZAV04 日期格式错误"}},
};

class RehandlingDate : public RehandlingHandlers, public testing::WithParamInterface<DateCase> {};

TEST_P(RehandlingDate, IsHeldAgainstTheOtherDatesAndTheAccountingDate)
{
    const DateCase& c = GetParam();
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        const std::vector<std::string> boxes = BoxesOf([&] {
            for (const auto& [field, date] : c.typed)
                Enter(d, field, date);
        });
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(d.FocusedName(), *c.focus ? c.focus : c.typed.back().first);
        // The date stays as typed.
        EXPECT_EQ(d.Text(c.typed.back().first), c.typed.back().second);
        EXPECT_TRUE(d.Shows("kaiDet", c.term));
        EXPECT_EQ(BoxesOf([&] { d.Click("btnExit"); }), c.leaving);
    });
}

INSTANTIATE_TEST_SUITE_P(Dates, RehandlingDate, testing::ValuesIn(kDates),
                         [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

TEST_F(RehandlingHandlers, ACurrencyChangeFetchesItsRateAndResetsWhatTheFormerOneChose)
{
    AnswerFirst([&] { Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=7.1000000\r\n", "CRYNUM", "32"); });
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        d.Pick("cbxCryNum", "32-美元");
        EXPECT_TRUE(d.Shows("edEXGRAT", "7.1000000"));
        EXPECT_EQ(d.StatusText(), "汇率查询成功");
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        // The equivalent follows the new rate.
        EXPECT_TRUE(d.Shows("edZHEMon", "71,000.00"));
        for (const char* emptied : {"edDBNACT", "dtBnDte", "edUsdPps", "dtDepScale", "optTyp", "cbxItmCod",
                                    "edCrlEnt", "dtENTAMT", "dtCreScale"})
            EXPECT_TRUE(d.Shows(emptied, "")) << emptied;
        for (const char* hidden : {"cbxPodCod2", "BHZCom", "dtCreditRate", "pnCrl"})
            EXPECT_FALSE(d.IsVisible(hidden)) << hidden;
        for (const auto& [kept, text] : {std::pair{"edITCLTIAC", "601010000001"}, {"edCpyCltNbr", "1001"},
                                         {"dtCONAMT", "10,000.00"}, {"edFeeAtm", "150.00"}})
            EXPECT_TRUE(d.Shows(kept, text)) << kept;
        d.Click("btnExit");
    });
    EXPECT_EQ(LastSentRecord("LGEXRQRY"), Rec("CRYNUM=32"));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(RehandlingHandlers, ACurrencyWithoutRateStillResetsAndAFailedOneStopsAtTheRate)
{
    AnswerFirst([&] {
        Reply("LGEXRQRY", "[LGEXRQRYY]\r\n", "CRYNUM", "32");
        Refuse("LGEXRQRY", "CRYNUM", "10");
    });
    InRehandling(With(kReturnedRow, "CRLENT="), [&](TDriver& d) {
        d.Pick("cbxCryNum", "32-美元");
        EXPECT_TRUE(d.Shows("edEXGRAT", ""));
        EXPECT_TRUE(d.Shows("edZHEMon", ""));
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        EXPECT_TRUE(d.Shows("edUsdPps", ""));
        Enter(d, "edUsdPps", "300");
        const int details = ErrorDetailsShown();
        const std::vector<std::string> boxes = BoxesOf([&] { d.Pick("cbxCryNum", "10-人民币"); });
        EXPECT_EQ(ErrorDetailsShown(), details + 1);
        EXPECT_EQ(boxes, std::vector<std::string>{"操作失败"});
        EXPECT_EQ(d.StatusText(), "交易数据查询中...");
        // Neither the sign nor the reset follows a failed rate.
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        EXPECT_TRUE(d.Shows("edUsdPps", "300.00"));
        EXPECT_TRUE(d.Shows("edEXGRAT", ""));
        d.Click("btnExit");
    });
}

struct MarginTypeCase {
    const char* type;
    std::vector<std::string> subjects;
    const char* subject;
    std::vector<std::string> terms;  // empty: the term is hidden
    const char* term;
};

TEST_F(RehandlingHandlers, TheMarginTypeOffersItsSubjectsAndTheSubjectItsTerm)
{
    const MarginTypeCase kTypes[] = {
        {"QY03-活期保证金", {"22201-活期保证金"}, "22201-活期保证金", {}, ""},
        {"QY12-定期保证金",
         {"22205-一月保证金", "22501-三月保证金", "22502-半年保证金", "22503-一年保证金", "22504-两月保证金",
          "24501-两年保证金", "24502-三年保证金", "24503-五年保证金"},
         "22205-一月保证金",
         {"201-一个月", "202-两个月", "203-三个月", "206-六个月", "301-一年", "302-两年", "303-三年", "305-五年"},
         "201-一个月"},
        // A type without a rule changes nothing: the loaded subject and term stay.
        {"QY05-协定保证金",
         {"22205-一月保证金", "22501-三月保证金", "22502-半年保证金", "22503-一年保证金", "22504-两月保证金",
          "24501-两年保证金", "24502-三年保证金", "24503-五年保证金"},
         "22502-半年保证金",
         {"201-一个月", "202-两个月", "203-三个月", "206-六个月", "301-一年", "302-两年", "303-三年", "305-五年"},
         "206-六个月"},
    };
    for (const MarginTypeCase& c : kTypes) {
        SCOPED_TRACE(c.type);
        InRehandling(With(kReturnedRow), [&](TDriver& d) {
            d.Pick("optTyp", c.type);
            EXPECT_EQ(d.Rows("cbxItmCod"), c.subjects);
            EXPECT_TRUE(d.Shows("cbxItmCod", c.subject));
            EXPECT_EQ(d.IsVisible("cbxPodCod2"), !c.terms.empty());
            if (!c.terms.empty()) {
                EXPECT_EQ(d.Rows("cbxPodCod2"), c.terms);
                EXPECT_TRUE(d.Shows("cbxPodCod2", c.term));
                EXPECT_FALSE(d.IsEnabled("cbxPodCod2"));
            }
            d.Click("btnExit");
        });
    }
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        d.Pick("cbxItmCod", "22503-一年保证金");
        EXPECT_EQ(d.Rows("cbxPodCod2"), std::vector<std::string>{"301-一年"});
        EXPECT_TRUE(d.Shows("cbxPodCod2", "301-一年"));
        d.Pick("cbxItmCod", "24503-五年保证金");
        EXPECT_TRUE(d.Shows("cbxPodCod2", "305-五年"));
        d.Pick("optTyp", "QY03-活期保证金");
        EXPECT_FALSE(d.IsVisible("cbxPodCod2"));
        d.Click("btnExit");
    });
}

TEST_F(RehandlingHandlers, AWholeApplicantNumberIsLookedUpAndItsBranchSearchesTheAccounts)
{
    AnswerFirst([&] {
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=乙公司 ;CNRNAM=中国 ;PVCNAM=广东省 ;CTYNAM= ;BRNNBR=0102\r\n", "CLTNBR",
              "1002");
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\n", "CLTNBR", "1003");
        Refuse("LGCLTQRY", "CLTNBR", "1004");
        Reply("ACBAISQY", kFoundAccounts);
    });
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        const size_t before = Records("LGCLTQRY").size();
        Enter(d, "edCpyCltNbr", "100");
        EXPECT_EQ(Records("LGCLTQRY").size(), before);
        d.Type("2");
        EXPECT_EQ(LastSentRecord("LGCLTQRY"), Rec("CLTNBR=1002"));
        EXPECT_EQ(d.StatusText(), "客户查询成功");
        EXPECT_TRUE(d.Shows("edAppName", "乙公司"));
        EXPECT_TRUE(d.Shows("QJguoname", "中国-广东省-"));
        d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
        d.Click("SpeedButton7");
        // An unknown client changes nothing; a failure says so.
        Enter(d, "edCpyCltNbr", "1003");
        EXPECT_TRUE(d.Shows("edAppName", "乙公司"));
        const std::vector<std::string> boxes = BoxesOf([&] { Enter(d, "edCpyCltNbr", "1004"); });
        EXPECT_EQ(ErrorDetailsShown(), 1);
        EXPECT_EQ(boxes, std::vector<std::string>{"操作失败"});
        EXPECT_EQ(d.StatusText(), "客户数据查询中");
        d.Click("btnExit");
    });
    EXPECT_EQ(Records("ACBAISQY"),
              QJPropertyVector{Rec("OPTTYP=QY ;CLTNBR=1002 ;BRNNBR=0102 ;CCYNBR=10 ;STSCON=0 ;ACTTYP=0 ;CHKAUT=0")});
}

TEST_F(RehandlingHandlers, TheApplicantPickerTakesTheClientItsBranchAndItsData)
{
    AnswerFirst([&] {
        ReplyClientNamed("1002", " 乙公司 ");
        Reply("ACBAISQY", kFoundAccounts);
    });
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        ChooseClient("CLTNBR=1002 ;MNGBRN=0102 ;CLTNAM=乙");
        d.Click("btnCpyCltNam");
        EXPECT_TRUE(d.Shows("edCpyCltNbr", "1002"));
        EXPECT_TRUE(d.Shows("edAppName", " 乙公司 "));
        EXPECT_TRUE(d.Shows("QJguoname", "中国-广东省-广州市"));
        EXPECT_EQ(d.StatusText(), "客户查询成功");
        d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
        d.Click("SpeedButton8");
        // Closing the client window without a choice changes nothing.
        ChooseNoClient();
        d.Click("btnCpyCltNam");
        EXPECT_TRUE(d.Shows("edCpyCltNbr", "1002"));
        d.Click("btnExit");
    });
    // The field's own look-up of the whole number, then the picker's.
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=1001"), Rec("CLTNBR=1001"), Rec("CLTNBR=1002"),
                                                     Rec("CLTNBR=1002")}));
    EXPECT_EQ(ClientWindows(), ApplicantWindows(2));
    EXPECT_EQ(Records("ACBAISQY"),
              QJPropertyVector{Rec("OPTTYP=QY ;CLTNBR=1002 ;BRNNBR=0102 ;CCYNBR=10 ;STSCON=0 ;ACTTYP=0 ;CHKAUT=0")});
}

TEST_F(RehandlingHandlers, TheApplicantPickersFailedLookUpIsShownInTheStatusLine)
{
    AnswerFirst([&] {
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=乙公司 ;BRNNBR=0202\r\n", "CLTNBR", "1002");
        Refuse("LGCLTQRY", "CLTNBR", "1002");
    });
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        ChooseClient("CLTNBR=1002 ;MNGBRN=0303 ;CLTNAM=乙");
        const std::vector<std::string> boxes = BoxesOf([&] { d.Click("btnCpyCltNam"); });
        EXPECT_EQ(ErrorDetailsShown(), 1);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(d.StatusText(), "操作失败");
        // The name the client window gave stays.
        EXPECT_TRUE(d.Shows("edAppName", "乙"));
        d.Click("btnExit");
    });
}

TEST_F(RehandlingHandlers, EveryPickerOfTheApplicantsAccountsAndLinesAsksForTheApplicantFirst)
{
    InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
        Enter(d, "edCpyCltNbr", "");
        for (const char* picker : {"SpeedButton7", "SpeedButton8", "btnCltHelp", "btnQueryCrl"}) {
            SCOPED_TRACE(picker);
            const std::vector<std::string> boxes = BoxesOf([&] { d.Click(picker); });
            EXPECT_EQ(boxes, std::vector<std::string>{"申请人不能为空"});
        }
        // The bank account keeps what it held.
        EXPECT_TRUE(d.Shows("edBNKACC", "801010000009"));
        d.Click("btnExit");
    });
    EXPECT_TRUE(Records("ACBAISQY").empty());
    EXPECT_EQ(Records("LOCRLVQY").size(), 1u);
}

struct AccountPickerCase {
    const char* name;
    const char* button;
    const char* search;  // the search's request
    const char* kind;  // of the account found
    std::vector<std::pair<const char*, const char*>> shown;
    std::vector<std::string> lookUps;  // the requests after the search's own
};

TEST_F(RehandlingHandlers, TheAccountPickersWriteTheChosenAccountAndDescribeIt)
{
    const AccountPickerCase kPickers[] = {
        {"Fee", "SpeedButton7", "OPTTYP=QY ;CLTNBR=1001 ;BRNNBR=0101 ;CCYNBR=10 ;STSCON=0 ;ACTTYP=0 ;CHKAUT=0", "QY01",
         {{"edITCLTIAC", "601010000005"},
          {"edDBNACT", "601010000002"},
          {"monTpy", "(US$)"},
          {"strInAct", "甲公司美元户"},
          {"BHZCom", "甲公司保证金户 可用余额:(￥)80,000.00"}},
         {"CPACCQRY", "ACBAIQUY"}},
        {"Margin", "SpeedButton8", "OPTTYP=QY ;CLTNBR=1001 ;BRNNBR=0101 ;CCYNBR=10 ;STSCON=0 ;ACTTYP=0 ;CHKAUT=0",
         "QY01",
         {{"edITCLTIAC", "601010000005"},
          {"edDBNACT", "601010000005"},
          {"bhkMOE", "300,000.00"},
          {"monTpy", "(US$)"},
          {"strInAct", "甲公司美元户"},
          {"BHZCom", "甲公司美元户"}},
         {"CPACCQRY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY"}},
        {"Bank", "btnCltHelp", "OPTTYP=YH ;STSCON=0 ;CHKAUT=0", "YH01", {{"edBNKACC", "601010000005"}, {"edbnk", "甲公司美元户"}}, {"ACBAIQUY"}},
    };
    for (const AccountPickerCase& c : kPickers) {
        SCOPED_TRACE(c.name);
        AnswerFirst([&] {
            Reply("ACBAISQY", kFoundAccounts);
            Reply("ACBAIQUY", FoundAccount(c.kind), "ACTNBR", "601010000005");
        });
        InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
            const size_t before = Codes().size();
            d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
            d.Click(c.button);
            for (const auto& [control, text] : c.shown)
                EXPECT_TRUE(d.Shows(control, text)) << control;
            const std::vector<std::string> codes = Codes();
            std::vector<std::string> after(codes.begin() + static_cast<long>(before), codes.end());
            ASSERT_GE(after.size(), c.lookUps.size());
            after.erase(after.begin(), after.end() - static_cast<long>(c.lookUps.size()));
            EXPECT_EQ(after, c.lookUps);
            d.Click("btnExit");
        });
        EXPECT_EQ(Records("ACBAISQY"), QJPropertyVector{Rec(c.search)});
        EXPECT_TRUE(BoxTexts().empty());
    }
}

TEST_F(RehandlingHandlers, AnAccountPickerLeftWithoutChoiceChangesNothing)
{
    for (const char* button : {"SpeedButton7", "SpeedButton8", "btnCltHelp"}) {
        SCOPED_TRACE(button);
        AnswerFirst([&] { Reply("ACBAISQY", kFoundAccounts); });
        InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
            const size_t before = Codes().size();
            d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
            d.Click(button);
            for (const auto& [control, text] : {std::pair{"edITCLTIAC", "601010000001"}, {"edDBNACT", "601010000002"},
                                                {"edBNKACC", "801010000009"}, {"monTpy", "(￥)"},
                                                {"edbnk", "财务公司工行户"}})
                EXPECT_TRUE(d.Shows(control, text)) << control;
            const std::vector<std::string> codes = Codes();
            for (auto code = codes.begin() + static_cast<long>(before); code != codes.end(); ++code)
                EXPECT_TRUE(*code != "ACBAIQUY" && *code != "CPACCQRY") << *code;
            d.Click("btnExit");
        });
    }
}

TEST_F(RehandlingHandlers, AnAccountPickersRefusedAccountIsShownAndTheHandlerStops)
{
    for (const char* button : {"SpeedButton7", "btnCltHelp"}) {
        SCOPED_TRACE(button);
        AnswerFirst([&] {
            Reply("ACBAISQY", kFoundAccounts);
            Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n", "ACTNBR", "601010000005");
        });
        InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
            d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
            const std::vector<std::string> boxes = BoxesOf([&] { d.Click(button); });
            EXPECT_EQ(boxes, std::vector<std::string>{"APPUB11"});
            EXPECT_EQ(d.StatusText(), "操作失败");
            d.Click("btnExit");
        });
    }
}

struct LineCase {
    const char* name;
    const char* currency;  // of the guarantee
    bool rateShown;
};

TEST_F(RehandlingHandlers, TheCreditLinePickerShowsTheLineAndTheGuaranteeCurrencysRate)
{
    const LineCase kLines[] = {{"OtherCurrency", "10-人民币", true}, {"SameCurrency", "32-美元", false}};
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        AnswerFirst([&] {
            Reply("LOCRLVQY", kOtherLine, "CRLTYP", "C");
            Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=7.1000000\r\n", "CRYNUM", "32");
        });
        InRehandling(With(kReturnedRow, "CRLENT="), [&](TDriver& d) {
            if (std::string(c.currency) != "10-人民币")
                d.Pick("cbxCryNum", c.currency);
            d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
            d.Click("btnQueryCrl");
            EXPECT_TRUE(d.Shows("edCrlEnt", "EDB2024009"));
            EXPECT_TRUE(d.Shows("lbCrlAve", "6,500,000.50"));
            EXPECT_TRUE(d.Shows("lbConTrt", "HT-2024-009"));
            for (const char* shown : {"pnCrl", "lbCrlAve", "lbConTrt", "Label4"})
                EXPECT_TRUE(d.IsVisible(shown)) << shown;
            EXPECT_EQ(d.IsVisible("dtCreditRate"), c.rateShown);
            EXPECT_EQ(d.StatusText(), "授信汇率查询成功");
            d.Click("btnExit");
        });
        const std::string currency = std::string(c.currency).substr(0, 2);
        EXPECT_EQ(LastSentRecord("LOCRLVQY"),
                  Rec("CRLTYP=C ;CRYNUM=" + currency + " ;CLTNBR=1001 ;BUSTYP=0030"));
        EXPECT_EQ(LastSentRecord("LGEXRQRY"), Rec("CRYNUM=" + currency));
    }
}

TEST_F(RehandlingHandlers, TheCreditLinePickerLeftOrFailingAtTheRate)
{
    AnswerFirst([&] {
        Reply("LOCRLVQY", kOtherLine, "CRLTYP", "C");
        Refuse("LGEXRQRY", "CRYNUM", "10");
    });
    InRehandling(With(kReturnedRow, "CRLENT="), [&](TDriver& d) {
        d.InNextModal([](TDriver& picker) { picker.Click("btnExit"); });
        d.Click("btnQueryCrl");
        EXPECT_TRUE(d.Shows("edCrlEnt", ""));
        EXPECT_FALSE(d.IsVisible("pnCrl"));
        d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
        const std::vector<std::string> boxes = BoxesOf([&] { d.Click("btnQueryCrl"); });
        EXPECT_EQ(ErrorDetailsShown(), 1);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(d.StatusText(), "操作失败");
        // What the line set before the rate stays.
        EXPECT_TRUE(d.Shows("edCrlEnt", "EDB2024009"));
        EXPECT_TRUE(d.IsVisible("pnCrl"));
        EXPECT_TRUE(d.Shows("dtCreditRate", ""));
        d.Click("btnExit");
    });
}

TEST_F(RehandlingHandlers, LeavingTheMarginAccountMakesItTheFeeAccountToo)
{
    AnswerFirst([&] {
        Reply("ACBAIQUY", FoundAccount(), "ACTMNO", "00000005");
        Reply("CPACCQRY", "[CPACCQRYZ]\r\nCPAFLG=4 ;CPABAL=5000000 ;CCYNBR=10\r\n", "CPAMNO", "00000005");
    });
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        Enter(d, "edDBNACT", "00000005");
        d.Focus("edUsdPps");
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000005"));
        EXPECT_TRUE(d.Shows("edITCLTIAC", "601010000005"));
        EXPECT_TRUE(d.Shows("BHZCom", "甲公司美元户 实体资金池可用额度：(￥)5,000,000.00"));
        EXPECT_TRUE(d.Shows("strInAct", "甲公司美元户 实体资金池可用额度：(￥)5,000,000.00"));
        EXPECT_TRUE(d.Shows("monTpy", "(US$)"));
        // Leaving the fee account looks it up alone.
        const size_t before = Codes().size();
        Enter(d, "edITCLTIAC", "601010000001");
        d.Focus("dtFeDate");
        const std::vector<std::string> codes = Codes();
        EXPECT_EQ(std::vector<std::string>(codes.begin() + static_cast<long>(before), codes.end()),
                  (std::vector<std::string>{"CPACCQRY", "ACBAIQUY"}));
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000005"));
        EXPECT_TRUE(d.Shows("monTpy", "(￥)"));
        d.Click("btnExit");
    });
    EXPECT_EQ(SentRecord("ACBAIQUY", 2), Rec("ACTMNO=00000005 ;CHKAUT=0"));
}

TEST_F(RehandlingHandlers, LeavingAnAccountOfAnotherKindIsRefused)
{
    AnswerFirst([&] {
        Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=801010000008 ;ACTNAM=银行户 ;OPTTYP=YH01 ;BRNNBR=0909 ;CCYNBR=10\r\n", "ACTNBR",
              "801010000008");
    });
    InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
        Enter(d, "edITCLTIAC", "801010000008");
        std::vector<std::string> boxes = BoxesOf([&] { d.Focus("dtFeDate"); });
        EXPECT_EQ(boxes, (std::vector<std::string>{"APPUB13", "操作失败"}));
        EXPECT_TRUE(d.Shows("edITCLTIAC", "801010000008"));
        // The bank account must be one.
        Enter(d, "edBNKACC", "601010000002");
        boxes = BoxesOf([&] { d.Focus("edeBNKNUM"); });
        EXPECT_EQ(boxes, (std::vector<std::string>{"APPUB12", "操作失败"}));
        Enter(d, "edBNKACC", "801010000008");
        boxes = BoxesOf([&] { d.Focus("edeBNKNUM"); });
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(d.Shows("edbnk", "银行户"));
        // Without the applicant the deduction accounts are not looked up.
        Enter(d, "edCpyCltNbr", "");
        const size_t before = Codes().size();
        Enter(d, "edDBNACT", "601010000002");
        boxes = BoxesOf([&] { d.Focus("edUsdPps"); });
        EXPECT_EQ(boxes, std::vector<std::string>{"申请人不能为空"});
        EXPECT_EQ(Codes().size(), before);
        d.Click("btnExit");
    });
}

TEST_F(RehandlingHandlers, TheOpeningBankIsPickedAfresh)
{
    AnswerFirst([&] {
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\n", "CLTNBR", "9002");
        Refuse("LGCLTQRY", "CLTNBR", "9003");
    });
    InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
        ChooseClient("CLTNBR=9001 ;MNGBRN=0000");
        d.Click("btnopnbnk");
        EXPECT_TRUE(d.Shows("edopnbnk", "9001"));
        EXPECT_TRUE(d.IsVisible("edCLT"));
        EXPECT_TRUE(d.Shows("nbropn", "中国工商银行广州分行"));
        // A bank the server does not know keeps its number, without a name.
        ChooseClient("CLTNBR=9002 ;MNGBRN=0000");
        d.Click("btnopnbnk");
        EXPECT_TRUE(d.Shows("edopnbnk", "9002"));
        EXPECT_FALSE(d.IsVisible("nbropn"));
        ChooseClient("CLTNBR=9003 ;MNGBRN=0000");
        const std::vector<std::string> boxes = BoxesOf([&] { d.Click("btnopnbnk"); });
        EXPECT_EQ(ErrorDetailsShown(), 1);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(d.StatusText(), "操作失败");
        ChooseNoClient();
        d.Click("btnopnbnk");
        EXPECT_TRUE(d.Shows("edopnbnk", ""));
        EXPECT_FALSE(d.IsVisible("edCLT"));
        EXPECT_FALSE(d.IsVisible("nbropn"));
        d.Click("btnExit");
    });
    EXPECT_EQ(ClientWindows(), BankWindows(4));
}

}  // namespace
}  // namespace zq::test
