/*
 * Tests what a status bar shows, where it sits and how its panels are laid out, painted and
 * copied. The shown text is read through the driver, as an operator would see it, while geometry
 * comes from the panel rectangles. Painting is checked on the canvas's recorded operations, so
 * PaintControl has to run before they are read.
 */
#include <gtest/gtest.h>

#include <source_location>

#include "layoutform.h"
#include "platform/vcl/paintcycle.h"
#include "platform/vcl/tstatusbar.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

struct StatusCase {
    bool simplePanel;
    std::vector<const char*> panels;
    const char* shown;
    std::source_location where;
};

// The trailing default records the caller's position, which the loop's trace reports for a failing
// row.
StatusCase Row(bool simplePanel, std::vector<const char*> panels, const char* shown,
               std::source_location where = std::source_location::current())
{
    return {simplePanel, std::move(panels), shown, where};
}

// The simple text is set in every case, so the rows with simplePanel false prove that it stays
// hidden, even when there are no panels to show in its place.
const StatusCase kStatus[] = {
    Row(true, {"柜员", "01"}, "交易成功"),
    Row(false, {"柜员", "01"}, "柜员 | 01"),
    Row(false, {}, ""),
    Row(true, {}, "交易成功"),
};

TEST(StatusBar, TheOperatorReadsTheSimpleTextOrThePanels)
{
    for (const StatusCase& c : kStatus) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.shown);
        FormPtr form = MakeForm("FormStatus");
        auto* bar = Add<TStatusBar>(form.get(), "StatusBar", 0, 0);
        for (const char* text : c.panels)
            bar->Panels()->Add()->SetText(text);
        bar->SetSimpleText("交易成功");
        bar->SetSimplePanel(c.simplePanel);
        TDriver d(form.get());
        EXPECT_EQ(d.StatusText(), c.shown);
    }
}

TEST(StatusBar, LoadsItsPanelsFromAResourceAndSitsAtTheFoot)
{
    FormPtr form = LoadLayout("StatusBar: TStatusBar\n"
                              "  Height = 22\n"
                              "  BorderWidth = 1\n"
                              "  SimplePanel = True\n"
                              "  SimpleText = \"就绪\"\n"
                              "  Panels[0].Width = 50\n"
                              "  Panels[0].Alignment = taCenter\n"
                              "  Panels[1].Width = 50\n"
                              "  Panels[1].Text = \"二\"\n");
    auto* bar = Child<TStatusBar>(form.get(), "StatusBar");
    // Panels 0 and 1 are read next, so a wrong count must end the test first.
    ASSERT_EQ(bar->Panels()->Count(), 2);
    EXPECT_EQ(bar->Panels()->Items(0)->Alignment(), taCenter);
    EXPECT_EQ(bar->Panels()->Items(1)->Text(), "二");
    // The resource does not mention Align: docking at the bottom is the bar's own default.
    EXPECT_EQ(bar->Align(), alBottom);
    // The height of 22 is kept, and the width follows the form's client area.
    EXPECT_EQ(bar->BoundsRect(), (TRect{0, form->ClientHeight() - 22, form->ClientWidth(), form->ClientHeight()}));
    TDriver d(form.get());
    // SimplePanel is True, so the simple text wins over the text of panel 1.
    EXPECT_EQ(d.StatusText(), "就绪");
}

TEST(StatusBar, TheLastPanelRunsToTheEndOfTheBar)
{
    FormPtr form = MakeForm("FormStatus");
    auto* bar = Add<TStatusBar>(form.get(), "StatusBar", 0, 0, 300, 19);
    // The default docking would move and stretch the bar, so it is turned off before the bounds
    // are fixed for the arithmetic below.
    bar->SetAlign(alNone);
    bar->SetBounds(0, 0, 300, 19);
    for (int width : {50, 80, 20})
        bar->Panels()->Add()->SetWidth(width);
    EXPECT_EQ(bar->PanelRect(0), (TRect{0, 0, 50, 19}));
    EXPECT_EQ(bar->PanelRect(1), (TRect{50, 0, 130, 19}));
    // The last panel's own width of 20 is ignored: it starts at 50 + 80 = 130 and runs to the
    // bar's 300.
    EXPECT_EQ(bar->PanelRect(2), (TRect{130, 0, 300, 19}));

    bar->Panels()->Items(1)->SetText("B");
    bar->Panels()->Items(1)->SetAlignment(taRightJustify);
    zq::PaintControl(*bar);
    const auto& ops = bar->Canvas()->Recording();
    auto text = std::find_if(ops.begin(), ops.end(), [](const TCanvasOp& op) { return op.kind == TCanvasOp::Text && op.text == "B"; });
    // The iterator is dereferenced on the next line, so a text that was not painted must stop the
    // test.
    ASSERT_NE(text, ops.end());
    // Panel 1 ends at 130, and right-aligned text stops 2 pixels short of it.
    EXPECT_EQ(text->rect.Right, 128);
}

TEST(StatusBar, AssignedPanelsAreCopies)
{
    FormPtr form = MakeForm("FormStatus");
    auto* from = Add<TStatusBar>(form.get(), "StatusFrom", 0, 0);
    auto* to = Add<TStatusBar>(form.get(), "StatusTo", 0, 0);
    from->Panels()->Add()->SetText("A");
    from->Panels()->Items(0)->SetWidth(70);
    // An earlier panel in the target shows that assigning replaces the collection and does not
    // append to it.
    to->Panels()->Add()->SetText("old");
    to->SetPanels(from->Panels());
    ASSERT_EQ(to->Panels()->Count(), 1);
    EXPECT_EQ(to->Panels()->Items(0)->Text(), "A");
    EXPECT_EQ(to->Panels()->Items(0)->Width(), 70);
    // Changing the source afterwards must not show in the target.
    from->Panels()->Items(0)->SetText("B");
    EXPECT_EQ(to->Panels()->Items(0)->Text(), "A");
}

}  // namespace
