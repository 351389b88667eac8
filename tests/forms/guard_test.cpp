/*
 * Runs pieces of work through Guard and field refusals through Refuse, then reads what the user
 * would have seen: the message boxes in order, the status text and the focused control. Guard
 * returns true when the work ends and false when it throws, and its second argument decides how
 * the failure is named after the error.
 */
#include "forms/guard.h"

#include "core/texception.h"
#include "formtest.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/twincontrol.h"
#include "support/tdriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zq::test {
namespace {

using zq::forms::ErrorOnly;
using zq::forms::FailureInBox;
using zq::forms::FailureInStatus;
using zq::forms::Guard;
using zq::forms::Refuse;

class HandlerGuard : public testing::Test {
protected:
    // The form is owned by Application and held by the unique_ptr as well. Deleting a VCL
    // component takes it out of its owner's list, so it is not freed twice.
    HandlerGuard() : form(Create<TTemplateTestForm>(Application)), d(form.get()) {}

    std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : fh.host.Boxes().Boxes())
            texts.push_back(box.text);
        return texts;
    }

    // The order of the three members matters: the form needs the host and the driver needs the
    // form, and they are destroyed the other way round.
    FormHost fh;
    std::unique_ptr<TTemplateTestForm> form;
    TDriver d;
};

TEST_F(HandlerGuard, WorkThatEndsShowsNothing)
{
    int ran = 0;
    EXPECT_TRUE(Guard(*form, FailureInBox("操作失败"), [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Boxes().empty());
}

// ErrorOnly gives one box, FailureInBox two and FailureInStatus one plus the status text, which
// makes the four boxes expected below.
TEST_F(HandlerGuard, TheModulesErrorIsShownThenTheFailureAsNamed)
{
    int before = 0;
    const auto fail = [&] {
        ++before;
        throw TException("客户不存在");
    };
    EXPECT_FALSE(Guard(*form, ErrorOnly(), fail));
    EXPECT_FALSE(Guard(*form, FailureInBox("操作失败"), fail));
    EXPECT_FALSE(Guard(*form, FailureInStatus("查询失败"), fail));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"客户不存在", "客户不存在", "操作失败", "客户不存在"}));
    EXPECT_EQ(d.StatusText(), "查询失败");
    // What the work did before it failed stays done.
    EXPECT_EQ(before, 3);
}

// Here the box shows the exception's own text and the status stays empty: the failure text is used
// for TException alone. The exception does not leave Guard.
TEST_F(HandlerGuard, AnyOtherErrorIsShownAsTheClassLibraryShowsOneAndGoesNoFurther)
{
    EXPECT_FALSE(Guard(*form, FailureInStatus("查询失败"), [] { throw EConvertError("'x' is not a valid integer"); }));
    EXPECT_FALSE(Guard(*form, FailureInStatus("查询失败"), [] { throw std::runtime_error("broken"); }));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"'x' is not a valid integer", "broken"}));
    EXPECT_EQ(d.StatusText(), "");
}

TEST_F(HandlerGuard, ARefusalFocusesItsFieldOnlyWhenTheFieldCanTakeIt)
{
    auto* shown = dynamic_cast<TWinControl*>(form->FindComponent("ParamTop"));
    auto* hidden = dynamic_cast<TWinControl*>(form->FindComponent("ParamHidden"));
    // The cast gives null both for a missing component and for one that is no window control.
    ASSERT_TRUE(shown && hidden);
    EXPECT_FALSE(Refuse("不能为空", shown));
    EXPECT_EQ(d.FocusedName(), "ParamTop");
    EXPECT_FALSE(Refuse("不能为空", hidden));
    EXPECT_FALSE(Refuse("不能为空"));
    // Still the field of the first call: neither the hidden field nor a refusal without a field
    // moves the focus.
    EXPECT_EQ(d.FocusedName(), "ParamTop");
    EXPECT_EQ(Boxes(), std::vector<std::string>(3, "不能为空"));
}

}  // namespace
}  // namespace zq::test
