#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/lists/tfrmsumdetail.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tscreen.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

using Lines = std::vector<std::string>;

SumResult Figures(int32_t count, int64_t tenThousandths, const char* name)
{
    return {count, zq::Decimal::FromInt(tenThousandths, 4), name};
}

std::unique_ptr<TfrmSumDetail> Window(const SumResults& results)
{
    return std::unique_ptr<TfrmSumDetail>(Create<TfrmSumDetail>(nullptr, ltAnsi, results));
}

}  // namespace

TEST(SumDetail, ShowsOneRowPerGroupAndOneColumnPerTotalledColumn)
{
    const SumResults results{{{"RMB", Figures(10, 12345000, "Amount")}, {"USD", Figures(2, 1000000, "Amount")}},
                             {{"EUR", Figures(1, -5000, "Fee")}, {"RMB", Figures(3, 0, "Fee")}}};
    auto window = Window(results);
    const int designed = Window({})->Width();
    TDriver d(window.get());
    EXPECT_EQ(d.Text("lvDetail"), "Summary type | Amount records / amount | Fee records / amount");
    EXPECT_EQ(d.Rows("lvDetail"), (Lines{"RMB | 10 / 1,234.50 | 3 / 0.00", "USD | 2 / 100.00 | ", "EUR |  | 1 / -0.50"}));
    EXPECT_EQ(window->Caption(), "Summary detail info");
    EXPECT_EQ(window->Width(), designed + 2 * 180);
    EXPECT_EQ(window->Position(), poScreenCenter);
}

TEST(SumDetail, CountedRowsShowZeroTotalsAndAnEmptyResultLeavesTheDesignedWindow)
{
    auto counted = Window({{{"", Figures(4, 0, "")}}});
    TDriver d(counted.get());
    EXPECT_EQ(d.Text("lvDetail"), "Summary type |  records / amount");
    EXPECT_EQ(d.Rows("lvDetail"), (Lines{" | 4 / 0.00"}));

    auto empty = Window({});
    EXPECT_EQ(empty->Left(), 303);
    EXPECT_EQ(empty->Top(), 305);
    EXPECT_EQ(empty->ClientWidth(), 141);
    EXPECT_EQ(empty->lvDetail->Columns()->Count(), 1);
    EXPECT_EQ(empty->lvDetail->Items()->Count(), 0);
}

TEST(SumDetail, StopsGrowingBeforeTheScreensWidth)
{
    SumResults many(8, SumGroups{{"RMB", Figures(1, 10000, "A")}});
    auto window = Window(many);
    EXPECT_LT(window->Width(), Screen->Width());
    EXPECT_GE(window->Width() + 180, Screen->Width());
    EXPECT_EQ(window->lvDetail->Columns()->Count(), 9);
}

TEST(SumDetail, RowsAlternateTheirColours)
{
    auto window = Window({{{"A", Figures(1, 0, "x")}, {"B", Figures(1, 0, "x")}, {"C", Figures(1, 0, "x")}}});
    TDriver d(window.get());
    d.ClickRow("lvDetail", 1);
    window->lvDetail->Invalidate();
    d.Wait(0);
    std::vector<TColor> fills;
    for (const TCanvasOp& op : window->lvDetail->Canvas()->Recording())
        if (op.kind == TCanvasOp::FillRect && op.rect.Top >= window->lvDetail->HeaderPixels())
            fills.push_back(op.color);
    EXPECT_EQ(fills, (std::vector<TColor>{static_cast<TColor>(15526095), static_cast<TColor>(15658703),
                                          static_cast<TColor>(15526095)}));
}
