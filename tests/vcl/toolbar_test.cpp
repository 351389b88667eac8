/*
 * Checks how a toolbar places its buttons, how grouped check buttons share the down state and how
 * a drop-down button divides its clicks. Each test builds a fresh BarForm from the same layout
 * text, then acts on the buttons directly or through a TDriver. Clicks are observed through the
 * log that BarForm's handlers fill.
 */
#include <gtest/gtest.h>

#include "layoutform.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/ttoolbar.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

// Buttons are laid out in the order written here. BtnList and BtnTree stand next to each other as
// one group, with BtnTree down at the start. The four edges account for the inset of 2 that the
// layout test counts on each side.
constexpr const char* kBar = "MenuWindows: TPopupMenu\n"
                             "Tools: TToolBar\n"
                             "  ShowCaptions = True\n"
                             "  ButtonWidth = 40\n"
                             "  EdgeBorders = [ebLeft, ebTop, ebRight, ebBottom]\n"
                             "BtnQuery: TToolButton in Tools\n"
                             "  Caption = \"查询交易明细\"\n"
                             "BtnSep: TToolButton in Tools\n"
                             "  Style = tbsSeparator\n"
                             "BtnList: TToolButton in Tools\n"
                             "  Caption = \"List\"\n"
                             "  Style = tbsCheck\n"
                             "  Grouped = True\n"
                             "BtnTree: TToolButton in Tools\n"
                             "  Caption = \"Tree\"\n"
                             "  Style = tbsCheck\n"
                             "  Grouped = True\n"
                             "  Down = True\n"
                             "BtnWindows: TToolButton in Tools\n"
                             "  Caption = \"窗口\"\n"
                             "  Style = tbsDropDown\n"
                             "  DropdownMenu = MenuWindows\n";

// The form must be declared before the bar, which is looked up in it. The handlers keep a pointer
// to this object, so it must not be copied or moved once built.
struct BarForm {
    FormPtr form = LoadLayout(kBar);
    TToolBar* bar = Child<TToolBar>(form.get(), "Tools");
    Lines log;
    BarForm()
    {
        for (const char* name : {"BtnQuery", "BtnList", "BtnTree", "BtnWindows", "BtnSep"}) {
            std::string n = name;
            // The name is captured by value, since n ends with each pass of the loop while the
            // handler lives on.
            Child<TToolButton>(form.get(), name)->OnClick = [this, n](TObject*) { log.push_back(n); };
        }
    }
    TToolButton* Button(const char* name) { return Child<TToolButton>(form.get(), name); }
};

TEST(ToolBar, LaysItsButtonsOutInTheirOrderInsideItsEdges)
{
    BarForm f;
    EXPECT_EQ(f.bar->Align(), alTop);
    ASSERT_EQ(f.bar->ButtonCount(), 5);
    // The width of the caption depends on the font at hand, so the test measures it with the bar's
    // own font instead of fixing a number. The button is expected to be 8 wider than its text.
    TCanvas measure;
    measure.Font()->Assign(f.bar->Font());
    int query = measure.TextWidth("查询交易明细") + 8;
    EXPECT_EQ(f.Button("BtnQuery")->BoundsRect(), (TRect{2, 2, 2 + query, 24}));
    EXPECT_EQ(f.Button("BtnSep")->Left(), 2 + query);
    EXPECT_EQ(f.Button("BtnSep")->Width(), 8);
    EXPECT_EQ(f.Button("BtnList")->Left(), 2 + query + 8);
    // "List" is short enough for the ButtonWidth of 40, while the long query caption makes its
    // button grow. A drop-down button adds its arrow to the 40.
    EXPECT_EQ(f.Button("BtnList")->Width(), 40);
    EXPECT_EQ(f.Button("BtnWindows")->Width(), 40 + TToolButton::kArrowWidth);

    // A hidden button gives up its room, so the separator moves from 2 + query to 2.
    f.Button("BtnQuery")->SetVisible(false);
    f.bar->ArrangeButtons();
    EXPECT_EQ(f.Button("BtnSep")->Left(), 2);
    // An aligned button fills what the bar gives it.
    f.Button("BtnWindows")->SetAlign(alClient);
    EXPECT_EQ(f.Button("BtnWindows")->BoundsRect(), (TRect{2, 2, f.bar->Width() - 2, f.bar->Height() - 2}));
}

TEST(ToolBar, CheckButtonsOfAGroupGoDownOneAtATime)
{
    BarForm f;
    TDriver d(f.form.get());
    EXPECT_TRUE(f.Button("BtnTree")->Down());
    d.Click("BtnList");
    EXPECT_TRUE(f.Button("BtnList")->Down());
    EXPECT_FALSE(f.Button("BtnTree")->Down());
    // The last one down of a group stays down unless the group allows all up.
    d.Click("BtnList");
    EXPECT_TRUE(f.Button("BtnList")->Down());
    f.Button("BtnList")->SetAllowAllUp(true);
    d.Click("BtnList");
    EXPECT_FALSE(f.Button("BtnList")->Down());
    d.Click("BtnQuery");
    // The log has three entries for BtnList: the second click left the button down but still fired
    // OnClick.
    EXPECT_EQ(f.log, (Lines{"BtnList", "BtnList", "BtnList", "BtnQuery"}));
}

TEST(ToolBar, ADropDownButtonOpensItsMenuFromTheArrowAndClicksElsewhere)
{
    BarForm f;
    auto* menu = Child<TPopupMenu>(f.form.get(), "MenuWindows");
    int popups = 0;
    menu->OnPopup = [&](TObject*) { ++popups; };
    TDriver d(f.form.get());
    TToolButton* button = f.Button("BtnWindows");
    // Four pixels in from the right edge lies on the arrow; the later click at x = 4 lies on the
    // button's face.
    d.ClickAt("BtnWindows", {button->Width() - 4, 10});
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(TPopupMenu::Open(), menu);
    // The menu opens at the button's lower left corner, in screen coordinates.
    EXPECT_EQ(menu->PopupPoint(), button->ClientToScreen({0, button->Height()}));
    // The open menu is held statically, so it is closed here to keep it out of the next click.
    TPopupMenu::CloseOpen();
    EXPECT_EQ(f.log, Lines{});
    d.ClickAt("BtnWindows", {4, 10});
    EXPECT_EQ(f.log, Lines{"BtnWindows"});
    EXPECT_EQ(popups, 1);
}

}  // namespace
