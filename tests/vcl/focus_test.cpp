/*
 * Tests the order in which focus moves run enter and exit handlers, and where the focus ends when
 * a handler raises, moves the focus itself or frees a control. Small forms log their handler calls
 * by control name, a TDriver sends the keys and clicks, and the log is compared as a whole. Making
 * the driver already focuses the first edit and logs its enter, so the log is cleared after that
 * and before the step under test. Each table case runs on its own form, since the cases change
 * handlers and control states.
 */
#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/tspeedbutton.h"
#include "smallform.h"
#include "support/tdriver.h"
#include "testclasses.h"

using zq::test::TDriver;

namespace {

// Two edits, a button, a speed button and a panel holding one more edit.
struct FocusForm {
    FormPtr form = MakeForm("FormFocus");
    TEdit* first = Add<TEdit>(form.get(), "EditFirst", 10, 10);
    TEdit* second = Add<TEdit>(form.get(), "EditSecond", 10, 40);
    TButton* button = Add<TButton>(form.get(), "BtnSave", 10, 70);
    TSpeedButton* speed = Add<TSpeedButton>(form.get(), "BtnSpeed", 100, 70);
    TTestPanel* panel = Add<TTestPanel>(form.get(), "PanelInner", 10, 100, 200, 60);
    TEdit* inner = Add<TEdit>(panel, "EditInner", 5, 5);
    Lines log;
    FocusForm()
    {
        // The speed button is left out: it takes no focus, so it has no enter or exit to log.
        for (TWinControl* c : std::initializer_list<TWinControl*>{first, second, button, panel, inner})
            LogFocus(c, log);
        button->OnClick = [this](TObject*) { log.push_back("BtnSave.OnClick"); };
        speed->OnClick = [this](TObject*) { log.push_back("BtnSpeed.OnClick"); };
    }
    // Replaces the logging exit handler, so it writes the same entry itself before it throws; the
    // log then shows that the exit ran and that nothing came after it.
    void VetoExitOf(TEdit* edit)
    {
        edit->OnExit = [this, edit](TObject*) {
            log.push_back(edit->Name().Std() + ".OnExit");
            throw Exception("金额不能为空");
        };
    }
};

}  // namespace

TEST(Focus, TabRunsTheOldControlsExitThenTheNewOnesEnter)
{
    FocusForm f;
    TDriver d(f.form.get());
    EXPECT_EQ(f.log, (Lines{"EditFirst.OnEnter"}));
    f.log.clear();
    d.Press(VK_TAB);
    EXPECT_EQ(f.log, (Lines{"EditFirst.OnExit", "EditSecond.OnEnter"}));
    d.Press(VK_TAB, TShiftState{ssShift});
    EXPECT_EQ(d.FocusedName(), "EditFirst");
}

// Entering runs the edit before its panel, and so does leaving. The second Focus names the control
// that already has the focus, so it adds nothing to the log.
TEST(Focus, ContainersFireTheirOwnExitAndEnterInnermostFirst)
{
    FocusForm f;
    TDriver d(f.form.get());
    f.log.clear();
    d.Focus("EditInner").Focus("PanelInner/EditInner").Focus("EditSecond");
    EXPECT_EQ(f.log, (Lines{"EditFirst.OnExit", "EditInner.OnEnter", "PanelInner.OnEnter", "EditInner.OnExit",
                            "PanelInner.OnExit", "EditSecond.OnEnter"}));
}

TEST(Focus, WhileAnExitRunsTheActiveControlIsAlreadyTheOneGainingTheFocus)
{
    FocusForm f;
    TDriver d(f.form.get());
    // Takes the place of the logging exit handler, so the log has no EditFirst.OnExit. An exit
    // handler cannot learn from ActiveControl which control is being left.
    f.first->OnExit = [&](TObject*) {
        f.log.push_back("ActiveControl=" + f.form->ActiveControl()->Name().Std() +
                        " Screen=" + Screen->ActiveControl()->Name().Std());
    };
    f.log.clear();
    d.Focus("EditSecond");
    EXPECT_EQ(f.log, (Lines{"ActiveControl=EditSecond Screen=EditSecond", "EditSecond.OnEnter"}));
}

// All three ways end alike: the focus stays, no enter runs, and the click on BtnSave does not
// reach its OnClick. In the third the exception passes out through the speed button's own handler
// before the loop shows it.
TEST(Focus, ARaisingExitKeepsTheFocusOnTabOnClickAndOnSetFocus)
{
    struct Case {
        const char* step;
        std::function<void(TDriver&, FocusForm&)> act;
    };
    const Case cases[] = {
        {"Tab", [](TDriver& d, FocusForm&) { d.Press(VK_TAB); }},
        {"click", [](TDriver& d, FocusForm&) { d.Click("BtnSave"); }},
        {"SetFocus in a handler", [](TDriver& d, FocusForm& f) {
             f.speed->OnClick = [&f](TObject*) { f.second->SetFocus(); };
             d.Click("BtnSpeed");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        FocusForm f;
        TDriver d(f.form.get());
        f.VetoExitOf(f.first);
        f.log.clear();
        c.act(d, f);
        // The click is cancelled with the move; the error is shown once, at the loop.
        EXPECT_EQ(f.log, (Lines{"EditFirst.OnExit"}));
        EXPECT_EQ(d.FocusedName(), "EditFirst");
        EXPECT_EQ(f.form->ActiveControl(), f.first);
        ASSERT_EQ(d.BoxesShown().size(), 1u);
        EXPECT_EQ(d.BoxesShown()[0].text, "金额不能为空");
    }
}

// No message loop stands between the call and the test here, so the exception comes straight back
// and no box is shown.
TEST(Focus, SetFocusFromCodeGivesTheExitsErrorToTheCaller)
{
    FocusForm f;
    TDriver d(f.form.get());
    f.VetoExitOf(f.first);
    EXPECT_THROW(f.second->SetFocus(), Exception);
    EXPECT_EQ(d.FocusedName(), "EditFirst");
    EXPECT_TRUE(d.BoxesShown().empty());
}

TEST(Focus, SetFocusInsideExitEnterAndChangeHandlersEndsWhereTheLastMoveAsked)
{
    FocusForm f;
    TDriver d(f.form.get());
    // An exit that sends the operator back, as a failed check does without raising.
    f.first->OnExit = [&](TObject*) {
        f.log.push_back("EditFirst.OnExit");
        // Called while the move to EditSecond is under way; this newer request wins, so the focus
        // ends where it began.
        f.first->SetFocus();
    };
    f.log.clear();
    d.Press(VK_TAB);
    EXPECT_EQ(d.FocusedName(), "EditFirst");
    // An enter that passes the focus on.
    f.first->OnExit = nullptr;
    // EditSecond gets its enter and then an exit, because the nested move starts from it.
    // EditFirst.OnExit is missing from the log since that handler was just cleared.
    f.second->OnEnter = [&](TObject*) {
        f.log.push_back("EditSecond.OnEnter");
        f.inner->SetFocus();
    };
    f.log.clear();
    d.Press(VK_TAB);
    EXPECT_EQ(f.log, (Lines{"EditSecond.OnEnter", "EditSecond.OnExit", "EditInner.OnEnter", "PanelInner.OnEnter"}));
    EXPECT_EQ(d.FocusedName(), "EditInner");
    // A change handler that moves on once the field is full.
    f.inner->OnChange = [&](TObject*) {
        if (f.inner->Text().Length() == 2)
            f.first->SetFocus();
    };
    // The second character brings the length to 2 and moves the focus; both characters stay in
    // EditInner.
    d.Type("12");
    EXPECT_EQ(d.FocusedName(), "EditFirst");
    EXPECT_EQ(f.inner->Text(), "12");
}

// In the container cases the edit itself is visible and enabled, so the state of its panel counts
// too. The failed call must leave the focus where it was.
TEST(Focus, SetFocusOnAHiddenOrDisabledControlOrInsideSuchAContainerRaises)
{
    struct Case {
        const char* state;
        std::function<TWinControl*(FocusForm&)> make;
    };
    const Case cases[] = {
        {"hidden", [](FocusForm& f) { f.second->Hide(); return f.second; }},
        {"disabled", [](FocusForm& f) { f.second->SetEnabled(false); return f.second; }},
        {"in a hidden container", [](FocusForm& f) { f.panel->Hide(); return f.inner; }},
        {"in a disabled container", [](FocusForm& f) { f.panel->SetEnabled(false); return f.inner; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        FocusForm f;
        TDriver d(f.form.get());
        TWinControl* target = c.make(f);
        try {
            target->SetFocus();
            ADD_FAILURE() << "no focus error";
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ(e.Message(), "Cannot focus a disabled or invisible window");
        }
        EXPECT_EQ(d.FocusedName(), "EditFirst");
    }
}

TEST(Focus, ASpeedButtonClicksWithoutTakingTheFocus)
{
    FocusForm f;
    TDriver d(f.form.get());
    f.log.clear();
    d.Click("BtnSpeed");
    EXPECT_EQ(f.log, (Lines{"BtnSpeed.OnClick"}));
    EXPECT_EQ(d.FocusedName(), "EditFirst");
}

TEST(Focus, TabStopAffectsOnlyTabAndSelectNext)
{
    FocusForm f;
    f.second->SetTabStop(false);
    TDriver d(f.form.get());
    d.Press(VK_TAB);
    EXPECT_EQ(d.FocusedName(), "BtnSave");
    d.Click("EditSecond");
    EXPECT_EQ(d.FocusedName(), "EditSecond");
    // The search starts from the control passed in, EditFirst, not from the focused EditSecond. It
    // passes over EditSecond, which is no tab stop, and reaches BtnSave.
    f.form->SelectNext(f.first, true, true);
    EXPECT_EQ(d.FocusedName(), "BtnSave");
}

TEST(Focus, AMessageBoxOpenedInsideAHandlerFiresNoExitOrEnter)
{
    FocusForm f;
    TDriver d(f.form.get());
    f.button->OnClick = [&](TObject*) {
        f.log.push_back("BtnSave.OnClick");
        MessageBoxA(0, "保存吗?", "", MB_YESNO);
        f.log.push_back("Focused=" + Screen->ActiveControl()->Name().Std());
    };
    f.log.clear();
    // The answer is armed first, because the box opens inside the click. The exit and the enter in
    // the log belong to the click's own focus move, made before OnClick; the box adds none.
    d.AnswerNextBox(IDYES).Click("BtnSave");
    EXPECT_EQ(f.log, (Lines{"EditFirst.OnExit", "BtnSave.OnEnter", "BtnSave.OnClick", "Focused=BtnSave"}));
}

// The focus is lost, not passed on: the exits run from the edit out to its panel, no enter
// follows, and typing goes nowhere until Tab enters the form again. Hiding a control that lacks
// the focus runs nothing.
TEST(Focus, AFocusedControlHiddenOrDisabledLeavesTheFocusWithItsExits)
{
    struct Case {
        const char* change;
        std::function<void(FocusForm&)> act;
        Lines log;
    };
    const Case cases[] = {
        {"hidden", [](FocusForm& f) { f.inner->Hide(); }, {"EditInner.OnExit", "PanelInner.OnExit"}},
        {"disabled", [](FocusForm& f) { f.inner->SetEnabled(false); }, {"EditInner.OnExit", "PanelInner.OnExit"}},
        {"its container hidden", [](FocusForm& f) { f.panel->Hide(); }, {"EditInner.OnExit", "PanelInner.OnExit"}},
        {"another control hidden", [](FocusForm& f) { f.first->Hide(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        FocusForm f;
        TDriver d(f.form.get());
        d.Focus("EditInner");
        f.log.clear();
        c.act(f);
        EXPECT_EQ(f.log, c.log);
        // The focus has not moved in this case, so the checks for a lost focus do not apply.
        if (c.log.empty())
            continue;
        EXPECT_EQ(d.FocusedName(), "");
        d.Type("1");  // nothing takes it
        EXPECT_EQ(f.inner->Text(), "");
        d.Press(VK_TAB);
        EXPECT_EQ(d.FocusedName(), f.first->Visible() ? "EditFirst" : "EditSecond");
    }
}

namespace {

// Two panels, each holding an edit; the focus starts in the left one.
struct TwoPanels {
    FormPtr form = MakeForm("FormPanels");
    TTestPanel* left = Add<TTestPanel>(form.get(), "PanelLeft", 0, 0, 150, 60);
    TEdit* leftEdit = Add<TEdit>(left, "EditLeft", 5, 5);
    TTestPanel* right = Add<TTestPanel>(form.get(), "PanelRight", 160, 0, 150, 60);
    TEdit* rightEdit = Add<TEdit>(right, "EditRight", 5, 5);
    Lines log;
    TwoPanels()
    {
        for (TWinControl* c : std::initializer_list<TWinControl*>{left, leftEdit, right, rightEdit})
            LogFocus(c, log);
    }
    // The handler logs as before, then frees the control.
    void FreeIn(TNotifyEvent& handler, TControl* freed)
    {
        // A copy, since the assignment below overwrites handler; through a reference the new
        // handler would call itself without end.
        TNotifyEvent logged = handler;
        handler = [logged, freed](TObject* sender) {
            logged(sender);
            delete freed;  // last: the handler may be part of what is freed
        };
    }
};

}  // namespace

TEST(Focus, AMoveWhoseHandlerFreesAControlOfItStopsAtWhatIsGone)
{
    struct Case {
        const char* what;
        std::function<void(TwoPanels&)> arm;
        Lines log;
        const char* focused;
    };
    // A handler runs only if its control still exists when its turn comes. When the exit frees
    // PanelLeft, PanelLeft.OnExit is skipped but the entry into EditRight goes on; when the enter
    // frees PanelRight, PanelRight.OnEnter is skipped and nothing has the focus. If the target is
    // gone after the first exit, the move stops there, and even PanelLeft, still present, gets no
    // exit.
    const Case cases[] = {
        {"the exit frees the target", [](TwoPanels& f) { f.FreeIn(f.leftEdit->OnExit, f.rightEdit); }, {"EditLeft.OnExit"}, ""},
        {"the exit frees the target's container", [](TwoPanels& f) { f.FreeIn(f.leftEdit->OnExit, f.right); },
         {"EditLeft.OnExit"}, ""},
        {"the exit frees the container left", [](TwoPanels& f) { f.FreeIn(f.leftEdit->OnExit, f.left); },
         {"EditLeft.OnExit", "EditRight.OnEnter", "PanelRight.OnEnter"}, "EditRight"},
        {"the enter frees the control left", [](TwoPanels& f) { f.FreeIn(f.rightEdit->OnEnter, f.left); },
         {"EditLeft.OnExit", "PanelLeft.OnExit", "EditRight.OnEnter", "PanelRight.OnEnter"}, "EditRight"},
        {"the enter frees its own container", [](TwoPanels& f) { f.FreeIn(f.rightEdit->OnEnter, f.right); },
         {"EditLeft.OnExit", "PanelLeft.OnExit", "EditRight.OnEnter"}, ""},
    };
    // EditRight is the next tab stop after EditLeft, so the three ways ask for the same move and
    // must give the same log: 3 ways by 5 cases, 15 runs.
    const std::pair<const char*, std::function<void(TDriver&, TwoPanels&)>> ways[] = {
        {"Tab", [](TDriver& d, TwoPanels&) { d.Press(VK_TAB); }},
        {"click", [](TDriver& d, TwoPanels&) { d.Click("EditRight"); }},
        {"SetFocus", [](TDriver&, TwoPanels& f) { f.rightEdit->SetFocus(); }},
    };
    for (const auto& [way, move] : ways)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way) + ": " + c.what);
            TwoPanels f;
            TDriver d(f.form.get());
            ASSERT_EQ(d.FocusedName(), "EditLeft");
            c.arm(f);
            f.log.clear();
            move(d, f);
            EXPECT_EQ(f.log, c.log);
            EXPECT_EQ(d.FocusedName(), c.focused);
            EXPECT_TRUE(d.BoxesShown().empty());
            // The form goes on: Tab reaches what is left.
            d.Press(VK_TAB);
        }
}
