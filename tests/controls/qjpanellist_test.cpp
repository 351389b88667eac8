#include <gtest/gtest.h>

#include <string>

#include "controls/lists/tqjpanellist.h"
#include "listform.h"
#include "platform/vcl/tpanel.h"
#include "support/tdriver.h"

using zq::test::Lines;
using zq::test::TDriver;

namespace {

using Form = zq::test::ListForm<TQJPanelList>;

// Twenty rows in a list of 200 pixels at the top of a form, and a detail panel of 50 pixels.
struct PanelForm {
    Form f{{{"Code"}, {"Name"}}, 300, 200};
    TPanel* panel = nullptr;
    Lines log;

    explicit PanelForm(bool withPanel = true)
    {
        for (int i = 0; i < 20; ++i)
            f.list->Add(QJStringVector{"R" + std::to_string(i), "n"}, "A; B");
        if (withPanel) {
            panel = Create<TPanel>(f.form.get());
            panel->SetName("PanelDetail");
            panel->SetParent(f.form.get());
            panel->SetBounds(0, 0, 200, 50);
            f.list->SetPanel(panel);
        }
        f.list->OnSelectItem = [this](TObject* sender, TListItem* item, bool selected) {
            log.push_back(std::string(sender == f.list ? "list " : "? ") + item->Caption().Std() + (selected ? " on" : " off") +
                          (panel && panel->Visible() ? " (shown)" : ""));
        };
    }
    int RowBottom(int row) const { return f.list->Top() + f.list->Items()->Item(row)->DisplayRect(drBounds).Bottom; }
};

}  // namespace

TEST(QJPanelList, F5ShowsThePanelUnderTheSelectedRowAndItFollowsTheSelection)
{
    PanelForm p;
    TDriver d(p.f.form.get());
    EXPECT_FALSE(p.panel->Visible());
    EXPECT_EQ(p.panel->BevelInner(), bvLowered);
    d.ClickRow("ListMain", 3).Press(VK_F5);
    EXPECT_TRUE(d.IsVisible("PanelDetail"));
    EXPECT_EQ(p.panel->Top(), p.RowBottom(3) + 30);
    EXPECT_EQ(p.panel->Left(), p.f.list->Left() + 80);
    d.ClickRow("ListMain", 4);
    EXPECT_TRUE(p.panel->Visible());
    EXPECT_EQ(p.panel->Top(), p.RowBottom(4) + 30);
    // The form hears of the selection first, before the panel moves or shows.
    EXPECT_EQ(p.log, (Lines{"list R3 on", "list R3 off (shown)", "list R4 on"}));
    d.Press('F', {ssCtrl});
    EXPECT_FALSE(p.panel->Visible());
    d.ClickRow("ListMain", 5);
    EXPECT_FALSE(p.panel->Visible());
    EXPECT_NE(d.Rendering().find("TQJPanelList ListMain"), std::string::npos) << d.Rendering();
}

TEST(QJPanelList, ThePanelGoesAboveARowNearTheBottomAndNeverAboveTheTop)
{
    PanelForm p;
    p.panel->SetHeight(100);
    TDriver d(p.f.form.get());
    d.ClickRow("ListMain", 7).Press(VK_F5);
    ASSERT_GE(p.RowBottom(7) + 30 + 100, p.f.form->ClientHeight());
    const TRect row = p.f.list->Items()->Item(7)->DisplayRect(drBounds);
    EXPECT_EQ(p.panel->Top(), p.f.list->Top() + row.Top - 100 - 30);
    p.panel->SetHeight(200);
    d.ClickRow("ListMain", 1);
    EXPECT_EQ(p.panel->Top(), 0);
    EXPECT_TRUE(p.panel->Visible());
}

TEST(QJPanelList, ARowScrolledOutOfViewTakesThePanelAwayAtTheNextKey)
{
    PanelForm p;
    TDriver d(p.f.form.get());
    d.ClickRow("ListMain", 1).Press(VK_F5);
    ASSERT_TRUE(p.panel->Visible());
    SendMessageA(p.f.list->Handle(), WM_VSCROLL, MakeScrollWParam(SB_THUMBPOSITION, 6), 0);
    // Scrolling alone leaves the panel where it was.
    EXPECT_TRUE(p.panel->Visible());
    d.Press(VK_F5);
    EXPECT_FALSE(p.panel->Visible());
    d.Press(VK_F5);
    EXPECT_FALSE(p.panel->Visible());
    SendMessageA(p.f.list->Handle(), WM_VSCROLL, MakeScrollWParam(SB_TOP, 0), 0);
    d.Press(VK_F5);
    EXPECT_TRUE(p.panel->Visible());
}

TEST(QJPanelList, WithoutAPanelOrItsKeysSelectionOnlyReachesTheForm)
{
    PanelForm none(false);
    TDriver d(none.f.form.get());
    d.ClickRow("ListMain", 2).Press(VK_F5);
    EXPECT_EQ(none.log, (Lines{"list R2 on"}));
    // The list's own keys still work.
    none.f.list->SetCheckboxes(true);
    d.Press('E', {ssCtrl});
    EXPECT_EQ(none.f.list->CheckedCount(), 20);

    PanelForm keysOff;
    keysOff.f.list->SetShowPanel(false);
    TDriver k(keysOff.f.form.get());
    k.ClickRow("ListMain", 2).Press(VK_F5);
    EXPECT_FALSE(keysOff.panel->Visible());
    // F5 without a selected row hides the panel.
    keysOff.f.list->SetShowPanel(true);
    keysOff.f.list->SetItemIndex(-1);
    k.Press(VK_F5);
    EXPECT_FALSE(keysOff.panel->Visible());
    delete keysOff.panel;
    EXPECT_EQ(keysOff.f.list->Panel(), nullptr);
    k.Press(VK_F5);
}
