#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "core/stringhelpers.h"
#include "support/textcase.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

class EntryHandlers : public GuaranteeTest {
protected:
    // The guarantee's currency with the rate the server gives for it.
    static void Rate(TDriver& d, const char* currency) { d.Pick("cbxCryNum", currency); }
};

struct AmountCase {
    const char* rate;
    const char* amount;
    const char* equivalent;
};

TEST_F(EntryHandlers, TheEquivalentIsTheAmountTimesTheRateCutToCents)
{
    const AmountCase kAmounts[] = {
        {"6.5", "1234.56", "8,024.64"}, {"0.333", "100", "33.30"},          {"1.2345", "10", "12.34"},
        {"7.12345678", "0.01", "0.07"},  {"1", "1234567890123.45", "1,234,567,890,123.45"},
        // The product 1234567902469.1289012345 is taken to 15 digits before the cents are cut.
        {"1.00000001", "1234567890123.45", "1,234,567,902,469.13"},
    };
    for (const AmountCase& c : kAmounts) {
        SCOPED_TRACE(std::string(c.rate) + " x " + c.amount);
        server_.Reset();
        Reply("LGEXRQRY", std::string("[LGEXRQRYY]\r\nEXGRAT=") + c.rate + "\r\n");
        InEntry("0", [&](TDriver& d) {
            Rate(d, "32-美元");
            Enter(d, "dtCONAMT", c.amount);
            EXPECT_TRUE(d.Shows("edZHEMon", c.equivalent));
            d.Click("btnExit");
        });
    }
}

TEST_F(EntryHandlers, WithoutARateTheAmountChangesNothingElse)
{
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\n");
    InEntry("0", [&](TDriver& d) {
        Enter(d, "edQJRat", "1");
        Rate(d, "32-美元");
        Enter(d, "dtCONAMT", "1000");
        // A currency without a rate leaves no equivalent to show.
        EXPECT_TRUE(d.Shows("edZHEMon", ""));
        EXPECT_TRUE(d.Shows("edFeeAtm", "0.00"));
    });
}

TEST_F(EntryHandlers, TheFeeIsTheRatesPercentOfTheAmountRoundedToCents)
{
    const TextCase kFees[] = {
        Row("0.1", "1,000.00"),  // of 1,000,000.00; shown with separators once the field is left
        Row("0.0012345", "12.35"),
        Row("0.0012344", "12.34"),
    };
    for (const TextCase& c : kFees) {
        SCOPED_TRACE(c.text);
        InEntry("0", [&](TDriver& d) {
            Enter(d, "dtCONAMT", "1000000");
            Enter(d, "edQJRat", c.text);
            d.Focus("edFeeAtm").Focus("edFEEDES");
            EXPECT_TRUE(d.Shows("edFeeAtm", c.expected));
            d.Click("btnExit");
        });
    }
}

TEST_F(EntryHandlers, TheRatiosAreOfTheAmountInSevenDecimals)
{
    InEntry("0", [&](TDriver& d) {
        Enter(d, "dtCONAMT", "1000");
        Enter(d, "edUsdPps", "300");
        EXPECT_TRUE(d.Shows("dtDepScale", "30.0000000"));
        Enter(d, "dtENTAMT", "1");
        EXPECT_TRUE(d.Shows("dtCreScale", "0.1000000"));
        Enter(d, "dtCONAMT", "3");
        Enter(d, "edUsdPps", "1");
        EXPECT_TRUE(d.Shows("dtDepScale", "33.3333333"));
        EXPECT_TRUE(d.Shows("dtCreScale", "33.3333333"));
        // An amount of 0 leaves the ratios as they were.
        Enter(d, "dtCONAMT", "0");
        EXPECT_TRUE(d.Shows("dtDepScale", "33.3333333"));
        EXPECT_TRUE(d.Shows("dtCreScale", "33.3333333"));
    });
}

TEST_F(EntryHandlers, LeavingAnAmountOrARateShowsItsForm)
{
    InEntry("0", [&](TDriver& d) {
        Enter(d, "dtCONAMT", "1234567.8").Focus("edCpyCltNbr");
        EXPECT_TRUE(d.Shows("dtCONAMT", "1,234,567.80"));
        Enter(d, "edQJRat", "0.5").Focus("edFeeAtm");
        EXPECT_TRUE(d.Shows("edQJRat", "0.5000000"));
        Enter(d, "dtENTAMT", "12.5").Focus("edCrlEnt");
        EXPECT_TRUE(d.Shows("dtENTAMT", "12.50"));
    });
}

struct TermCase {
    const char* accounting;
    const char* opening;
    const char* end;
    const char* term;
};

void PrintTo(const TermCase& c, std::ostream* os) { *os << c.opening << " to " << c.end; }

// The accounting date before the opening date lets every end date stand; the opening date is
// then refused, and the term counted all the same.
const TermCase kTerms[] = {
    {"2024-01-14", "20240115", "20240320", "3"}, {"2024-01-14", "20240115", "20240315", "2"},
    {"2024-01-14", "20240115", "20240131", "1"}, {"2024-01-14", "20240115", "20240115", "1"},
    {"20240101", "20231231", "20250101", "13"},
};

class EntryTerm : public EntryHandlers, public testing::WithParamInterface<TermCase> {};

TEST_P(EntryTerm, CountsEveryMonthBegun)
{
    const TermCase& c = GetParam();
    host_.SetSetting("LoginInfo.AccDate", c.accounting);
    std::vector<std::string> boxes;
    InEntry("0", [&](TDriver& d) {
        boxes = BoxesOf([&] {
            d.Focus("dtStrDte").Type(c.opening);
            d.Focus("dtEndDte").Type(c.end);
        });
        EXPECT_TRUE(d.Shows("kaiDet", c.term));
        d.Click("btnExit");
    });
    const bool openingRefused = std::string(c.opening) > ReplaceAll(c.accounting, "-", "");
    EXPECT_EQ(boxes, openingRefused ? std::vector<std::string>{"开立日期必须小于等于账务日期"}
                                    : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Terms, EntryTerm, testing::ValuesIn(kTerms));

TEST_F(EntryHandlers, AnOpeningAfterTheEndGivesANegativeTerm)
{
    InEntry("0", [&](TDriver& d) {
        d.Focus("dtEndDte").Type("20240110");
        d.Focus("dtStrDte").Type("20240315");
        EXPECT_TRUE(d.Shows("kaiDet", "-3"));
    });
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(EntryHandlers, TheDateChecksShowTheirErrorAndFocus)
{
    InEntry("0", [&](TDriver& d) {
        d.Focus("dtStrDte").Type("20240316");
        EXPECT_EQ(d.FocusedName(), "dtStrDte");
        Enter(d, "dtStrDte", "20240115");
        d.Focus("dtEndDte").Type("20231231");
        EXPECT_TRUE(d.Shows("kaiDet", ""));
        Enter(d, "dtEndDte", "20240315");
        EXPECT_EQ(d.FocusedName(), "dtEndDte");
        Enter(d, "dtEndDte", "20240401");
        EXPECT_TRUE(d.Shows("kaiDet", "3"));
        d.Focus("dtBnDte").Type("20240401");
        Enter(d, "dtBnDte", "20240402");
        EXPECT_EQ(d.FocusedName(), "dtBnDte");
        Enter(d, "dtBnDte", "20240316");
        d.Focus("dtFeDate").Type("20240316");
        EXPECT_EQ(d.FocusedName(), "dtFeDate");
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"开立日期必须小于等于账务日期", "APPUB03", "到期日期必须晚于账务日期",
                                                    "保证金扣费日期必须小于等于账务日期", "保证金扣费日期不能大于到期日期",
                                                    "保证金扣费日期必须小于等于账务日期", "手续费扣费日期必须小于等于账务日期"}));
}

TEST_F(EntryHandlers, AnAccountingDateThatIsNoDateStopsTheDateHandlers)
{
    host_.SetSetting("LoginInfo.AccDate", "2024-02-30");
    InEntry("0", [&](TDriver& d) {
        d.Focus("dtStrDte").Type("20240101");
        d.Focus("dtEndDte").Type("20250101");
        EXPECT_TRUE(d.Shows("kaiDet", ""));
    });
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_NE(BoxTexts()[0].find("BLCVT00"), std::string::npos) << BoxTexts()[0];
}

TEST_F(EntryHandlers, TheMarginTypeOffersItsSubjectsAndTerms)
{
    InEntry("0", [&](TDriver& d) {
        d.Pick("optTyp", "QY12-定期保证金");
        EXPECT_EQ(d.Rows("cbxItmCod").size(), 8u);
        EXPECT_TRUE(d.Shows("cbxItmCod", "22205-一月保证金"));
        EXPECT_TRUE(d.IsVisible("cbxPodCod2"));
        EXPECT_EQ(d.Rows("cbxPodCod2").size(), 8u);
        EXPECT_TRUE(d.Shows("cbxPodCod2", "201-一个月"));
        d.Pick("cbxItmCod", "22504-两月保证金");
        EXPECT_EQ(d.Rows("cbxPodCod2"), std::vector<std::string>{"202-两个月"});
        EXPECT_TRUE(d.Shows("cbxPodCod2", "202-两个月"));
        d.Pick("optTyp", "QY03-活期保证金");
        EXPECT_EQ(d.Rows("cbxItmCod"), std::vector<std::string>{"22201-活期保证金"});
        EXPECT_TRUE(d.Shows("cbxItmCod", "22201-活期保证金"));
        EXPECT_FALSE(d.IsVisible("cbxPodCod2"));
        // A type without a rule leaves the lists as they are.
        d.Pick("optTyp", "QY05-协定保证金");
        EXPECT_TRUE(d.Shows("cbxItmCod", "22201-活期保证金"));
    });
}

TEST_F(EntryHandlers, ClearingAsksAndPutsTheStartValuesBack)
{
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=6.5\r\n");
    InEntry("1", [&](TDriver& d) {
        Rate(d, "32-美元");
        d.Focus("edConNum").Type("BH2024001");
        d.Pick("edBUSCTG", "0-普通保函");
        d.AnswerNextBox(IDCANCEL, "是否清空所有数据?").Click("btnClear");
        EXPECT_TRUE(d.Shows("edConNum", "BH2024001"));
        d.AnswerNextBox(IDOK, "是否清空所有数据?").Click("btnClear");
        EXPECT_TRUE(d.Shows("edConNum", ""));
        EXPECT_TRUE(d.Shows("cbxCryNum", "10-人民币"));
        EXPECT_TRUE(d.Shows("edEXGRAT", "1.0"));
        EXPECT_TRUE(d.Shows("edBUSCTG", "1-银行保函"));
        EXPECT_TRUE(d.IsVisible("edeBNKNUM"));
        EXPECT_TRUE(d.Shows("dtCONAMT", "0.00"));
    });
}

}  // namespace
}  // namespace zq::test
