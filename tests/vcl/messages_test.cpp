/*
 * Checks which messages and notifications reach a control's window procedure, in what order, and
 * what state the control is in by then. An edit subclass writes a line to a shared journal for the
 * messages it knows, and a fixture struct puts one such edit in a panel and another straight on
 * the form. The fixture points the journal at its own log before it creates the edits, so a
 * watching edit needs a living fixture. Windows exist only once a TDriver has been built on the
 * form. Tests about messages sent by handle therefore build one first, while tests about plain
 * notifications do without.
 */
#include <gtest/gtest.h>

#include "platform/vcl/controlmessages.h"
#include "platform/vcl/tedit.h"
#include "platform/win/commctrl.h"
#include "smallform.h"
#include "support/tdriver.h"
#include "testclasses.h"

using zq::test::TDriver;

namespace {

// Points at the log of the living MessageForm and is null between fixtures. The edits write
// through it without a check, so two fixtures must not overlap: the second would take over the
// journal and the first to end would null it.
Lines* journal = nullptr;

// Writes the class library's notifications and its window's birth into the journal, with the
// state it finds, so that the order and the moment show.
class TWatchEdit : public TEdit {
public:
    explicit TWatchEdit(TComponent* owner) : TEdit(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TWatchEdit>("TWatchEdit", TEdit::Info());
        return *info;
    }
    // Logs first and calls TEdit afterwards, so an entry shows the state in which the message
    // arrived, and anything the inherited handling triggers is logged after it.
    void WndProc(TMessage& message) override
    {
        std::string n = Name().Std();
        switch (message.Msg) {
        case CM_VISIBLECHANGED:
            journal->push_back(n + " CM_VISIBLECHANGED visible " + std::to_string(Visible()));
            break;
        case CM_ENABLEDCHANGED:
            journal->push_back(n + " CM_ENABLEDCHANGED enabled " + std::to_string(Enabled()));
            break;
        case CM_FONTCHANGED:
            journal->push_back(n + " CM_FONTCHANGED size " + std::to_string(Font()->Size()));
            break;
        case CM_PARENTFONTCHANGED:
            journal->push_back(n + " CM_PARENTFONTCHANGED");
            break;
        case CM_TEXTCHANGED:
            journal->push_back(n + " CM_TEXTCHANGED " + Text().Std());
            break;
        case WM_SIZE:
            // LParam carries the client width in its low word and the height in its high word,
            // while Width() is the control's outer width, so the entry shows both measures.
            journal->push_back(n + " WM_SIZE " + std::to_string(LOWORD(message.LParam)) + "x" +
                               std::to_string(HIWORD(message.LParam)) + " width " + std::to_string(Width()));
            break;
        // A private message answered here without the inherited handler; the result 42 lets a
        // sender see that this very code ran.
        case WM_USER + 1:
            journal->push_back(n + " WM_USER+1 " + std::to_string(message.WParam));
            message.Result = 42;
            return;
        default:
            break;
        }
        TEdit::WndProc(message);
    }

protected:
    void CreateWnd() override
    {
        // The inherited call comes first, so the entry means that the window has been made, not
        // that making it has begun.
        TEdit::CreateWnd();
        journal->push_back(Name().Std() + " CreateWnd");
    }
};

struct MessageForm {
    Lines log;
    FormPtr form = MakeForm("FormMessages");
    TTestPanel* panel;
    TWatchEdit* outer;
    TWatchEdit* inner;
    MessageForm()
    {
        // Must come before the edits are created: creating and placing them can already send
        // messages, and the handler dereferences the journal.
        journal = &log;
        panel = Add<TTestPanel>(form.get(), "PanelTop", 0, 0, 200, 50);
        inner = Add<TWatchEdit>(panel, "EditInner", 5, 5);
        outer = Add<TWatchEdit>(form.get(), "EditOuter", 5, 60);
        // Drops what the set-up itself caused, so each test starts with an empty journal.
        log.clear();
    }
    ~MessageForm() { journal = nullptr; }
};

}  // namespace

TEST(Messages, WindowsAreMadeAtTheFirstShowParentsBeforeChildren)
{
    MessageForm f;
    EXPECT_FALSE(f.outer->HandleAllocated());
    TDriver d(f.form.get());
    // EditInner sits in the panel, which was added before EditOuter, so its window comes first.
    // The panel logs nothing, hence the separate look at its handle.
    EXPECT_EQ(f.log, (Lines{"EditInner CreateWnd", "EditOuter CreateWnd"}));
    EXPECT_TRUE(f.panel->HandleAllocated());
}

TEST(Messages, NotificationsReachTheControlAfterTheChange)
{
    // No TDriver is built here, so the edit has no window; the notifications arrive all the same.
    MessageForm f;
    f.outer->Hide();
    f.outer->SetEnabled(false);
    f.outer->Font()->SetSize(12);
    f.outer->SetText("新");
    f.outer->SetText("新");  // the same text tells nothing
    EXPECT_EQ(f.log, (Lines{"EditOuter CM_VISIBLECHANGED visible 0", "EditOuter CM_ENABLEDCHANGED enabled 0",
                            "EditOuter CM_FONTCHANGED size 12", "EditOuter CM_TEXTCHANGED 新"}));
}

TEST(Messages, ANewSizeReachesTheWindowProcedureWithTheClientSizeAMoveDoesNot)
{
    MessageForm f;
    f.outer->SetBounds(5, 60, 120, 24);
    // Only the first call changes the size. This one moves the edit, and the next repeats the
    // bounds it already has, so a single WM_SIZE is expected.
    f.outer->SetLeft(30);
    f.outer->SetBounds(30, 60, 120, 24);
    const TRect client = f.outer->ClientRect();
    EXPECT_EQ(f.log, (Lines{"EditOuter WM_SIZE " + std::to_string(client.Width()) + "x" +
                            std::to_string(client.Height()) + " width 120"}));
}

TEST(Messages, AFontChangeReachesTheChildrenThatFollowTheirParentsFont)
{
    MessageForm f;
    // Cuts the inner edit off from its parent's font. The log is cleared afterwards so that only
    // the form's font change counts.
    f.inner->SetParentFont(false);
    f.log.clear();
    f.form->Font()->SetSize(14);
    EXPECT_EQ(f.log, (Lines{"EditOuter CM_FONTCHANGED size 14", "EditOuter CM_PARENTFONTCHANGED"}));
    EXPECT_NE(f.inner->Font()->Size(), 14);
}

TEST(Messages, SendMessageAndPerformRunAtOncePostMessageWaitsForTheLoop)
{
    MessageForm f;
    TDriver d(f.form.get());
    f.log.clear();
    // SendMessageA and Perform both hand back the handler's 42, which shows that it ran before
    // they returned. PostMessageA only reports that the message was queued, so the log still holds
    // two entries after it.
    EXPECT_EQ(SendMessageA(f.outer->Handle(), WM_USER + 1, 1, 0), 42);
    EXPECT_EQ(f.outer->Perform(WM_USER + 1, 2), 42);
    EXPECT_TRUE(PostMessageA(f.outer->Handle(), WM_USER + 1, 3, 0));
    EXPECT_EQ(f.log.size(), 2u);
    MSG waiting;
    // PM_NOREMOVE looks at the posted message without taking it, so it is still there for Wait to
    // deliver.
    EXPECT_TRUE(PeekMessageA(&waiting, f.outer->Handle(), WM_USER + 1, WM_USER + 1, PM_NOREMOVE));
    d.Wait(0);
    EXPECT_EQ(f.log, (Lines{"EditOuter WM_USER+1 1", "EditOuter WM_USER+1 2", "EditOuter WM_USER+1 3"}));
    EXPECT_FALSE(PeekMessageA(&waiting, 0, 0, 0, PM_NOREMOVE));
}

TEST(Messages, EditMessagesSelectReplaceAndLimitAsTheSystemsEditDoes)
{
    MessageForm f;
    TDriver d(f.form.get());
    HWND edit = f.outer->Handle();
    f.outer->SetText("abcdef");
    // Start 1 and end 3 select the characters at 1 and 2, "bc"; the replacement below turns
    // "abcdef" into "a中def".
    SendMessageA(edit, EM_SETSEL, 1, 3);
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);
    SendMessageA(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("中"));
    EXPECT_TRUE(d.Shows("EditOuter", "a中def"));
    // 0 and -1 select the whole text. The length is 6 although there are five characters: 中 counts
    // as two, plus four single ones.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    EXPECT_EQ(f.outer->SelLength(), 6);
    SendMessageA(edit, EM_LIMITTEXT, 7, 0);
    SendMessageA(edit, EM_SETREADONLY, 1, 0);
    EXPECT_EQ(f.outer->MaxLength(), 7);
    EXPECT_TRUE(f.outer->ReadOnly());
}

TEST(Messages, AFormsWindowStyleFollowsItsBorderStyleAndBorderIcons)
{
    struct Case {
        TFormBorderStyle style;
        TBorderIcons icons;
        // All bits in set must be present and all bits in clear absent; other style bits are left
        // open. The extended style is compared whole. The bsDialog row, for example, asks for
        // biMinimize and still expects no WS_MINIMIZEBOX.
        uint32_t set, clear;
        uint32_t exStyle;
    };
    const Case cases[] = {
        {bsSizeable, {biSystemMenu, biMinimize, biMaximize}, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 0},
        {bsSingle, {biSystemMenu}, WS_CAPTION | WS_BORDER | WS_SYSMENU, WS_THICKFRAME | WS_MINIMIZEBOX, 0},
        {bsDialog, {biSystemMenu, biMinimize}, WS_POPUP | WS_DLGFRAME | WS_SYSMENU, WS_MINIMIZEBOX, 0},
        {bsNone, {}, WS_POPUP, WS_CAPTION | WS_SYSMENU, 0},
        {bsToolWindow, {biSystemMenu}, WS_CAPTION, WS_THICKFRAME, WS_EX_TOOLWINDOW},
        {bsSingle, {biSystemMenu, biHelp}, WS_SYSMENU, 0, WS_EX_CONTEXTHELP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        MessageForm f;
        f.form->SetBorderStyle(c.style);
        f.form->SetBorderIcons(c.icons);
        // The styles are set before the driver shows the form, so the window is created with them.
        TDriver d(f.form.get());
        auto style = static_cast<uint32_t>(GetWindowLongA(f.form->Handle(), GWL_STYLE));
        EXPECT_EQ(style & c.set, c.set);
        EXPECT_EQ(style & c.clear, 0u);
        EXPECT_EQ(static_cast<uint32_t>(GetWindowLongA(f.form->Handle(), GWL_EXSTYLE)), c.exStyle);
    }
    // A change after the window exists makes it again.
    MessageForm f;
    TDriver d(f.form.get());
    f.form->SetBorderIcons({});
    EXPECT_EQ(GetWindowLongA(f.form->Handle(), GWL_STYLE) & WS_SYSMENU, 0);
}
