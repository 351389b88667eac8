/*
 * Exercises the message loop of the VCL layer through a small form driven by TDriver: where an
 * exception from a handler ends up, how modal and modeless forms close, and in what order posted
 * messages, paints and timers run. Handlers append lines to a log that most tests compare whole,
 * so the order of the entries is itself the assertion. Hooks that must see the form's first
 * showing are set before the driver is constructed, and answers for a modal form or message box
 * are queued before the click that opens it, because that click returns only once the nested loop
 * has ended. Time is moved explicitly, by Wait or by the test clock.
 */
#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tbitbtn.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tpaintbox.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/ttimer.h"
#include "platform/win/clock.h"
#include "smallform.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

// Values from WM_USER up are left to a window class for its own use, so this one does not collide
// with a system message.
constexpr UINT WM_REFRESHSUM = WM_USER + 7;

// A form whose window procedure takes a user message and reports the system commands it gets.
class TLoopForm : public TForm {
public:
    explicit TLoopForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TLoopForm>("TLoopForm", TForm::Info());
        return *info;
    }
    // Borrowed, and used without a null check: it must be set before the first WM_REFRESHSUM
    // arrives. LoopForm does so in its constructor.
    Lines* log = nullptr;
    // WParam picks the behaviour of WM_REFRESHSUM: 0 throws, 9 pumps the loop from inside the
    // handler, and other values only leave a log entry. The message ends here; everything else
    // goes on to TForm, without which the form would lose its normal handling.
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_REFRESHSUM) {
            // Logged before the throw below, so a test can see that the message arrived even when
            // its handler fails.
            log->push_back("WM_REFRESHSUM " + std::to_string(message.WParam));
            if (message.WParam == 0)
                throw Exception("汇总失败");
            if (message.WParam == 9) {
                // What waits runs before the handler returns.
                Application->ProcessMessages();
                log->push_back("WM_REFRESHSUM 9 done");
            }
            return;
        }
        TForm::WndProc(message);
    }
};

// The edit is added first and has the focus once a driver is constructed, so tests may call Type
// without Focus and still reach it. Both control pointers are plain observers of controls on the
// form.
struct LoopForm {
    std::unique_ptr<TLoopForm, FreeForm> form{Create<TLoopForm>(nullptr)};
    TEdit* edit;
    TButton* button;
    Lines log;
    LoopForm()
    {
        form->SetName("FormLoop");
        form->log = &log;
        edit = Add<TEdit>(form.get(), "EditAmount", 10, 10);
        button = Add<TButton>(form.get(), "BtnOpen", 10, 40);
    }
};

// A dialog made in code with OK and Cancel buttons.
struct Dialog {
    // Not deleted by this struct. Closing the form frees it through caFree in OnClose; a test that
    // never closes it has to delete it. The pointer must not be used once the loop has run after a
    // close.
    TForm* form = Create<TForm>(nullptr);
    TEdit* edit = Add<TEdit>(form, "EditName", 10, 10);
    TButton* ok = Add<TButton>(form, "BtnOK", 10, 40);
    TButton* cancel = Add<TButton>(form, "BtnCancel", 100, 40);
    Dialog(Lines& log)
    {
        form->SetName("FormDialog");
        ok->SetModalResult(mrOk);
        ok->SetDefault(true);
        cancel->SetModalResult(mrCancel);
        cancel->SetCancel(true);
        // Captures this, so the Dialog must stay alive while its form can still be clicked.
        // Logging the form's ModalResult shows that it is already set when the handler runs: mrOk
        // appears as 1.
        ok->OnClick = [this, &log](TObject*) { log.push_back("BtnOK.OnClick result " + std::to_string(form->ModalResult())); };
        form->OnShow = [&log](TObject*) { log.push_back("FormDialog.OnShow"); };
        form->OnClose = [&log](TObject*, TCloseAction& action) {
            log.push_back("FormDialog.OnClose");
            // The form is not destroyed on the spot but when a loop next runs, which is why
            // OnDestroy is logged after the code that follows the close.
            action = caFree;
        };
        form->OnDestroy = [&log](TObject*) { log.push_back("FormDialog.OnDestroy"); };
    }
};

}  // namespace

// SetText fires OnChange inside the call, so the exception unwinds through SetText to the caller.
// No loop boundary is crossed and no box appears.
TEST(Loop, AnErrorOfAnEventThatCodeCausedGoesToThatCode)
{
    LoopForm f;
    TDriver d(f.form.get());
    f.edit->OnChange = [](TObject*) { throw Exception("金额格式错误"); };
    EXPECT_THROW(f.edit->SetText("x"), Exception);
    EXPECT_TRUE(d.BoxesShown().empty());
}

// Three ways into the loop fail in turn: a typed character, a timer tick and a posted message.
// Each gives one box captioned with the application's title, and the message with WParam 1, posted
// behind the failing one, still arrives.
TEST(Loop, AtALoopBoundaryTheApplicationShowsTheErrorAndTheLoopGoesOn)
{
    LoopForm f;
    TDriver d(f.form.get());
    f.edit->OnChange = [](TObject*) { throw Exception("金额格式错误"); };
    auto* timer = Create<TTimer>(f.form.get());
    timer->SetInterval(100);
    timer->OnTimer = [timer](TObject*) {
        // Must come before the throw, as nothing after it runs. A timer left enabled would fail
        // again at its next interval and add a box.
        timer->SetEnabled(false);
        throw EConvertError("'x' is not a valid integer value");
    };
    Application->SetTitle("QJCounter");
    d.Type("1").Wait(100);
    PostMessageA(f.form->Handle(), WM_REFRESHSUM, 0, 0);
    PostMessageA(f.form->Handle(), WM_REFRESHSUM, 1, 0);
    d.Wait(0);
    Lines shown;
    for (const auto& box : d.BoxesShown())
        shown.push_back(box.caption + ": " + box.text);
    EXPECT_EQ(shown, (Lines{"QJCounter: 金额格式错误", "QJCounter: 'x' is not a valid integer value", "QJCounter: 汇总失败"}));
    EXPECT_EQ(f.log, (Lines{"WM_REFRESHSUM 0", "WM_REFRESHSUM 1"}));
    // Application outlives the test, so the title is put back for the tests that follow.
    Application->SetTitle("");
}

// The OK click sets the result, runs OnClick and returns to the driver; only then does the modal
// loop notice the result and close the form. Hence "after the click" comes before
// FormDialog.OnClose. "ShowModal gave 1" comes before OnDestroy because the freeing waits for a
// later turn of the loop.
TEST(Loop, AModalResultGoesToTheFormBeforeTheClickAndTheLoopEndsAfterIt)
{
    LoopForm f;
    // Hooked before the driver exists, since constructing the driver brings the EditAmount.OnEnter
    // that opens the expected log.
    LogFocus(f.edit, f.log);
    LogFocus(f.button, f.log);
    int result = -1;
    f.button->OnClick = [&](TObject*) {
        Dialog dialog(f.log);
        result = dialog.form->ShowModal();
        f.log.push_back("ShowModal gave " + std::to_string(result));
    };
    TDriver d(f.form.get());
    d.InNextModal([&](TDriver& m) {
        EXPECT_EQ(m.FocusedName(), "EditName");
        EXPECT_TRUE(m.Form()->FormState().Contains(fsModal));
        m.Type("ab").Click("BtnOK");
        f.log.push_back("after the click");
    });
    d.Click("BtnOpen");
    // The modal form opens and closes without an exit or enter on the form beneath it.
    EXPECT_EQ(f.log, (Lines{"EditAmount.OnEnter", "EditAmount.OnExit", "BtnOpen.OnEnter", "FormDialog.OnShow",
                            "BtnOK.OnClick result 1", "after the click", "FormDialog.OnClose", "ShowModal gave 1",
                            "FormDialog.OnDestroy"}));
    EXPECT_EQ(d.FocusedName(), "BtnOpen");
}

// Four ways to end the same dialog. Enter gives mrOk although the edit has the focus, because
// BtnOK is the default button; Esc goes to the cancel button. The first case does nothing in its
// action, and leaving the form that way counts as mrCancel.
TEST(Loop, TheCloseBoxEscAndEnterEndAModalForm)
{
    struct Case {
        const char* how;
        std::function<void(TDriver&)> act;
        int result;
    };
    const Case cases[] = {
        {"close box", [](TDriver&) {}, mrCancel},
        {"Esc", [](TDriver& m) { m.Press(VK_ESCAPE); }, mrCancel},
        {"Enter", [](TDriver& m) { m.Press(VK_RETURN); }, mrOk},
        {"SC_CLOSE", [](TDriver& m) { PostMessageA(m.Form()->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); m.Wait(0); }, mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        LoopForm f;
        int result = -1;
        // The temporary Dialog lives until the end of the full expression, so it is still there
        // for the OK handler while ShowModal runs.
        f.button->OnClick = [&](TObject*) { result = Dialog(f.log).form->ShowModal(); };
        TDriver d(f.form.get());
        d.InNextModal(c.act).Click("BtnOpen");
        EXPECT_EQ(result, c.result);
    }
}

// The first click is vetoed: OnCloseQuery answers false, OnClose never fires and the form stays.
// The second click passes both events, and the form is destroyed after the handler has returned.
TEST(Loop, AModelessFormClosesThroughCloseQueryAndCloseAndCaFreeFreesItAfterTheHandler)
{
    LoopForm f;
    TDriver d(f.form.get());
    Dialog dialog(f.log);
    bool mayClose = false;
    dialog.form->OnCloseQuery = [&](TObject*, bool& canClose) {
        f.log.push_back("FormDialog.OnCloseQuery");
        canClose = mayClose;
    };
    // With mrNone the click sets no modal result, which leaves the Close call in OnClick as the
    // only thing under test.
    dialog.cancel->SetModalResult(mrNone);
    dialog.cancel->OnClick = [&](TObject*) {
        dialog.form->Close();
        // Reading the form after Close relies on caFree being deferred. It even still reports
        // itself visible at this point.
        f.log.push_back("after Close, visible " + std::to_string(dialog.form->Visible()));
    };
    dialog.form->Show();
    d.Click("BtnCancel");
    mayClose = true;
    d.Click("BtnCancel");
    EXPECT_EQ(f.log, (Lines{"FormDialog.OnShow", "FormDialog.OnCloseQuery", "after Close, visible 1",
                            "FormDialog.OnCloseQuery", "FormDialog.OnClose", "after Close, visible 1",
                            "FormDialog.OnDestroy"}));
    EXPECT_EQ(Screen->ActiveForm(), f.form.get());
}

// The count reaches 2 because the driver's first showing is one change to visible and Hide
// followed by Show is another. Activating the dialog does not disturb the active control of the
// form beneath.
TEST(Loop, OnShowFiresAtEveryChangeToVisibleAndEachFormKeepsItsActiveControl)
{
    LoopForm f;
    int shows = 0;
    f.form->OnShow = [&](TObject*) { ++shows; };
    TDriver d(f.form.get());
    d.Focus("BtnOpen");
    Dialog dialog(f.log);
    dialog.form->Show();
    EXPECT_EQ(Screen->ActiveForm(), dialog.form);
    EXPECT_EQ(f.form->ActiveControl(), f.button);
    f.form->Hide();
    f.form->Show();
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(f.form->ActiveControl(), f.button);
    // This dialog was never closed, so caFree did not free it. It must go while f.log still
    // exists, because its OnDestroy writes there.
    delete dialog.form;
}

// With an interval of 200, the 450 waited in the modal form covers the ticks at 200 and 400. The
// box is answered 200 later, at 650, which takes in the tick at 600. The dialog's deferred
// destruction also happens inside the box's loop, so OnDestroy precedes that third tick.
TEST(Loop, TimersAndPostedMessagesRunInsideAModalLoopAndAMessageBoxOnTheTestClock)
{
    LoopForm f;
    auto* timer = Create<TTimer>(f.form.get());
    timer->SetInterval(200);
    timer->OnTimer = [&](TObject*) { f.log.push_back("OnTimer"); };
    f.button->OnClick = [&](TObject*) {
        Dialog dialog(f.log);
        dialog.form->ShowModal();
        MessageBoxA(0, "完成", "", MB_OK);
        f.log.push_back("box closed");
    };
    TDriver d(f.form.get());
    d.InNextModal([&](TDriver& m) {
        PostMessageA(f.form->Handle(), WM_REFRESHSUM, 1, 0);
        m.Wait(450);
        m.Click("BtnOK");
    });
    d.AnswerNextBox(IDOK, 200).Click("BtnOpen");
    EXPECT_EQ(f.log, (Lines{"FormDialog.OnShow", "WM_REFRESHSUM 1", "OnTimer", "OnTimer", "BtnOK.OnClick result 1",
                            "FormDialog.OnClose", "FormDialog.OnDestroy", "OnTimer", "box closed"}));
}

TEST(Loop, ATimerStopsAtIntervalZeroAndAnEqualIntervalLeavesItsCountAlone)
{
    LoopForm f;
    TDriver d(f.form.get());
    auto* timer = Create<TTimer>(f.form.get());
    int fired = 0;
    timer->OnTimer = [&](TObject*) { ++fired; };
    timer->SetInterval(100);
    d.Wait(60);
    // Setting the same value does not restart the count: 60 before and 40 after add up to one full
    // interval. A different value does restart it, as the waits of 49 and 1 show for 50.
    timer->SetInterval(100);
    d.Wait(40);
    EXPECT_EQ(fired, 1);
    timer->SetInterval(50);  // counts anew
    d.Wait(49);
    EXPECT_EQ(fired, 1);
    d.Wait(1);
    EXPECT_EQ(fired, 2);
    timer->SetInterval(0);
    d.Wait(500);
    timer->SetInterval(100);
    timer->SetEnabled(false);
    d.Wait(500);
    EXPECT_EQ(fired, 2);
    // Enabling starts a fresh count, so 250 holds ticks at 100 and 200 and takes the total from 2
    // to 4.
    timer->SetEnabled(true);
    d.Wait(250);
    EXPECT_EQ(fired, 4);
}

TEST(Loop, TheLoopPaintsBeforeItRunsTimers)
{
    LoopForm f;
    auto* box = Add<TPaintBox>(f.form.get(), "PaintTotal", 100, 10);
    box->OnPaint = [&](TObject*) { f.log.push_back("PaintTotal.OnPaint"); };
    auto* timer = Create<TTimer>(f.form.get());
    timer->SetInterval(100);
    timer->OnTimer = [&](TObject*) {
        f.log.push_back("OnTimer");
        box->Invalidate();
    };
    TDriver d(f.form.get());
    // Drops what showing the form has logged, so that only the paint asked for below counts.
    f.log.clear();
    box->Invalidate();
    d.Wait(100);
    EXPECT_EQ(f.log, (Lines{"PaintTotal.OnPaint", "OnTimer", "PaintTotal.OnPaint"}));
}

TEST(Loop, SystemCommandsAndUserMessagesReachTheFormsWindowProcedure)
{
    LoopForm f;
    TDriver d(f.form.get());
    PostMessageA(f.form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    d.Wait(0);
    EXPECT_EQ(f.form->WindowState(), wsMinimized);
    // Perform calls the window procedure directly, so no Wait is needed, unlike for the posted
    // command above. The handler leaves the message's result alone, and 0 comes back.
    EXPECT_EQ(f.form->Perform(WM_REFRESHSUM, 2), 0);
    EXPECT_EQ(f.log, (Lines{"WM_REFRESHSUM 2"}));
    EXPECT_EQ(GetParentForm(f.edit), f.form.get());
}

namespace {

// Counts how often its window is created, which makes a re-creation visible to the test even
// though the control object stays the same.
class TCountedEdit : public TEdit {
public:
    explicit TCountedEdit(TComponent* owner) : TEdit(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TCountedEdit>("TCountedEdit", TEdit::Info());
        return *info;
    }
    int made = 0;

protected:
    void CreateWnd() override
    {
        TEdit::CreateWnd();
        ++made;
    }
};

}  // namespace

// Going from a sizeable border to bsDialog gives the form a new handle, and the child's count of 2
// shows that its window was rebuilt too. A handle kept from before the change is stale. Text,
// selection and focus have to be carried over to the new windows.
TEST(Loop, ABorderStyleChangeMakesEveryWindowAgainAndKeepsTextsAndSelection)
{
    LoopForm f;
    auto* edit = Add<TCountedEdit>(f.form.get(), "EditKept", 10, 70);
    TDriver d(f.form.get());
    d.Focus("EditKept").Type("abc").Select("EditKept", 1, 2);
    HWND before = f.form->Handle();
    ASSERT_EQ(edit->made, 1);
    ASSERT_NE(GetWindowLongA(before, GWL_STYLE) & WS_THICKFRAME, 0);
    f.form->SetBorderStyle(bsDialog);
    EXPECT_NE(f.form->Handle(), before);
    EXPECT_EQ(edit->made, 2);
    EXPECT_EQ(GetWindowLongA(f.form->Handle(), GWL_STYLE) & WS_THICKFRAME, 0);
    EXPECT_NE(GetWindowLongA(f.form->Handle(), GWL_STYLE) & WS_DLGFRAME, 0);
    EXPECT_TRUE(d.Shows("EditKept", "abc"));
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 2);
    EXPECT_EQ(d.FocusedName(), "EditKept");
    // The style is data: what is set is what is read.
    SetWindowLongA(edit->Handle(), GWL_STYLE, static_cast<LONG>(edit->WindowStyle() | ES_READONLY));
    EXPECT_NE(GetWindowLongA(edit->Handle(), GWL_STYLE) & ES_READONLY, 0);
}

// SetKind alone supplies the modal result and the default or cancel role; the test sets neither
// itself. The dialog belongs to the FormPtr and has no caFree handler, so it outlives ShowModal.
TEST(Loop, OkAndCancelKindsMakeTheDefaultAndTheCancelButton)
{
    struct Case {
        WORD key;
        int result;
        const char* clicked;
    };
    for (const Case& c : {Case{VK_RETURN, mrOk, "BtnOK"}, Case{VK_ESCAPE, mrCancel, "BtnCancel"}}) {
        SCOPED_TRACE(c.clicked);
        LoopForm f;
        FormPtr dialog = MakeForm("FormKinds");
        Add<TEdit>(dialog.get(), "EditName", 10, 10);
        auto* ok = Add<TBitBtn>(dialog.get(), "BtnOK", 10, 40);
        auto* cancel = Add<TBitBtn>(dialog.get(), "BtnCancel", 100, 40);
        ok->SetKind(bkOK);
        cancel->SetKind(bkCancel);
        for (TBitBtn* b : {ok, cancel})
            b->OnClick = [&f, b](TObject*) { f.log.push_back(b->Name().Std()); };
        int result = -1;
        f.button->OnClick = [&](TObject*) { result = dialog->ShowModal(); };
        TDriver d(f.form.get());
        d.InNextModal([&](TDriver& m) {
            m.Press(c.key);
            EXPECT_EQ(m.FocusedName(), "EditName");  // the key clicks without moving the focus
        });
        d.Click("BtnOpen");
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(f.log, (Lines{c.clicked}));
    }
}

TEST(Loop, ATimerFreedByItsOwnHandlerStopsCleanly)
{
    LoopForm f;
    TDriver d(f.form.get());
    auto* timer = Create<TTimer>(f.form.get());
    int fired = 0;
    timer->SetInterval(100);
    // The delete must be the last statement: it also destroys the OnTimer function being run,
    // captures included. The wait of 300 spans three intervals, yet one firing is all that may be
    // seen.
    timer->OnTimer = [&](TObject*) {
        ++fired;
        delete timer;
    };
    d.Wait(300);
    EXPECT_EQ(fired, 1);
}

TEST(Loop, TheApplicationsOnExceptionTakesALoopErrorInPlaceOfTheBox)
{
    LoopForm f;
    TDriver d(f.form.get());
    Lines seen;
    Application->OnException = [&](TObject* sender, const Exception& e) {
        seen.push_back(static_cast<TComponent*>(sender)->Name().Std() + ": " + e.Message().Std());
    };
    f.edit->OnChange = [](TObject*) { throw EConvertError("'x' is not a valid integer value"); };
    d.Type("x");
    // The handler refers to the local list above and Application is global, so it has to be
    // removed before this test returns.
    Application->OnException = nullptr;
    EXPECT_EQ(seen, (Lines{"EditAmount: 'x' is not a valid integer value"}));
    EXPECT_TRUE(d.BoxesShown().empty());
}

// The handler for WParam 9 pumps the loop itself, and everything pending runs inside it: first the
// second posted message, then the paint, then the timer. Only afterwards is "WM_REFRESHSUM 9 done"
// logged.
TEST(Loop, ProcessMessagesInsideAHandlerRunsWhatWaitsBeforeTheHandlerReturns)
{
    LoopForm f;
    auto* box = Add<TPaintBox>(f.form.get(), "PaintTotal", 100, 10);
    box->OnPaint = [&](TObject*) { f.log.push_back("PaintTotal.OnPaint"); };
    auto* timer = Create<TTimer>(f.form.get());
    timer->SetInterval(10);
    timer->OnTimer = [&](TObject*) {
        f.log.push_back("OnTimer");
        timer->SetEnabled(false);
    };
    TDriver d(f.form.get());
    f.log.clear();
    // Makes the timer due without running the loop, so its tick is still pending when the first
    // message is handled.
    zq::clock::Advance(10);
    box->Invalidate();
    PostMessageA(f.form->Handle(), WM_REFRESHSUM, 9, 0);
    PostMessageA(f.form->Handle(), WM_REFRESHSUM, 1, 0);
    d.Wait(0);
    EXPECT_EQ(f.log, (Lines{"WM_REFRESHSUM 9", "WM_REFRESHSUM 1", "PaintTotal.OnPaint", "OnTimer", "WM_REFRESHSUM 9 done"}));
}
