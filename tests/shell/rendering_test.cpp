#include <gtest/gtest.h>

#include <string>

#include "controls/input/msgpool.h"
#include "controls/shell/tqjmenu.h"
#include "controls/shell/tqjstartbar.h"
#include "desktop.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/tspeedbutton.h"
#include "platform/vcl/tstatusbar.h"
#include "platform/win/codepage.h"
#include "support/tdriver.h"

using namespace zq::test;

namespace {

std::string Caption(const char* code) { return zq::ToUtf8(GetPoolMessage(code, ltGB).Std()); }

}  // namespace

// The host's desktop with every shell control at once: the owner-drawn menu as the form's menu
// bar, the shortcut view with its icons, the start bar with its start button, window list and
// status text, and the start menu and window menu when they are open.
TEST(ShellRendering, ShowsEveryShellControlAsTheOperatorSeesIt)
{
    Desktop desk;
    TQJMenu* bar = Create<TQJMenu>(desk.form.get());
    for (const char* caption : {"&File", "&Window"}) {
        TMenuItem* item = Create<TMenuItem>(bar);
        item->SetCaption(caption);
        bar->Items()->Add(item);
    }
    desk.form->SetMenu(bar->GetMainMenu());
    TQJStartBar* startBar = Create<TQJStartBar>(desk.form.get());
    startBar->SetName("StartBar");
    startBar->SetParent(desk.form.get());
    startBar->SetMenu(desk.menu);
    startBar->StatusBar()->Panels()->Add()->SetText("U1");
    desk.view->AddShortCut(Desktop::ShortCut("E11", "New", 1));
    desk.view->ShowShortCuts();
    TForm* window = Create<TForm>(desk.form.get());
    window->SetCaption("Issue");
    startBar->AddSubWindow(window);
    desk.form->Show();
    TDriver d(desk.form.get());
    const std::string desktop = "TForm FormDesk \"\"\n"
                                "  | menu: File | Window\n"
                                "  TQJShortCutView ShortCuts [focused]\n"
                                "    | New\n"
                                "  TButton BtnEdit \"\"\n"
                                "  TQJStartBar StartBar \"\"\n"
                                "    TPanel \"\"\n"
                                "      TSpeedButton \"" + Caption("DEZAV24") + "\"\n"
                                "    TPanel \"\"\n"
                                "      TToolBar \"\"\n"
                                "        TToolButton \"" + Caption("DEZAV25") + "\"\n"
                                "      TStatusBar\n"
                                "        | U1\n";
    EXPECT_EQ(d.Rendering(), desktop);
    // The start menu as it pops up: what the rights show, and nothing hidden.
    startBar->StartBtnOnClick(startBar->StartButton());
    EXPECT_EQ(d.Rendering(), desktop + "TPopupMenu [open]\n"
                                       "  | Guarantees[G]\n"
                                       "    | New[N]\n"
                                       "    | Query\n"
                                       "  | Ledger\n");
}
