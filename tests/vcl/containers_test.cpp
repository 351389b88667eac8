/*
 * Checks how panels and group boxes lay out aligned children, draw their captions, load from a
 * resource and publish properties. Forms come from MakeForm or LoadLayout; Add puts a control on
 * them and Child finds a loaded one. Expected positions are worked out from bevel widths or from
 * text measured with the same font, so they don't rest on the metrics of one font. Drawing is
 * judged by the operations that the panel's canvas records.
 */
#include <gtest/gtest.h>

#include <source_location>

#include "layoutform.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/paintcycle.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tgroupbox.h"
#include "platform/vcl/tpanel.h"

namespace {

// One combination of bevels and border, with the bounds expected of a child that fills a panel of
// 200 by 100.
struct BevelCase {
    TPanelBevel outer, inner;
    int bevelWidth;
    TBorderStyle border;
    TRect child;
    std::source_location where;
};

// A default argument is evaluated where the function is called, so each table row carries its own
// line. The trace in the loop then points at the row that failed and not at the loop.
BevelCase Row(TPanelBevel outer, TPanelBevel inner, int bevelWidth, TBorderStyle border, TRect child,
              std::source_location where = std::source_location::current())
{
    return {outer, inner, bevelWidth, border, child, where};
}

// Each bevel other than bvNone takes bevelWidth from every side, and a single border takes 1 more.
// Two bevels of width 2 give 2 + 2 = 4, so the child spans 4 to 196; one bevel of 3 with a border
// gives 3 + 1 = 4 as well. bvSpace draws nothing raised or sunk but takes its room.
const BevelCase kBevels[] = {
    Row(bvRaised, bvNone, 1, bsNone, {1, 1, 199, 99}),
    Row(bvNone, bvNone, 1, bsNone, {0, 0, 200, 100}),
    Row(bvLowered, bvRaised, 2, bsNone, {4, 4, 196, 96}),
    Row(bvNone, bvLowered, 3, bsSingle, {4, 4, 196, 96}),
    Row(bvSpace, bvNone, 1, bsSingle, {2, 2, 198, 98}),
};

TEST(Panel, AlignedChildrenKeepClearOfTheBevelsAndTheBorder)
{
    for (const BevelCase& c : kBevels) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), "bevels");
        FormPtr form = MakeForm("FormPanel");
        auto* panel = Add<TPanel>(form.get(), "PanelTop", 0, 0, 200, 100);
        auto* inner = Add<TPanel>(panel, "PanelInner", 50, 50);
        // Aligned before the bevels are set, so the child's bounds come out right only if each
        // setter below lays the children out again.
        inner->SetAlign(alClient);
        panel->SetBevelOuter(c.outer);
        panel->SetBevelInner(c.inner);
        panel->SetBevelWidth(c.bevelWidth);
        panel->SetBorderStyle(c.border);
        EXPECT_EQ(inner->BoundsRect(), c.child);
    }
}

TEST(Panel, StartsRaisedWithACentredCaption)
{
    FormPtr form = MakeForm("FormPanel");
    auto* panel = Add<TPanel>(form.get(), "PanelTop", 0, 0, 185, 41);
    EXPECT_EQ(panel->BevelOuter(), bvRaised);
    EXPECT_EQ(panel->BevelInner(), bvNone);
    EXPECT_EQ(panel->BevelWidth(), 1);
    EXPECT_EQ(panel->Alignment(), taCenter);
    EXPECT_TRUE(panel->ParentFont());
    EXPECT_FALSE(panel->TabStop());
}

TEST(Panel, DrawsItsCaptionWhereItsAlignmentPutsIt)
{
    FormPtr form = MakeForm("FormPanel");
    auto* panel = Add<TPanel>(form.get(), "PanelTop", 0, 0, 200, 40);
    panel->SetCaption("&Ab");
    // Measured without the ampersand, which marks the shortcut letter and is not part of the text
    // drawn.
    int width = panel->Canvas()->TextWidth("Ab");
    // The text keeps 2 pixels from either edge of the 200. With a width of 14 it would start at 2,
    // 93 and 184.
    for (auto [alignment, x] : {std::pair{taLeftJustify, 2}, {taCenter, (200 - width) / 2}, {taRightJustify, 198 - width}}) {
        panel->SetAlignment(alignment);
        // Painted anew for each alignment. The caption must be the last operation, or the panel's
        // background would cover it.
        zq::PaintControl(*panel);
        const auto& ops = panel->Canvas()->Recording();
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops.back().kind, TCanvasOp::Text);
        EXPECT_EQ(ops.back().text, "Ab");
        EXPECT_EQ(ops.back().rect.Left, x);
    }
}

TEST(GroupBox, AlignedChildrenStayInsideTheFrameBelowTheCaption)
{
    FormPtr form = MakeForm("FormGroup");
    auto* group = Add<TGroupBox>(form.get(), "GroupDate", 8, 8, 273, 177);
    auto* edit = Add<TEdit>(group, "EditInside", 3, 21);
    edit->SetAlign(alTop);
    TCanvas measure;
    measure.Font()->Assign(group->Font());
    // The frame leaves one line of text for the caption and 2 pixels more. On the sides it leaves
    // 2, so the right edge is 273 - 2 = 271.
    int top = measure.TextHeight("0") + 2;
    EXPECT_EQ(edit->BoundsRect(), (TRect{2, top, 271, top + edit->Height()}));

    // Nobody asks for a new layout here: the larger font alone must push the aligned edit down.
    group->Font()->SetSize(group->Font()->Size() * 2);
    measure.Font()->Assign(group->Font());
    EXPECT_EQ(edit->Top(), measure.TextHeight("0") + 2);
}

TEST(Containers, LoadFromAResourceAndPublishWhatTheFormsSet)
{
    // A line without "in" puts the control on the form, while "in PanelTop" makes the panel its
    // parent.
    FormPtr form = LoadLayout("PanelTop: TPanel\n"
                              "  BevelOuter = bvNone\n"
                              "  BevelInner = bvLowered\n"
                              "  Alignment = taLeftJustify\n"
                              "  Caption = \"明细\"\n"
                              "  ParentBackground = False\n"
                              "GroupTime: TGroupBox in PanelTop\n"
                              "  Caption = \"时间\"\n"
                              "  Left = 8\n"
                              "  Top = 10\n");
    auto* panel = Child<TPanel>(form.get(), "PanelTop");
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    EXPECT_EQ(panel->BevelInner(), bvLowered);
    EXPECT_EQ(panel->Alignment(), taLeftJustify);
    EXPECT_FALSE(panel->ParentBackground());
    auto* group = Child<TGroupBox>(form.get(), "GroupTime");
    EXPECT_EQ(group->Parent(), panel);

    for (const char* name : {"Caption", "Font", "Color", "ParentFont", "Hint", "HelpKeyword", "BevelOuter"})
        EXPECT_TRUE(IsPublishedProp(panel, name)) << name;
    // The property set is narrower than what the class can do in code, so names that belong to
    // edits and lists must be absent.
    for (const char* name : {"Text", "OnChange", "ReadOnly", "Items"})
        EXPECT_FALSE(IsPublishedProp(panel, name)) << name;
    for (const char* name : {"BevelOuter", "Alignment", "Text"})
        EXPECT_FALSE(IsPublishedProp(group, name)) << name;
    // Each level of nesting is indented by two more spaces, so this text also proves the parent of
    // the group. The whole rendering is printed when it is not found.
    EXPECT_NE(zq::RenderControl(*form).find(Utf8(u8"  TPanel PanelTop \"明细\"\n    TGroupBox GroupTime \"时间\"\n")),
              std::string::npos)
        << zq::RenderControl(*form);
}

}  // namespace
