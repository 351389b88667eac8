/*
 * Puts a TQJListView on a test form and checks the strips under its rows, which count and total
 * either the whole list or just its checked rows. SumForm supplies four columns and four rows. A
 * test sets the columns to sum and the column to group by, adds rows, lets the list paint, and
 * reads the strip's label through the driver. The same figures are also read from GetSumResult,
 * GetTotalMoney and the detail window, so a change to the summing shows in several places.
 */
#include <gtest/gtest.h>

#include <string>

#include "controls/lists/tqjlistview.h"
#include "listform.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tpanel.h"
#include "platform/vcl/tspeedbutton.h"
#include "support/tdriver.h"

using zq::test::Lines;
using zq::test::TDriver;

namespace {

using Form = zq::test::ListForm<TQJListView>;

// Code, currency and two amounts; English texts.
struct SumForm {
    Form f;
    // The strip texts show the third caption as "Amount", so the spaces around it here test the
    // trimming. The tags 3 and 2 both give amount columns: a fee of 0.5 is rendered as 0.50.
    explicit SumForm(int width = 400, int height = 200) : f({{"Code"}, {"Currency"}, {" Amount ", 3}, {"Fee", 2}}, width, height)
    {
        f.list->SetLanguage(ltAnsi);
    }
    void Fill()
    {
        // The expected sums come from these rows: RMB amounts are 1,000.10 + 234.40 + 0 = 1,234.50
        // and RMB fees are 1 - 2 + 0.5 = -0.50. The only USD row has the amount 100 and an empty
        // fee.
        const char* rows[][4] = {{"A1", "RMB", "1,000.10", "1"}, {"A2", "USD", "100", ""}, {"A3", "RMB", "234.40", "-2"},
                                 {"A4", "RMB", "0", "0.5"}};
        for (auto& row : rows)
            f.list->Add(QJStringVector{row[0], row[1], row[2], row[3]}, "A; B; C; D");
    }
    std::string Strip(TDriver& d, bool checked)
    {
        return d.Caption(std::string("ListMain/") + (checked ? "SumCheckedPanel" : "SumAllPanel") + "/SumLabel");
    }
};

}  // namespace

TEST(QJListViewSums, TheAllRowsStripCountsAndTotalsPerGroupAtTheNextPaint)
{
    SumForm s;
    s.f.list->SetSumColIndexs("2");
    s.f.list->SetSumGroupBy("1");
    s.f.list->SetSumIsShowAll(true);
    TDriver d(s.f.form.get());
    d.Wait(0);
    // Switching the strip on is not enough: an empty list shows none.
    EXPECT_FALSE(d.IsVisible("ListMain/SumAllPanel"));
    s.Fill();
    d.Wait(0);
    EXPECT_TRUE(d.IsVisible("ListMain/SumAllPanel"));
    EXPECT_EQ(s.Strip(d, false), "Total 4 records   Amount: RMB(3 / 1,234.50), USD(1 / 100.00)");
    EXPECT_NE(d.Rendering().find("Total 4 records   Amount: RMB(3 / 1,234.50)"), std::string::npos) << d.Rendering();
    EXPECT_NE(d.Rendering().find("A4 | RMB | 0.00 | 0.50"), std::string::npos) << d.Rendering();

    // Zero amounts now stop counting. A4 leaves the RMB amounts, so 3 becomes 2 while the total
    // stays, and the empty USD fee leaves no USD group under Fee. The record count still covers
    // all four rows.
    s.f.list->SetSumIfZero(false);
    s.f.list->SetSumColIndexs("2,3");
    d.Wait(0);
    EXPECT_EQ(s.Strip(d, false),
              "Total 4 records   Amount: RMB(2 / 1,234.50), USD(1 / 100.00)   Fee: RMB(3 / -0.50)");
    SumResults sums;
    s.f.list->GetSumResult(sums);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[1].count("USD"), 0u);
    // The 3 does not mean the column at index 3, whose fees add up to -0.50. The result is the
    // Amount total over both groups: 1,234.50 + 100.00.
    EXPECT_EQ(s.f.list->GetTotalMoney(3, false), "1,334.50");
    EXPECT_EQ(s.f.list->GetTotalMoney(0, false), "0.00");
}

TEST(QJListViewSums, CountingOnlyShowsTheGroupsWhenTheyAreNamed)
{
    SumForm s;
    s.f.list->SetSumIsShowAll(true);
    s.Fill();
    TDriver d(s.f.form.get());
    EXPECT_EQ(s.Strip(d, false), "Total 4 records");
    s.f.list->SetSumGroupBy("1");
    // Requests a paint before the strip is read again. With no column to sum, a group shows just
    // its row count: A1, A3 and A4 for RMB, A2 for USD.
    s.f.list->Invalidate();
    d.Wait(0);
    EXPECT_EQ(s.Strip(d, false), "Total 4 records   RMB(3), USD(1)");
}

TEST(QJListViewSums, TheCheckedStripFollowsEachCheckAtOnceAndLiesUnderTheOther)
{
    SumForm s;
    s.f.list->SetCheckboxes(true);
    s.f.list->SetSumIsShowAll(true);
    s.f.list->SetSumIsShowChecked(true);
    s.Fill();
    TDriver d(s.f.form.get());
    EXPECT_EQ(s.Strip(d, true), "Checked 0 records");
    // Space toggles the row that the click has focused, so rows 0 and 2 end up checked.
    d.ClickRow("ListMain", 0).Press(VK_SPACE).ClickRow("ListMain", 2).Press(VK_SPACE);
    EXPECT_EQ(s.Strip(d, true), "Checked 2 records");
    s.f.list->SetSumColIndexs("2");
    s.f.list->SetSumGroupBy("1");
    // Row 2 still has the focus, so this space unchecks it. Only A1 remains, and the strip is
    // rebuilt with the sum settings made just before.
    d.Press(VK_SPACE);
    EXPECT_EQ(s.Strip(d, true), "Checked 1 records(records/amount)   Amount: RMB(1 / 1,000.10)");
    const TPanel* all = s.f.list->SumPanel(false);
    const TPanel* checked = s.f.list->SumPanel(true);
    // Each strip is 20 high. The checked strip takes the bottom edge and the strip for all rows
    // lies directly above it.
    EXPECT_EQ(checked->Top(), s.f.list->ClientHeight() - 20);
    EXPECT_EQ(all->Top(), s.f.list->ClientHeight() - 40);
    // The strips follow the list's size.
    s.f.list->SetHeight(180);
    EXPECT_EQ(checked->Top(), s.f.list->ClientHeight() - 20);
    // From here on the list hands out no checked panel, so the pointer taken above must not be
    // used again.
    s.f.list->SetSumIsShowChecked(false);
    EXPECT_EQ(s.f.list->SumPanel(true), nullptr);
}

TEST(QJListViewSums, BadSumSettingsAreRefusedWhenTheyAreSet)
{
    SumForm s;
    s.f.list->SetSumColIndexs("2");
    // The setter throws before it stores anything, so the earlier "2" survives the refused list
    // and the group column stays empty.
    EXPECT_THROW(s.f.list->SetSumColIndexs("2,a"), EConvertError);
    EXPECT_THROW(s.f.list->SetSumGroupBy("1.5"), EConvertError);
    EXPECT_EQ(s.f.list->SumColIndexs(), "2");
    EXPECT_EQ(s.f.list->SumGroupBy(), "");
    // A column the list does not have reads as empty cells.
    s.f.list->SetSumColIndexs("9");
    s.f.list->SetSumIsShowAll(true);
    s.Fill();
    TDriver d(s.f.form.get());
    // A missing column has no caption, hence nothing before the colon. Its four empty cells count
    // as zeros in one unnamed group.
    EXPECT_EQ(s.Strip(d, false), "Total 4 records   : (4 / 0.00)");
}

TEST(QJListViewSums, ADoubleClickOnAStripOpensTheDetailWindowWithTheSameFigures)
{
    SumForm s(200);
    s.f.list->SetSumColIndexs("2,3");
    s.f.list->SetSumGroupBy("1");
    s.f.list->SetSumIsShowAll(true);
    s.f.list->SetCheckboxes(true);
    s.f.list->SetSumIsShowChecked(true);
    s.Fill();
    TDriver d(s.f.form.get());
    // Too wide for the strip: the button at its end opens the window too.
    EXPECT_TRUE(d.IsVisible("ListMain/SumAllPanel/SumDetailButton"));
    Lines rows;
    std::string caption, header;
    // The callback has to be registered before the double click, because the window opens and
    // closes within that call and the results are read right after it.
    d.InNextModal([&](TDriver& m) {
        rows = m.Rows("lvDetail");
        caption = m.Form()->Caption().Std();
        header = m.Text("lvDetail");
    });
    d.DoubleClick("ListMain/SumAllPanel/SumLabel");
    EXPECT_EQ(caption, "Summary detail info");
    EXPECT_EQ(header, "Summary type | Amount records / amount | Fee records / amount");
    // Zeros count here, so the empty USD fee gives 1 / 0.00 and does not drop out.
    EXPECT_EQ(rows, (Lines{"RMB | 3 / 1,234.50 | 3 / -0.50", "USD | 1 / 100.00 | 1 / 0.00"}));
    d.InNextModal([&](TDriver& m) { rows = m.Rows("lvDetail"); });
    d.Click("ListMain/SumAllPanel/SumDetailButton");
    EXPECT_EQ(rows.size(), 2u);
    // No row checked: nothing to show, nothing opens.
    d.DoubleClick("ListMain/SumCheckedPanel");
}

TEST(QJListViewSums, TheLastRowsScrollUpAboveTheStripsAndTheWheelMovesOneLine)
{
    SumForm s;
    s.f.list->SetSumIsShowAll(true);
    for (int i = 0; i < 30; ++i)
        s.f.list->Add(QJStringVector{"R" + std::to_string(i)}, "A");
    TDriver d(s.f.form.get());
    const HWND h = s.f.list->Handle();
    SendMessageA(h, WM_VSCROLL, MakeScrollWParam(SB_BOTTOM, 0), 0);
    const TListItem* last = s.f.list->Items()->Item(29);
    // The strips cover the lower part of the list, so scrolling to the end must leave the last
    // row's bottom edge no lower than the strip's top.
    EXPECT_LE(last->DisplayRect(drBounds).Bottom, s.f.list->SumPanel(false)->Top());
    SendMessageA(h, WM_VSCROLL, MakeScrollWParam(SB_TOP, 0), 0);
    // One wheel notch is 120, and a negative value scrolls down. The first visible row goes from 0
    // to 1, a single line per notch.
    d.Wheel("ListMain", -120);
    EXPECT_EQ(s.f.list->TopItem()->Index(), 1);
    d.Wheel("ListMain", 120);
    EXPECT_EQ(s.f.list->TopItem()->Index(), 0);
}
