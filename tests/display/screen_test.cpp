// The showcase form in real windows on a private X server, acted on through real X input.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "display/showcase.h"
#include "display/xserver.h"
#include "platform/display/display.h"
#include "platform/display/formpainter.h"
#include "platform/display/looks.h"
#include "platform/display/menubar.h"
#include "platform/display/messagebox.h"
#include "platform/display/scrollbars.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/scrolling.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/ttimer.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"
#include "support/tdriver.h"

namespace zq::test {
namespace {

using display::Display;

// Nothing in the forms moves by itself: xdotool puts events on the server, and they reach the
// controls only while RunUntil or Settle steps the display's loop. So each test sends input,
// steps, and then polls for the result. The X server is shared by the suite; form, driver and
// display are new for each test.
class OnScreen : public testing::Test {
protected:
    // The environment has to name the private server before SetUp opens a display. When the server
    // does not run, the environment stays as it was and each test skips itself.
    static void SetUpTestSuite()
    {
        server_ = new XServer;
        if (server_->Running()) {
            setenv("DISPLAY", server_->Name().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            unsetenv("WAYLAND_DISPLAY");
        }
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }

    // googletest calls TearDown even after a skip or a failed assertion here, so display_ and
    // driver_ may still be null when it runs.
    void SetUp() override
    {
        if (!server_->Running())
            GTEST_SKIP() << "no X server for the display tests: " << server_->Failure();
        if (!HaveProgram("xdotool"))
            GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
        s_ = MakeShowcase();
        driver_ = std::make_unique<TDriver>(s_.form);
        // The display runs the loop in real time: timers and input come as they come.
        clock::UseRealTime();
        std::string error;
        display_ = Display::Open(error);
        ASSERT_TRUE(display_) << error;
        // The window needs some turns of the loop to come up. An id of 0 means that the form has
        // no window.
        Settle(300);
        ASSERT_NE(display_->WindowId(*s_.form), 0u);
    }

    // The display and the driver go before the form they work on. Timers and menus that tests
    // create with the form as owner are freed along with it.
    void TearDown() override
    {
        display_.reset();
        driver_.reset();
        delete s_.form;
    }

    // Runs the display's loop until the condition holds, for five seconds at most.
    bool RunUntil(const std::function<bool()>& done, int ms = 5000)
    {
        // The condition is tested before the clock, so one that holds already takes no step, and
        // one that comes true in the last step still counts. The limit is looked at only between
        // steps: a handler that runs a dialog or box inside Step holds it up until that closes.
        uint64_t end = clock::Ticks() + static_cast<uint64_t>(ms);
        while (!done()) {
            if (clock::Ticks() > end)
                return false;
            display_->Step(10);
        }
        return true;
    }
    void Settle(int ms)
    {
        // Runs the loop for the whole time, whatever happens. It suits waits that have no
        // condition to poll, such as a window coming up or the absence of a further change.
        uint64_t end = clock::Ticks() + static_cast<uint64_t>(ms);
        while (clock::Ticks() < end)
            display_->Step(10);
    }

    std::string Window(const TCustomForm& form) { return std::to_string(display_->WindowId(form)); }

    // Real X input at a point of the control, in its own coordinates (its centre when none).
    void ClickOn(const TControl& c, std::optional<TPoint> at = std::nullopt, int button = 1)
    {
        // WindowRect gives the control's place in its form's window, so a point of the control is
        // added to its corner: in a control at 10, 20 the point 5, 5 becomes 15, 25. The point is
        // not held to the control's bounds, which the combo box test uses to reach the dropped
        // list. Buttons are X's: 1 left, 3 right, 4 and 5 the wheel up and down, 6 the tilt to the
        // left.
        TRect r = display::WindowRect(c);
        TPoint p = at ? TPoint{r.Left + at->X, r.Top + at->Y} : TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        ASSERT_EQ(XDoTool(server_->Name(), "mousemove --window " + Window(*c.ParentForm()) + " " + std::to_string(p.X) + " " +
                                               std::to_string(p.Y) + " click " + std::to_string(button)),
                  0);
        // The events wait on the connection until the loop takes them. A handler that opens a
        // modal dialog runs inside this call, which then returns only after the dialog has closed.
        Settle(100);
    }
    void Keys(const std::string& arguments)
    {
        // A failed assertion here leaves only this helper; the test itself goes on.
        ASSERT_EQ(XDoTool(server_->Name(), arguments), 0);
        Settle(100);
    }
    // The showcase's handlers and those of the tests write what they did into the first panel, so
    // its text tells which handler ran last.
    std::string Status() { return s_.status->Panels()->Items(0)->Text().Std(); }

    void Screenshot(const TCustomForm& form, const std::string& name)
    {
        // One more turn of the loop, to let pending changes be painted before the capture. Timer
        // handlers call this too, so the step can run inside another one.
        display_->Step(0);
        std::string folder = Artefacts();
        EXPECT_TRUE(display_->SaveScreenshot(form, folder + "/" + name + ".png")) << folder;
    }
    static std::string Artefacts()
    {
        // A variable that is unset or empty gives a folder under the working directory. A folder
        // that exists already is no error.
        const char* set = std::getenv("ZQ_ARTEFACTS");
        std::string folder = set && *set ? set : "display-artefacts";
        std::filesystem::create_directories(folder);
        return folder;
    }

    // One server for all tests of the suite: a key mapping or a key left down in one test is still
    // there in the next.
    static XServer* server_;
    // The fixture owns the form through a plain pointer in here; TearDown deletes it.
    Showcase s_;
    std::unique_ptr<TDriver> driver_;
    std::unique_ptr<Display> display_;
};

XServer* OnScreen::server_ = nullptr;

TEST_F(OnScreen, TypedTextReachesTheFocusedEditAsCodePageBytes)
{
    ClickOn(*s_.edit);
    EXPECT_EQ(driver_->FocusedName(), "EditName");
    Keys("type --delay 30 'Hi '");
    // Keys for the two characters, as an input method's keyboard has them.
    if (HaveProgram("xmodmap")) {
        // U4E2D and U6587 are the keysyms of the two characters. Without xmodmap this is left out
        // and the text is typed all the same.
        ASSERT_EQ(std::system(("DISPLAY=" + server_->Name() + " xmodmap -e 'keycode 248 = U4E2D' -e 'keycode 249 = U6587'").c_str()), 0);
    }
    // Lets the loop take in the changed key mapping before keys that depend on it arrive.
    Settle(100);
    // xdotool wants UTF-8, while the edit is compared with code page bytes: three for "Hi " and
    // two for each Chinese character, seven in all. One BackSpace has to take two bytes, or half a
    // character would stay behind.
    Keys("type --delay 30 '" + ToUtf8("中文") + "'");
    EXPECT_TRUE(RunUntil([&] { return driver_->Text("EditName") == "Hi 中文"; })) << driver_->Text("EditName");
    EXPECT_EQ(Status(), "Text: Hi 中文");
    Keys("key BackSpace");
    EXPECT_TRUE(RunUntil([&] { return driver_->Text("EditName") == "Hi 中"; })) << "a double-byte character is erased whole";
    Screenshot(*s_.form, "typed");
}

TEST_F(OnScreen, AClickOnTheListOfAComboBoxPicksTheItem)
{
    // Eight pixels in from the right edge, at half height, lies on the part that drops the list.
    ClickOn(*s_.combo, TPoint{s_.combo->Width() - 8, s_.combo->Height() / 2});
    ASSERT_TRUE(RunUntil([&] { return s_.combo->DroppedDown(); }));
    Screenshot(*s_.form, "combo-open");
    int h = s_.combo->ItemHeight();
    // The list hangs below the control, so the point lies under its bottom edge: two whole rows
    // and a half further down is the middle of the third row. With a height of 21 and rows of 16
    // that is y = 21 + 32 + 8 = 61.
    ClickOn(*s_.combo, TPoint{s_.combo->Width() / 2, s_.combo->Height() + 2 * h + h / 2});
    EXPECT_TRUE(RunUntil([&] { return driver_->Text("ComboCurrency") == "EUR"; })) << driver_->Text("ComboCurrency");
    EXPECT_FALSE(s_.combo->DroppedDown());
    EXPECT_EQ(Status(), "Currency: EUR");
    Screenshot(*s_.form, "combo-picked");
}

TEST_F(OnScreen, AClickChecksTheBoxAndSpaceUnchecksIt)
{
    ClickOn(*s_.check);
    EXPECT_TRUE(RunUntil([&] { return s_.check->Checked(); }));
    EXPECT_EQ(Status(), "Urgent");
    Screenshot(*s_.form, "checked");
    // The click above left the focus on the box, so the space goes to it.
    Keys("key space");
    EXPECT_TRUE(RunUntil([&] { return !s_.check->Checked(); }));
}

TEST_F(OnScreen, ClicksSelectARowSortAColumnAndTheWheelScrolls)
{
    // The point is optional, so it is checked before use, as is the header's below.
    std::optional<TPoint> row = s_.view->ItemPoint(3);
    ASSERT_TRUE(row);
    ClickOn(*s_.view, TPoint{row->X + 2 + 40, row->Y + 2});
    EXPECT_TRUE(RunUntil([&] { return Status() == "Row: LG1003"; })) << Status();
    std::optional<TPoint> header = s_.view->HeaderPoint(1);
    ASSERT_TRUE(header);
    ClickOn(*s_.view, TPoint{header->X + 2, header->Y + 2});
    EXPECT_TRUE(RunUntil([&] { return Status() == "Column: Name"; })) << Status();
    // Button 5 at the centre of the list is one notch of the wheel downwards.
    ClickOn(*s_.view, std::nullopt, 5);
    // TopItem is tested for null before its index is read.
    EXPECT_TRUE(RunUntil([&] { return s_.view->TopItem() && s_.view->TopItem()->Index() > 0; }));
    // One item's height and a few pixels more lands in the second item: with items of 16, y = 2 +
    // 16 + 3 = 21.
    ClickOn(*s_.list, TPoint{20, 2 + s_.list->ItemHeight() + 3});
    EXPECT_TRUE(RunUntil([&] { return Status() == "Branch: 上海分行"; })) << Status();
    Screenshot(*s_.form, "rows");
}

TEST_F(OnScreen, AModalDialogBlocksItsOwnerUntilItIsAnswered)
{
    std::string typedInOwner;
    s_.dialog->OnClick = [&](TObject*) {
        TForm* dialog = MakeDialog(s_.form);
        // While the dialog is up, a screenshot of it as a test artefact.
        // A dialog the operator's input never reached must not hold the test.
        TTimer* guard = Create<TTimer>(dialog);
        // ShowModal runs inside a step of the loop, where RunUntil cannot look at its limit. This
        // timer gets the test out after 8 seconds; the result is then mrAbort and the status does
        // not match.
        guard->SetInterval(8000);
        guard->OnTimer = [dialog](TObject*) { dialog->SetModalResult(mrAbort); };
        TTimer* shot = Create<TTimer>(dialog);
        shot->SetInterval(300);
        shot->OnTimer = [&, dialog, shot](TObject*) {
            // Disabled first, because Screenshot steps the loop and the timer could fire again
            // inside its own handler.
            shot->SetEnabled(false);
            Screenshot(*dialog, "dialog");
        };
        int result = dialog->ShowModal();
        // The edit is read after ShowModal has returned and before the dialog is deleted, which
        // takes the edit and both timers with it.
        SetStatus(s_.status, "Remark: " + static_cast<TEdit*>(dialog->FindComponent("EditRemark"))->Text().Std() + " (" +
                                 std::to_string(result) + ")");
        delete dialog;
    };
    // The operator's hands: a click on the owner's edit first, which the dialog blocks, then the
    // dialog's own edit, typing and Enter.
    TRect edit = display::WindowRect(*s_.edit);
    // Started before the click that opens the dialog, because that click does not return until the
    // dialog is answered. The search waits for the dialog's window, and %1 is the window the later
    // search found. The sleeps let the loop take each step before the next.
    XDoToolLater acting(server_->Name(),
                        {"search --sync --name '^Remark$'", "sleep 0.4",
                         "mousemove --window " + Window(*s_.form) + " " + std::to_string(edit.Left + 5) + " " +
                             std::to_string(edit.Top + 5) + " click 1",
                         "sleep 0.2", "search --name '^Remark$' mousemove --window %1 40 50 click 1", "sleep 0.2",
                         "type --delay 30 ok", "sleep 0.2", "key Return"});
    ClickOn(*s_.dialog);
    // The 1 is mrOk, from the Enter typed at the end.
    EXPECT_TRUE(RunUntil([&] { return Status() == "Remark: ok (1)"; }, 10000)) << Status();
    EXPECT_EQ(acting.Wait(), 0);
    // The click on the button gave it the focus. Had the owner taken the blocked click on its
    // edit, the focus would be there instead.
    EXPECT_EQ(driver_->FocusedName(), "ButtonDialog") << "the owner took no click while the dialog was up";
}

TEST_F(OnScreen, AMessageBoxStandsOverTheActiveFormAndGivesThePressedButton)
{
    MessageBoxRequest request{0, "确认发送?", "确认", MB_OKCANCEL | MB_ICONQUESTION};
    s_.ask->OnClick = [&](TObject*) {
        int answer = MessageBoxA(Application->ActiveFormHandle(), request.text.c_str(), request.caption.c_str(), request.type);
        SetStatus(s_.status, "Answer: " + std::to_string(answer));
    };
    // A view of the same request, never shown, is asked where the Cancel button lies, so the test
    // holds no coordinates of its own.
    display::MessageBoxView view(request);
    TPoint cancel;
    // Scans row by row until a pixel answers IDCANCEL. That first hit is the button's top left,
    // and 10 and 5 are added to get inside it: a hit at 120, 80 gives 130, 85. X is then at least
    // 10, so a nonzero X ends both loops.
    for (int y = 0; y < view.Height() && !cancel.X; ++y)
        for (int x = 0; x < view.Width() && !cancel.X; ++x)
            if (view.AnswerAt({x, y}) == IDCANCEL)
                cancel = {x + 10, y + 5};
    // Once the box is up (the loop runs its timers under it): a screenshot, then the operator's click.
    std::unique_ptr<XDoToolLater> acting;
    TTimer* shot = Create<TTimer>(s_.form);
    shot->SetInterval(300);
    shot->OnTimer = [&, shot](TObject*) {
        // The timer stays enabled while there is no box, so it looks again 300 ms later.
        if (display_->BoxWindowId() == 0)
            return;
        // From here on the box is up, and disabling the timer keeps the click from being sent
        // twice.
        shot->SetEnabled(false);
        EXPECT_TRUE(display_->SaveBoxScreenshot(Artefacts() + "/box.png"));
        // The object lives outside the handler so that the test can wait for it after the box has
        // closed.
        acting = std::make_unique<XDoToolLater>(
            server_->Name(), std::vector<std::string>{"mousemove --window " + std::to_string(display_->BoxWindowId()) + " " +
                                                      std::to_string(cancel.X) + " " + std::to_string(cancel.Y) + " click 1"});
    };
    ClickOn(*s_.ask);
    // The 2 is IDCANCEL.
    EXPECT_TRUE(RunUntil([&] { return Status() == "Answer: 2"; }, 10000)) << Status();
    // If the box never came up, nothing was started and there is nothing to wait for.
    ASSERT_TRUE(acting);
    EXPECT_EQ(acting->Wait(), 0);
}

TEST_F(OnScreen, TheContextMenuPastesWhatWasCopiedThroughTheSystemClipboard)
{
    ClickOn(*s_.edit);
    Keys("type --delay 30 abc");
    Keys("key ctrl+a ctrl+c");
    EXPECT_EQ(GetClipboardText(), "abc");
    // Replaces the copied text, so what the memo receives can come only from this call and not
    // from the copy in the edit.
    SetClipboardText("从剪贴板");
    ClickOn(*s_.memo, TPoint{10, 10}, 3);
    ASSERT_TRUE(RunUntil([] { return TPopupMenu::Open() != nullptr; }));
    Screenshot(*s_.form, "context-menu");
    // The rows are worked out for the open menu on the form's surface, in window coordinates. If
    // no row has the caption, no click is sent and the wait below fails.
    for (const display::PopupRow& row : display::PopupRows(*TPopupMenu::Open(), *s_.form, *display_->SurfaceOf(*s_.form)))
        if (row.item->Caption() == "&Paste") {
            Keys("mousemove --window " + Window(*s_.form) + " " + std::to_string(row.rect.Left + 10) + " " +
                 std::to_string(row.rect.Top + 5) + " click 1");
        }
    // Searched for, not compared whole, as the memo can hold other text around what was pasted.
    EXPECT_TRUE(RunUntil([&] { return s_.memo->Text().Std().find("从剪贴板") != std::string::npos; })) << s_.memo->Text().Std();
}

// What closes while the operator types: the keyboard comes back to the field typed in.
struct Closing {
    // Names the case in the trace of a failure.
    const char* what;
    // Opens what closes, from a timer of the form; the operator's keys close it.
    std::function<void(Showcase&)> open;
    // Steps for xdotool up to the closing; the test appends a pause and the letter b to them.
    std::vector<std::string> keys;
};

TEST_F(OnScreen, TypingReachesTheFieldAgainAfterADialogABoxOrAnotherWindowCloses)
{
    const Closing cases[] = {
        {"a modal dialog",
         [](Showcase& s) {
             // ShowModal returns once Escape has closed the dialog, and only then is it deleted.
             TForm* dialog = MakeDialog(s.form);
             dialog->ShowModal();
             delete dialog;
         },
         {"search --sync --name '^Remark$'", "sleep 0.5", "key Escape"}},
        {"a message box", [](Showcase&) { MessageBoxA(Application->ActiveFormHandle(), "已保存", "提示", MB_OK); },
         {"sleep 0.8", "key Return"}},
        {"one of two windows",
         [](Showcase& s) {
             TForm* other = Create<TForm>(s.form);
             other->SetCaption("Other");
             other->SetBounds(500, 400, 300, 120);
             // An edit of its own gives the second window a place for the keyboard focus to go.
             Place<TEdit>(other, other, "EditOther", {12, 16, 270, 37});
             other->Show();
             TTimer* closing = Create<TTimer>(other);
             // This window closes itself after 600 ms, so the operator's steps for it only wait,
             // 0.9 seconds from the time it is found.
             closing->SetInterval(600);
             closing->OnTimer = [other, closing](TObject*) {
                 closing->SetEnabled(false);
                 other->Close();
             };
         },
         {"search --sync --name '^Other$'", "sleep 0.9"}},
    };
    for (const Closing& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty field, since it expects exactly "ab": the a typed before
        // the opening and the b after the closing.
        s_.edit->SetText("");
        ClickOn(*s_.edit);
        Keys("type --delay 30 a");
        TTimer* opening = Create<TTimer>(s_.form);
        opening->SetInterval(100);
        opening->OnTimer = [&, opening](TObject*) {
            // Disabled before the opening: a dialog or box runs the loop, and the timer would fire
            // again under it and open another.
            opening->SetEnabled(false);
            c.open(s_);
        };
        std::vector<std::string> keys = c.keys;
        keys.insert(keys.end(), {"sleep 0.4", "type --delay 30 b"});
        // Runs beside the loop, as the form's timer opens the window in the meantime.
        XDoToolLater acting(server_->Name(), keys);
        EXPECT_TRUE(RunUntil([&] { return s_.edit->Text() == "ab"; }, 10000)) << s_.edit->Text().Std();
        EXPECT_EQ(acting.Wait(), 0);
        // The handler refers to this case and to the timer itself, so the timer goes before the
        // next case makes its own.
        delete opening;
        Settle(100);
    }
}

// The parent shows the item and the owner frees it. An empty function leaves the item without a
// handler, as for the separator with the caption "-" and for the heads of the lists. The function
// is copied into the handler, but what it captured by reference must outlive the clicks.
TMenuItem* MenuItem(TMenuItem* parent, TComponent* owner, const char* caption, std::function<void()> clicked = {})
{
    TMenuItem* item = Create<TMenuItem>(owner);
    item->SetCaption(caption);
    if (clicked)
        item->OnClick = [clicked](TObject*) { clicked(); };
    parent->Add(item);
    return item;
}

TEST_F(OnScreen, TheMenuBarOpensByMouseAndAltAndItsArrowsEnterAndEscapeWork)
{
    TMainMenu* menu = Create<TMainMenu>(s_.form);
    TMenuItem* file = MenuItem(menu->Items(), s_.form, "文件(&F)");
    MenuItem(file, s_.form, "新建(&N)", [&] { SetStatus(s_.status, "New"); });
    MenuItem(file, s_.form, "-");
    MenuItem(file, s_.form, "打印(&P)", [&] { SetStatus(s_.status, "Print"); });
    TMenuItem* help = MenuItem(menu->Items(), s_.form, "帮助(&H)");
    MenuItem(help, s_.form, "关于(&A)", [&] { SetStatus(s_.status, "About"); });
    s_.form->SetMenu(menu);
    // The bar has to be laid out before its items are asked for their places.
    Settle(200);
    std::vector<display::PopupRow> bar = display::MenuBarItems(*s_.form, *display_->SurfaceOf(*s_.form));
    ASSERT_EQ(bar.size(), 2u);
    auto at = [&](const TRect& r) {
        return "mousemove --window " + Window(*s_.form) + " " + std::to_string(r.Left + 10) + " " + std::to_string(r.Top + 5) + " click 1";
    };
    // The mouse: the bar's item opens its list, a row of it runs.
    Keys(at(bar[0].rect));
    ASSERT_TRUE(RunUntil([] { return display::CurrentMenuBar().open; }));
    Screenshot(*s_.form, "menu-open");
    std::vector<display::PopupRow> rows = display::OpenMenuRows(*s_.form, *display_->SurfaceOf(*s_.form));
    // The separator counts as a row, so Print is row 2.
    ASSERT_EQ(rows.size(), 3u);
    Keys(at(rows[0].rect));
    EXPECT_TRUE(RunUntil([&] { return Status() == "New"; })) << Status();
    // The bar's form is null when no menu is in use. A bar that is active with its list closed
    // still has its form, and the Escape steps below rely on that difference.
    EXPECT_FALSE(display::CurrentMenuBar().form);
    // Alt and the item's letter open it; Enter runs the lit row.
    ClickOn(*s_.edit);
    Keys("key alt+h");
    EXPECT_TRUE(RunUntil([] { return display::CurrentMenuBar().open && display::CurrentMenuBar().item == 1; }));
    Keys("key Return");
    EXPECT_TRUE(RunUntil([&] { return Status() == "About"; })) << Status();
    // The arrows go across the bar and down its list past the line; Esc closes the list, then the bar.
    Keys("key alt+h Left Down");
    EXPECT_TRUE(RunUntil([] { return display::CurrentMenuBar().item == 0 && display::CurrentMenuBar().row == 2; }));
    Keys("key Escape");
    EXPECT_TRUE(RunUntil([] { return !display::CurrentMenuBar().open && display::CurrentMenuBar().form; }));
    Keys("key Escape");
    EXPECT_TRUE(RunUntil([] { return !display::CurrentMenuBar().form; }));
    // The keys are the field's again.
    Keys("type --delay 30 z");
    // Exactly "z" also shows that none of the letters, arrows or Enter given to the menu went into
    // the edit.
    EXPECT_TRUE(RunUntil([&] { return s_.edit->Text() == "z"; })) << s_.edit->Text().Std();
}

TEST_F(OnScreen, TheBarsScrollTheListByArrowTrackThumbAndTheWheelsAcross)
{
    // Six columns of 120 add 720 pixels, more than the list can show at once, which brings up the
    // horizontal bar.
    for (int c = 0; c < 6; ++c) {
        TListColumn* column = s_.view->Columns()->Add();
        column->SetCaption(AnsiString("Extra " + std::to_string(c)));
        column->SetWidth(120);
    }
    Settle(100);
    // Returns a copy of the bar's place as it is now. After scrolling, the thumb in an older copy
    // is out of date, so the place is fetched again before the drag. A bar that is not there gives
    // a default place.
    auto place = [&](int which) {
        for (const display::ScrollBarPlace& p : display::ScrollBarsOf(*s_.view))
            if (p.bar == which)
                return p;
        return display::ScrollBarPlace{};
    };
    // Reads the position anew at each call, as the polling needs.
    auto across = [&] { return ScrollRangeOf(*s_.view, SB_HORZ)->pos; };
    display::ScrollBarPlace h = place(SB_HORZ);
    ASSERT_GT(h.rect.Width(), 0);
    // The right arrow moves a line, the track right of the thumb a page.
    ClickOn(*s_.view, TPoint{h.rect.Right - 8, h.rect.Top + 8});
    // One line across is 10 units.
    EXPECT_TRUE(RunUntil([&] { return across() == 10; })) << across();
    ClickOn(*s_.view, TPoint{h.thumb.Right + 20, h.rect.Top + 8});
    // The page adds to the line scrolled before: with a page of 300 the position becomes 310.
    EXPECT_TRUE(RunUntil([&] { return across() == 10 + h.range.page; })) << across();
    // The thumb dragged to the end of the track shows the last column.
    h = place(SB_HORZ);
    // The bar's places are relative to the list. ClickOn adds the list's corner itself, but
    // commands written out by hand need it added here.
    TRect r = display::WindowRect(*s_.view);
    Keys("mousemove --window " + Window(*s_.form) + " " + std::to_string(r.Left + h.thumb.Left + 4) + " " +
         std::to_string(r.Top + h.rect.Top + 8) + " mousedown 1 mousemove_relative --sync 600 0 mouseup 1");
    // Last is the greatest position; a drag beyond the end of the track stops there.
    EXPECT_TRUE(RunUntil([&] { return across() == h.range.Last(); })) << across();
    // The last column's header has a point only now that it has been scrolled into view.
    EXPECT_TRUE(s_.view->HeaderPoint(s_.view->Columns()->Count() - 1));
    Screenshot(*s_.form, "list-scrolled-across");
    // The tilt of the wheel to the left and Shift with the wheel go back.
    TPoint middle{s_.view->Width() / 2, s_.view->Height() / 2};
    // Both ways back move three lines of 10: from 700 the tilt gives 670 and the wheel with Shift
    // 640.
    int before = across();
    ClickOn(*s_.view, middle, 6);
    EXPECT_TRUE(RunUntil([&] { return across() == before - 30; })) << across();
    // Shift is let go in the same command; the server is shared, so it would otherwise stay down
    // for what follows.
    Keys("mousemove --window " + Window(*s_.form) + " " + std::to_string(r.Left + middle.X) + " " +
         std::to_string(r.Top + middle.Y) + " keydown shift click 4 keyup shift");
    EXPECT_TRUE(RunUntil([&] { return across() == before - 60; })) << across();
    // The vertical thumb dragged down by the mouse.
    display::ScrollBarPlace v = place(SB_VERT);
    Keys("mousemove --window " + Window(*s_.form) + " " + std::to_string(r.Left + v.rect.Left + 8) + " " +
         std::to_string(r.Top + v.thumb.Top + 3) + " mousedown 1 mousemove_relative --sync 0 400 mouseup 1");
    // The vertical position counts rows, so at the end of the range it equals the index of the top
    // item.
    EXPECT_TRUE(RunUntil([&] { return s_.view->TopItem()->Index() == v.range.Last(); })) << s_.view->TopItem()->Index();
}

TEST_F(OnScreen, ABoxAskedForUnderAnotherWaitsForItsAnswerAndShows)
{
    std::vector<int> answers;
    TTimer* second = Create<TTimer>(s_.form);
    second->SetInterval(200);
    second->SetEnabled(false);
    second->OnTimer = [&, second](TObject*) {
        // Disabled before its box opens, because the loop that runs under a box also runs the
        // timers.
        second->SetEnabled(false);
        answers.push_back(MessageBoxA(Application->ActiveFormHandle(), "第二个", "提示", MB_YESNO));
    };
    s_.ask->OnClick = [&](TObject*) {
        // Enabled before the first box, whose call does not return until it is answered. The timer
        // then fires under that box.
        second->SetEnabled(true);
        answers.push_back(MessageBoxA(Application->ActiveFormHandle(), "第一个", "提示", MB_OKCANCEL));
    };
    // Cancel for the first; the second shows after it and is answered No.
    XDoToolLater acting(server_->Name(), {"sleep 0.8", "key Escape", "sleep 0.8", "key Tab Return"});
    ClickOn(*s_.ask);
    EXPECT_TRUE(RunUntil([&] { return answers.size() == 2; }, 10000));
    EXPECT_EQ(acting.Wait(), 0);
    // The second call is nested in the first, so it returns first even though its box was answered
    // last. That puts IDNO ahead of IDCANCEL.
    EXPECT_EQ(answers, (std::vector<int>{IDNO, IDCANCEL}));
}

// The window repainted part by part as things change shows what one full repaint shows.
TEST_F(OnScreen, TheWindowRepaintedBitByBitIsTheWindowPaintedWhole)
{
    ClickOn(*s_.edit);
    Keys("type --delay 20 'part by part'");
    s_.check->SetLeft(s_.check->Left() + 30);
    s_.list->SetVisible(false);
    // Lets the hidden list be painted away before it is shown again; without it both changes could
    // fall into one repaint.
    Settle(150);
    s_.list->SetVisible(true);
    s_.memo->Lines()->Add("第三行");
    TForm* dialog = MakeDialog(s_.form);
    dialog->Show();
    Settle(200);
    delete dialog;
    s_.view->Items()->Item(2)->SetCaption("LG9999");
    TMainMenu* menu = Create<TMainMenu>(s_.form);
    MenuItem(menu->Items(), s_.form, "文件(&F)");
    s_.form->SetMenu(menu);
    Settle(150);
    ClickOn(*s_.check);  // the focus leaves the edit: no caret blinks
    Settle(300);
    // The surface behind the window, built up by all the partial repaints so far. The second
    // surface has the same size, so the two can be compared pixel by pixel.
    display::Surface* shown = display_->SurfaceOf(*s_.form);
    ASSERT_TRUE(shown);
    display::Surface whole(shown->Width(), shown->Height());
    display::PaintWindow(whole, *s_.form, {0, 0, whole.Width(), whole.Height()}, true);
    int differ = 0;
    // Each differing pixel adds one; a single one fails the test.
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x)
            differ += shown->Pixel(x, y) != whole.Pixel(x, y);
    EXPECT_EQ(differ, 0);
    // The full repaint is saved only when the two differ, to be looked at afterwards.
    if (differ) {
        EXPECT_TRUE(whole.WritePng(Artefacts() + "/whole.png"));
    }
}

// A press that closes and frees its form leaves the display nothing that points at its button.
TEST_F(OnScreen, AButtonWhosePressFreesItsFormLeavesTheMouseWithNothing)
{
    bool freed = false;
    // Without an owner, the form is freed by its own close action and not by the fixture.
    TForm* other = Create<TForm>(nullptr);
    other->SetCaption("Closing");
    other->SetBounds(500, 300, 240, 120);
    other->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    other->OnDestroy = [&](TObject*) { freed = true; };
    TButton* done = Place<TButton>(other, other, "ButtonDone", {60, 30, 160, 55});
    done->SetCaption("Done");
    // Closes on the press, so the form goes while the button is still held down.
    done->OnMouseDown = [other](TObject*, TMouseButton, TShiftState, int, int) { other->Close(); };
    other->Show();
    Settle(200);
    // Taken while the button exists; once the form is freed, neither pointer may be used.
    TRect at = display::WindowRect(*done);
    // Pressed, then held while the form goes, then let go.
    Keys("mousemove --window " + Window(*other) + " " + std::to_string(at.Left + 10) + " " + std::to_string(at.Top + 10) +
         " mousedown 1");
    // OnDestroy sets the flag, so this waits for the form to be really gone and not only hidden.
    EXPECT_TRUE(RunUntil([&] { return freed; }));
    Keys("mousemove_relative 5 5 mouseup 1");
    Settle(200);
    // The release comes after the button was freed, and the display must hold no pressed control
    // by then. The click on the check box shows that the mouse still works.
    EXPECT_EQ(display::Pressed(), nullptr);
    ClickOn(*s_.check);
    EXPECT_TRUE(RunUntil([&] { return s_.check->Checked(); }));
}

TEST_F(OnScreen, TheCaretBlinksOnTheClockAndTheScreenIsTheDisplays)
{
    EXPECT_EQ(Screen->Width(), 1280);
    EXPECT_EQ(Screen->Height(), 1024);
    ClickOn(*s_.edit);
    TRect r = display::WindowRect(*s_.edit);
    // Three pixels in from the left edge, at half height, is where the caret stands in an edit
    // without text.
    auto caret = [&] { return display_->SurfaceOf(*s_.form)->Pixel(r.Left + 3, r.Top + r.Height() / 2); };
    const uint32_t black = 0x000000;
    // Dark, light and dark again takes two changes, which a caret drawn once and left standing
    // would not give.
    EXPECT_TRUE(RunUntil([&] { return caret() == black; }, 2000));
    EXPECT_TRUE(RunUntil([&] { return caret() != black; }, 2000));
    EXPECT_TRUE(RunUntil([&] { return caret() == black; }, 2000));
}

TEST_F(OnScreen, TheCaptionMovesTheFormAndTheCloseButtonClosesIt)
{
    int left = s_.form->Left(), top = s_.form->Top();
    // The press at 100, 10 in the window is on the caption. The drag is relative, so the form has
    // to move by the same 60 and 40.
    Keys("mousemove --window " + Window(*s_.form) + " 100 10 mousedown 1 mousemove_relative --sync 60 40 mouseup 1");
    EXPECT_TRUE(RunUntil([&] { return s_.form->Left() == left + 60 && s_.form->Top() == top + 40; }))
        << s_.form->Left() << "," << s_.form->Top();
    bool asked = false;
    // The handler leaves its bool argument alone, so the close goes ahead.
    s_.form->OnCloseQuery = [&](TObject*, bool&) { asked = true; };
    Screenshot(*s_.form, "moved");
    TRect close = display::FrameButton(*s_.form, display::FramePart::Close);
    Keys("mousemove --window " + Window(*s_.form) + " " + std::to_string(close.Left + 5) + " " + std::to_string(close.Top + 5) +
         " click 1");
    EXPECT_TRUE(RunUntil([&] { return !s_.form->Visible(); }));
    EXPECT_TRUE(asked);
    Settle(100);
    // Closing hides the form and takes its window away, but the form itself lives on until
    // TearDown deletes it.
    EXPECT_EQ(display_->WindowId(*s_.form), 0u);
}

}  // namespace
}  // namespace zq::test
