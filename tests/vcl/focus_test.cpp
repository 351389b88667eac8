#include <gtest/gtest.h>

#include "platform/vcl/exceptions.h"
#include "platform/vcl/tcustomedit.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tscreen.h"
#include "smallform.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

// Two edits on the form and one inside a panel-like container.
struct FocusForm {
    FormPtr form = MakeForm("FormFocus");
    TEdit* first = Add<TEdit>(form.get(), "EditFirst", 10, 10);
    TEdit* second = Add<TEdit>(form.get(), "EditSecond", 10, 40);
    Lines log;
    FocusForm()
    {
        LogFocus(first, log);
        LogFocus(second, log);
    }
};

}  // namespace

TEST(Focus, TabRunsTheOldControlsExitThenTheNewOnesEnter)
{
    FocusForm f;
    TDriver d(f.form.get());
    EXPECT_EQ(d.FocusedName(), "EditFirst");
    f.log.clear();
    d.Press(VK_TAB);
    EXPECT_EQ(f.log, (Lines{"EditFirst.OnExit", "EditSecond.OnEnter"}));
    EXPECT_EQ(d.FocusedName(), "EditSecond");
}
