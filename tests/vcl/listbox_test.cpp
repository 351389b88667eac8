/*
 * Checks the selection of list boxes and the marks of check list boxes, through simulated clicks
 * and keys as well as from code. ListForm builds a form with a list of seven rows and logs
 * OnClick, so a test can tell a user's choice, which fires the event, from an index set in code,
 * which does not. TDriver finds the list by its name, lbAttaches.
 */
#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstrings.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tchecklistbox.h"
#include "platform/vcl/tlistbox.h"
#include "smallform.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

template <class T>
struct ListForm {
    FormPtr form = MakeForm("FormList");
    // Built from form, so it has to be declared after it. The click handler set below captures
    // this, so a ListForm must stay where it was constructed.
    T* list = Add<T>(form.get(), "lbAttaches", 10, 10, 200, 65);
    Lines log;
    ListForm()
    {
        for (const char* text : {"a.txt", "b.txt", "附件.doc", "d.txt", "e.txt", "f.txt", "g.txt"})
            list->Items()->Add(text);
        list->OnClick = [this](TObject*) { log.push_back("OnClick"); };
    }
    // Gives a point two pixels into the row, counted from the row now on top, so it must be asked
    // for anew after scrolling. The default x of 60 lies on the text; an x of 5 hits a check list
    // box's mark.
    TPoint RowPoint(int row, int x = 60) const { return {x, (row - list->TopIndex()) * list->ItemHeight() + 2}; }
};

}  // namespace

TEST(ListBox, AClickOrAnArrowChoosesARowAndClicksButItemIndexInCodeDoesNot)
{
    ListForm<TListBox> f;
    f.list->SetItemIndex(1);
    EXPECT_TRUE(f.log.empty());
    TDriver d(f.form.get());
    d.ClickAt("lbAttaches", f.RowPoint(2));
    EXPECT_EQ(f.list->ItemIndex(), 2);
    d.Press(VK_DOWN).Press(VK_END);
    EXPECT_EQ(f.list->ItemIndex(), 6);
    // One each for the click, the step down to row 3 and the jump to row 6; the index set in code
    // left none.
    EXPECT_EQ(f.log, (Lines{"OnClick", "OnClick", "OnClick"}));
    // The chosen row was scrolled into the five rows shown.
    EXPECT_EQ(f.list->TopIndex(), 2);
    EXPECT_EQ(d.Rows("lbAttaches").size(), 7u);
}

TEST(ListBox, TheDriverClicksTheShownRows)
{
    ListForm<TListBox> f;
    TDriver d(f.form.get());
    d.ClickRow("lbAttaches", 1);
    EXPECT_EQ(f.list->ItemIndex(), 1);
    EXPECT_EQ(f.list->RowPoint(6), std::nullopt) << "a row below the list's height is out of view";
    // Code may scroll past the last full page, which starts at row 2, so row 3 is now hidden above
    // the top.
    f.list->SetTopIndex(4);
    d.ClickRow("lbAttaches", 6);
    EXPECT_EQ(f.list->ItemIndex(), 6);
    EXPECT_EQ(f.list->RowPoint(3), std::nullopt);
}

TEST(ListBox, RowsKeepTheirSelectionWhenOthersComeAndGo)
{
    ListForm<TListBox> f;
    f.list->SetItemIndex(3);
    f.list->Items()->Insert(0, "new");
    EXPECT_EQ(f.list->ItemIndex(), 4);
    f.list->Items()->Delete(4);
    EXPECT_EQ(f.list->ItemIndex(), -1);
    // An index out of range selects nothing and does not throw.
    f.list->SetItemIndex(99);
    EXPECT_EQ(f.list->ItemIndex(), -1);
    f.list->SetItemIndex(0);
    f.list->Items()->Clear();
    EXPECT_EQ(f.list->ItemIndex(), -1);
    EXPECT_EQ(f.list->Perform(LB_GETCOUNT), 0);
}

TEST(ListBox, AnIndexReadBeforeItsItemsSelectsWhenTheItemsCome)
{
    FormPtr form = MakeForm("FormList");
    auto* list = Add<TListBox>(form.get(), "lbLoaded", 10, 10);
    zq::ResourceLoader::SetLoading(*list, true);
    // There are no rows yet. While the list is loading the index is kept for later; otherwise it
    // would come to nothing, as 99 does in the test above.
    list->SetItemIndex(1);
    list->Items()->SetText("a\r\nb\r\nc");
    zq::ResourceLoader::SetLoading(*list, false);
    EXPECT_EQ(list->ItemIndex(), 1);
}

TEST(ListBox, WithMultiSelectCtrlClickAddsAndTakesAwayRows)
{
    ListForm<TListBox> f;
    f.list->SetMultiSelect(true);
    TDriver d(f.form.get());
    d.ClickAt("lbAttaches", f.RowPoint(0)).ClickAt("lbAttaches", f.RowPoint(2), TShiftState{ssCtrl});
    EXPECT_EQ(f.list->SelCount(), 2);
    EXPECT_TRUE(f.list->Selected(2));
    d.ClickAt("lbAttaches", f.RowPoint(0), TShiftState{ssCtrl});
    EXPECT_FALSE(f.list->Selected(0));
    // A click without Ctrl drops row 2 and leaves row 1 as the only choice.
    d.ClickAt("lbAttaches", f.RowPoint(1));
    EXPECT_EQ(f.list->SelCount(), 1);
    EXPECT_EQ(f.list->ItemIndex(), 1);
    EXPECT_THROW(f.list->Selected(7), EListError);
}

TEST(CheckListBox, AClickOnTheMarkOrSpaceChecksTheRowAndFiresOnClickCheck)
{
    ListForm<TCheckListBox> f;
    f.list->OnClickCheck = [&f](TObject*) { f.log.push_back("OnClickCheck"); };
    TDriver d(f.form.get());
    d.ClickAt("lbAttaches", f.RowPoint(1, 5));
    EXPECT_TRUE(f.list->Checked(1));
    EXPECT_EQ(f.list->ItemIndex(), 1);
    d.ClickAt("lbAttaches", f.RowPoint(2));
    EXPECT_FALSE(f.list->Checked(2));
    d.Press(VK_SPACE);
    EXPECT_TRUE(f.list->Checked(2));
    // Clicking the mark chooses the row first and then checks it; clicking the text only chooses,
    // and Space only checks.
    EXPECT_EQ(f.log, (Lines{"OnClick", "OnClickCheck", "OnClick", "OnClickCheck"}));
    f.log.clear();
    // A disabled row can still be chosen, but its mark no longer answers.
    f.list->SetItemEnabled(0, false);
    d.ClickAt("lbAttaches", f.RowPoint(0, 5));
    EXPECT_FALSE(f.list->Checked(0));
    EXPECT_EQ(f.log, (Lines{"OnClick"}));
}

TEST(CheckListBox, MarksStayWithTheirRowsAndShowInTheRendering)
{
    ListForm<TCheckListBox> f;
    f.list->SetChecked(2, true);
    f.list->Items()->Delete(0);
    EXPECT_TRUE(f.list->Checked(1));
    f.list->Items()->Insert(0, "z.txt");
    EXPECT_TRUE(f.list->Checked(2));
    std::vector<std::string> rows = TDriver(f.form.get()).Rows("lbAttaches");
    EXPECT_EQ(rows[0], "[ ] z.txt");
    EXPECT_EQ(rows[2], "[x] 附件.doc");
    EXPECT_TRUE(IsPublishedProp(f.list, "OnClickCheck"));
    EXPECT_FALSE(IsPublishedProp(f.list, "MultiSelect"));
}
