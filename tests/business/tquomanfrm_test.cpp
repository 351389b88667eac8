/*
 * Drives the credit line picker as an operator would and checks what it asks the server, what it
 * shows and what it hands back. A test scripts the LOCRLVQY answer first, because the query runs
 * while the picker is being made. Pick then opens the window and runs the test's action inside it.
 * What the action reads goes into locals that are checked after the window closes, while the
 * returned optional tells a choice from an exit.
 */
#include <optional>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "business/lookup/pickers.h"
#include "support/tdriver.h"

namespace zq::test {
namespace {

using zq::lookup::PickCreditLine;
using zq::lookup::TChosenCreditLine;

// All four fields are set so that the query test sees where they go: type to CRLTYP, currency to
// CRYNUM, client to CLTNBR and business to BUSTYP. The picker does not filter the answer again: L2
// has business 0040 and currency 65 but is still listed.
const zq::lookup::TCreditLineFilter kFilter{.type = "C", .currency = "10", .client = "1001", .business = "0030"};

// Three credit lines in server order; the picker shows them by link number.
constexpr char kLines[] =
    "[LOCRLCQYZ]\r\n"
    "CRLNUM=L3 ;CRLBUS=BUS30 ;CONTRT=HT3 ;BUSTYP=0030 ;CRYNUM=32 ;ENTNUM=0101 ;CLTNBR=1001 ;CLTNAM=甲公司 ;"
    "CDTCRL=3000 ;CRLAVE=1000.5 ;STRDTV=20260101 ;ENDDTV=20261231 ;GRTTYP=1 ;STSCOD=0 ;TRSTYP=A\r\n"
    "CRLNUM=L1 ;CRLBUS=BUS10 ;CONTRT=HT1 ;BUSTYP=0030 ;CRYNUM=10 ;ENTNUM=0101 ;CLTNBR=1001 ;CLTNAM=甲公司 ;"
    "CDTCRL=5000 ;CRLAVE=2500 ;STRDTV=20260101 ;ENDDTV=20261231 ;GRTTYP=2 ;STSCOD=1 ;TRSTYP=A\r\n"
    "CRLNUM=L2 ;CRLBUS=BUS20 ;CONTRT=HT2 ;BUSTYP=0040 ;CRYNUM=65 ;ENTNUM=0102 ;CLTNBR=1001 ;CLTNAM=甲公司 ;"
    "CDTCRL=100 ;CRLAVE=100 ;STRDTV=20260101 ;ENDDTV=20261231 ;GRTTYP=1 ;STSCOD=0 ;TRSTYP=B\r\n";

class CreditLinePicker : public BusinessTest {
protected:
    // The opener's way: the helper makes the picker (the query runs then) and shows it with the
    // operator's action inside.
    std::optional<TChosenCreditLine> Pick(std::function<void(TDriver&)> action)
    {
        // Stays empty until PickCreditLine returns, which happens inside InNextModal, so the
        // capture by reference is valid for the whole modal run.
        std::optional<TChosenCreditLine> chosen;
        InNextModal(std::move(action), [&] { chosen = PickCreditLine(kFilter); });
        return chosen;
    }
};

TEST_F(CreditLinePicker, QueriesWhileItIsMadeWithTheWholeFilter)
{
    Reply("LOCRLVQY", kLines);
    // Starting at -1 keeps an action that did not run apart from a count of zero queries.
    int sentBeforeShown = -1;
    Pick([&](TDriver& m) {
        sentBeforeShown = static_cast<int>(SentRecords("LOCRLVQY").size());
        m.Click("btnExit");
    });
    EXPECT_EQ(sentBeforeShown, 1);
    // Comparing the whole list also shows that displaying the window sent no second query.
    EXPECT_EQ(SentRecords("LOCRLVQY"), QJPropertyVector{Rec("CRLTYP=C ;CRYNUM=10 ;CLTNBR=1001 ;BUSTYP=0030")});
}

TEST_F(CreditLinePicker, ListsTheLinesByLinkNumberWithTheirCodesAsNames)
{
    Reply("LOCRLVQY", kLines);
    std::vector<std::string> rows;
    std::string sums;
    std::string status;
    // Starts as true, so the later EXPECT_FALSE holds only if the action really read the button.
    bool choosable = true;
    Pick([&](TDriver& m) {
        rows = m.Rows("lvResult");
        sums = m.Caption("SumLabel");
        status = m.StatusText();
        choosable = m.IsEnabled("btnAdd");
    });
    // The answer came as L3, L1, L2. Currency 65 has no name, so its cell in L2 is blank and its
    // group in the totals has no label. Amounts get separators and two decimals: 1000.5 becomes
    // 1,000.50.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "L1 | BUS10 | HT1 | 保函额度 | 人民币 | 营业部 | 1001 | 甲公司 | 5,000.00 | 2,500.00 | 20260101 | "
                        "20261231 | 抵押 | 冻结",
                        "L2 | BUS20 | HT2 | 信用证额度 |  | 东区营业部 | 1001 | 甲公司 | 100.00 | 100.00 | 20260101 | "
                        "20261231 | 信用 | 正常",
                        "L3 | BUS30 | HT3 | 保函额度 | 美元 | 营业部 | 1001 | 甲公司 | 3,000.00 | 1,000.50 | 20260101 | "
                        "20261231 | 信用 | 正常",
                    }));
    // Both amounts summed per currency.
    EXPECT_EQ(sums, "共 3 笔   授信额度: (1 / 100.00), 美元(1 / 3,000.00), 人民币(1 / 5,000.00)   "
                    "可用额度: (1 / 100.00), 美元(1 / 1,000.50), 人民币(1 / 2,500.00)");
    EXPECT_EQ(status, "LOTRQ02");
    EXPECT_FALSE(choosable);
}

TEST_F(CreditLinePicker, AChoiceHandsBackTheLinesValuesAndItsWholeRow)
{
    Reply("LOCRLVQY", kLines);
    const std::optional<TChosenCreditLine> chosen = Pick([&](TDriver& m) {
        // Rows count from zero in the displayed order, so index 2 is L3 although the server sent
        // it first. A mix-up of the two orders would return L2 here.
        m.ClickRow("lvResult", 2);
        EXPECT_TRUE(m.IsEnabled("btnAdd"));
        m.Click("btnAdd");
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->link, "BUS30");
    // The amount comes back as the server wrote it, not as the list formats it (1,000.50).
    EXPECT_EQ(chosen->available, "1000.5");
    EXPECT_EQ(chosen->contract, "HT3");
    EXPECT_EQ(chosen->currency, "32");
    EXPECT_EQ(chosen->currencySign, "(US$)");
    // The row keeps all the server's fields and gains the looked-up names under keys ending in 2,
    // such as STSCO2 for STSCOD.
    EXPECT_EQ(chosen->row,
              Rec("CRLNUM=L3 ;CRLBUS=BUS30 ;CONTRT=HT3 ;BUSTYP=0030 ;CRYNUM=32 ;ENTNUM=0101 ;CLTNBR=1001 ;"
                  "CLTNAM=甲公司 ;CDTCRL=3000 ;CRLAVE=1000.5 ;STRDTV=20260101 ;ENDDTV=20261231 ;GRTTYP=1 ;STSCOD=0 ;"
                  "TRSTYP=A ;STSCO2=正常 ;BUSTY2=保函额度 ;CRYNU2=美元 ;GRTTY2=信用 ;ENTNU2=营业部 ;TRSTY2=占用"));
}

TEST_F(CreditLinePicker, ADoubleClickChoosesAsTheButtonDoes)
{
    Reply("LOCRLVQY", kLines);
    // Index 1 is L2. Its currency 65 has no name in the list, yet the choice still carries a sign
    // for it.
    const std::optional<TChosenCreditLine> chosen = Pick([](TDriver& m) { m.DoubleClickRow("lvResult", 1); });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->link, "BUS20");
    EXPECT_EQ(chosen->currencySign, "(J)");
}

TEST_F(CreditLinePicker, LeavingChoosesNothing)
{
    // A section without records is a valid answer: the list is empty, no row can be selected and
    // the button stays disabled.
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\n");
    const std::optional<TChosenCreditLine> chosen = Pick([](TDriver& m) {
        EXPECT_TRUE(m.Rows("lvResult").empty());
        EXPECT_FALSE(m.IsEnabled("btnAdd"));
        m.Click("btnExit");
    });
    EXPECT_FALSE(chosen);
}

TEST_F(CreditLinePicker, AServerErrorOpensItEmptyAfterOneBox)
{
    ServerError("LOCRLVQY", "LO00001", "额度查询失败");
    std::string status;
    // The filler entry makes the emptiness check below fail unless the action replaced it with the
    // real rows.
    std::vector<std::string> rows{"unread"};
    const std::optional<TChosenCreditLine> chosen = Pick([&](TDriver& m) {
        status = m.StatusText();
        rows = m.Rows("lvResult");
        m.Click("btnExit");
    });
    // The status differs from the LOTRQ02 of a successful query, so a failure can be told from an
    // empty result.
    EXPECT_EQ(status, "LOTRQ03");
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_FALSE(chosen);
}

}  // namespace
}  // namespace zq::test
