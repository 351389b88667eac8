/*
 * Checks list views in report style: selection, check boxes, header clicks, scrolling, sorting,
 * custom drawing and loading from a resource. ListForm builds a list of three columns and fills it
 * from compact row texts; LogSelection then attaches handlers that write to log, so that a test
 * can compare which events came and in what order. User actions go through TDriver, while
 * scrolling is also driven by window messages sent to the list's handle. Rows number their data
 * from 1 as they are added, which lets the sort tests tell equal captions apart.
 */
#include <gtest/gtest.h>

#include <source_location>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tlistview.h"
#include "platform/win/commctrl.h"
#include "smallform.h"
#include "support/tdriver.h"
#include "testclasses.h"

using zq::test::TDriver;

namespace {

// A report list of three columns and the given rows ("caption|sub1|sub2").
struct ListForm {
    // The members depend on their order: the list and the edit are created on the form.
    FormPtr form = MakeForm("FormList");
    TListView* list = Add<TListView>(form.get(), "ListMain", 10, 10, 300, 200);
    TEdit* edit = Add<TEdit>(form.get(), "EditOther", 10, 250);
    Lines log;

    explicit ListForm(std::initializer_list<const char*> rows = {})
    {
        list->SetViewStyle(vsReport);
        list->SetRowSelect(true);
        for (const char* caption : {"Code", "Name", "Amount"})
            list->Columns()->Add()->SetCaption(caption);
        list->Column(2)->SetAlignment(taRightJustify);
        for (const char* row : rows)
            AddRow(row);
    }
    // Cuts the text at each bar: "A01|Alpha|1.00" gives the caption A01, then the sub-items Alpha
    // and 1.00. Once no bar is left, find returns npos, so substr takes the whole rest and the
    // loop ends. A text without a bar adds no sub-items, and one that ends in a bar adds an empty
    // last one.
    TListItem* AddRow(std::string_view row)
    {
        TListItem* item = list->Items()->Add();
        size_t bar = row.find('|');
        item->SetCaption(AnsiString(std::string(row.substr(0, bar))));
        while (bar != std::string_view::npos) {
            row = row.substr(bar + 1);
            bar = row.find('|');
            item->SubItems()->Add(AnsiString(std::string(row.substr(0, bar))));
        }
        // The count already includes the new item, so the first row gets 1.
        item->SetData(list->Items()->Count());
        return item;
    }
    // Rows "R0" to "R<count - 1>".
    void Numbered(int count)
    {
        for (int i = 0; i < count; ++i)
            AddRow("R" + std::to_string(i));
    }
    // Called after the rows are in place, so the log starts with what the test does. The handlers
    // capture this, so the ListForm must not move afterwards.
    void LogSelection()
    {
        list->OnSelectItem = [this](TObject*, TListItem* item, bool selected) {
            log.push_back("OnSelectItem(" + item->Caption().Std() + (selected ? ",on)" : ",off)"));
        };
        list->OnClick = [this](TObject*) { log.push_back("OnClick"); };
        list->OnDblClick = [this](TObject*) { log.push_back("OnDblClick(" + std::to_string(list->ItemIndex()) + ")"); };
        list->OnColumnClick = [this](TObject*, TListColumn* c) { log.push_back("OnColumnClick(" + c->Caption().Std() + ")"); };
    }
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->Items()->Count(); ++i)
            out.push_back(list->Items()->Item(i)->Caption().Std());
        return out;
    }
};

}  // namespace

TEST(ListView, ShowsItsHeaderAndRowsWithTheSelectedAndCheckedOnesMarked)
{
    ListForm f{"A01|Alpha|1.00", "B02|Beta"};
    TDriver d(f.form.get());
    EXPECT_TRUE(d.Shows("ListMain", "Code | Name | Amount"));
    // The second row has no third text, and its last cell comes out empty instead of being left
    // off.
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"A01 | Alpha | 1.00", "B02 | Beta | "}));
    f.list->SetCheckboxes(true);
    f.list->Items()->Item(1)->SetChecked(true);
    f.list->SetItemIndex(1);
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"[ ] A01 | Alpha | 1.00", "[x] B02 | Beta | "}));
    // Rows does not show which row is selected here, so the mark is looked for in the full
    // rendering.
    EXPECT_NE(d.Rendering().find("> [x] B02"), std::string::npos) << d.Rendering();
}

TEST(ListView, AClickOnARowSelectsItAloneAndADoubleClickActsOnIt)
{
    ListForm f{"A01", "B02", "C03"};
    f.LogSelection();
    TDriver d(f.form.get());
    d.ClickRow("ListMain", 1);
    EXPECT_EQ(f.log, (Lines{"OnSelectItem(B02,on)", "OnClick"}));
    EXPECT_EQ(d.FocusedName(), "ListMain");
    f.log.clear();
    d.DoubleClickRow("ListMain", 2);
    // The old row is reported off before the new one is reported on, and the double click comes
    // last, when ItemIndex is already 2.
    EXPECT_EQ(f.log, (Lines{"OnSelectItem(B02,off)", "OnSelectItem(C03,on)", "OnClick", "OnDblClick(2)"}));
    EXPECT_EQ(f.list->ItemFocused(), f.list->Items()->Item(2));
    f.log.clear();
    // Below the last row: nothing is selected any more.
    d.ClickAt("ListMain", {20, 150});
    EXPECT_EQ(f.log, (Lines{"OnSelectItem(C03,off)", "OnClick"}));
    EXPECT_EQ(f.list->Selected(), nullptr);
}

TEST(ListView, SelectionFromCodeFiresTheSelectEventOnceAChangeAndNothingForNoChange)
{
    ListForm f{"A01", "B02"};
    f.LogSelection();
    f.list->SetItemIndex(0);
    // Setting the same index again changes nothing and adds no event.
    f.list->SetItemIndex(0);
    f.list->Items()->Item(1)->SetSelected(true);
    EXPECT_EQ(f.log, (Lines{"OnSelectItem(A01,on)", "OnSelectItem(A01,off)", "OnSelectItem(B02,on)"}));
    EXPECT_EQ(f.list->ItemIndex(), 1);
    EXPECT_EQ(f.list->SelCount(), 1);
    // -1 clears the selection, but an index past the last row throws, unlike in a list box.
    f.list->SetItemIndex(-1);
    EXPECT_EQ(f.list->ItemIndex(), -1);
    EXPECT_THROW(f.list->SetItemIndex(2), EListError);
}

TEST(ListView, MultipleSelectionTakesCtrlAndShiftClicksAndSelectAll)
{
    ListForm f{"A", "B", "C", "D", "E"};
    f.list->SetMultiSelect(true);
    TDriver d(f.form.get());
    d.ClickRow("ListMain", 1).ClickRow("ListMain", 3, {ssShift});
    // Shift selects from the row clicked before, 1, through 3.
    EXPECT_EQ(f.list->SelCount(), 3);
    // With several rows selected, Selected gives the topmost one, not the one clicked last.
    EXPECT_EQ(f.list->Selected(), f.list->Items()->Item(1));
    d.ClickRow("ListMain", 2, {ssCtrl});
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"A |  | ", "* B |  | ", "C |  | ", "* D |  | ", "E |  | "}));
    f.list->SelectAll();
    EXPECT_EQ(f.list->SelCount(), 5);
    d.ClickRow("ListMain", 4);
    EXPECT_EQ(f.list->SelCount(), 1);
    f.list->SetMultiSelect(false);
    // Without multiple selection SelectAll has no effect, and the one selected row stays.
    f.list->SelectAll();
    EXPECT_EQ(f.list->SelCount(), 1);
}

TEST(ListView, AHeaderClickReportsItsColumnAndLeavesRowsAndClicksAlone)
{
    ListForm f{"A01", "B02"};
    f.LogSelection();
    TDriver d(f.form.get());
    d.ClickHeader("ListMain", 2);
    EXPECT_EQ(f.log, (Lines{"OnColumnClick(Amount)"}));
    f.log.clear();
    // The header is still there to be clicked but no longer reports it. A column that does not
    // exist, or a hidden header, makes the driver throw instead.
    f.list->SetColumnClick(false);
    d.ClickHeader("ListMain", 0);
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.list->Selected(), nullptr);
    EXPECT_THROW(d.ClickHeader("ListMain", 3), zq::test::DriverError);
    f.list->SetShowColumnHeaders(false);
    EXPECT_THROW(d.ClickHeader("ListMain", 0), zq::test::DriverError);
}

TEST(ListView, AHeaderRightClickReportsItsColumnBeforeTheContextPopup)
{
    ListForm f{"A01", "B02"};
    f.list->OnColumnRightClick = [&](TObject*, TListColumn* column, TPoint) {
        f.log.push_back("OnColumnRightClick(" + column->Caption().Std() + ")");
    };
    f.list->OnContextPopup = [&](TObject*, TPoint, bool& handled) {
        f.log.push_back("OnContextPopup");
        // Marks the popup as dealt with, so no default menu handling follows.
        handled = true;
    };
    TDriver d(f.form.get());
    d.RightClickHeader("ListMain", 1);
    EXPECT_EQ(f.log, (Lines{"OnColumnRightClick(Name)", "OnContextPopup"}));
    f.log.clear();
    d.RightClickRow("ListMain", 1);
    EXPECT_EQ(f.log, (Lines{"OnContextPopup"}));
}

TEST(ListView, TheCheckBoxChangesOnAClickInItsBoxOrOnSpaceWithoutMovingTheSelection)
{
    ListForm f{"A01", "B02", "C03"};
    f.list->SetCheckboxes(true);
    Lines changes;
    f.list->OnChange = [&](TObject*, TListItem* item, TItemChange change) {
        // Other kinds of change are left out; a row's check mark is reported as a change of its
        // state.
        if (change == ctState)
            changes.push_back(item->Caption().Std() + (item->Checked() ? " checked" : " unchecked"));
    };
    TDriver d(f.form.get());
    d.ClickRow("ListMain", 0);
    TPoint box = *f.list->ItemPoint(2);
    // ItemPoint supplies the height of row 2; an x of 10 falls in the check box, which lies left
    // of the label's start at 22.
    box.X = 10;
    // Drops whatever selecting row 0 reported, so only the click on the box is counted.
    changes.clear();
    d.ClickAt("ListMain", box);
    EXPECT_TRUE(f.list->Items()->Item(2)->Checked());
    EXPECT_EQ(f.list->ItemIndex(), 0);
    EXPECT_EQ(changes, (Lines{"C03 checked"}));
    // Space acts on the selected row 0, not on row 2, whose box was clicked last.
    d.Press(VK_SPACE);
    EXPECT_TRUE(f.list->Items()->Item(0)->Checked());
    d.ClickAt("ListMain", box);
    EXPECT_FALSE(f.list->Items()->Item(2)->Checked());
}

TEST(ListView, ArrowKeysMoveTheSelectionAndKeepItInView)
{
    ListForm f;
    f.Numbered(30);
    TDriver d(f.form.get());
    int shown = f.list->VisibleRowCount();
    // With at least three rows in view, the two steps down need no scrolling.
    ASSERT_GT(shown, 2);
    d.ClickRow("ListMain", 0).Press(VK_DOWN).Press(VK_DOWN);
    EXPECT_EQ(f.list->ItemIndex(), 2);
    d.Press(VK_END);
    EXPECT_EQ(f.list->ItemIndex(), 29);
    // The last row is at the bottom of the view: with 10 rows shown, the top one would be 20.
    EXPECT_EQ(f.list->TopItem()->Index(), 30 - shown);
    // Up on the first row stays there and does not wrap round to the last.
    d.Press(VK_HOME).Press(VK_UP);
    EXPECT_EQ(f.list->ItemIndex(), 0);
    EXPECT_EQ(f.list->TopItem()->Index(), 0);
}

TEST(ListView, ScrollsByTheBarTheWheelAndTheRangeItsOwnerSets)
{
    ListForm f;
    f.Numbered(30);
    TDriver d(f.form.get());
    HWND h = f.list->Handle();
    int shown = static_cast<int>(SendMessageA(h, LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_EQ(shown, f.list->VisibleRowCount());
    SendMessageA(h, WM_VSCROLL, MakeScrollWParam(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(SendMessageA(h, LVM_GETTOPINDEX, 0, 0), 1);
    // One notch of the wheel moves three rows, from 1 to 4.
    d.Wheel("ListMain", -120);
    EXPECT_EQ(f.list->TopItem()->Index(), 4);
    SendMessageA(h, WM_VSCROLL, MakeScrollWParam(SB_BOTTOM, 0), 0);
    EXPECT_EQ(f.list->TopItem()->Index(), 30 - shown);

    SCROLLINFO info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(h, SB_VERT, &info));
    EXPECT_EQ(info.nMax, 29);
    EXPECT_EQ(static_cast<int>(info.nPage), shown);
    // The furthest position is nMax - nPage + 1, here 29 - shown + 1.
    EXPECT_EQ(info.nPos, 30 - shown);
    // A longer range with a smaller page lets the last rows come up above what covers the bottom.
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = 30;
    // By the same sum the bottom is now 30 - (shown - 1) + 1 = 32 - shown, two rows further than
    // the list's own range allows.
    info.nPage = static_cast<UINT>(shown - 1);
    SetScrollInfo(h, SB_VERT, &info, TRUE);
    SendMessageA(h, WM_VSCROLL, MakeScrollWParam(SB_BOTTOM, 0), 0);
    EXPECT_EQ(f.list->TopItem()->Index(), 32 - shown);
    // New rows give the list its own range again.
    f.AddRow("R30");
    f.AddRow("R31");
    SendMessageA(h, WM_VSCROLL, MakeScrollWParam(SB_BOTTOM, 0), 0);
    // The range set above would give this same top row, so it is nMax, now 31 for 32 rows, that
    // proves the list took its own range back.
    EXPECT_EQ(f.list->TopItem()->Index(), 32 - shown);
    ASSERT_TRUE(GetScrollInfo(h, SB_VERT, &info));
    EXPECT_EQ(info.nMax, 31);
}

TEST(ListView, TheDriverScrollsARowIntoViewBeforeItActsOnIt)
{
    ListForm f;
    f.Numbered(30);
    f.LogSelection();
    TDriver d(f.form.get());
    // Row 25 starts out below the view. A row past the end cannot be scrolled to, and the driver
    // throws.
    d.DoubleClickRow("ListMain", 25);
    EXPECT_EQ(f.log.back(), "OnDblClick(25)");
    EXPECT_THROW(d.ClickRow("ListMain", 30), zq::test::DriverError);
    f.list->Items()->Clear();
    EXPECT_EQ(f.list->TopItem(), nullptr);
    EXPECT_EQ(SendMessageA(f.list->Handle(), LVM_GETTOPINDEX, 0, 0), 0);
}

TEST(ListView, SortsByCaptionByItsCompareEventOrByAFunctionAndTheItemsKeepTheirData)
{
    ListForm f{"beta", "Alpha", "ALPHA", "gamma"};
    f.list->AlphaSort();
    // Case does not count, so the two alphas are equal and keep the order they had; the data value
    // 2 shows that Alpha is still the first of them.
    EXPECT_EQ(f.Captions(), (Lines{"Alpha", "ALPHA", "beta", "gamma"}));
    EXPECT_EQ(f.list->Items()->Item(0)->Data(), 2);

    f.list->OnCompare = [](TObject*, TListItem* a, TListItem* b, int, int& compare) {
        // Sorts by falling data, 4, 3, 2, 1, and so takes the place of the caption order.
        compare = static_cast<int>(b->Data() - a->Data());
    };
    f.list->AlphaSort();
    EXPECT_EQ(f.Captions(), (Lines{"gamma", "ALPHA", "Alpha", "beta"}));

    // The module's comparisons are static functions that get the column through the data.
    static LPARAM seen = -1;
    f.list->CustomSort(
        [](LPARAM a, LPARAM b, LPARAM data) {
            seen = data;
            // The two values passed are the items themselves, not their data. Rising data brings
            // back the order in which the rows were added.
            return static_cast<int>(reinterpret_cast<TListItem*>(a)->Data() - reinterpret_cast<TListItem*>(b)->Data());
        },
        7);
    EXPECT_EQ(f.Captions(), (Lines{"beta", "Alpha", "ALPHA", "gamma"}));
    EXPECT_EQ(seen, 7);

    f.list->OnCompare = [](TObject*, TListItem* a, TListItem* b, int, int& compare) {
        // Throws in the middle of a sort. The exception reaches the caller of AlphaSort, and the
        // rows must be in the order they had before.
        if (a->Caption() == "gamma" || b->Caption() == "gamma")
            throw Exception("no order");
        compare = 0;
    };
    EXPECT_THROW(f.list->AlphaSort(), Exception);
    EXPECT_EQ(f.Captions(), (Lines{"beta", "Alpha", "ALPHA", "gamma"}));
}

TEST(ListView, PaintsEachShownRowWithTheColoursItsDrawEventsSet)
{
    ListForm f{"A01|x|1", "B02|y|2", "C03|z|3"};
    Lines stages;
    f.list->OnAdvancedCustomDraw = [&](TCustomListView*, const TRect&, TCustomDrawStage stage, bool&) {
        stages.push_back(stage == cdPrePaint ? "list pre" : "list post");
    };
    f.list->OnCustomDrawItem = [&](TCustomListView* sender, TListItem* item, TCustomDrawState state, bool&) {
        stages.push_back("item " + item->Caption().Std() + (state.Contains(cdsSelected) ? " selected" : ""));
        // The selected row is left alone and so keeps the highlight colour; of the others, odd
        // rows turn yellow and even ones aqua.
        if (!state.Contains(cdsSelected))
            sender->Canvas()->Brush()->Color = item->Index() % 2 ? clYellow : clAqua;
    };
    f.list->OnCustomDrawSubItem = [&](TCustomListView*, TListItem* item, int subItem, TCustomDrawState, bool& draw) {
        // Sub-items count from 1, as the caption is column 0, so this holds back only the z of the
        // third row.
        draw = !(item->Index() == 2 && subItem == 1);
    };
    TDriver d(f.form.get());
    d.ClickRow("ListMain", 0);
    // Forgets what the click painted; Invalidate and Wait then bring one fresh paint.
    stages.clear();
    f.list->Invalidate();
    d.Wait(0);
    EXPECT_EQ(stages, (Lines{"list pre", "item A01 selected", "item B02", "item C03", "list post"}));
    std::vector<TColor> fills;
    Lines texts;
    for (const TCanvasOp& op : f.list->Canvas()->Recording()) {
        if (op.kind == TCanvasOp::FillRect)
            fills.push_back(op.color);
        // Texts above this height belong to the header and are not compared.
        if (op.kind == TCanvasOp::Text && op.rect.Top >= f.list->HeaderPixels())
            texts.push_back(op.text.Std());
    }
    // The background comes first, then one fill for each row.
    EXPECT_EQ(fills, (std::vector<TColor>{clWindow, clHighlight, clYellow, clAqua}));
    EXPECT_EQ(texts, (Lines{"A01", "x", "1", "B02", "y", "2", "C03", "3"}));
}

TEST(ListView, AnItemLeavingTheListIsReportedAndTheListsEventsStayQuiet)
{
    struct TCountingList : TListView {
        explicit TCountingList(TComponent* owner) : TListView(owner) {}
        Lines* log = nullptr;
        void Delete(TListItem* item) override { log->push_back("Delete(" + item->Caption().Std() + ")"); }
    };
    FormPtr form = MakeForm("FormList");
    Lines log;
    auto* list = new TCountingList(form.get());
    // Must be set before an item leaves, as the override writes through it without a check.
    list->log = &log;
    list->SetParent(form.get());
    for (const char* caption : {"A", "B", "C"})
        list->Items()->Add()->SetCaption(caption);
    list->SetItemIndex(1);
    list->Items()->Item(1)->Delete();
    EXPECT_EQ(list->Selected(), nullptr);
    delete list->Items()->Item(0);
    // Besides being the third way for an item to go, this empties the list before the test ends.
    // The local log is destroyed before the form, so an item still in the list would be reported
    // to a dead object.
    list->Clear();
    EXPECT_EQ(log, (Lines{"Delete(B)", "Delete(A)", "Delete(C)"}));
    EXPECT_EQ(list->Items()->Count(), 0);
}

TEST(ListView, AFormResourceGivesItsColumnsAndStyle)
{
    zq::TFormResource resource("list.form",
                               "form TTestScratchForm\n"
                               "L: TListView in PanelTop\n"
                               "  ViewStyle = vsReport\n"
                               "  RowSelect = True\n"
                               "  Checkboxes = True\n"
                               "  Columns[0].Caption = \"Code\"\n"
                               "  Columns[0].Width = 80\n"
                               "  Columns[1].Caption = \"Amount\"\n"
                               "  Columns[1].Alignment = taRightJustify\n"
                               "  Columns[1].Tag = 3\n");
    // An empty result means that the check found nothing to report about the text.
    EXPECT_EQ(zq::VerifyResource(resource), std::vector<std::string>{});
    std::unique_ptr<TTestScratchForm> form(Create<TTestScratchForm>(nullptr));
    auto* list = static_cast<TListView*>(form->FindComponent("L"));
    // The columns come into being through their indexes in the text; no count is given there.
    ASSERT_EQ(list->Columns()->Count(), 2);
    EXPECT_EQ(list->Column(0)->Width(), 80);
    EXPECT_EQ(list->Column(1)->Alignment(), taRightJustify);
    EXPECT_EQ(list->Column(1)->Tag(), 3);
    EXPECT_TRUE(list->Checkboxes());
    EXPECT_EQ(list->ViewStyle(), vsReport);
    EXPECT_FALSE(IsPublishedProp(list, "ItemIndex"));
}

TEST(ListView, RowsAreAsHighAsItsSmallImagesAndForgetThemWhenFreed)
{
    ListForm f{"A01", "B02"};
    int textRow = f.list->RowPixels();
    auto* images = new TImageList(f.form.get());
    // Higher than a text row by a margin, so the images decide the row height.
    images->SetHeight(textRow + 11);
    f.list->SetSmallImages(images);
    EXPECT_EQ(f.list->RowPixels(), textRow + 11);
    // The point is in the middle of row 1, one and a half rows below the header.
    EXPECT_EQ(f.list->ItemPoint(1)->Y, f.list->HeaderPixels() + (textRow + 11) * 3 / 2);
    // The form owns the images, but they may go first: the list drops its pointer and returns to
    // the text height.
    delete images;
    EXPECT_EQ(f.list->SmallImages(), nullptr);
    EXPECT_EQ(f.list->RowPixels(), textRow);
}

TEST(ListView, AnItemsDisplayRectFollowsItsRowAsTheListScrolls)
{
    ListForm f;
    f.Numbered(30);
    f.list->Column(0)->SetWidth(60);
    f.list->Column(1)->SetWidth(70);
    f.list->Column(2)->SetWidth(80);
    TDriver d(f.form.get());
    const int header = f.list->HeaderPixels(), row = f.list->RowPixels();
    TListItem* third = f.list->Items()->Item(2);
    // The full bounds span all columns, 60 + 70 + 80 = 210, and the label only the first. Row 2
    // starts two rows below the header.
    EXPECT_EQ(third->DisplayRect(drBounds), (TRect{0, header + 2 * row, 210, header + 3 * row}));
    EXPECT_EQ(third->DisplayRect(drLabel), (TRect{0, header + 2 * row, 60, header + 3 * row}));
    EXPECT_EQ(third->DisplayRect(drSelectBounds), third->DisplayRect(drBounds));
    f.list->SetCheckboxes(true);
    EXPECT_EQ(third->DisplayRect(drLabel).Left, 22);
    // Scrolled out of view above the rows, the rectangle lies above the client area.
    SendMessageA(f.list->Handle(), WM_VSCROLL, MakeScrollWParam(SB_THUMBPOSITION, 5), 0);
    // With row 5 on top, row 2 lies 2 - 5 = -3 rows from the header's lower edge.
    EXPECT_EQ(third->DisplayRect(drBounds).Top, header - 3 * row);
    // An item that belongs to no list has no place, and its rectangle is empty.
    TListItem loose(nullptr);
    EXPECT_EQ(loose.DisplayRect(drBounds), TRect{});
}
