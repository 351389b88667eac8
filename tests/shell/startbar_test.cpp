/*
 * Tests the start bar along the bottom of a main form: its fixed parts, the start button that pops
 * up the menu, and the list of registered windows. BarForm supplies the form, the bar and windows
 * that log their close and destruction, so the order of events can be compared as lines. The
 * window button exists only while windows are registered, but the window menu, once made, stays.
 * Pop-up menus are tracked globally through TPopupMenu::Open, which is why some tests close an
 * open menu before going on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls/input/msgpool.h"
#include "controls/shell/tqjstartbar.h"
#include "controls/shell/tqjstartmenu.h"
#include "platform/rtl/create.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/tform.h"
#include "platform/win/codepage.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/tspeedbutton.h"
#include "platform/vcl/tstatusbar.h"
#include "platform/vcl/ttoolbar.h"
#include "shellfixture.h"
#include "support/tdriver.h"

using namespace zq::test;

namespace {

// Lets a unique_ptr own a component that Create returned without an owner.
struct FreeComponent {
    void operator()(TComponent* c) const { delete c; }
};

// A business window of its own class, logging its close.
class TShellTestWindow : public TForm {
public:
    // Gives the window a class identity of its own; the duplicate test relies on it being told
    // from a plain TForm with the same caption.
    explicit TShellTestWindow(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TShellTestWindow>("TShellTestWindow", TForm::Info());
        return *info;
    }
};

// The host's main form with the start bar along its bottom, and windows it registers.
struct BarForm {
    // Before the form: the windows log into it while the form frees them.
    Lines log;
    // Owns the bar and every window made by Window, so those still alive at the end of a test are
    // freed with it.
    std::unique_ptr<TForm, FreeComponent> form{Create<TForm>(nullptr)};
    TQJStartBar* bar = nullptr;

    BarForm()
    {
        form->SetName("FormMain");
        form->SetBounds(0, 0, 600, 400);
        bar = Create<TQJStartBar>(form.get());
        bar->SetName("StartBar");
        bar->SetParent(form.get());
    }
    // A shown window whose close ends with the action (caFree: it frees itself).
    template <class T = TShellTestWindow>
    T* Window(const char* caption, TCloseAction action = caFree, bool show = true)
    {
        T* window = Create<T>(form.get());
        window->SetCaption(caption);
        // The caption is captured as a pointer, which holds because callers pass string literals.
        // The captured this means a BarForm must stay where it was built while its windows live.
        window->OnClose = [this, caption, action](TObject*, TCloseAction& a) {
            log.push_back(std::string("close ") + caption);
            a = action;
        };
        window->OnDestroy = [this, caption](TObject*) { log.push_back(std::string("gone ") + caption); };
        if (show)
            window->Show();
        return window;
    }
    // The main form comes to the top again.
    void Activate()
    {
        form->Hide();
        form->Show();
    }
    TPopupMenu* WindowMenu() const { return bar->WindowMenu(); }
    Lines MenuCaptions() const
    {
        Lines captions;
        // The menu pointer is checked on each pass, so a bar without a window menu yields an empty
        // list.
        for (int i = 0; WindowMenu() && i < WindowMenu()->Items()->Count(); ++i)
            captions.push_back(WindowMenu()->Items()->Items(i)->Caption().Std());
        return captions;
    }
};

// The captions of the window menu's three commands.
std::string Minimise() { return GetPoolMessage("DEZAV26", ltGB).Std(); }
std::string CloseAll() { return GetPoolMessage("DEZAV27", ltGB).Std(); }
std::string OpenAll() { return GetPoolMessage("DEZAV28", ltGB).Std(); }

}  // namespace

TEST(StartBar, AStripAsWideAsTheScreenWithPanelsToolBarAndStatusBar)
{
    std::unique_ptr<TQJStartBar, FreeComponent> bar(Create<TQJStartBar>(nullptr));
    EXPECT_EQ(bar->Height(), 29);
    EXPECT_EQ(bar->Width(), Screen->Width());
    EXPECT_EQ(bar->Align(), alBottom);
    EXPECT_EQ(bar->LeftPanel()->Width(), 0);
    EXPECT_EQ(bar->ToolBar()->Width(), 80);
    EXPECT_EQ(bar->ToolBar()->EdgeBorders(), (TEdgeBorders{ebLeft, ebTop, ebRight, ebBottom}));
    EXPECT_EQ(bar->StartButton(), nullptr);
    EXPECT_EQ(bar->WindowListButton(), nullptr);
    TStatusBar other(nullptr);
    other.Panels()->Add()->SetText("ready");
    bar->SetPanels(other.Panels());
    EXPECT_EQ(bar->GetPanels()->Count(), 1);
    EXPECT_EQ(bar->StatusBar()->Panels()->Items(0)->Text(), "ready");
}

TEST(StartBar, APopupMenuGetsTheStartButtonThatPopsItUpAndAMenuBarNone)
{
    // Declared before the form, so the host outlives the form and the menu that the form owns.
    ShellHost shell;
    BarForm f;
    TQJStartMenu* menu = Create<TQJStartMenu>(f.form.get());
    menu->SetMenuIni(MenuTable({MenuEntry("MENU", "MENU"), MenuEntry("E1", "MENU")}, {Grant("A", "", "E1", "0")}));
    menu->LoadMenuA();
    menu->ShowMenu("");
    menu->SetMenuType(mtPopupMenu);
    f.bar->SetMenu(menu);
    ASSERT_NE(f.bar->StartButton(), nullptr);
    EXPECT_EQ(f.bar->StartButton()->Caption(), GetPoolMessage("DEZAV24", ltGB));
    EXPECT_TRUE(f.bar->StartButton()->Flat());
    EXPECT_EQ(f.bar->StartButton()->BoundsRect(), (TRect{4, 2, 64, 27}));
    // The panel ends where the button does: left edge 4 plus width 60 gives 64.
    EXPECT_EQ(f.bar->LeftPanel()->Width(), 64);
    TDriver d(f.form.get());
    // The open menu is shared by all forms, so one left over would spoil the check after the
    // click.
    TPopupMenu::CloseOpen();
    d.Click(GetPoolMessage("DEZAV24", ltGB).Std());
    ASSERT_EQ(TPopupMenu::Open(), menu->GetPopupMenu());
    // The menu opens at the button's top left corner, converted to screen coordinates because
    // PopupPoint is given in those.
    const TPoint corner = f.bar->StartButton()->ClientToScreen({0, 0});
    EXPECT_EQ(TPopupMenu::Open()->PopupPoint(), corner);
    EXPECT_EQ(TPopupMenu::Open()->Items()->Items(0)->Name(), "E11");
    TPopupMenu::CloseOpen();
    // A language set later leaves the made caption.
    f.bar->SetLanguage(ltAnsi);
    EXPECT_EQ(f.bar->StartButton()->Caption(), GetPoolMessage("DEZAV24", ltGB));
    menu->SetMenuType(mtMainMenu);
    // The menu is handed over again after its type changed; this call is where the bar drops the
    // start button and closes the panel to width 0.
    f.bar->SetMenu(menu);
    EXPECT_EQ(f.bar->StartButton(), nullptr);
    EXPECT_EQ(f.bar->LeftPanel()->Width(), 0);
    EXPECT_EQ(menu->Items(), menu->GetMainMenu()->Items());
}

TEST(StartBar, RegisteredWindowsAreListedOnceAndADuplicateIsClosed)
{
    BarForm f;
    auto* first = f.Window("Guarantees");
    f.bar->AddSubWindow(first);
    ASSERT_NE(f.bar->WindowListButton(), nullptr);
    EXPECT_EQ(f.bar->WindowListButton()->Caption(), GetPoolMessage("DEZAV25", ltGB));
    EXPECT_TRUE(f.bar->WindowListButton()->Down());
    EXPECT_EQ(f.bar->WindowListButton()->Style(), tbsDropDown);
    // Registering the same window again neither lists it twice nor closes it as its own duplicate.
    f.bar->AddSubWindow(first);
    auto* other = f.Window("Letters");
    f.bar->AddSubWindow(other);
    // The same caption in another class is no duplicate, so this window gets an entry of its own.
    auto* plain = f.Window<TForm>("Guarantees");
    f.bar->AddSubWindow(plain);
    EXPECT_EQ(f.MenuCaptions(), (Lines{Minimise(), CloseAll(), OpenAll(), "Guarantees", "Letters", "Guarantees"}));
    // Same class, same caption: the newcomer is sent WM_CLOSE and the first is not disturbed.
    auto* duplicate = f.Window("Letters");
    f.bar->AddSubWindow(duplicate);
    // Only the close is logged: the duplicate's handler ran with caFree, but its destruction has
    // not happened yet at this point.
    EXPECT_EQ(f.log, Lines{"close Letters"});
    EXPECT_EQ(f.bar->WindowCount(), 3);
    EXPECT_TRUE(other->Visible());
    // A minimised first is restored by its duplicate.
    SendMessageA(first->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // The class and caption match the first window, so the newcomer is turned away and the
    // minimised one comes back; the count stays at 3.
    f.bar->AddSubWindow(f.Window("Guarantees"));
    EXPECT_FALSE(IsIconic(first->Handle()));
    EXPECT_EQ(f.bar->WindowCount(), 3);
}

TEST(StartBar, TheWindowMenuShowsMinimisesAndRestoresTheWindows)
{
    BarForm f;
    // The false leaves both windows unshown, so registration and the menu commands have to cope
    // with windows that were hidden from the start.
    auto* a = f.Window("A", caFree, false);
    auto* b = f.Window("B", caFree, false);
    f.bar->AddSubWindow(a);
    f.bar->AddSubWindow(b);
    TDriver d(f.form.get());
    d.Click(GetPoolMessage("DEZAV25", ltGB).Std());
    ASSERT_EQ(TPopupMenu::Open(), f.WindowMenu());
    d.Choose(Minimise());
    // A minimised window is iconic and also invisible, so both states are checked here and both
    // must be undone on restoring.
    for (TForm* w : {a, b}) {
        EXPECT_TRUE(IsIconic(w->Handle()));
        EXPECT_FALSE(w->Visible());
    }
    // Choosing a caption restores that one window; A has to remain hidden.
    d.Click(GetPoolMessage("DEZAV25", ltGB).Std()).Choose("B");
    EXPECT_TRUE(b->Visible());
    EXPECT_FALSE(IsIconic(b->Handle()));
    EXPECT_FALSE(a->Visible());
    // B was shown last, so the main form is brought to the top before its bar is clicked again.
    f.Activate();
    d.Click(GetPoolMessage("DEZAV25", ltGB).Std()).Choose(OpenAll());
    EXPECT_TRUE(a->Visible());
    EXPECT_FALSE(IsIconic(a->Handle()));
}

TEST(StartBar, CloseAllClosesWhatAgreesThroughItsOwnCloseAndKeepsWhatRefuses)
{
    BarForm f;
    auto* freed = f.Window("Freed");
    // This window answers its close with caHide, yet the log expects it gone: closing all frees a
    // window that would only have hidden itself.
    auto* hidden = f.Window("Hidden", caHide);
    auto* refusing = f.Window("Refusing");
    bool allow = false;
    // The flag is captured by reference, so setting it to true later makes the same window agree.
    refusing->OnCloseQuery = [&allow](TObject*, bool& canClose) { canClose = allow; };
    for (TForm* w : {freed, hidden, refusing})
        f.bar->AddSubWindow(w);
    // A single refusal makes the result false, but the windows that agree are closed all the same.
    EXPECT_FALSE(f.bar->CloseAllWindow());
    // Each that agreed ran its own close and is gone; the one that refused stays listed and open.
    EXPECT_EQ(f.log, (Lines{"close Freed", "gone Freed", "close Hidden", "gone Hidden"}));
    EXPECT_EQ(f.bar->WindowCount(), 1);
    EXPECT_EQ(f.MenuCaptions().back(), "Refusing");
    EXPECT_TRUE(refusing->Visible());
    allow = true;
    EXPECT_TRUE(f.bar->CloseAllWindow());
    EXPECT_EQ(f.bar->WindowListButton(), nullptr);
    EXPECT_EQ(f.MenuCaptions(), (Lines{Minimise(), CloseAll(), OpenAll()})) << "the window menu stays";
}

TEST(StartBar, AWindowFreedWithoutBeingWithdrawnLeavesTheList)
{
    BarForm f;
    auto* a = f.Window("A");
    f.bar->AddSubWindow(a);
    // Nobody calls DelSubWindow here; the bar has to notice the destruction itself, or its list
    // would keep a dangling pointer.
    delete a;
    EXPECT_EQ(f.bar->WindowCount(), 0);
    EXPECT_EQ(f.bar->WindowListButton(), nullptr);
    // Withdrawing null is accepted and leaves the list as it is.
    f.bar->DelSubWindow(nullptr);
    EXPECT_EQ(f.bar->WindowCount(), 0);
}

TEST(StartBar, TheRenderingShowsEveryControlOfTheBar)
{
    ShellHost shell;
    BarForm f;
    TQJStartMenu* menu = Create<TQJStartMenu>(f.form.get());
    menu->SetMenuType(mtPopupMenu);
    f.bar->SetMenu(menu);
    f.bar->AddSubWindow(f.Window("A"));
    f.bar->StatusBar()->Panels()->Add()->SetText("ready");
    f.form->Show();
    TDriver d(f.form.get());
    const std::string shown = d.Rendering();
    // The pool texts are converted to UTF-8 before the search, since the rendering is compared in
    // that encoding.
    for (const std::string& part :
         {std::string("TQJStartBar StartBar"), std::string("TSpeedButton \"") + zq::ToUtf8(GetPoolMessage("DEZAV24", ltGB).Std()),
          std::string("TToolButton \"") + zq::ToUtf8(GetPoolMessage("DEZAV25", ltGB).Std()), std::string("TStatusBar"),
          std::string("ready")})
        EXPECT_NE(shown.find(part), std::string::npos) << part << "\n" << shown;
}

TEST(StartBar, TheRenderingShowsTheOpenMenuWithItsVisibleItems)
{
    ShellHost shell;
    BarForm f;
    TQJStartMenu* menu = Create<TQJStartMenu>(f.form.get());
    menu->SetMenuIni(MenuTable({MenuEntry("MENU", "MENU"), MenuEntry("G1", "MENU", "&Guarantees"),
                                MenuEntry("G101", "G1", "New"), MenuEntry("G102", "G1", "Hidden"),
                                MenuEntry("S1", "MENU", "-"), MenuEntry("L1", "MENU", "Ledger")},
                               {Grant("A", "", "G101", "0"), Grant("A", "", "L1", "0")}));
    menu->LoadMenuA();
    // No user is set in this test, yet the grants to A take effect: the fixture starts with a user
    // of type A.
    menu->ShowMenu("");
    // L1 was granted and so stays visible; disabling it must mark its line instead of removing it.
    menu->GetMenuItemByName("L1", true)->SetEnabled(false);
    // The rights hide separators too; the host may show one again.
    menu->GetMenuItemByName("S1", true)->SetVisible(true);
    menu->SetMenuType(mtPopupMenu);
    f.bar->SetMenu(menu);
    f.form->Show();
    TDriver d(f.form.get());
    EXPECT_EQ(d.Rendering().find("[open]"), std::string::npos) << d.Rendering();
    f.bar->StartBtnOnClick(f.bar->StartButton());
    // The ampersand of &Guarantees is not rendered, and G102, which has no grant, is missing
    // altogether. Two more blanks mark the submenu level.
    EXPECT_NE(d.Rendering().find("TPopupMenu [open]\n  | Guarantees\n    | New\n  | -\n  | Ledger [disabled]\n"),
              std::string::npos)
        << d.Rendering();
    // The start menu is closed first, so the next rendering can only find the window menu open.
    TPopupMenu::CloseOpen();
    f.bar->AddSubWindow(f.Window("Window A"));
    f.bar->WindowListBtnOnClick(f.bar->WindowListButton());
    const std::string windows = "  | " + zq::ToUtf8(Minimise()) + "\n  | " + zq::ToUtf8(CloseAll()) + "\n  | " +
                                zq::ToUtf8(OpenAll()) + "\n  | Window A\n";
    EXPECT_NE(d.Rendering().find("[open]\n" + windows), std::string::npos) << d.Rendering();
}
