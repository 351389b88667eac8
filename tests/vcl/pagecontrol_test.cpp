/*
 * Checks how a page control picks its active page, which events a change fires and where the focus
 * goes. One layout text gives three pages and an edit outside them, and the fixture logs the page
 * events and the edits' focus events into a single list, so that their order can be compared.
 * Clicks on tabs go through the driver and ask OnChanging first; changes made by code fire neither
 * event. Later tests hide, reorder, delete and move pages to see which tab and which page take
 * over.
 */
#include <gtest/gtest.h>

#include "layoutform.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tpagecontrol.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

// EditRate comes before EditFee but has the higher TabOrder, so the focus tests can tell tab order
// from creation order. TabNote has no controls, for the case where a page has nothing to focus.
constexpr const char* kPages = "EditOutside: TEdit\n"
                               "  Top = 250\n"
                               "Pages: TPageControl\n"
                               "  Width = 360\n"
                               "  Height = 200\n"
                               "  ActivePage = TabBasic\n"
                               "TabBasic: TTabSheet in Pages\n"
                               "  Caption = \"基本&信息\"\n"
                               "EditName: TEdit in TabBasic\n"
                               "  TabOrder = 0\n"
                               "TabFee: TTabSheet in Pages\n"
                               "  Caption = \"费用\"\n"
                               "EditRate: TEdit in TabFee\n"
                               "  Top = 30\n"
                               "  TabOrder = 1\n"
                               "EditFee: TEdit in TabFee\n"
                               "  TabOrder = 0\n"
                               "TabNote: TTabSheet in Pages\n"
                               "  Caption = \"备注\"\n";

struct PagesForm {
    // Must stay ahead of the pointers below: members are initialised in this order, and each
    // pointer is looked up in the form.
    FormPtr form = LoadLayout(kPages);
    TPageControl* pages = Child<TPageControl>(form.get(), "Pages");
    TTabSheet* basic = Child<TTabSheet>(form.get(), "TabBasic");
    TTabSheet* fee = Child<TTabSheet>(form.get(), "TabFee");
    TTabSheet* note = Child<TTabSheet>(form.get(), "TabNote");
    Lines log;

    PagesForm()
    {
        // Both handlers log the active page as it is at the call, so OnChanging names the old page
        // and OnChange the new one. They capture this, so the fixture must stay where it was
        // built.
        pages->OnChanging = [this](TObject*, bool&) { log.push_back("OnChanging " + pages->ActivePage()->Name().Std()); };
        pages->OnChange = [this](TObject*) { log.push_back("OnChange " + pages->ActivePage()->Name().Std()); };
        for (const char* name : {"EditName", "EditFee", "EditRate", "EditOutside"})
            LogFocus(Child<TEdit>(form.get(), name), log);
    }
};

TEST(PageControl, ShowsOnlyTheActivePageAndTheTabsAsRows)
{
    PagesForm f;
    EXPECT_EQ(f.pages->PageCount(), 3);
    EXPECT_EQ(f.pages->ActivePage(), f.basic);
    EXPECT_TRUE(f.basic->Visible());
    EXPECT_FALSE(f.fee->Visible());
    EXPECT_FALSE(f.note->Visible());
    // A hidden page already has the bounds of the display area.
    EXPECT_EQ(f.fee->BoundsRect(), f.pages->DisplayRect());
    TDriver d(f.form.get());
    // The & in the caption marks the access key and is not part of the text shown.
    EXPECT_EQ(d.Rows("Pages"), (std::vector<std::string>{"基本信息", "费用", "备注"}));
    EXPECT_TRUE(d.IsVisible("EditName"));
    EXPECT_FALSE(d.IsVisible("EditFee"));
    std::string rendering = zq::RenderControl(*f.form);
    // The active tab is marked with > and the others with |.
    EXPECT_NE(rendering.find(Utf8(u8"    > 基本信息\n    | 费用\n")), std::string::npos) << rendering;
    EXPECT_EQ(rendering.find("TabFee"), std::string::npos) << rendering;
}

TEST(PageControl, AClickOnATabAsksChangesAndFocusMovesWithThePage)
{
    PagesForm f;
    TDriver d(f.form.get());
    d.Focus("EditName");
    f.log.clear();
    d.ClickHeader("Pages", 1);
    // The question comes first, then the focus leaves the old page and enters the new one, and
    // OnChange comes last. EditFee is entered, not EditRate, because its TabOrder is 0.
    EXPECT_EQ(f.log, (Lines{"OnChanging TabBasic", "EditName.OnExit", "EditFee.OnEnter", "OnChange TabFee"}));
    EXPECT_EQ(f.pages->ActivePage(), f.fee);
    EXPECT_EQ(f.pages->TabIndex(), 1);
    EXPECT_EQ(d.FocusedName(), "EditFee");
    EXPECT_FALSE(f.basic->Visible());

    // A page without controls: the focus goes to the page control.
    f.log.clear();
    d.ClickHeader("Pages", 2);
    EXPECT_EQ(f.log, (Lines{"OnChanging TabFee", "EditFee.OnExit", "OnChange TabNote"}));
    EXPECT_EQ(d.FocusedName(), "Pages");
}

TEST(PageControl, TheFocusOutsideThePagesStaysWhereItIs)
{
    PagesForm f;
    TDriver d(f.form.get());
    d.Focus("EditOutside");
    f.log.clear();
    d.ClickHeader("Pages", 1);
    EXPECT_EQ(f.log, (Lines{"OnChanging TabBasic", "OnChange TabFee"}));
    EXPECT_EQ(d.FocusedName(), "EditOutside");
}

TEST(PageControl, OnChangingVetoesTheOperatorsChange)
{
    PagesForm f;
    // Replaces the fixture's handler; setting allow to false keeps the old page, and OnChange does
    // not follow.
    f.pages->OnChanging = [&](TObject*, bool& allow) {
        f.log.push_back("OnChanging");
        allow = false;
    };
    TDriver d(f.form.get());
    f.log.clear();
    d.ClickHeader("Pages", 1);
    EXPECT_EQ(f.log, (Lines{"OnChanging"}));
    EXPECT_EQ(f.pages->ActivePage(), f.basic);
    EXPECT_TRUE(d.IsVisible("EditName"));
}

TEST(PageControl, AnExitThatRaisesKeepsThePageAndTheFocus)
{
    PagesForm f;
    TDriver d(f.form.get());
    d.Focus("EditName");
    // Takes the place of the logging OnExit, so no exit line appears in the log. The exception
    // stops the change after OnChanging and reaches the operator as a message box.
    Child<TEdit>(f.form.get(), "EditName")->OnExit = [](TObject*) { throw Exception("名称必须输入"); };
    f.log.clear();
    d.ClickHeader("Pages", 1);
    EXPECT_EQ(f.log, (Lines{"OnChanging TabBasic"}));
    EXPECT_EQ(f.pages->ActivePage(), f.basic);
    EXPECT_FALSE(f.fee->Visible());
    EXPECT_EQ(d.FocusedName(), "EditName");
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, "名称必须输入");
}

TEST(PageControl, CodeThatSetsThePageFiresNoEvent)
{
    PagesForm f;
    TDriver d(f.form.get());
    f.log.clear();
    f.pages->SetActivePage(f.note);
    // Tab 1 is TabFee; this setter is as silent as the other two.
    f.pages->SetTabIndex(1);
    EXPECT_EQ(f.pages->ActivePage(), f.fee);
    f.pages->SetActivePageIndex(0);
    EXPECT_EQ(f.pages->ActivePage(), f.basic);
    EXPECT_EQ(f.log, Lines{});

    // A page that belongs to another page control is refused with an exception, and the active
    // page stays.
    FormPtr other = LoadLayout("Other: TPageControl\nStray: TTabSheet in Other\n");
    EXPECT_THROW(f.pages->SetActivePage(Child<TTabSheet>(other.get(), "Stray")), EInvalidOperation);
    EXPECT_EQ(f.pages->ActivePage(), f.basic);
}

TEST(PageControl, HiddenTabsAndPageOrderDecideWhichTabIsWhich)
{
    PagesForm f;
    f.fee->SetTabVisible(false);
    // Hiding the tab takes it out of the count of tabs but not of pages: TabFee keeps page index 1
    // and has no tab index, while TabNote, page 2, becomes tab 1.
    EXPECT_EQ(f.fee->TabIndex(), -1);
    EXPECT_EQ(f.note->TabIndex(), 1);
    EXPECT_EQ(f.fee->PageIndex(), 1);
    TDriver d(f.form.get());
    d.ClickHeader("Pages", 1);
    EXPECT_EQ(f.pages->ActivePage(), f.note);

    f.fee->SetTabVisible(true);
    f.note->SetPageIndex(0);
    EXPECT_EQ(d.Rows("Pages"), (std::vector<std::string>{"备注", "基本信息", "费用"}));
    // TabNote is still the active page after its move to the front; only its index has changed.
    EXPECT_EQ(f.pages->TabIndex(), 0);
    EXPECT_EQ(f.pages->Pages(2), f.fee);
    EXPECT_THROW(f.pages->Pages(3), EListError);
}

TEST(PageControl, TheNextPageTakesOverWhenTheActiveOneGoes)
{
    PagesForm f;
    f.pages->SetActivePage(f.fee);
    // Deleting a page removes it from the control and makes the following page active. The
    // fixture's pointer dangles from here on and must not be used.
    delete f.fee;
    EXPECT_EQ(f.pages->PageCount(), 2);
    EXPECT_EQ(f.pages->ActivePage(), f.note);
    EXPECT_TRUE(f.note->Visible());

    // Giving the page another parent also takes it out. No page follows it, so the one before
    // takes over.
    f.note->SetParent(f.form.get());
    EXPECT_EQ(f.pages->ActivePage(), f.basic);
    EXPECT_EQ(f.pages->PageCount(), 1);
    // The page returns at the end, as index 1, and does not become active again.
    f.note->SetPageControl(f.pages);
    EXPECT_EQ(f.pages->Pages(1), f.note);
    EXPECT_EQ(f.pages->ActivePage(), f.basic);
}

}  // namespace
