#include "business/lookup/tquomanfrm.h"

#include <memory>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "support/tdriver.h"

namespace zq::test {
namespace {

constexpr char kFilter[] = "CRLTYP=C ;CRYNUM=10 ;CLTNBR=1001 ;BUSTYP=0030";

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
    // The opener's way: made with the filter (the query runs then), shown modally with the
    // operator's action, read.
    std::unique_ptr<TQuoManFrm> Open(std::function<void(TDriver&)> action, int* result = nullptr)
    {
        std::unique_ptr<TQuoManFrm> picker(Create<TQuoManFrm>(Application, Rec(kFilter)));
        const int shown = RunModal(*picker, std::move(action));
        if (result)
            *result = shown;
        return picker;
    }
};

TEST_F(CreditLinePicker, QueriesWhileItIsMadeWithTheOpenersFilter)
{
    Reply("LOCRLVQY", kLines);
    std::unique_ptr<TQuoManFrm> picker(Create<TQuoManFrm>(Application, Rec(kFilter)));
    EXPECT_EQ(SentRecords("LOCRLVQY"), QJPropertyVector{Rec(kFilter)});
    EXPECT_EQ(picker->Rows.size(), 3u);
    EXPECT_EQ(picker->GetSelection(), QJProperty());
}

TEST_F(CreditLinePicker, ListsTheLinesByLinkNumberWithTheirCodesAsNames)
{
    Reply("LOCRLVQY", kLines);
    std::vector<std::string> rows;
    std::string sums;
    std::string status;
    bool choosable = true;
    Open([&](TDriver& m) {
        rows = m.Rows("lvResult");
        sums = m.Caption("SumLabel");
        status = m.StatusText();
        choosable = m.IsEnabled("btnAdd");
    });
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
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CreditLinePicker, AChoiceHandsBackTheLinesValuesAndItsWholeRow)
{
    Reply("LOCRLVQY", kLines);
    int result = 0;
    QJProperty selection;
    std::unique_ptr<TQuoManFrm> picker = Open(
        [&](TDriver& m) {
            m.ClickRow("lvResult", 2);
            EXPECT_TRUE(m.IsEnabled("btnAdd"));
            m.Click("btnAdd");
        },
        &result);
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(picker->Chosen);
    EXPECT_EQ(picker->ChosenCRLBUS, "BUS30");
    EXPECT_EQ(picker->ChosenCRLAVE, "1000.5");
    EXPECT_EQ(picker->ChosenCONTRT, "HT3");
    EXPECT_EQ(picker->ChosenCRYNUM, "32");
    EXPECT_EQ(picker->ChosenCurrencySuffix, "(US$)");
    selection = picker->GetSelection();
    EXPECT_EQ(selection.GetValue("CRLNUM"), "L3");
    for (const char* name : {"STSCO2", "BUSTY2", "CRYNU2", "GRTTY2", "ENTNU2", "TRSTY2"})
        EXPECT_TRUE(selection.IsKeyExist(name)) << name;
    EXPECT_EQ(selection.GetValue("TRSTY2"), "占用");
}

TEST_F(CreditLinePicker, ADoubleClickChoosesAsTheButtonDoes)
{
    Reply("LOCRLVQY", kLines);
    std::unique_ptr<TQuoManFrm> picker = Open([](TDriver& m) { m.DoubleClickRow("lvResult", 1); });
    EXPECT_TRUE(picker->Chosen);
    EXPECT_EQ(picker->ChosenCRLBUS, "BUS20");
    EXPECT_EQ(picker->ChosenCurrencySuffix, "(J)");
}

TEST_F(CreditLinePicker, LeavingChoosesNothing)
{
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\n");
    std::unique_ptr<TQuoManFrm> picker = Open([](TDriver& m) {
        EXPECT_TRUE(m.Rows("lvResult").empty());
        EXPECT_FALSE(m.IsEnabled("btnAdd"));
        m.Click("btnExit");
    });
    EXPECT_FALSE(picker->Chosen);
    EXPECT_EQ(picker->ChosenCRLBUS, "");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CreditLinePicker, AServerErrorOpensItEmptyAfterOneBox)
{
    ServerError("LOCRLVQY", "LO00001", "额度查询失败");
    std::string status;
    std::vector<std::string> rows{"unread"};
    std::unique_ptr<TQuoManFrm> picker = Open([&](TDriver& m) {
        status = m.StatusText();
        rows = m.Rows("lvResult");
        m.Click("btnExit");
    });
    EXPECT_EQ(status, "LOTRQ03");
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_FALSE(picker->Chosen);
}

}  // namespace
}  // namespace zq::test
