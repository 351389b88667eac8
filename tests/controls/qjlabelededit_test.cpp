/*
 * Checks an edit field with an attached caption label, the asterisk that label owns, and an
 * optional search button. The tests alter the edit by its methods or by property name and then
 * look at the labels, whose place, font, colour and visibility depend on the edit. Keyboard tests
 * go through TDriver: Alt and the caption's letter focus the field, and F3 or Ctrl+F clicks the
 * linked button. The starting values come from the resource of TLabeledTestForm, so positions and
 * marks are expected to match it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controlforms.h"
#include "controls/input/tqjboundlabel.h"
#include "controls/input/tqjlabelededit.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tcanvas.h"
#include "platform/win/keys.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

TQJBoundLabel& CaptionLabel(TComponent& form, const char* edit) { return *Control<TQJLabeledEdit>(form, edit).EditLabel(); }

// The asterisk is the one component the caption label owns.
TQJBoundLabel& Asterisk(TComponent& form, const char* edit)
{
    // Throws std::bad_cast if the owned component is not a bound label, so a changed ownership
    // fails here and not in a later comparison.
    return dynamic_cast<TQJBoundLabel&>(*CaptionLabel(form, edit).Components(0));
}

// Measures the caption in the label's own font, because the label itself may be wider than its
// text.
int TextWidth(const TControl& label)
{
    TCanvas canvas;
    canvas.Font()->Assign(label.Font());
    return canvas.TextWidth(label.Caption());
}

}  // namespace

TEST(QJLabeledEdit, TheCaptionLabelStandsOnTheChosenSideAndFollowsTheEdit)
{
    struct Case {
        TLabelPosition position;
        TPoint at;
    };
    auto form = MakeTestForm<TLabeledTestForm>();
    auto& edit = Control<TQJLabeledEdit>(*form, "EditName");
    TQJBoundLabel& label = CaptionLabel(*form, "EditName");
    // The edit at 100, 20, 121 by 23, spacing 8; the label one line of 12 pixels high.
    const int w = label.Width(), h = label.Height();
    ASSERT_EQ(h, 12);
    // To the side, the label is centred in the edit's height: (23 - 12) / 2 gives 5 in whole
    // pixels, hence 20 + 5. Above, its lower edge is 8 pixels over the edit: 20 - 12 - 8 = 0.
    for (Case c : {Case{lpAbove, {100, 20 - h - 8}}, Case{lpBelow, {100, 20 + 23 + 8}},
                   Case{lpLeft, {100 - w - 8, 20 + 5}}, Case{lpRight, {100 + 121 + 8, 20 + 5}}}) {
        SetOrdProp(&edit, "LabelPosition", c.position);
        EXPECT_EQ((TPoint{label.Left(), label.Top()}), c.at) << GetEnumProp(&edit, "LabelPosition").Std();
    }
    SetEnumProp(&edit, "LabelPosition", "lpLeft");
    edit.SetBounds(150, 40, 121, 23);
    EXPECT_EQ((TPoint{label.Left(), label.Top()}), (TPoint{150 - w - 8, 45}));
    // A caption that sizes itself anew stays beside the edit.
    edit.SetCaption("A much longer name");
    // The right edge has to stay at 142, so a longer caption grows to the left. Moving the label
    // before it has its new width would leave it overlapping the edit or too far from it.
    EXPECT_EQ(label.Left() + label.Width(), 150 - 8);
    edit.Font()->SetSize(14);
    EXPECT_EQ(label.Left() + label.Width(), 150 - 8);
    // Setting the size on the edit's font has reached the label too, and the wider text kept its
    // distance.
    EXPECT_EQ(label.Font()->Size(), 14);
}

TEST(QJLabeledEdit, ARequiredFieldsAsteriskEndsFourPixelsBeforeTheCaptionsText)
{
    auto form = MakeTestForm<TLabeledTestForm>();
    TDriver d(form.get());
    for (const char* name : {"EditName", "EditCode"}) {
        SCOPED_TRACE(name);
        TQJBoundLabel& label = CaptionLabel(*form, name);
        TQJBoundLabel& star = Asterisk(*form, name);
        EXPECT_EQ(star.Caption(), "*");
        EXPECT_TRUE(star.Visible());
        // Right-justified text ends at the label's right edge, so its start is found by going back
        // the width of the text. In the 90 pixel label of EditCode that differs from the left edge
        // if the text is narrower.
        const int textStart = label.Alignment() == taRightJustify ? label.Left() + label.Width() - TextWidth(label) : label.Left();
        EXPECT_EQ(star.Left() + star.Width(), textStart - 4);
        EXPECT_EQ(star.Top(), label.Top());
    }
    EXPECT_EQ(CaptionLabel(*form, "EditCode").Width(), 90);
}

TEST(QJLabeledEdit, TheRequiredMarkFollowsCanBeEmptyAtRunTime)
{
    auto form = MakeTestForm<TLabeledTestForm>();
    TDriver d(form.get());
    auto& edit = Control<TQJLabeledEdit>(*form, "EditName");
    // Goes through the property by number, 1 for true, so the mark has to be updated by the
    // published setter itself.
    SetOrdProp(&edit, "CanBeEmpty", 1);
    EXPECT_EQ(Asterisk(*form, "EditName").Caption(), "");
    SetOrdProp(&edit, "CanBeEmpty", 0);
    EXPECT_EQ(Asterisk(*form, "EditName").Caption(), "*");
    SetEnumProp(&edit, "EmptyOption", "epNone");
    EXPECT_EQ(Asterisk(*form, "EditName").Caption(), "");
    // The other field was never made required: no mark, as its resource left the option alone.
    EXPECT_EQ(GetEnumProp(form->FindComponent("EditOther"), "EmptyOption"), "epDisplayAsterisk");
    EXPECT_EQ(Asterisk(*form, "EditOther").Caption(), "");
}

TEST(QJLabeledEdit, ARedMarkPaintsTheCaptionUntilTheLabelColourIsSetAgain)
{
    auto form = MakeTestForm<TLabeledTestForm>();
    TDriver d(form.get());
    auto& edit = Control<TQJLabeledEdit>(*form, "EditRed");
    EXPECT_EQ(CaptionLabel(*form, "EditRed").Font()->Color(), clRed);
    EXPECT_EQ(Asterisk(*form, "EditRed").Caption(), "");
    // The field is still required here, but a colour set by hand replaces the red, on the caption
    // and the asterisk alike.
    edit.SetLabelColor(clBlue);
    EXPECT_EQ(CaptionLabel(*form, "EditRed").Font()->Color(), clBlue);
    EXPECT_EQ(Asterisk(*form, "EditRed").Font()->Color(), clBlue);
    // Lifting the requirement must not bring back an earlier colour: the blue stays.
    SetOrdProp(&edit, "CanBeEmpty", 1);
    EXPECT_EQ(CaptionLabel(*form, "EditRed").Font()->Color(), clBlue);
}

TEST(QJLabeledEdit, HidingTheEditHidesItsLabelsAndDisablingLeavesThem)
{
    auto form = MakeTestForm<TLabeledTestForm>();
    TDriver d(form.get());
    auto& edit = Control<TQJLabeledEdit>(*form, "EditName");
    edit.SetEnabled(false);
    EXPECT_TRUE(CaptionLabel(*form, "EditName").Enabled());
    edit.SetVisible(false);
    EXPECT_FALSE(CaptionLabel(*form, "EditName").Visible());
    EXPECT_FALSE(Asterisk(*form, "EditName").Visible());
    // "Name" occurs in the component name EditName as well as in the caption, so finding neither
    // shows that the edit and its label have both left the rendering.
    EXPECT_EQ(d.Rendering().find("Name"), std::string::npos) << d.Rendering();
    edit.SetVisible(true);
    EXPECT_TRUE(CaptionLabel(*form, "EditName").Visible());
}

TEST(QJLabeledEdit, F3OrCtrlFClicksAnEnabledSearchButton)
{
    auto form = MakeTestForm<TLabeledTestForm>();
    std::vector<std::string> log;
    auto* button = form->FindComponent("BtnSearch");
    static_cast<TControl*>(button)->OnClick = [&log](TObject*) { log.push_back("BtnSearch.OnClick"); };
    for (const char* name : {"EditSearch", "EditName"})
        Control<TQJLabeledEdit>(*form, name).OnKeyDown = [&log, name](TObject*, WORD& key, TShiftState) {
            log.push_back(std::string(name) + ".OnKeyDown(" + std::to_string(key) + ")");
        };
    TDriver d(form.get());
    // The second key is Ctrl+F with Shift held as well, so an extra modifier must not stop the
    // click.
    d.Focus("EditSearch").Press(VK_F3).Press('F', TShiftState{ssCtrl, ssShift});
    // With the button disabled, F3 still reaches the edit's own handler but clicks nothing.
    static_cast<TControl*>(button)->SetEnabled(false);
    d.Press(VK_F3);
    d.Focus("EditName").Press(VK_F3);
    // 114 is VK_F3 and 70 is 'F'. The handler's entry comes before the click it leads to, and the
    // last two entries have no click: one had a disabled button, and EditName has none to click.
    EXPECT_EQ(log, (std::vector<std::string>{"EditSearch.OnKeyDown(114)", "BtnSearch.OnClick", "EditSearch.OnKeyDown(70)",
                                             "BtnSearch.OnClick", "EditSearch.OnKeyDown(114)", "EditName.OnKeyDown(114)"}));
}

TEST(QJLabeledEdit, TheOperatorSeesTheCaptionAndReachesTheFieldByItsAccelerator)
{
    auto form = MakeTestForm<TLabeledTestForm>();
    TDriver d(form.get());
    // Starts from another field, so that the focus can have come to EditName through the N of
    // "&Name" alone.
    d.Focus("EditOther").Press('N', TShiftState{ssAlt});
    EXPECT_EQ(d.FocusedName(), "EditName");
    d.Type("Li");
    EXPECT_EQ(GetStrProp(form->FindComponent("EditName"), "Caption"), "&Name");
    const std::string shown = d.Rendering();
    // The rendering is UTF-8.
    const std::u8string code = u8"TQJBoundLabel SubLabel \"代码\"";
    // A u8 literal is made of char8_t and cannot be searched for in a std::string, so its bytes
    // are copied into one first.
    EXPECT_NE(shown.find(std::string(code.begin(), code.end())), std::string::npos) << shown;
    EXPECT_NE(shown.find("TQJBoundLabel SubLabel \"*\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("TQJLabeledEdit EditName \"Li\" [focused]"), std::string::npos) << shown;
}

TEST(QJLabeledEdit, TheFrameworkReadsItsLabelPropertiesByName)
{
    auto form = MakeTestForm<TLabeledTestForm>();
    TComponent* code = form->FindComponent("EditCode");
    EXPECT_EQ(GetStrProp(code, "Caption"), "代码");
    EXPECT_EQ(GetEnumProp(code, "LabelAlignment"), "taRightJustify");
    EXPECT_EQ(GetOrdProp(code, "LabelWidth"), 90);
    EXPECT_EQ(GetOrdProp(code, "LabelAutoSize"), 0);
    EXPECT_EQ(GetOrdProp(code, "LabelSpacing"), 8);
    EXPECT_EQ(GetOrdProp(code, "CanBeEmpty"), 0);
    SetStrProp(code, "Caption", "编号");
    // Writing the edit's property changes the label's text; both show the same caption.
    EXPECT_EQ(CaptionLabel(*form, "EditCode").Caption(), "编号");
    EXPECT_EQ(GetObjectProp(form->FindComponent("EditSearch"), "SpeedButton"), form->FindComponent("BtnSearch"));
    for (const char* name : {"Text", "TextType", "TextFormat", "DataField", "PasswordChar", "HideSelection", "OnEnter"})
        EXPECT_TRUE(IsPublishedProp(code, name)) << name;
}

TEST(QJLabeledEdit, ItsSearchButtonIsForgottenWhenFreed)
{
    auto form = MakeTestForm<TLabeledTestForm>();
    auto& edit = Control<TQJLabeledEdit>(*form, "EditSearch");
    // Deletes the button while the form and the edit live on. The edit has to drop its pointer at
    // that moment, or SpeedButton() would return a dangling one.
    delete form->FindComponent("BtnSearch");
    EXPECT_EQ(edit.SpeedButton(), nullptr);
    TDriver d(form.get());
    // No expectation follows: the step passes if F3 runs through without a button to click.
    d.Focus("EditSearch").Press(VK_F3);
}
