/*
 * Checks how TQJListView reacts to mouse and keys: range checking, the copy keys that follow the
 * mouse, and the row colours. CheckForm supplies six rows and logs each check event in order, so a
 * test can compare both the final state from Checked() and the sequence of reports. Tests clear
 * the log between steps, since it otherwise grows over the whole test. Colours are read back from
 * the canvas recording after a forced repaint.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/lists/tqjlistview.h"
#include "listform.h"
#include "platform/vcl/messageloop.h"
#include "platform/win/dialogs.h"
#include "support/tdriver.h"

using zq::test::Lines;
using zq::test::TDriver;

namespace {

using Form = zq::test::ListForm<TQJListView>;

// Rows R0 to R5 with check boxes, each check event written as "R1 on".
struct CheckForm {
    Form f{{{"Code"}, {"Name"}, {"Amount", 3}}};
    Lines log;

    CheckForm()
    {
        // The rows and the check boxes are in place before the handler is attached, so the log
        // starts with the first thing a test does.
        for (int i = 0; i < 6; ++i)
            f.list->Add(QJStringVector{"R" + std::to_string(i), "n" + std::to_string(i), std::to_string(i)}, "A; B; C");
        f.list->SetCheckboxes(true);
        // The handler keeps a pointer to this object, so a CheckForm must stay where it was built.
        // The suffix " (all)" marks reports that arrive while the list says a check-all is
        // running.
        f.list->OnItemCheck = [this](TListItem* item, bool checked) {
            log.push_back(item->Caption().Std() + (checked ? " on" : " off") +
                          (f.list->IsCheckAllUpdating() ? " (all)" : ""));
        };
    }
    Lines Checked() const
    {
        Lines out;
        for (int i = 0; i < f.list->Items()->Count(); ++i)
            if (f.list->Items()->Item(i)->Checked())
                out.push_back(f.list->Items()->Item(i)->Caption().Std());
        return out;
    }
};

// The right button pressed on a row with Shift held, as the mouse sends it.
void ShiftRightClickRow(TQJDataListView& list, int row)
{
    const TPoint at = *list.ItemPoint(row);
    // The point is packed as mouse messages carry it, x in the low word and y in the high word: x
    // 12 and y 50 give 50 * 65536 + 12 = 3276812.
    const LPARAM point = static_cast<LPARAM>(at.X) | (static_cast<LPARAM>(at.Y) << 16);
    PostMessageA(list.Handle(), WM_RBUTTONDOWN, 0x0002 | 0x0004, point);
    PostMessageA(list.Handle(), WM_RBUTTONUP, 0x0004, point);
    // Posted messages are handled only in ProcessMessages, so Shift is set just before it and
    // released after it; left set, it would leak into later clicks.
    zq::SetInputShift(TShiftState{ssShift});
    zq::ProcessMessages();
    zq::SetInputShift({});
}

}  // namespace

TEST(QJListViewChecks, ShiftAndCtrlClicksCheckAndUncheckRangesAndReportEachRow)
{
    CheckForm c;
    TDriver d(c.f.form.get());
    d.ClickRow("ListMain", 1).ClickRow("ListMain", 4, {ssShift});
    EXPECT_EQ(c.Checked(), (Lines{"R1", "R2", "R3", "R4"}));
    EXPECT_EQ(c.log, (Lines{"R1 on", "R2 on", "R3 on", "R4 on"}));
    c.log.clear();

    d.Press(VK_UP);
    ShiftRightClickRow(*c.f.list, 3);
    EXPECT_EQ(c.Checked(), (Lines{"R4"}));
    // Rows 1 to 3 are unchecked, so the range still starts at row 1 from the first click although
    // the Up key came in between; R4 lies outside it.
    EXPECT_EQ(c.log, (Lines{"R1 off", "R2 off", "R3 off"}));
    c.log.clear();

    d.ClickRow("ListMain", 5, {ssCtrl});
    d.ClickRow("ListMain", 4, {ssCtrl});
    EXPECT_EQ(c.Checked(), (Lines{"R5"}));
    // Ctrl+click flips a single row: R5 was off and goes on, R4 was on and goes off.
    EXPECT_EQ(c.log, (Lines{"R5 on", "R4 off"}));
    c.log.clear();

    // A click in a row's box checks it and leaves the selection where it was.
    d.ClickAt("ListMain", {12, c.f.list->ItemPoint(0)->Y});
    EXPECT_EQ(c.Checked(), (Lines{"R0", "R5"}));
    EXPECT_EQ(c.f.list->ItemIndex(), 4);
    // Space acts on the selected row, still row 4 after the click in row 0's box, so R4 is checked
    // again.
    d.Press(VK_SPACE);
    EXPECT_EQ(c.Checked(), (Lines{"R0", "R4", "R5"}));
    EXPECT_EQ(c.log, (Lines{"R0 on", "R4 on"}));
}

TEST(QJListViewChecks, CheckAllReportsEveryRowOnceAfterAllAreChecked)
{
    CheckForm c;
    c.f.list->CheckAll();
    EXPECT_EQ(c.Checked().size(), 6u);
    EXPECT_EQ(c.log, (Lines{"R0 on (all)", "R1 on (all)", "R2 on (all)", "R3 on (all)", "R4 on (all)", "R5 on (all)"}));
    EXPECT_FALSE(c.f.list->IsCheckAllUpdating());
    EXPECT_EQ(c.f.list->CheckedCount(), 6);
    c.log.clear();
    c.f.list->UnCheckAll();
    EXPECT_EQ(c.f.list->CheckedCount(), 0);
    EXPECT_EQ(c.log.size(), 6u);
    c.log.clear();

    // Row 6 is one past the last row, and later the boxes are switched off; in both cases the
    // calls change nothing and report nothing.
    c.f.list->CheckItem(6, true, true);
    c.f.list->SetCheckboxes(false);
    c.f.list->CheckItem(0, true, true);
    c.f.list->CheckAll();
    EXPECT_EQ(c.f.list->CheckedCount(), 0);
    EXPECT_TRUE(c.log.empty());
}

TEST(QJListViewChecks, CtrlCAndCtrlRCopyTheCellAndTheRowUnderTheMouse)
{
    CheckForm c;
    c.f.list->SetCheckboxes(false);
    TDriver d(c.f.form.get());
    d.ClickRow("ListMain", 0);
    const int y = c.f.list->ItemPoint(2)->Y;
    // Row 0 is selected, yet the copied text comes from row 2: the keys follow the mouse. x = 100
    // lies in the Name column and x = 10 in Code.
    d.MoveMouse("ListMain", {100, y}).Press('C', {ssCtrl});
    EXPECT_EQ(zq::GetClipboardText(), "n2");
    d.MoveMouse("ListMain", {10, y}).Press('R', {ssCtrl});
    EXPECT_EQ(zq::GetClipboardText(), "R2\tn2\t2.00\r\n");
    // Right of the last column, or under the last row, nothing is copied.
    d.MoveMouse("ListMain", {300, y}).Press('C', {ssCtrl});
    d.MoveMouse("ListMain", {10, 190}).Press('R', {ssCtrl});
    EXPECT_EQ(zq::GetClipboardText(), "R2\tn2\t2.00\r\n");
}

TEST(QJListViewChecks, RowsAlternateTheirColoursAndASelectedRowTakesTheSelectionColours)
{
    CheckForm c;
    Lines drawn;
    c.f.list->OnCustomDrawItemEx = [&drawn](TCustomListView*, TListItem* item, TCustomDrawState, bool&) {
        drawn.push_back(item->Caption().Std());
    };
    TDriver d(c.f.form.get());
    d.ClickRow("ListMain", 1);
    // Repaints the list and returns the colours of the first three fills at or below the header,
    // one for each of the top three rows.
    auto fills = [&] {
        c.f.list->Invalidate();
        d.Wait(0);
        std::vector<TColor> out;
        for (const TCanvasOp& op : c.f.list->Canvas()->Recording())
            if (op.kind == TCanvasOp::FillRect && op.rect.Top >= c.f.list->HeaderPixels() && out.size() < 3)
                out.push_back(op.color);
        return out;
    };
    const TColor odd = static_cast<TColor>(15526095), even = static_cast<TColor>(15204351);
    EXPECT_EQ(fills(), (std::vector<TColor>{odd, static_cast<TColor>(12632256), odd}));
    // This swaps just the colour of the selected row; the rows around it keep theirs.
    c.f.list->UseColor(false);
    EXPECT_EQ(fills(), (std::vector<TColor>{odd, static_cast<TColor>(15658703), odd}));
    c.f.list->SetOddRowColor(clAqua);
    d.ClickRow("ListMain", 0);
    // The selection moved to row 0, so row 1 shows the even colour again and row 2 takes the new
    // odd one.
    EXPECT_EQ(fills(), (std::vector<TColor>{static_cast<TColor>(15658703), even, clAqua}));
    EXPECT_EQ(Lines(drawn.begin(), drawn.begin() + 3), (Lines{"R0", "R1", "R2"}));
}
