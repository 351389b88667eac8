// What the windows of a new guarantee share, tested once as a table over the windows that have it.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "business/guarantee/rehandlingtest.h"
#include "core/stringhelpers.h"
#include "host/xmlpacket.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

class GuaranteeFamily;
using TAction = std::function<void(TDriver&)>;

// A window that edits a guarantee, opened as the list opens it: the entry for a sub-category, the
// re-handling for the returned guarantee.
struct FamilyWindow {
    const char* name;
    int (GuaranteeFamily::*open)(const TAction& action);
    // The same with the bank panel shown.
    int (GuaranteeFamily::*openWithBank)(const TAction& action);
    // What the window needs beyond what it opens with for its submit to pass.
    void (*fillValid)(TDriver& d);
    const char* saved;
    const char* submitCode;
    // A failed rate query is told in a box after the error (else in the status line).
    bool rateFailureInBox;
    // A deduction account left is described once for each of its labels.
    bool eachLabelAsks;
    // The deduction accounts searched are those a margin may be deducted from.
    bool deductionBoundOnly;
};

void PrintTo(const FamilyWindow& w, std::ostream* os) { *os << w.name; }

class GuaranteeFamily : public StoredGuaranteeTest {
public:
    GuaranteeFamily()
    {
        Reply("LGADDOPR", "[LGADDOPRY]\r\nSERNUM=G20240315001\r\n");
        Reply("LGADDROP", "[LGADDROPY]\r\nSERNUM=G0001R\r\n");
    }

    int OpenEntry(const TAction& action) { return InEntry("0", action); }
    int OpenBankEntry(const TAction& action) { return InEntry("1", action); }
    int OpenRehandling(const TAction& action) { return InRehandling(With(kReturnedRow), action); }
    int OpenBankRehandling(const TAction& action) { return InRehandling(With(kReturnedBankRow), action); }

protected:
    // The requests of a code sent while step runs.
    QJPropertyVector RecordsOf(const std::string& trcode, const std::function<void()>& step) const
    {
        const size_t before = Records(trcode).size();
        step();
        const QJPropertyVector all = Records(trcode);
        return {all.begin() + static_cast<long>(before), all.end()};
    }
};

// The returned guarantee is valid as it is stored.
void FillNothing(TDriver&) {}

const FamilyWindow kEditing[] = {
    {.name = "Entry",
     .open = &GuaranteeFamily::OpenEntry,
     .openWithBank = &GuaranteeFamily::OpenBankEntry,
     .fillValid = FillNewGuarantee,
     .saved = "保函新增信息录入经办成功!",
     .submitCode = "LGADDOPR",
     .rateFailureInBox = false,
     .eachLabelAsks = true,
     .deductionBoundOnly = true},
    {.name = "Rehandling",
     .open = &GuaranteeFamily::OpenRehandling,
     .openWithBank = &GuaranteeFamily::OpenBankRehandling,
     .fillValid = FillNothing,
     .saved = "保函新增信息录入再经办成功!",
     .submitCode = "LGADDROP",
     .rateFailureInBox = true,
     .eachLabelAsks = false,
     .deductionBoundOnly = false},
};

std::string WindowName(const testing::TestParamInfo<FamilyWindow>& info) { return info.param.name; }

class EditingWindow : public GuaranteeFamily, public testing::WithParamInterface<FamilyWindow> {
protected:
    int Open(const TAction& action) { return (this->*GetParam().open)(action); }
    int OpenWithBank(const TAction& action) { return (this->*GetParam().openWithBank)(action); }
};

INSTANTIATE_TEST_SUITE_P(Windows, EditingWindow, testing::ValuesIn(kEditing), WindowName);

// The amount typed first, the currency picked after it: the equivalent is the amount at the new
// currency's rate, and none while the new currency has no rate.
TEST_P(EditingWindow, TheEquivalentFollowsTheRateOfANewCurrency)
{
    AnswerFirst([&] {
        Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=7.1234000\r\n", "CRYNUM", "32");
        Reply("LGEXRQRY", "[LGEXRQRYY]\r\n", "CRYNUM", "10");
    });
    Open([&](TDriver& d) {
        const QJPropertyVector asked = RecordsOf("LGEXRQRY", [&] {
            Enter(d, "dtCONAMT", "100000");
            d.Pick("cbxCryNum", "32-美元");
            EXPECT_TRUE(d.Shows("edEXGRAT", "7.1234000"));
            EXPECT_TRUE(d.Shows("edZHEMon", "712,340.00"));
            d.Pick("cbxCryNum", "10-人民币");
            EXPECT_TRUE(d.Shows("edEXGRAT", ""));
            EXPECT_TRUE(d.Shows("edZHEMon", ""));
        });
        EXPECT_EQ(asked, (QJPropertyVector{Rec("CRYNUM=32"), Rec("CRYNUM=10")}));
        d.Click("btnExit");
    });
}

TEST_P(EditingWindow, ACurrencyChangeResetsWhatTheFormerCurrencyChose)
{
    AnswerFirst([&] { Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=6.5000\r\n", "CRYNUM", "32"); });
    Open([&](TDriver& d) {
        Enter(d, "edCpyCltNbr", "1001");
        Enter(d, "edUsdPps", "300");
        d.Pick("optTyp", "QY12-定期保证金");
        Enter(d, "edCrlEnt", "EDB2026001");
        Enter(d, "dtENTAMT", "100");
        d.Pick("cbxCryNum", "32-美元");
        EXPECT_TRUE(d.Shows("edEXGRAT", "6.5000"));
        EXPECT_EQ(d.StatusText(), "汇率查询成功");
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        for (const char* emptied : {"edDBNACT", "dtBnDte", "edUsdPps", "dtDepScale", "optTyp", "cbxItmCod",
                                    "edCrlEnt", "dtENTAMT", "dtCreScale"})
            EXPECT_TRUE(d.Shows(emptied, "")) << emptied;
        for (const char* hidden : {"cbxPodCod2", "BHZCom", "dtCreditRate", "pnCrl"})
            EXPECT_FALSE(d.IsVisible(hidden)) << hidden;
        EXPECT_TRUE(d.Shows("edCpyCltNbr", "1001"));
        d.Click("btnExit");
    });
}

// After a failed rate neither the sign nor the reset follows; the window says so its way.
TEST_P(EditingWindow, AFailedRateStopsTheCurrencyChange)
{
    AnswerFirst([&] { Refuse("LGEXRQRY", "CRYNUM", "32"); });
    std::vector<std::string> boxes;
    std::string status;
    Open([&](TDriver& d) {
        Enter(d, "edUsdPps", "300");
        boxes = BoxesOf([&] { d.Pick("cbxCryNum", "32-美元"); });
        status = d.StatusText();
        EXPECT_TRUE(d.Shows("strEdu", "(￥)"));
        EXPECT_TRUE(d.Shows("edUsdPps", "300.00"));
        EXPECT_TRUE(d.Shows("edEXGRAT", ""));
        d.Click("btnExit");
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
    if (GetParam().rateFailureInBox) {
        EXPECT_EQ(boxes, std::vector<std::string>{"操作失败"});
        EXPECT_EQ(status, "交易数据查询中...");
    } else {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(status, "操作失败");
    }
}

TEST_P(EditingWindow, ACurrencyLeftWithoutKeyFallsBackOnTheFirstAndAsksItsRate)
{
    std::vector<std::string> boxes;
    Open([&](TDriver& d) {
        const QJPropertyVector asked = RecordsOf("LGEXRQRY", [&] {
            boxes = BoxesOf([&] { Enter(d, "cbxCryNum", ""); });
        });
        EXPECT_EQ(asked, QJPropertyVector{Rec("CRYNUM=10")});
        EXPECT_TRUE(d.Shows("cbxCryNum", "10-人民币"));
        EXPECT_TRUE(d.Shows("edEXGRAT", "1.0000000"));
        d.Click("btnExit");
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"币种不能为空!"});
}

struct EquivalentCase {
    const char* rate;
    const char* amount;
    const char* equivalent;
};

const EquivalentCase kEquivalents[] = {
    {"6.5", "1234.56", "8,024.64"}, {"0.333", "100", "33.30"}, {"1.2345", "10", "12.34"},
    {"7.12345678", "0.01", "0.07"}, {"1", "1234567890123.45", "1,234,567,890,123.45"},
    // The product 1234567902469.1289012345 is taken to 15 digits before the cents are cut.
    {"1.00000001", "1234567890123.45", "1,234,567,902,469.13"},
};

void PrintTo(const EquivalentCase& c, std::ostream* os) { *os << c.rate << " x " << c.amount; }

class FamilyEquivalent : public GuaranteeFamily,
                         public testing::WithParamInterface<std::tuple<FamilyWindow, EquivalentCase>> {};

TEST_P(FamilyEquivalent, IsTheAmountTimesTheRateCutToCents)
{
    const auto& [window, c] = GetParam();
    AnswerFirst([&] { Reply("LGEXRQRY", std::string("[LGEXRQRYY]\r\nEXGRAT=") + c.rate + "\r\n", "CRYNUM", "32"); });
    (this->*window.open)([&](TDriver& d) {
        d.Pick("cbxCryNum", "32-美元");
        Enter(d, "dtCONAMT", c.amount);
        EXPECT_TRUE(d.Shows("edZHEMon", c.equivalent));
        d.Click("btnExit");
    });
}

INSTANTIATE_TEST_SUITE_P(Amounts, FamilyEquivalent, testing::Combine(testing::ValuesIn(kEditing),
                                                                     testing::ValuesIn(kEquivalents)));

TEST_P(EditingWindow, TheAmountDerivesTheFeeAndTheSharesInTheirForms)
{
    Open([&](TDriver& d) {
        Enter(d, "edQJRat", "0.1");
        Enter(d, "dtCONAMT", "1000000");
        EXPECT_TRUE(d.Shows("edFeeAtm", "1000.00"));
        Enter(d, "edQJRat", "0.0012345");
        EXPECT_TRUE(d.Shows("edFeeAtm", "12.35"));
        Enter(d, "edQJRat", "0.0012344");
        EXPECT_TRUE(d.Shows("edFeeAtm", "12.34"));
        d.Focus("edFeeAtm").Focus("edFEEDES");
        EXPECT_TRUE(d.Shows("edFeeAtm", "12.34"));
        EXPECT_TRUE(d.Shows("edQJRat", "0.0012344"));
        Enter(d, "dtCONAMT", "1000");
        Enter(d, "edUsdPps", "300");
        EXPECT_TRUE(d.Shows("dtDepScale", "30.0000000"));
        Enter(d, "dtENTAMT", "1");
        EXPECT_TRUE(d.Shows("dtCreScale", "0.1000000"));
        Enter(d, "dtCONAMT", "3");
        Enter(d, "edUsdPps", "1");
        EXPECT_TRUE(d.Shows("dtDepScale", "33.3333333"));
        EXPECT_TRUE(d.Shows("dtCreScale", "33.3333333"));
        // An amount of 0 leaves the shares as they were.
        Enter(d, "dtCONAMT", "0");
        EXPECT_TRUE(d.Shows("dtDepScale", "33.3333333"));
        EXPECT_TRUE(d.Shows("dtCreScale", "33.3333333"));
        // Leaving a field shows its amount with separators, its rate with 7 decimals.
        Enter(d, "dtCONAMT", "1234567.8").Focus("edCpyCltNbr");
        EXPECT_TRUE(d.Shows("dtCONAMT", "1,234,567.80"));
        Enter(d, "edQJRat", "0.5").Focus("edFeeAtm");
        EXPECT_TRUE(d.Shows("edQJRat", "0.5000000"));
        EXPECT_TRUE(d.Shows("edFeeAtm", "6172.84"));
        d.Focus("edFEEDES");
        EXPECT_TRUE(d.Shows("edFeeAtm", "6,172.84"));
        Enter(d, "dtENTAMT", "12.5").Focus("edCrlEnt");
        EXPECT_TRUE(d.Shows("dtENTAMT", "12.50"));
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

// The accounting date is 2024-03-15; the guarantee runs from 2024-03-01 to 2025-03-01 first.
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
    {"AnOpeningAfterTheEndGivesANegativeTerm", {{"dtStrDte", ""}, {"dtEndDte", "20240110"}, {"dtStrDte", "20240315"}},
     {}, "", "-3"},
    {"AMarginDateAfterTheEnd", {{"dtBnDte", "20250302"}}, {"保证金扣费日期不能大于到期日期"}, "dtBnDte", "12"},
    {"AMarginDateAfterTheAccountingDate", {{"dtBnDte", "20240316"}}, {"保证金扣费日期必须小于等于账务日期"},
     "dtBnDte", "12"},
    {"AMarginDateOnTheAccountingDate", {{"dtBnDte", "20240315"}}, {}, "", "12"},
    // Left unfinished, the date edit itself refuses it.
    {"APartOfADate", {{"dtEndDte", "2024031"}}, {}, "", "12", {"DEZAV04 日期格式错误"}},
};

class FamilyDate : public GuaranteeFamily, public testing::WithParamInterface<std::tuple<FamilyWindow, DateCase>> {};

TEST_P(FamilyDate, IsHeldAgainstTheOtherDatesAndTheAccountingDate)
{
    const auto& [window, c] = GetParam();
    (this->*window.open)([&](TDriver& d) {
        Enter(d, "dtStrDte", "20240301");
        Enter(d, "dtEndDte", "20250301");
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

INSTANTIATE_TEST_SUITE_P(Dates, FamilyDate, testing::Combine(testing::ValuesIn(kEditing), testing::ValuesIn(kDates)),
                         [](const testing::TestParamInfo<std::tuple<FamilyWindow, DateCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

struct TermCase {
    const char* accounting;
    const char* opening;
    const char* end;
    const char* term;
};

// With the accounting date before the opening, every end date stands; the opening date itself is
// then refused, and the term counted all the same.
const TermCase kTerms[] = {
    {"2024-01-14", "20240115", "20240320", "3"}, {"2024-01-14", "20240115", "20240315", "2"},
    {"2024-01-14", "20240115", "20240131", "1"}, {"2024-01-14", "20240115", "20240115", "1"},
    {"20240101", "20231231", "20250101", "13"},
};

void PrintTo(const TermCase& c, std::ostream* os) { *os << c.opening << " to " << c.end; }

class FamilyTerm : public GuaranteeFamily, public testing::WithParamInterface<std::tuple<FamilyWindow, TermCase>> {};

TEST_P(FamilyTerm, CountsEveryMonthBegun)
{
    const auto& [window, c] = GetParam();
    std::vector<std::string> boxes;
    (this->*window.open)([&](TDriver& d) {
        host_.SetSetting("LoginInfo.AccDate", c.accounting);
        boxes = BoxesOf([&] {
            Enter(d, "dtEndDte", "");
            Enter(d, "dtStrDte", c.opening);
            Enter(d, "dtEndDte", c.end);
        });
        EXPECT_TRUE(d.Shows("kaiDet", c.term));
        d.Click("btnExit");
    });
    const bool openingRefused = std::string(c.opening) > ReplaceAll(c.accounting, "-", "");
    EXPECT_EQ(boxes, openingRefused ? std::vector<std::string>{"开立日期必须小于等于账务日期"}
                                    : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Terms, FamilyTerm, testing::Combine(testing::ValuesIn(kEditing), testing::ValuesIn(kTerms)));

TEST_P(EditingWindow, TheMarginTypeOffersItsSubjectsAndTerms)
{
    Open([&](TDriver& d) {
        d.Pick("optTyp", "QY12-定期保证金");
        EXPECT_EQ(d.Rows("cbxItmCod"), kQY12Subjects);
        EXPECT_TRUE(d.Shows("cbxItmCod", "22205-一月保证金"));
        EXPECT_TRUE(d.IsVisible("cbxPodCod2"));
        EXPECT_FALSE(d.IsEnabled("cbxPodCod2"));
        EXPECT_EQ(d.Rows("cbxPodCod2"), kDepositTermItems);
        EXPECT_TRUE(d.Shows("cbxPodCod2", "201-一个月"));
        // A type without a rule leaves the lists as they are.
        d.Pick("optTyp", "QY05-协定保证金");
        EXPECT_EQ(d.Rows("cbxItmCod"), kQY12Subjects);
        EXPECT_TRUE(d.Shows("cbxItmCod", "22205-一月保证金"));
        EXPECT_TRUE(d.Shows("cbxPodCod2", "201-一个月"));
        d.Pick("optTyp", "QY03-活期保证金");
        EXPECT_EQ(d.Rows("cbxItmCod"), std::vector<std::string>{"22201-活期保证金"});
        EXPECT_TRUE(d.Shows("cbxItmCod", "22201-活期保证金"));
        // The hidden term keeps its entries.
        EXPECT_FALSE(d.IsVisible("cbxPodCod2"));
        d.Click("btnExit");
    });
}

// Each margin subject of a deposit term, with the end date its term reaches from a margin
// deduction on the accounting date 2024-03-15.
struct DepositTermCase {
    const char* name;
    const char* subject;
    const char* term;
    const char* reached;
    const char* dayBefore;
};

void PrintTo(const DepositTermCase& c, std::ostream* os) { *os << c.name; }

const DepositTermCase kDepositTerms[] = {
    {"OneMonth", "22205-一月保证金", "201-一个月", "20240415", "20240414"},
    {"TwoMonths", "22504-两月保证金", "202-两个月", "20240515", "20240514"},
    {"ThreeMonths", "22501-三月保证金", "203-三个月", "20240615", "20240614"},
    {"SixMonths", "22502-半年保证金", "206-六个月", "20240915", "20240914"},
    {"OneYear", "22503-一年保证金", "301-一年", "20250315", "20250314"},
    {"TwoYears", "24501-两年保证金", "302-两年", "20260315", "20260314"},
    {"ThreeYears", "24502-三年保证金", "303-三年", "20270315", "20270314"},
    {"FiveYears", "24503-五年保证金", "305-五年", "20290315", "20290314"},
};

class FamilyDepositTerm : public GuaranteeFamily,
                          public testing::WithParamInterface<std::tuple<FamilyWindow, DepositTermCase>> {
protected:
    // The boxes of a submit with a margin deposited for the subject's term and the end date.
    std::vector<std::string> Submit(const char* end)
    {
        const auto& [window, c] = GetParam();
        std::vector<std::string> boxes;
        (this->*window.open)([&](TDriver& d) {
            window.fillValid(d);
            Enter(d, "dtCONAMT", "100");
            Enter(d, "edDBNACT", "601010000002");
            Enter(d, "edUsdPps", "100");
            Enter(d, "dtBnDte", "20240315");
            d.Pick("optTyp", "QY12-定期保证金");
            d.Pick("cbxItmCod", c.subject);
            EXPECT_TRUE(d.Shows("cbxPodCod2", c.term));
            Enter(d, "dtEndDte", end);
            boxes = BoxesOf([&] { d.Click("btnOpr"); });
            if (d.Form()->Visible())
                d.Click("btnExit");
        });
        return boxes;
    }
};

TEST_P(FamilyDepositTerm, ReachesTheEndDateItsMonthsGive)
{
    EXPECT_EQ(Submit(std::get<1>(GetParam()).reached), std::vector<std::string>{std::get<0>(GetParam()).saved});
}

TEST_P(FamilyDepositTerm, EndsAfterAnEndDateADayEarlier)
{
    EXPECT_EQ(Submit(std::get<1>(GetParam()).dayBefore),
              std::vector<std::string>{"保证金存期+保证金扣费日期必须小于等于到期日期!"});
    EXPECT_TRUE(Records(std::get<0>(GetParam()).submitCode).empty());
}

INSTANTIATE_TEST_SUITE_P(Terms, FamilyDepositTerm,
                         testing::Combine(testing::ValuesIn(kEditing), testing::ValuesIn(kDepositTerms)),
                         [](const testing::TestParamInfo<std::tuple<FamilyWindow, DepositTermCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST_P(EditingWindow, AWholeApplicantNumberIsLookedUpOnceAndItsBranchSearchesTheAccounts)
{
    AnswerFirst([&] {
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=乙公司 ;CNRNAM=中国 ;PVCNAM=广东省 ;CTYNAM= ;BRNNBR=0102\r\n", "CLTNBR",
              "1002");
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\n", "CLTNBR", "1003");
        Refuse("LGCLTQRY", "CLTNBR", "1004");
        Reply("ACBAISQY", "[ACBAISQYZ]\r\n");
    });
    QJPropertyVector searched;
    Open([&](TDriver& d) {
        const QJPropertyVector asked = RecordsOf("LGCLTQRY", [&] {
            Enter(d, "edCpyCltNbr", "100");
            d.Type("2");
            EXPECT_EQ(d.StatusText(), "客户查询成功");
            EXPECT_TRUE(d.Shows("edAppName", "乙公司"));
            EXPECT_TRUE(d.Shows("QJguoname", "中国-广东省-"));
            // Shortening the number asks nothing and clears nothing.
            d.Press(VK_BACK);
            EXPECT_TRUE(d.Shows("edAppName", "乙公司"));
            d.Type("2");
        });
        EXPECT_EQ(asked, (QJPropertyVector{Rec("CLTNBR=1002"), Rec("CLTNBR=1002")}));
        searched = RecordsOf("ACBAISQY", [&] {
            d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
            d.Click("SpeedButton7");
        });
        // An unknown client changes nothing and says nothing; a failure says so.
        Enter(d, "edCpyCltNbr", "1003");
        EXPECT_TRUE(d.Shows("edAppName", "乙公司"));
        EXPECT_EQ(d.StatusText(), "客户查询成功");
        EXPECT_EQ(BoxesOf([&] { Enter(d, "edCpyCltNbr", "1004"); }), std::vector<std::string>{"操作失败"});
        EXPECT_EQ(d.StatusText(), "客户数据查询中");
        d.Click("btnExit");
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
    const std::string bound = GetParam().deductionBoundOnly ? "BNDFLG=1 ;" : "";
    EXPECT_EQ(searched,
              QJPropertyVector{Rec("OPTTYP=QY ;CLTNBR=1002 ;BRNNBR=0102 ;CCYNBR=10 ;STSCON=0 ;" + bound + "ACTTYP=0 ;CHKAUT=0")});
}

struct LocationCase {
    const char* name;
    const char* client;
    const char* location;
};

void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.name; }

const LocationCase kLocations[] = {
    {"NoCity", "CNRNAM=中国 ;PVCNAM=广东省 ;CTYNAM=", "中国-广东省-"},
    {"TheCityAlone", "CTYNAM=广州市", "广州市"},
    {"NoProvince", "CNRNAM=中国 ;PVCNAM= ;CTYNAM=广州市", "中国-广州市"},
    {"BlanksAroundEachPart", "CNRNAM= 中国 ;PVCNAM=广东省  ;CTYNAM= 广州市", "中国-广东省-广州市"},
    {"NoPart", "CLTNAM=甲", ""},
};

class FamilyLocation : public GuaranteeFamily,
                       public testing::WithParamInterface<std::tuple<FamilyWindow, LocationCase>> {};

TEST_P(FamilyLocation, JoinsTheGivenPartsTrimmed)
{
    const auto& [window, c] = GetParam();
    AnswerFirst([&] {
        QJIniPlus reply;
        reply.SetProperty("LGCLTQRYY", Rec(c.client), 0);
        reply.SetValue("SYCOMRETZ", "ERRCOD", "0000000", 0);
        CommFixture::Reply("LGCLTQRY", Kind::Xml, IniPlusToXml(reply), "CLTNBR", "1002");
    });
    (this->*window.open)([&](TDriver& d) {
        Enter(d, "edCpyCltNbr", "1002");
        EXPECT_TRUE(d.Shows("QJguoname", c.location));
        d.Click("btnExit");
    });
}

INSTANTIATE_TEST_SUITE_P(Locations, FamilyLocation,
                         testing::Combine(testing::ValuesIn(kEditing), testing::ValuesIn(kLocations)),
                         [](const testing::TestParamInfo<std::tuple<FamilyWindow, LocationCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

constexpr char kOtherLine[] =
    "[LOCRLCQYZ]\r\nCRLNUM=ED009 ;CRLBUS=EDB2024009 ;CONTRT=HT-2024-009 ;CRYNUM=32 ;CRLAVE=6500000.5\r\n";

struct LineCase {
    const char* name;
    const char* currency;  // of the guarantee
    bool rateShown;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

const LineCase kLines[] = {{"OtherCurrency", "10-人民币", true}, {"SameCurrency", "32-美元", false}};

class FamilyCreditLine : public GuaranteeFamily, public testing::WithParamInterface<std::tuple<FamilyWindow, LineCase>> {};

TEST_P(FamilyCreditLine, IsPickedWithTheRateOfTheGuaranteesCurrency)
{
    const auto& [window, c] = GetParam();
    const std::string currency = std::string(c.currency).substr(0, 2);
    (this->*window.open)([&](TDriver& d) {
        // The line the picker offers, and the rate, from now on: a stored guarantee loads its own.
        Reply("LOCRLVQY", kOtherLine, "CRLTYP", "C");
        Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=7.1000000\r\n", "CRYNUM", currency);
        Enter(d, "edCpyCltNbr", "1001");
        if (currency != "10")
            d.Pick("cbxCryNum", c.currency);
        const QJPropertyVector lines = RecordsOf("LOCRLVQY", [&] {
            const QJPropertyVector rates = RecordsOf("LGEXRQRY", [&] {
                d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
                d.Click("btnQueryCrl");
            });
            EXPECT_EQ(rates, QJPropertyVector{Rec("CRYNUM=" + currency)});
        });
        EXPECT_EQ(lines, QJPropertyVector{Rec("CRLTYP=C ;CRYNUM=" + currency + " ;CLTNBR=1001 ;BUSTYP=0030")});
        EXPECT_TRUE(d.Shows("edCrlEnt", "EDB2024009"));
        EXPECT_TRUE(d.Shows("lbCrlAve", "6,500,000.50"));
        EXPECT_TRUE(d.Shows("lbConTrt", "HT-2024-009"));
        for (const char* shown : {"pnCrl", "lbCrlAve", "lbConTrt", "Label4"})
            EXPECT_TRUE(d.IsVisible(shown)) << shown;
        EXPECT_EQ(d.IsVisible("dtCreditRate"), c.rateShown);
        EXPECT_TRUE(d.Shows("dtCreditRate", "7.1000000"));
        EXPECT_EQ(d.StatusText(), "授信汇率查询成功");
        d.Click("btnExit");
    });
}

INSTANTIATE_TEST_SUITE_P(Lines, FamilyCreditLine, testing::Combine(testing::ValuesIn(kEditing), testing::ValuesIn(kLines)),
                         [](const testing::TestParamInfo<std::tuple<FamilyWindow, LineCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// What the line set before its rate failed stays; a picker left changes nothing.
TEST_P(EditingWindow, TheCreditLinePickerLeftOrFailingAtTheRate)
{
    Open([&](TDriver& d) {
        Reply("LOCRLVQY", kOtherLine, "CRLTYP", "C");
        Refuse("LGEXRQRY", "CRYNUM", "10");
        Enter(d, "edCpyCltNbr", "1001");
        Enter(d, "edCrlEnt", "");
        d.InNextModal([](TDriver& picker) { picker.Click("btnExit"); });
        d.Click("btnQueryCrl");
        EXPECT_TRUE(d.Shows("edCrlEnt", ""));
        d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
        EXPECT_TRUE(BoxesOf([&] { d.Click("btnQueryCrl"); }).empty());
        EXPECT_EQ(d.StatusText(), "操作失败");
        EXPECT_TRUE(d.Shows("edCrlEnt", "EDB2024009"));
        EXPECT_TRUE(d.IsVisible("pnCrl"));
        EXPECT_TRUE(d.Shows("dtCreditRate", ""));
        d.Click("btnExit");
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

TEST_P(EditingWindow, TheCreditLineAndTheDeductionPickersAskForTheApplicantFirst)
{
    Open([&](TDriver& d) {
        Enter(d, "edCpyCltNbr", "");
        for (const char* picker : {"SpeedButton7", "SpeedButton8", "btnQueryCrl"}) {
            SCOPED_TRACE(picker);
            EXPECT_EQ(BoxesOf([&] { d.Click(picker); }), std::vector<std::string>{"申请人不能为空"});
        }
        d.Click("btnExit");
    });
    EXPECT_TRUE(Records("ACBAISQY").empty());
}

TEST_P(EditingWindow, TheOpeningBankIsPickedAndNamed)
{
    AnswerFirst([&] {
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\n", "CLTNBR", "9002");
        Refuse("LGCLTQRY", "CLTNBR", "9003");
    });
    OpenWithBank([&](TDriver& d) {
        const QJPropertyVector asked = RecordsOf("LGCLTQRY", [&] {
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
            EXPECT_TRUE(BoxesOf([&] { d.Click("btnopnbnk"); }).empty());
            EXPECT_EQ(d.StatusText(), "操作失败");
            ChooseNoClient();
            d.Click("btnopnbnk");
            EXPECT_TRUE(d.Shows("edopnbnk", ""));
            EXPECT_FALSE(d.IsVisible("edCLT"));
            EXPECT_FALSE(d.IsVisible("nbropn"));
        });
        EXPECT_EQ(asked, (QJPropertyVector{Rec("CLTNBR=9001"), Rec("CLTNBR=9002"), Rec("CLTNBR=9003")}));
        d.Click("btnExit");
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(ClientWindows(), BankWindows(4));
}

// A margin account is the fee account too, both described; a fee account leaves the margin's.
TEST_P(EditingWindow, LeavingADeductionAccountLooksItUpAndWritesItsAccounts)
{
    AnswerFirst([&] {
        Reply("ACBAIQUY",
              "[ACBAIQUYZ]\r\nACTNBR=601010000005 ;ACTNAM=甲公司美元户 ;OPTTYP=QY01 ;BRNNBR=0909 ;CCYNBR=32 ;"
              "AVLBAL=300000\r\n",
              "ACTMNO", "00000005");
        Reply("CPACCQRY", "[CPACCQRYZ]\r\nCPAFLG=4 ;CPABAL=5000000 ;CCYNBR=10\r\n", "CPAMNO", "00000005");
    });
    const std::string described = "甲公司美元户 实体资金池可用额度：(￥)5,000,000.00";
    Open([&](TDriver& d) {
        Enter(d, "edCpyCltNbr", "1001");
        Enter(d, "edITCLTIAC", "");
        const size_t before = Codes().size();
        const QJPropertyVector asked =
            RecordsOf("ACBAIQUY", [&] { Enter(d, "edDBNACT", "00000005").Focus("edUsdPps"); });
        // One description for each label, or one for both.
        const size_t each = GetParam().eachLabelAsks ? 2 : 1;
        EXPECT_EQ(asked, QJPropertyVector(each, Rec("ACTMNO=00000005 ;CHKAUT=0")));
        std::vector<std::string> margin;
        for (size_t i = 0; i < each; ++i)
            margin.insert(margin.end(), {"CPACCQRY", "ACBAIQUY"});
        EXPECT_EQ(Codes(before), margin);
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000005"));
        EXPECT_TRUE(d.Shows("edITCLTIAC", "601010000005"));
        EXPECT_TRUE(d.Shows("BHZCom", described));
        EXPECT_TRUE(d.Shows("strInAct", described));
        EXPECT_TRUE(d.Shows("monTpy", "(US$)"));
        // Leaving the fee account looks it up alone and leaves the margin account.
        const size_t fee = Codes().size();
        Enter(d, "edITCLTIAC", "601010000001").Focus("dtFeDate");
        EXPECT_EQ(Codes(fee), (std::vector<std::string>{"CPACCQRY", "ACBAIQUY"}));
        EXPECT_TRUE(d.Shows("edDBNACT", "601010000005"));
        EXPECT_TRUE(d.Shows("monTpy", "(￥)"));
        d.Click("btnExit");
    });
}

// The account's kind must be the field's, and the deduction accounts need the applicant.
TEST_P(EditingWindow, LeavingAnAccountOfAnotherKindIsRefused)
{
    AnswerFirst([&] {
        Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=801010000008 ;ACTNAM=银行户 ;OPTTYP=YH01 ;BRNNBR=0909 ;CCYNBR=10\r\n",
              "ACTNBR", "801010000008");
    });
    OpenWithBank([&](TDriver& d) {
        Enter(d, "edCpyCltNbr", "1001");
        Enter(d, "edITCLTIAC", "801010000008");
        EXPECT_EQ(BoxesOf([&] { d.Focus("dtFeDate"); }), (std::vector<std::string>{"APPUB13", "操作失败"}));
        EXPECT_TRUE(d.Shows("edITCLTIAC", "801010000008"));
        Enter(d, "edBNKACC", "601010000002");
        EXPECT_EQ(BoxesOf([&] { d.Focus("edeBNKNUM"); }), (std::vector<std::string>{"APPUB12", "操作失败"}));
        Enter(d, "edBNKACC", "801010000008");
        EXPECT_TRUE(BoxesOf([&] { d.Focus("edeBNKNUM"); }).empty());
        EXPECT_TRUE(d.Shows("edbnk", "银行户"));
        Enter(d, "edCpyCltNbr", "");
        const size_t before = Codes().size();
        Enter(d, "edDBNACT", "601010000002");
        EXPECT_EQ(BoxesOf([&] { d.Focus("edUsdPps"); }), std::vector<std::string>{"申请人不能为空"});
        EXPECT_EQ(Codes().size(), before);
        d.Click("btnExit");
    });
}

}  // namespace
}  // namespace zq::test
