/*
 * Follows template forms from creation through their delayed loading: 50 milliseconds after a show
 * the form runs its init step and fills its parameter boxes from the host table. A notification or
 * an error leaves that work to the next show. The fixture sets up the table and the language
 * before it creates the form, and the tests read the outcome from the form's counters and the
 * boxes' key and value lists. The remaining tests cover status texts, minimum sizes and the
 * binding of the StatusBar field.
 */
#include "formtest.h"

#include "controls/input/tqjcheckcombobox.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjstatusbar.h"
#include "host/sc.h"
#include "platform/rtl/tstringlist.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tsizeconstraints.h"
#include "platform/win/messages.h"
#include "support/tdriver.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

// The form adds the wParam of this message to its notified list.
constexpr UINT kNotify = 1229;

class TemplateForm : public testing::Test {
protected:
    TemplateForm()
    {
        // The boxes are later expected to offer A and B but not the first row, whose PamPamPre is
        // 0.
        SetHostTable("SysProp::SysParam", InCodePage(u8"[KEY]\r\n"
                                                     u8"PamPamSub=01 ;PamPamFat=01 ;PamPamPre=0 ;PamPamNam=状态\r\n"
                                                     u8"PamPamSub=A ;PamPamFat=01 ;PamPamPre=1 ;PamPamNam=待复核\r\n"
                                                     u8"PamPamSub=B ;PamPamFat=01 ;PamPamPre=2 ;PamPamNam=已复核\r\n",
                                                     936));
        // Language 1 gives status texts in code page 936, language 2 in 950.
        fh.host.SetLanguage(1);
        form = Create<TTemplateTestForm>(Application);
    }
    // The body runs before the members are destroyed, so the form goes while fh still exists.
    ~TemplateForm() override { delete form; }

    // The codes and names the control was filled with, "code=name,...".
    std::string Filled(const char* name) const
    {
        TComponent* c = form->FindComponent(name);
        const TStrings* keys = nullptr;
        const TStrings* values = nullptr;
        if (auto* combo = dynamic_cast<TQJLabeledComboBox*>(c)) {
            keys = combo->KeyItems();
            values = combo->ValueItems();
        } else {
            // A component of another type makes this reference cast throw std::bad_cast, so a
            // wrong name in a test cannot pass as an empty box.
            auto& checks = dynamic_cast<TQJCheckComboBox&>(*c);
            keys = checks.KeyItems();
            values = checks.ValueItems();
        }
        std::string filled;
        // The lists run in parallel: the name at an index belongs to the code at the same index.
        for (int i = 0; i < keys->Count(); ++i)
            filled += (i ? "," : "") + keys->Strings(i).Std() + "=" + values->Strings(i).Std();
        return filled;
    }

    FormHost fh;
    TTemplateTestForm* form = nullptr;
};

TEST_F(TemplateForm, LoadsItsDataOnce50MillisecondsAfterTheFirstShow)
{
    TDriver d(form);
    // The wait counts from the driver's construction. Stopping at 49 and then adding 1 pins the
    // load to the 50th millisecond.
    d.Wait(49);
    EXPECT_EQ(form->initCount, 0);
    EXPECT_EQ(Filled("ParamTop"), "");
    d.Wait(1);
    EXPECT_EQ(form->initCount, 1);
    EXPECT_TRUE(form->Initialized);
    form->Hide();
    form->Show();
    d.Wait(200);
    EXPECT_EQ(form->initCount, 1);
}

TEST_F(TemplateForm, FillsTheParameterBoxesOfVisibleContainersOnly)
{
    TDriver d(form);
    d.Wait(50);
    const std::string codes = InCodePage(u8"A=待复核,B=已复核", 936);
    EXPECT_EQ(Filled("ParamTop"), codes);
    EXPECT_EQ(Filled("ParamDeep"), codes);
    EXPECT_EQ(Filled("ParamChecks"), codes);
    // The rows on screen join code and name with "-"; the "=" above comes from Filled.
    EXPECT_EQ(d.Rows("ParamTop"), (std::vector<std::string>{InCodePage(u8"A-待复核", 936), InCodePage(u8"B-已复核", 936)}));
    EXPECT_EQ(Filled("ParamHidden"), "");
    EXPECT_EQ(Filled("ParamNone"), "");
    // Shown later, the hidden panel stays as it was.
    dynamic_cast<TControl*>(form->FindComponent("PanelHidden"))->Show();
    // Loading has already run once, so another show does not fill the box that was skipped.
    form->Hide();
    form->Show();
    d.Wait(100);
    EXPECT_EQ(Filled("ParamHidden"), "");
}

TEST_F(TemplateForm, ANotificationBeforeTheTimerFiresPutsTheLoadingOffUntilTheNextShow)
{
    TDriver d(form);
    d.Wait(20);
    // SendMessageA returns after the form has handled the message, so notified can be checked at
    // once. Only 20 of the 50 milliseconds have passed.
    SendMessageA(form->Handle(), kNotify, 7, 0);
    EXPECT_EQ(form->notified, (std::vector<int>{7}));
    d.Wait(200);
    EXPECT_EQ(form->initCount, 0);
    form->Hide();
    form->Show();
    d.Wait(50);
    EXPECT_EQ(form->initCount, 1);
}

TEST_F(TemplateForm, ALoadingThatFailsRunsAgainAtTheNextShow)
{
    form->raiseInInit = "BLCOM01";
    TDriver d(form);
    // The error may or may not come out of Wait; the test accepts both and judges by the counter
    // and the flag.
    try {
        d.Wait(50);
    } catch (...) {
    }
    EXPECT_EQ(form->initCount, 1);
    EXPECT_FALSE(form->Initialized);
    form->raiseInInit.clear();
    form->Hide();
    form->Show();
    d.Wait(50);
    // The failed run counted as well, hence 2.
    EXPECT_EQ(form->initCount, 2);
    EXPECT_TRUE(form->Initialized);
}

TEST_F(TemplateForm, AModalShowLoadsTooAndCountsFromTheCallOfShowModal)
{
    // The driver gets a form of its own, so that ShowModal is what first shows the form under
    // test.
    auto* opener = Create<TBaseFrmTestForm>(Application);
    {
        TDriver d(opener);
        // Stays -1 if the callback never runs, which tells that apart from a form that did not
        // load.
        int seen = -1;
        // Registered beforehand because ShowModal returns only after the window closes, which the
        // callback brings about.
        d.InNextModal([&](TDriver& m) {
            m.Wait(50);
            seen = form->initCount;
            m.Form()->Close();
        });
        form->ShowModal();
        EXPECT_EQ(seen, 1);
    }
    delete opener;
}

TEST_F(TemplateForm, ShowsStatusTextsInTheOperatorsLanguage)
{
    ASSERT_TRUE(form->StatusBar->Is<TQJStatusBar>());
    EXPECT_TRUE(form->StatusBar->SimplePanel());
    EXPECT_EQ(form->StatusBar->Height(), 22);
    TDriver d(form);
    form->SetStatusText("BLCOM01");
    EXPECT_EQ(d.StatusText(), InCodePage(u8"通讯库不完整", 936));
    // The language is looked up when a text is set, so the same code is set again after the
    // switch.
    fh.host.SetLanguage(2);
    form->SetStatusText("BLCOM01");
    EXPECT_EQ(d.StatusText(), InCodePage(u8"通訊庫不完整", 950));
    form->SetStatusText("not a code");
    EXPECT_EQ(d.StatusText(), "not a code");
}

TEST_F(TemplateForm, AResizableWindowKeepsAtLeastItsDesignSize)
{
    EXPECT_EQ(form->Constraints()->MinWidth(), form->Width());
    EXPECT_EQ(form->Constraints()->MinHeight(), form->Height());
    // Asks for less than the minimum; the width must come back as the minimum.
    form->SetBounds(0, 0, 100, 100);
    EXPECT_EQ(form->Width(), form->Constraints()->MinWidth());
}

TEST(TemplateFormSize, AWindowOfAFixedBorderHasNoMinimum)
{
    FormHost fh;
    std::unique_ptr<TTemplateFixedForm> fixed(Create<TTemplateFixedForm>(nullptr));
    ASSERT_EQ(fixed->BorderStyle(), bsSingle);
    EXPECT_EQ(fixed->Constraints()->MinWidth(), 0);
    EXPECT_EQ(fixed->Constraints()->MinHeight(), 0);
}

TEST(TemplateFormFields, AWindowThatLosesTheStatusBarFailsToLoadNamingTheBaseResource)
{
    FormHost fh;
    zq::TFormResource renamed("renamed.form", "form TTemplateFixedForm\nStatusBar\n  Name = \"Bar\"\n");
    try {
        delete Create<TTemplateFixedForm>(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "src/forms/ttemplatefrm.form:2: field StatusBar of TTemplateFrm: no component \"StatusBar\"");
    }
}

}  // namespace
}  // namespace zq::test
