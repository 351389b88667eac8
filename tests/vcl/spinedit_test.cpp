/*
 * Checks how a spin edit keeps its number between its limits, whether it comes from the arrow
 * keys, from typing or from code.
 */
#include <gtest/gtest.h>

#include "platform/vcl/tcspinedit.h"
#include "platform/vcl/tedit.h"
#include "platform/win/keys.h"
#include "smallform.h"
#include "support/tdriver.h"

using zq::test::TDriver;

TEST(TCSpinEdit, TheArrowsStepItsValueWithinItsLimits)
{
    FormPtr form = MakeForm("FormSpin");
    auto* spin = Add<TCSpinEdit>(form.get(), "SpinHour", 10, 10);
    Add<TEdit>(form.get(), "EditOther", 10, 40);
    spin->SetMinValue(0);
    spin->SetMaxValue(23);
    spin->SetValue(22);
    TDriver d(form.get());
    // The first press goes from 22 to 23; the second is stopped by the maximum.
    d.Focus("SpinHour").Press(VK_UP).Press(VK_UP);
    EXPECT_EQ(spin->Value(), 23);
    EXPECT_TRUE(d.Shows("SpinHour", "23"));
    d.Press(VK_DOWN);
    EXPECT_EQ(spin->Value(), 22);
    // Typing takes digits only; a number out of range is brought into it on leaving.
    d.Press('A', TShiftState{ssCtrl}).Type("9x9").Press(VK_TAB);
    // Ctrl+A selects the old 22, the "x" is dropped, and the remaining 99 becomes 23 when Tab
    // moves the focus to EditOther.
    EXPECT_TRUE(d.Shows("SpinHour", "23"));
    spin->SetValue(-4);
    EXPECT_EQ(spin->Value(), 0);
}

TEST(TCSpinEdit, EqualLimitsLimitNothing)
{
    FormPtr form = MakeForm("FormSpin");
    auto* spin = Add<TCSpinEdit>(form.get(), "SpinAny", 10, 10);
    // Neither limit has been set here, so they are equal and a negative value passes unchanged.
    spin->SetValue(-1234);
    EXPECT_EQ(spin->Value(), -1234);
    spin->SetText("");
    EXPECT_EQ(spin->Value(), 0);
}
