#include <memory>
#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "business/guarantee/review/texceptionhandingfrm.h"
#include "platform/rtl/create.h"
#include "platform/rtl/freewatch.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// An unhandled exception and one handled before, in server order.
constexpr char kUnhandled[] =
    "SERNUM=E0001 ;BUSNUM=B0001 ;BUSDTE=2024-03-14 ;CONNUM=BH001 ;BCFSTP=01 ;HDLSTS=0 ;BNDACT=601010000001 ;"
    "FALDES=余额不足";
constexpr char kHandled[] =
    "SERNUM=E0002 ;BUSNUM=B0002 ;BUSDTE=2024-03-14 ;CONNUM=BH002 ;BCFSTP=03 ;HDLSTS=1 ;FALDES=账户冻结 ;"
    "HDLUSR=OP02 ;HDLDTE=2024-03-15 ;HDLTIM=09:30:00";
constexpr char kUnhandledOnly[] = "HDLSTS=0 ;C_HDLSTS=未处理";

std::string Rows(std::initializer_list<const char*> rows)
{
    std::string text = "[LGBCFQRYY]\r\n";
    for (const char* row : rows)
        text += std::string(row) + "\r\n";
    return text;
}

class ExceptionHandling : public CommandWindowTest<TExceptionHandingFrm> {
protected:
    TDriver& Queried(const std::string& rows)
    {
        Reply("LGBCFQRY", rows);
        TDriver& d = Open();
        d.Click("btnQuery");
        return d;
    }
};

TEST_F(ExceptionHandling, OpensOnTheFirstStateWithNoHandlingAndSendsNothing)
{
    TDriver& d = Open();
    EXPECT_EQ(d.Form()->Caption(), "保函异常处理");
    EXPECT_TRUE(d.Shows("cbxState", "0-未处理"));
    EXPECT_EQ(d.Rows("cbxState"), (std::vector<std::string>{"0-未处理", "1-已处理"}));
    EXPECT_FALSE(d.IsEnabled("btnHandle"));
    EXPECT_TRUE(d.Rows("plResult").empty());
    EXPECT_TRUE(Codes().empty());
}

class ExceptionRanges : public ExceptionHandling, public testing::WithParamInterface<TRangeCase> {};

TEST_P(ExceptionRanges, AreCheckedBeforeTheQuery)
{
    const TRangeCase& c = GetParam();
    if (c.passes)
        Reply("LGBCFQRY", "[LGBCFQRYY]\r\n");
    TDriver& d = Open();
    if (*c.start)
        d.Focus("edBegDate").Type(c.start);
    if (*c.end)
        d.Focus("edEndDate").Type(c.end);
    if (!c.passes)
        d.AnswerNextBox(IDOK, "APPUB03");
    d.Click("btnQuery");
    EXPECT_EQ(Records("LGBCFQRY"),
              c.passes ? QJPropertyVector{Rec(WithRange("HDLSTS=0 ;C_HDLSTS=未处理", c, "STRDTE", "ENDDTE"))} : QJPropertyVector{});
}

INSTANTIATE_TEST_SUITE_P(Query, ExceptionRanges, testing::ValuesIn(kRangesAtTheQuery),
                         [](const testing::TestParamInfo<TRangeCase>& info) { return std::string(info.param.name); });

TEST_F(ExceptionHandling, AnInvalidDateStopsTheQueryAtItsCheck)
{
    TDriver& d = Open();
    d.Focus("edEndDate").Type("20241399");
    d.Click("btnQuery");
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0].rfind("DEZAV04", 0), 0u) << BoxTexts()[0];
    EXPECT_TRUE(Codes().empty());
}

TEST_F(ExceptionHandling, TheRequestHoldsTheFiltersAndTheStateWithItsName)
{
    Reply("LGBCFQRY", "[LGBCFQRYY]\r\n");
    TDriver& d = Open();
    d.Focus("edBankNum").Type("BH001");
    d.Focus("edBankName").Type("B0001");
    d.Pick("cbxState", "1-已处理");
    d.Click("btnQuery");
    EXPECT_EQ(Records("LGBCFQRY"), QJPropertyVector{Rec("CONNUM=BH001 ;BUSNUM=B0001 ;HDLSTS=1 ;C_HDLSTS=已处理")});
    EXPECT_EQ(d.StatusText(), "查询成功");
}

TEST_F(ExceptionHandling, RowsAreGatheredOverPagesAndNamed)
{
    Reply("LGBCFQRY", Rows({kUnhandled}) + "[SYCONTRSY]\r\nNXTPAG=2\r\n");
    Reply("LGBCFQRY", Rows({kHandled, "SERNUM=E0003 ;BCFSTP=77 ;HDLSTS=7"}), "NXTPAG", "2");
    TDriver& d = Open();
    d.Click("btnQuery");
    EXPECT_EQ(Records("LGBCFQRY"), (QJPropertyVector{Rec(kUnhandledOnly), Rec(kUnhandledOnly)}));
    // A code its table does not name shows nothing, never the code.
    EXPECT_EQ(d.Rows("plResult"),
              (std::vector<std::string>{
                  "E0001 | B0001 | 2024-03-14 | BH001 | 保证金解冻 | 未处理 | 601010000001 | 余额不足 |  |  | ",
                  "E0002 | B0002 | 2024-03-14 | BH002 |  | 已处理 |  | 账户冻结 | OP02 | 2024-03-15 | 09:30:00",
                  "E0003 |  |  |  |  |  |  |  |  |  | ",
              }));
    EXPECT_EQ(d.StatusText(), "查询成功");
}

TEST_F(ExceptionHandling, OnlyOneUnhandledRowMayBeHandled)
{
    TDriver& d = Queried(Rows({kUnhandled, kHandled}));
    d.ClickRow("plResult", 0);
    EXPECT_TRUE(d.IsEnabled("btnHandle"));
    d.ClickRow("plResult", 1);
    EXPECT_FALSE(d.IsEnabled("btnHandle"));
    d.ClickRow("plResult", 0);
    d.ClickRow("plResult", 1, TShiftState{ssCtrl});
    EXPECT_FALSE(d.IsEnabled("btnHandle"));
}

TEST_F(ExceptionHandling, HandlingSendsTheWholeRowThenQueriesAgain)
{
    Reply("LGBCFHDL", "[LGBCFHDLY]\r\nSERNUM=E0001\r\n");
    Reply("LGBCFQRY", Rows({kUnhandled}));
    Reply("LGBCFQRY", Rows({"SERNUM=E0001 ;HDLSTS=1 ;HDLUSR=OP01"}));
    TDriver& d = Open();
    d.Click("btnQuery");
    d.ClickRow("plResult", 0);
    d.Click("btnHandle");
    EXPECT_EQ(Records("LGBCFHDL"), QJPropertyVector{Rec(std::string(kUnhandled) + " ;C_BCFSTP=保证金解冻 ;C_HDLSTS=未处理")});
    EXPECT_EQ(Records("LGBCFQRY"), (QJPropertyVector{Rec(kUnhandledOnly), Rec(kUnhandledOnly)}));
    EXPECT_EQ(d.Rows("plResult"), std::vector<std::string>{"E0001 |  |  |  |  | 已处理 |  |  | OP01 |  | "});
    EXPECT_EQ(d.StatusText(), "查询成功");
}

TEST_F(ExceptionHandling, HandlingWithoutOneSelectedRowSendsNothing)
{
    TDriver& d = Queried(Rows({kUnhandled}));
    d.ClickRow("plResult", 0);
    Reply("LGBCFQRY", Rows({kUnhandled}));
    d.Click("btnQuery");
    ASSERT_TRUE(d.IsEnabled("btnHandle"));
    d.AnswerNextBox(IDOK, "FX00143").Click("btnHandle");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGBCFQRY", "LGBCFQRY"}));
}

TEST_F(ExceptionHandling, AFailedQueryIsShownAndLeavesTheListEmpty)
{
    Reply("LGBCFQRY", Rows({kUnhandled}));
    ServerError("LGBCFQRY", "LG00042", "closed");
    TDriver& d = Open();
    d.Click("btnQuery");
    d.Click("btnQuery");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(d.StatusText(), "查询失败");
    EXPECT_TRUE(d.Rows("plResult").empty());
}

TEST_F(ExceptionHandling, AFailedHandlingIsShownThenTheListIsQueriedAgain)
{
    ServerError("LGBCFHDL", "LG00108", "异常已处理");
    TDriver& d = Queried(Rows({kUnhandled}));
    Reply("LGBCFQRY", Rows({kUnhandled}));
    d.ClickRow("plResult", 0);
    d.Click("btnHandle");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGBCFQRY", "LGBCFHDL", "LGBCFQRY"}));
    EXPECT_EQ(d.Rows("plResult").size(), 1u);
    EXPECT_EQ(d.StatusText(), "查询成功");
}

}  // namespace
}  // namespace zq::test
