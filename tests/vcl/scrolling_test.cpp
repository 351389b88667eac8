// Scrolling as the class library keeps it: the bars' ranges, the scroll messages, the wheel and
// the keys, and where a wheel that nobody takes ends.

#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "platform/rtl/tstrings.h"
#include "platform/vcl/scrolling.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tlistbox.h"
#include "platform/vcl/tlistview.h"
#include "platform/vcl/tmemo.h"
#include "platform/vcl/tpanel.h"
#include "platform/vcl/tstringgrid.h"
#include "platform/vcl/ttreeview.h"
#include "platform/win/keys.h"
#include "smallform.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

// A report list whose columns are wider than it, and whose rows are more than it shows.
struct WideList {
    FormPtr form = MakeForm("FormWide");
    // Initialized after form, which it needs, because members are set up in the order they are
    // declared. The form owns the list and frees it.
    TListView* list = Add<TListView>(form.get(), "ListWide", 10, 10, 300, 200);

    WideList()
    {
        list->SetViewStyle(vsReport);
        // Eight columns of 100 pixels make 800 across, far more than the list's 300.
        for (int c = 0; c < 8; ++c) {
            TListColumn* column = list->Columns()->Add();
            column->SetCaption(AnsiString("C" + std::to_string(c)));
            column->SetWidth(100);
        }
        for (int r = 0; r < 40; ++r)
            list->Items()->Add()->SetCaption(AnsiString("R" + std::to_string(r)));
    }
    // Dereferences the range unchecked, which holds because the columns give this list a
    // horizontal one.
    int Across() const { return zq::ScrollRangeOf(*list, SB_HORZ)->pos; }
};

TEST(Scrolling, AWideListShowsBothBarsAndItsLastColumnComesFullyIntoView)
{
    WideList f;
    std::optional<zq::ScrollRange> across = zq::ScrollRangeOf(*f.list, SB_HORZ), down = zq::ScrollRangeOf(*f.list, SB_VERT);
    // Both ranges are dereferenced below, so the test must stop here if either is missing.
    ASSERT_TRUE(across && down);
    EXPECT_TRUE(across->Shown());
    EXPECT_TRUE(down->Shown());
    // The vertical bar takes its width from the columns' view.
    EXPECT_EQ(across->page, f.list->ClientWidth() - zq::kScrollBarPixels);
    f.list->Perform(WM_HSCROLL, MakeScrollWParam(SB_BOTTOM, 0), 0);
    // The farthest position is the content less one page, which puts the right edge of the last
    // column at the right edge of the view.
    EXPECT_EQ(f.Across(), 800 - across->page);
    // Column 7 spans 700 to 800 and is in view; column 0 ends at 100, left of the view, and so has
    // no point to click.
    EXPECT_TRUE(f.list->HeaderPoint(7));
    EXPECT_FALSE(f.list->HeaderPoint(0));
}

struct WheelCase {
    const char* what;
    UINT message;
    int delta;
    TShiftState shift;
    int across, down;  // the positions after it
    // Filled in at each row of the table, since a default member initializer takes the place of
    // the initialization that uses it.
    std::source_location where = std::source_location::current();
};

TEST(Scrolling, TheWheelScrollsDownTheTiltAndShiftWheelAcross)
{
    // One notch moves three lines: three rows down, or three steps of 10 pixels across. Each case
    // also checks that the other direction stays at 0.
    const WheelCase cases[] = {
        {"a notch towards the operator", WM_MOUSEWHEEL, -120, {}, 0, 3},
        {"a tilt to the right", WM_MOUSEHWHEEL, 120, {}, 30, 0},
        {"Shift and a notch towards the operator", WM_MOUSEWHEEL, -120, TShiftState{ssShift}, 30, 0},
    };
    for (const WheelCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.what);
        // A new form for each case, so the positions start from zero.
        WideList f;
        TDriver d(f.form.get());
        if (c.message == WM_MOUSEWHEEL) {
            d.Wheel("ListWide", c.delta, c.shift);
        } else {
            // The delta travels in the high word of the WPARAM. Going through uint16_t keeps a
            // negative delta's sign bits out of the rest; the low word stays 0, meaning no key or
            // button is held.
            f.list->Perform(c.message, static_cast<WPARAM>(static_cast<uint16_t>(c.delta)) << 16, 0);
        }
        EXPECT_EQ(f.Across(), c.across);
        EXPECT_EQ(f.list->TopItem()->Index(), c.down);
    }
}

TEST(Scrolling, LeftAndRightScrollAReportAcrossAndLeaveTheSelectedRow)
{
    WideList f;
    TDriver d(f.form.get());
    d.ClickRow("ListWide", 2).Press(VK_RIGHT).Press(VK_RIGHT);
    EXPECT_EQ(f.list->Selected()->Index(), 2);
    // Each press moves 10 pixels, so two give 20, while the selection stays on the clicked row.
    EXPECT_EQ(f.Across(), 20);
    d.Press(VK_LEFT);
    EXPECT_EQ(f.Across(), 10);
}

TEST(Scrolling, TheDriverBringsAColumnOutOfViewIntoViewBeforeItClicksIt)
{
    WideList f;
    std::string clicked;
    f.list->OnColumnClick = [&](TObject*, TListColumn* column) { clicked = column->Caption().Std(); };
    TDriver d(f.form.get());
    d.ClickHeader("ListWide", 7);
    EXPECT_EQ(clicked, "C7");
    // The first click left the view scrolled to the right, so this one has to bring column 0 back
    // from the other side.
    d.ClickHeader("ListWide", 0);
    EXPECT_EQ(clicked, "C0");
}

// Every control that scrolls takes the bar's requests and tells its range.
TEST(Scrolling, ListBoxesTreesGridsAndMemosScrollByTheirBars)
{
    FormPtr form = MakeForm("FormScrolls");
    TListBox* box = Add<TListBox>(form.get(), "ListBox", 10, 10, 100, 60);
    for (int i = 0; i < 20; ++i)
        box->Items()->Add(AnsiString("item " + std::to_string(i)));
    TTreeView* tree = Add<TTreeView>(form.get(), "Tree", 120, 10, 100, 60);
    for (int i = 0; i < 20; ++i)
        tree->Items()->Add(nullptr, AnsiString("node " + std::to_string(i)));
    TStringGrid* grid = Add<TStringGrid>(form.get(), "Grid", 10, 80, 200, 100);
    grid->SetColCount(12);
    grid->SetRowCount(30);
    TMemo* memo = Add<TMemo>(form.get(), "Memo", 230, 10, 100, 60);
    memo->SetScrollBars(ssVertical);
    for (int i = 0; i < 20; ++i)
        memo->Lines()->Add(AnsiString("line " + std::to_string(i)));
    TDriver d(form.get());
    // The list's type is spelled out because four different pointer types give the compiler
    // nothing common to deduce.
    for (TWinControl* c : std::initializer_list<TWinControl*>{box, tree, grid, memo}) {
        SCOPED_TRACE(c->Name().Std());
        std::optional<zq::ScrollRange> before = zq::ScrollRangeOf(*c, SB_VERT);
        ASSERT_TRUE(before && before->Shown());
        c->Perform(WM_VSCROLL, MakeScrollWParam(SB_LINEDOWN, 0), 0);
        // A line is one unit of the range in each of the four controls.
        EXPECT_EQ(zq::ScrollRangeOf(*c, SB_VERT)->pos, before->pos + 1);
        c->Perform(WM_VSCROLL, MakeScrollWParam(SB_BOTTOM, 0), 0);
        EXPECT_EQ(zq::ScrollRangeOf(*c, SB_VERT)->pos, zq::ScrollRangeOf(*c, SB_VERT)->Last());
        c->Perform(WM_VSCROLL, MakeScrollWParam(SB_THUMBPOSITION, 2), 0);
        // The thumb request carries an absolute position, so it lands on 2 although the bar was
        // just at its end.
        EXPECT_EQ(zq::ScrollRangeOf(*c, SB_VERT)->pos, 2);
    }
    // The controls' own first-line properties must agree with the bar, not just the range reported
    // for it.
    EXPECT_EQ(box->TopIndex(), 2);
    EXPECT_EQ(memo->TopLine(), 2);
    // SB_LINEDOWN has the same value as SB_LINERIGHT, so on the horizontal bar it moves one column
    // right, from 1 past the fixed column to 2.
    grid->Perform(WM_HSCROLL, MakeScrollWParam(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(grid->LeftCol(), 2);
}

TEST(Scrolling, AWheelNobodyTakesGoesUpTheParentsOnceAndEndsAtTheForm)
{
    FormPtr form = MakeForm("FormWheel");
    TPanel* panel = Add<TPanel>(form.get(), "PanelTop", 0, 0, 300, 100);
    TLabel* label = Add<TLabel>(panel, "LabelName", 10, 10, 80, 16);
    label->SetCaption("户名:");
    Lines log;
    // The handlers leave the bool as it came, which is what sends the wheel on to the parent. Each
    // captures its name by value, as the loop variable is gone when it runs.
    for (TControl* c : std::initializer_list<TControl*>{label, panel, form.get()})
        c->OnMouseWheel = [&log, name = c->Name().Std()](TObject*, TShiftState, int, TPoint, bool&) { log.push_back(name); };
    TDriver d(form.get());
    d.Wheel("LabelName", -120);
    // Comparing the whole log also catches a control that is asked twice.
    EXPECT_EQ(log, (Lines{"LabelName", "PanelTop", "FormWheel"}));
}

}  // namespace
