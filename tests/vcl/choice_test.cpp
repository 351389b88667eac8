#include <gtest/gtest.h>

#include "platform/rtl/tstrings.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tcheckbox.h"
#include "platform/vcl/tradiobutton.h"
#include "platform/vcl/tradiogroup.h"
#include "smallform.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

void LogClicks(TControl* c, Lines& log)
{
    std::string name = c->Name().Std();
    c->OnClick = [&log, name](TObject*) { log.push_back(name + ".OnClick"); };
}

}  // namespace

TEST(CheckBox, ClickSpaceAndTheAcceleratorToggleItAndEachChangeClicks)
{
    FormPtr form = MakeForm("FormChecks");
    auto* box = Add<TCheckBox>(form.get(), "chbSTSCON", 10, 10);
    Add<TButton>(form.get(), "BtnOther", 10, 40);
    box->SetCaption("包含已销户账号(&C)");
    Lines log;
    LogClicks(box, log);
    TDriver d(form.get());
    d.Click("chbSTSCON");
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(d.FocusedName(), "chbSTSCON");
    d.Press(VK_SPACE);
    EXPECT_FALSE(box->Checked());
    d.Focus("BtnOther").Press('C', TShiftState{ssAlt});
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(d.FocusedName(), "chbSTSCON");
    EXPECT_EQ(log, (Lines{"chbSTSCON.OnClick", "chbSTSCON.OnClick", "chbSTSCON.OnClick"}));
}

TEST(CheckBox, CodeThatChangesTheStateClicksOnceAndTheSameStateNever)
{
    FormPtr form = MakeForm("FormChecks");
    auto* box = Add<TCheckBox>(form.get(), "chkBao", 10, 10);
    Lines log;
    LogClicks(box, log);
    box->SetChecked(true);
    box->SetChecked(true);
    SetOrdProp(box, "Checked", 0);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(box->Checked());
}

TEST(CheckBox, AGrayedStateComesBetweenCheckedAndUncheckedOnlyWhenAllowed)
{
    FormPtr form = MakeForm("FormChecks");
    auto* box = Add<TCheckBox>(form.get(), "chkGray", 10, 10);
    TDriver d(form.get());
    struct Case {
        bool allowGrayed;
        TCheckBoxState after[3];
    };
    for (const Case& c : {Case{false, {cbChecked, cbUnchecked, cbChecked}}, Case{true, {cbChecked, cbGrayed, cbUnchecked}}}) {
        box->SetState(cbUnchecked);
        box->SetAllowGrayed(c.allowGrayed);
        for (TCheckBoxState expected : c.after) {
            d.Click("chkGray");
            EXPECT_EQ(box->State(), expected) << "AllowGrayed " << c.allowGrayed;
        }
    }
    box->SetState(cbGrayed);
    EXPECT_NE(zq::RenderControl(*box).find("grayed]"), std::string::npos);
}

TEST(RadioButton, CheckingOneUnchecksItsSiblingsOnlyAndClicksOnlyWhenItBecomesChecked)
{
    FormPtr form = MakeForm("FormRadios");
    auto* a = Add<TRadioButton>(form.get(), "RadioA", 10, 10);
    auto* b = Add<TRadioButton>(form.get(), "RadioB", 10, 30);
    auto* panel = Add<TCheckBox>(form.get(), "Unrelated", 10, 60);
    Lines log;
    LogClicks(a, log);
    LogClicks(b, log);
    a->SetChecked(true);
    TDriver d(form.get());
    d.Click("RadioB");
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    d.Click("RadioB");
    EXPECT_EQ(log, (Lines{"RadioA.OnClick", "RadioB.OnClick"}));
    // The arrows move the choice within the group.
    d.Press(VK_UP);
    EXPECT_TRUE(a->Checked());
    EXPECT_EQ(d.FocusedName(), "RadioA");
    EXPECT_FALSE(panel->Checked());
}

TEST(RadioGroup, ItsButtonsFollowTheItemsAndItemIndexInCodeFiresNothing)
{
    FormPtr form = MakeForm("FormGroup");
    auto* group = Add<TRadioGroup>(form.get(), "rgKind", 10, 10, 200, 80);
    Lines log;
    LogClicks(group, log);
    group->Items()->Add("保函");
    group->Items()->Add("信用证");
    group->SetItemIndex(1);
    EXPECT_EQ(group->ButtonCount(), 2);
    EXPECT_TRUE(group->Buttons(1)->Checked());
    EXPECT_EQ(group->Buttons(0)->Owner(), group);
    group->SetItemIndex(5);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(log.empty());
    group->Items()->Delete(1);
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(group->ButtonCount(), 1);
}

TEST(RadioGroup, TheOperatorsChoiceOfAButtonSetsItemIndexAndClicksTheGroup)
{
    FormPtr form = MakeForm("FormGroup");
    auto* group = Add<TRadioGroup>(form.get(), "rgKind", 10, 10, 200, 80);
    group->SetCaption("类型");
    Lines log;
    LogClicks(group, log);
    group->Items()->SetText("A\r\nB\r\nC");
    group->SetColumns(3);
    TDriver d(form.get());
    d.ClickAt("rgKind", {group->Buttons(2)->Left() + 5, group->Buttons(2)->Top() + 5});
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(log, (Lines{"rgKind.OnClick"}));
    // Three columns side by side.
    EXPECT_LT(group->Buttons(0)->Left(), group->Buttons(1)->Left());
    EXPECT_EQ(group->Buttons(0)->Top(), group->Buttons(2)->Top());
    std::string shown = d.Rendering();
    EXPECT_NE(shown.find("TRadioButton \"C\" [focused, checked]"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("  | A"), std::string::npos) << shown;
}
