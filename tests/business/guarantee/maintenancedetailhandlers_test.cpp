/*
 * Drives the guarantee query's window through its edits and combo boxes and checks what follows
 * from a change: derived amounts, rows that come and go with the window's height, and the boxes
 * refused input raises. Each test opens the window with InQueried on kQueriedRow, with single
 * fields overridden through With where a case needs other stored values, acts through the driver
 * and leaves by btnExit. Replies given in AnswerFirst are set before the opening, so they are in
 * place for the requests of the set-up as well as for those of later picks.
 */
#include <string>
#include <vector>

#include "business/guarantee/maintenancedetailtest.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

class MaintenanceDetailHandlers : public MaintenanceDetailTest {};

// The query's guarantee without an end date keeps its deferred-margin row; mode "Edit" is none of
// the four, so every field is as the resource has it.
constexpr char kUnknownMode[] = "Edit";

// One stored guarantee and the texts the window derives from it. The stored part is laid over
// kQueriedRow, so a case names just the fields it changes.
struct DerivedCase {
    const char* name;
    const char* stored;
    const char* rate;  // the exchange-rate reply's EXGRAT, or nullptr for none asked
    // BNDAMT as a percentage of CONAMT with two decimals; empty when CONAMT is 0, as there is
    // nothing to divide by.
    const char* marginRatio;
    const char* creditRatio;
    // CONAMT times the rate, and empty when the rate is.
    const char* equivalent;
    bool linkRequired;
};

// 250 of 1000 gives 25.00 and 400 of 1000 gives 40.00. 2 of 3 is shown as 66.67, so ratios are
// rounded, not cut. An amount of 0 empties both ratios but still has the equivalent 0.00. In
// currency 32, 100 times 6.8500000 gives 685.00; a reply without a rate empties the equivalent and
// leaves the ratios, which do not use it.
const DerivedCase kDerived[] = {
    {"QuartersOfTheAmount", "CONAMT=1000 ;BNDAMT=250 ;ENTAMT=400", nullptr, "25.00", "40.00", "1000.00", true},
    {"ThirdsRoundedToCents", "CONAMT=3 ;BNDAMT=2 ;ENTAMT=1", nullptr, "66.67", "33.33", "3.00", true},
    {"NoCreditUsed", "CONAMT=1000 ;BNDAMT=250 ;ENTAMT=0", nullptr, "25.00", "0.00", "1000.00", false},
    {"NoRatioOfNoAmount", "CONAMT=0 ;BNDAMT=250 ;ENTAMT=400", nullptr, "", "", "0.00", true},
    {"TheRateOfAnotherCurrency", "CRYNUM=32 ;CONAMT=100 ;BNDAMT=50 ;ENTAMT=50", "6.8500000", "50.00", "50.00",
     "685.00", true},
    {"NoRateInTheReply", "CRYNUM=32 ;CONAMT=100 ;BNDAMT=50 ;ENTAMT=50", "", "50.00", "50.00", "", true},
};

class MaintenanceDetailDerived : public MaintenanceDetailTest, public testing::WithParamInterface<DerivedCase> {};

TEST_P(MaintenanceDetailDerived, TheRatiosAndTheEquivalentFollowTheAmounts)
{
    const DerivedCase& c = GetParam();
    // nullptr and "" are different cases: nullptr sets no reply because currency 10 asks for none,
    // while "" answers the request with a record that lacks EXGRAT.
    if (c.rate != nullptr)
        AnswerFirst([&] {
            Reply("LGEXRQRY", *c.rate == '\0' ? "[LGEXRQRYY]\r\n" : std::string("[LGEXRQRYY]\r\nEXGRAT=") + c.rate + "\r\n");
        });
    InQueried("VIEW", With(kQueriedRow, c.stored), [&](TDriver& d) {
        EXPECT_TRUE(d.Shows("medDICBZJ", c.marginRatio));
        EXPECT_TRUE(d.Shows("medDICSXP", c.creditRatio));
        EXPECT_TRUE(d.Shows("medDICRMB", c.equivalent));
        // Currency 10 gets its rate of 1 from the window itself; another rate is shown with the
        // seven decimals of the reply.
        EXPECT_TRUE(d.Shows("medDICRATE", c.rate == nullptr ? "1.0000000" : c.rate));
        d.Click("btnExit");
    });
    EXPECT_EQ(Records("LGEXRQRY"), c.rate == nullptr ? QJPropertyVector{} : QJPropertyVector{Rec("CRYNUM=32")});
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Amounts, MaintenanceDetailDerived, testing::ValuesIn(kDerived),
                         [](const testing::TestParamInfo<DerivedCase>& info) { return std::string(info.param.name); });

// CRYNUM=99 selects nothing in the currency box, so there is no rate to ask for and no sign to
// show.
TEST_F(MaintenanceDetailHandlers, AGuaranteeWithoutACurrencyAsksNoRate)
{
    InQueried("VIEW", With(kQueriedRow, "CRYNUM=99"), [&](TDriver& d) {
        EXPECT_TRUE(d.Shows("cbxCRYNUM", ""));
        EXPECT_TRUE(d.Shows("medDICRATE", ""));
        EXPECT_TRUE(d.Shows("strEdu", ""));
        d.Click("btnExit");
    });
    EXPECT_TRUE(Records("LGEXRQRY").empty());
    // The credit line is still looked up, but the request leaves CRYNUM out instead of sending an
    // empty or unmatched one.
    EXPECT_EQ(Records("LOCRLVQY"), QJPropertyVector{Rec("CRLBUS=EDB2024001 ;BUSTYP=0030 ;CRLTYP=C ;CLTNBR=1001")});
}

// A blank CRLENT skips the line's look-up without ending the set-up: the bank account, which comes
// after the line, is still described.
TEST_F(MaintenanceDetailHandlers, AGuaranteeWithoutALinkNumberAsksNoLine)
{
    InQueried("VIEW", With(kQueriedRow, "CRLENT= ;ENTAMT=0"), [&](TDriver& d) {
        EXPECT_TRUE(d.Shows("lbedCRLENT", ""));
        EXPECT_FALSE(d.IsVisible("dtCreditRate"));
        EXPECT_TRUE(d.Shows("edbnk", "财务公司工行户"));
        d.Click("btnExit");
    });
    EXPECT_TRUE(Records("LOCRLVQY").empty());
}

// Picking a currency does the work of the set-up again: rate, equivalent and sign follow. The
// stored 100000 times 6.85 gives 685000.00.
TEST_F(MaintenanceDetailHandlers, TheCurrencyChosenAsksItsRateAndShowsItsSign)
{
    AnswerFirst([&] { Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=6.8500000\r\n", "CRYNUM", "32"); });
    InQueried(kUnknownMode, Rec(kQueriedRow), [&](TDriver& d) {
        d.Pick("cbxCRYNUM", "32-美元");
        EXPECT_TRUE(d.Shows("medDICRATE", "6.8500000"));
        EXPECT_TRUE(d.Shows("medDICRMB", "685000.00"));
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        d.Pick("cbxCRYNUM", "10-人民币");
        EXPECT_TRUE(d.Shows("medDICRATE", "1.0000000"));
        EXPECT_TRUE(d.Shows("strEdu", "(￥)"));
        d.Click("btnExit");
    });
    // Going back to currency 10 restored the rate without a second request.
    EXPECT_EQ(Records("LGEXRQRY"), QJPropertyVector{Rec("CRYNUM=32")});
}

// The refusal is bound to CRYNUM=32, so the set-up in currency 10 passes and the pick alone fails.
TEST_F(MaintenanceDetailHandlers, AFailedRateIsShownAndLeavesTheRateEmpty)
{
    AnswerFirst([&] { Refuse("LGEXRQRY", "CRYNUM", "32"); });
    InQueried(kUnknownMode, Rec(kQueriedRow), [&](TDriver& d) {
        d.Pick("cbxCRYNUM", "32-美元");
        EXPECT_TRUE(d.Shows("medDICRATE", ""));
        d.Click("btnExit");
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

// Follows the chain from type to subject to term. Each pick refills the next list and selects its
// first entry, so a new type also replaces the term; a type with the single subject 22201 hides
// the term box.
TEST_F(MaintenanceDetailHandlers, TheDeferredMarginsTypeOffersItsSubjectsAndTheSubjectItsTerm)
{
    // The end date is blanked because a valid one takes pnDop out while the record is loaded.
    InQueried(kUnknownMode, With(kQueriedRow, "ENDDTE="), [&](TDriver& d) {
        EXPECT_TRUE(d.IsVisible("pnDop"));
        d.Pick("cbxDOPTYP", "QY12-定期保证金");
        EXPECT_EQ(d.Rows("cbxDITCOD"), kQY12Subjects);
        EXPECT_TRUE(d.Shows("cbxDITCOD", "22205-一月保证金"));
        EXPECT_TRUE(d.IsVisible("cbxDPOCOD"));
        EXPECT_EQ(d.Rows("cbxDPOCOD"), std::vector<std::string>{"201-一个月"});
        EXPECT_TRUE(d.Shows("cbxDPOCOD", "201-一个月"));
        d.Pick("cbxDITCOD", "22503-一年保证金");
        EXPECT_EQ(d.Rows("cbxDPOCOD"), std::vector<std::string>{"301-一年"});
        EXPECT_TRUE(d.Shows("cbxDPOCOD", "301-一年"));
        d.Pick("cbxDOPTYP", "QY03-活期保证金");
        EXPECT_EQ(d.Rows("cbxDITCOD"), std::vector<std::string>{"22201-活期保证金"});
        EXPECT_TRUE(d.Shows("cbxDITCOD", "22201-活期保证金"));
        EXPECT_FALSE(d.IsVisible("cbxDPOCOD"));
        // A type without a rule keeps the subjects.
        d.Pick("cbxDOPTYP", "QY05-协定保证金");
        EXPECT_EQ(d.Rows("cbxDITCOD"), std::vector<std::string>{"22201-活期保证金"});
        d.Click("btnExit");
    });
}

TEST_F(MaintenanceDetailHandlers, TheBankPanelComesAndGoesWithTheSubCategoryOnce)
{
    InQueried(kUnknownMode, Rec(kQueriedRow), [&](TDriver& d) {
        // Taken after the set-up, so rows removed by it do not count in the differences below.
        const int shown = HeightOf(d);
        d.Pick("cbxBUSCTG", "0-普通保函");
        EXPECT_FALSE(d.IsVisible("pnl3"));
        EXPECT_EQ(HeightOf(d), shown - 59);
        d.Pick("cbxBUSCTG", "2-其他保函");
        // The panel is already gone, so a second sub-category without it must not take another 59
        // off.
        EXPECT_EQ(HeightOf(d), shown - 59);
        // The query's window keeps its height as the panel returns.
        d.Pick("cbxBUSCTG", "1-银行保函");
        EXPECT_TRUE(d.IsVisible("pnl3"));
        EXPECT_EQ(HeightOf(d), shown - 59);
        d.Click("btnExit");
    });
}

// Unlike the bank panel, this row gives its 34 back when hidden. Picking the same flag twice must
// not add them twice, or the window would grow with each pick.
TEST_F(MaintenanceDetailHandlers, TheMarginChangeFlagOpensTheMarginAccountRowOnce)
{
    InQueried("Modify", Rec(kQueriedRow), [&](TDriver& d) {
        const int shown = HeightOf(d);
        EXPECT_FALSE(d.IsVisible("pnBnd"));
        d.Pick("cbxBNDFLG", "0-追加保证金");
        EXPECT_TRUE(d.IsVisible("pnBnd"));
        EXPECT_TRUE(d.IsVisible("dteBNDDTE"));
        EXPECT_EQ(HeightOf(d), shown + 34);
        d.Pick("cbxBNDFLG", "0-追加保证金");
        EXPECT_EQ(HeightOf(d), shown + 34);
        Enter(d, "medBNDAMT2", "100");
        EXPECT_TRUE(d.Shows("medBNDAMT2", "100"));
        d.Pick("cbxBNDFLG", "1-退还保证金");
        EXPECT_FALSE(d.IsVisible("pnBnd"));
        EXPECT_FALSE(d.IsVisible("dteBNDDTE"));
        EXPECT_EQ(HeightOf(d), shown);
        d.Click("btnExit");
    });
}

// An amount of margin change typed into a guarantee of 1000 with a margin of 500, and the box
// expected on leaving it.
struct MarginChangeCase {
    const char* name;
    const char* flag;
    const char* used;
    const char* change;
    const char* info;  // nullptr: none
};

// Taking back 600 exceeds the margin of 500, and that box comes alone although the cover falls
// short too. Taking back 200 leaves 300, which with 600 of credit makes 900, below 1000; with 700
// of credit it makes exactly 1000 and passes. Adding 900 raises nothing, though it is more than
// the margin.
const MarginChangeCase kMarginChanges[] = {
    {"TakenBackBeyondTheMargin", "1-退还保证金", "600", "600", "SU00005"},
    {"TakenBackBelowTheAmount", "1-退还保证金", "600", "200", "SU00006"},
    {"TakenBackToTheAmount", "1-退还保证金", "700", "200", nullptr},
    {"AddedIsNotChecked", "0-追加保证金", "0", "900", nullptr},
};

class MaintenanceDetailMarginChange : public MaintenanceDetailTest,
                                      public testing::WithParamInterface<MarginChangeCase> {};

TEST_P(MaintenanceDetailMarginChange, LeavingTheChangeChecksWhatIsTakenBack)
{
    const MarginChangeCase& c = GetParam();
    InQueried("Modify", With(kQueriedRow, "CONAMT=1000 ;BNDAMT=500 ;ENTAMT=0 ;CRLENT="), [&](TDriver& d) {
        d.Pick("cbxBNDFLG", c.flag);
        // The used credit goes in before the change, since the check on leaving the change counts
        // it.
        Enter(d, "medENTAMT", c.used);
        Enter(d, "medBNDAMT2", c.change);
        // An answer is queued just for the cases that raise a box, and before the key that leaves
        // the edit and so runs the check.
        if (c.info != nullptr)
            d.AnswerNextBox(IDOK);
        d.Press(VK_TAB);
        d.Click("btnExit");
    });
    EXPECT_EQ(BoxTexts(), c.info != nullptr ? std::vector<std::string>{c.info} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Flags, MaintenanceDetailMarginChange, testing::ValuesIn(kMarginChanges),
                         [](const testing::TestParamInfo<MarginChangeCase>& info) { return std::string(info.param.name); });

// The accounting date itself, 2024-03-15, is still accepted and the day after is not. The refused
// text stays in the edit for the user to correct.
TEST_F(MaintenanceDetailHandlers, ADeductionDateAfterTheAccountingDateIsRefused)
{
    InQueried("FEE", Rec(kQueriedRow), [&](TDriver& d) {
        Enter(d, "dteFEEDTE", "20240315");
        EXPECT_TRUE(BoxTexts().empty());
        // The answer must be waiting before the date is entered, because the box comes up while
        // Enter is still running.
        d.AnswerNextBox(IDOK);
        Enter(d, "dteFEEDTE", "20240316");
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"SU00008"});
        EXPECT_TRUE(d.Shows("dteFEEDTE", "20240316"));
        d.Click("btnExit");
    });
    InQueried("Modify", Rec(kQueriedRow), [&](TDriver& d) {
        d.Pick("cbxBNDFLG", "0-追加保证金");
        d.AnswerNextBox(IDOK);
        Enter(d, "dteBNDDTE", "20240316");
        EXPECT_EQ(LastBox(), "SU00007");
        EXPECT_EQ(d.FocusedName(), "dteBNDDTE");
        // Month 13 makes the accounting date unreadable, so even a date that would pass otherwise
        // ends in a box, with a different code.
        host_.SetSetting("LoginInfo.AccDate", "2024-13-01");
        d.AnswerNextBox(IDOK);
        Enter(d, "dteBNDDTE", "20240301");
        EXPECT_EQ(LastBox(), "BLCVT00");
        d.Click("btnExit");
    });
}

// A date counts once it exists in the calendar: 20250230 keeps the row, 20250228 takes it out. A
// later valid date finds the row gone and must not take the 27 off again.
TEST_F(MaintenanceDetailHandlers, AValidEndDateTakesTheDeferredMarginRowOut)
{
    InQueried(kUnknownMode, With(kQueriedRow, "ENDDTE="), [&](TDriver& d) {
        const int shown = HeightOf(d);
        EXPECT_TRUE(d.IsVisible("pnDop"));
        Enter(d, "dteENDDTE", "20250230");
        EXPECT_TRUE(d.IsVisible("pnDop"));
        Enter(d, "dteENDDTE", "20250228");
        EXPECT_FALSE(d.IsVisible("pnDop"));
        EXPECT_EQ(HeightOf(d), shown - 27);
        Enter(d, "dteENDDTE", "20250301");
        EXPECT_EQ(HeightOf(d), shown - 27);
        d.Click("btnExit");
    });
}

}  // namespace
}  // namespace zq::test
