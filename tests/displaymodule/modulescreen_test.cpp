// The module's windows on a private X server, in the process that loads the module as the counter
// host does: the new-guarantee list queried, scrolled to its last column by the wheel and by the
// bar's thumb, and a guarantee's detail view shown, their screenshots kept among the artefacts;
// a date that is none typed into the entry window.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console.h"
#include "counterhost.h"
#include "display/xserver.h"
#include "platform/display/display.h"
#include "platform/display/formpainter.h"
#include "platform/display/looks.h"
#include "platform/display/scrollbars.h"
#include "platform/display/surface.h"
#include "platform/rtl/create.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tcustomlistview.h"
#include "platform/vcl/tlistitem.h"
#include "platform/vcl/tscreen.h"
#include "platform/vcl/ttimer.h"
#include "platform/win/clock.h"
#include "platform/win/dialogs.h"
#include "platform/win/codepage.h"

namespace zq::test {
namespace {

TCustomForm* Shown(std::string_view cls)
{
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Visible() && Screen->Forms(i)->ClassName() == cls)
            return Screen->Forms(i);
    return nullptr;
}

// Each box as the screen shows it, with its caption, before the screen shows it.
class TRecordedBoxes final : public UiSink {
public:
    explicit TRecordedBoxes(UiSink& screen) : screen_(screen), scope_(*this) {}
    int MessageBox(const MessageBoxRequest& box) override
    {
        shown.push_back(ToUtf8(box.caption) + ": " + ToUtf8(box.text));
        return screen_.MessageBox(box);
    }
    std::optional<FileDialogAnswer> FileDialog(const FileDialogRequest& dialog) override { return screen_.FileDialog(dialog); }
    std::optional<std::string> BrowseFolder(const FolderRequest& browser) override { return screen_.BrowseFolder(browser); }
    void SetClipboardText(std::string text) override { screen_.SetClipboardText(std::move(text)); }
    std::string ClipboardText() override { return screen_.ClipboardText(); }

    std::vector<std::string> shown;

private:
    UiSink& screen_;
    ScopedUiSink scope_;
};

std::string Artefacts()
{
    const char* set = std::getenv("ZQ_ARTEFACTS");
    std::string folder = set && *set ? set : "display-artefacts";
    std::filesystem::create_directories(folder);
    return folder;
}

// The module loaded as the counter host loads it, its windows on a private X server, driven by
// xdotool as an operator would.
class ModuleOnScreen : public testing::Test {
protected:
    void SetUp() override
    {
        if (!server_.Running())
            GTEST_SKIP() << "no X server for the display tests: " << server_.Failure();
        if (!HaveProgram("xdotool"))
            GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
        setenv("DISPLAY", server_.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        const char* bin = std::getenv("ZQ_BIN");
        const char* lib = std::getenv("ZQ_LIB");
        ASSERT_TRUE(bin && lib);
        output_ = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        console_ = std::make_unique<counter::TConsole>(output_);
        host_ = std::make_unique<counter::TCounterHost>(
            *console_, counter::TCounterHost::TOptions{counter::DefaultDataFolder(std::string(bin) + "/zqcounter"), lib,
                                                       testing::TempDir() + "/modulescreen-session.log"});
        ASSERT_TRUE(host_->ModuleStarted());
        clock::UseRealTime();
        std::string error;
        screen_ = display::Display::Open(error);
        ASSERT_TRUE(screen_) << error;
    }
    void TearDown() override
    {
        for (int i = Screen->FormCount() - 1; i >= 0; --i)
            if (i < Screen->FormCount() && Screen->Forms(i)->Visible())
                Screen->Forms(i)->Close();
        Application->ProcessMessages();
        screen_.reset();
        while (Screen->FormCount() > 0)
            delete Screen->Forms(Screen->FormCount() - 1);
        if (host_)
            host_->UnloadModule();
        host_.reset();
        console_.reset();
        if (output_ >= 0)
            ::close(output_);
    }

    bool RunUntil(const std::function<bool()>& done, int ms = 8000)
    {
        uint64_t end = clock::Ticks() + static_cast<uint64_t>(ms);
        while (!done() && clock::Ticks() < end)
            screen_->Step(10);
        return done();
    }
    // The pointer moved into the form's window, then what follows.
    int Act(TCustomForm& form, const std::string& what)
    {
        return XDoTool(server_.Name(), "mousemove --window " + std::to_string(screen_->WindowId(form)) + " " + what);
    }

    XServer server_;
    int output_ = -1;
    std::unique_ptr<counter::TConsole> console_;
    std::unique_ptr<counter::TCounterHost> host_;
    std::unique_ptr<display::Display> screen_;
};

TEST_F(ModuleOnScreen, TheGuaranteeListScrollsToItsLastColumnAndADetailViewShows)
{
    counter::TCounterHost& host = *host_;
    display::Display* screen = screen_.get();
    auto runUntil = [this](const std::function<bool()>& done, int ms = 8000) { return RunUntil(done, ms); };
    auto settle = [&](int ms) { runUntil([] { return false; }, ms); };
    auto act = [this](TCustomForm& form, const std::string& what) { return Act(form, what); };

    host.Module().CallFunc("COMMAND=1", 0);
    ASSERT_TRUE(runUntil([] { return Shown("TTLetGuaraMan") != nullptr; }));
    TCustomForm& list = *Shown("TTLetGuaraMan");
    settle(500);
    auto* rows = static_cast<TCustomListView*>(list.FindComponent("lvResult"));
    auto* query = static_cast<TControl*>(list.FindComponent("btnQuery"));
    ASSERT_TRUE(rows && query);
    TRect at = display::WindowRect(*query);
    ASSERT_EQ(act(list, std::to_string(at.Left + 8) + " " + std::to_string(at.Top + 8) + " click 1"), 0);
    ASSERT_TRUE(runUntil([&] { return rows->Items()->Count() > 0; })) << "the query brought no rows";

    auto horizontal = [&] {
        for (const display::ScrollBarPlace& p : display::ScrollBarsOf(*rows))
            if (p.bar == SB_HORZ)
                return p;
        return display::ScrollBarPlace{};
    };
    display::ScrollBarPlace bar = horizontal();
    ASSERT_GT(bar.rect.Width(), 0) << "the columns are wider than the list: it shows a horizontal bar";
    const int last = bar.range.Last();
    TRect view = display::WindowRect(*rows);
    const std::string middle = std::to_string(view.Left + view.Width() / 2) + " " + std::to_string(view.Top + view.Height() / 2);
    // The wheel tilted to the right, notch after notch, to the end.
    ASSERT_EQ(act(list, middle + " click --repeat " + std::to_string(last / 30 + 5) + " --delay 10 7"), 0);
    EXPECT_TRUE(runUntil([&] { return horizontal().range.pos == last; })) << horizontal().range.pos << " of " << last;
    // The thumb dragged back to the start, and to the end again.
    auto drag = [&](int by) {
        display::ScrollBarPlace now = horizontal();
        return act(list, std::to_string(view.Left + now.thumb.Left + 4) + " " + std::to_string(view.Top + now.rect.Top + 8) +
                             " mousedown 1 mousemove_relative --sync -- " + std::to_string(by) + " 0 mouseup 1");
    };
    ASSERT_EQ(drag(-2000), 0);
    EXPECT_TRUE(runUntil([&] { return horizontal().range.pos == 0; })) << horizontal().range.pos;
    ASSERT_EQ(drag(2000), 0);
    EXPECT_TRUE(runUntil([&] { return horizontal().range.pos == last; })) << horizontal().range.pos;
    settle(200);
    // The last column is on screen: its header and its values have ink.
    const int column = rows->Columns()->Count() - 1;
    std::optional<TPoint> header = rows->HeaderPoint(column);
    ASSERT_TRUE(header) << "the last column's header is out of view";
    display::Surface* shown = screen->SurfaceOf(list);
    ASSERT_TRUE(shown);
    const TPoint origin{view.Left + display::ClientOrigin(*rows).X, view.Top + display::ClientOrigin(*rows).Y};
    const int half = rows->Column(column)->Width() / 2 - 3;
    auto inked = [&](int y) {
        uint32_t ground = shown->Pixel(origin.X + header->X - half, origin.Y + y);
        for (int x = -half; x < half; ++x)
            for (int dy = -4; dy <= 4; ++dy)
                if (shown->Pixel(origin.X + header->X + x, origin.Y + y + dy) != ground)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(header->Y)) << "the last column's caption";
    for (int r = 0; r < rows->Items()->Count(); ++r)
        if (const TListItem* item = rows->Items()->Item(r); column > 0 && !item->SubItems()->Strings(column - 1).IsEmpty()) {
            std::optional<TPoint> row = rows->ItemPoint(r);
            ASSERT_TRUE(row);
            EXPECT_TRUE(inked(row->Y)) << "the last column's value of row " << r;
        }
    EXPECT_TRUE(screen->SaveScreenshot(list, Artefacts() + "/guarantee-list-scrolled.png"));

    // A double click on a row shows its guarantee's detail view, modally: its screenshot is taken
    // from under its own loop, then it is closed as its exit button would.
    bool detailShot = false;
    std::unique_ptr<TTimer> shot(Create<TTimer>(nullptr));
    uint64_t seen = 0;
    shot->SetInterval(100);
    shot->OnTimer = [&](TObject*) {
        TCustomForm* detail = Shown("TZQLetDetail");
        if (!detail)
            return;
        if (seen == 0)
            seen = clock::Ticks();
        if (clock::Ticks() - seen < 800)
            return;
        shot->SetEnabled(false);
        detailShot = screen->SaveScreenshot(*detail, Artefacts() + "/guarantee-detail.png");
        detail->SetModalResult(mrCancel);
    };
    ASSERT_EQ(drag(-2000), 0);
    settle(200);
    std::optional<TPoint> second = rows->ItemPoint(1);
    ASSERT_TRUE(second);
    ASSERT_EQ(act(list, std::to_string(origin.X + 40) + " " + std::to_string(origin.Y + second->Y) + " click --repeat 2 --delay 60 1"), 0);
    EXPECT_TRUE(runUntil([&] { return detailShot; }, 15000)) << "no detail view came up";
    shot.reset();

}


// A date that is none typed on the screen shows the boxes the console shows for it: the module's
// error in the operator's language, then the field's own refusal when it is left.
TEST_F(ModuleOnScreen, ADateThatIsNoneShowsTheBoxesTheConsoleShows)
{
    TRecordedBoxes boxes(CurrentUiSink());
    auto at = [this](TCustomForm& form, const char* name) {
        const TRect r = display::WindowRect(*static_cast<TControl*>(form.FindComponent(name)));
        return "mousemove --window " + std::to_string(screen_->WindowId(form)) + " " + std::to_string(r.Left + 8) + " " +
               std::to_string(r.Top + 8);
    };
    auto answer = [this] {
        return XDoTool(server_.Name(), "mousemove --window " + std::to_string(screen_->BoxWindowId()) + " 10 10 key Return") == 0;
    };
    host_->Module().CallFunc("COMMAND=1", 0);
    ASSERT_TRUE(RunUntil([] { return Shown("TTLetGuaraMan") != nullptr; }));
    TCustomForm& list = *Shown("TTLetGuaraMan");
    RunUntil([] { return false; }, 500);

    // The entry window is modal: the operator's steps run from a timer under its loop, one a turn.
    const std::vector<std::function<bool()>> steps = {
        [] { return Shown("TZQLetManInfo") != nullptr; },
        [&] { return XDoTool(server_.Name(), at(*Shown("TZQLetManInfo"), "dtStrDte") + " click 1 sleep 0.3") == 0; },
        [&] { return XDoTool(server_.Name(), "type --delay 50 20261399") == 0; },
        [&] { return screen_->BoxWindowId() != 0; },
        answer,
        [&] { return screen_->BoxWindowId() == 0; },
        [&] { return XDoTool(server_.Name(), at(*Shown("TZQLetManInfo"), "dtStrDte") + " key Tab") == 0; },
        [&] { return screen_->BoxWindowId() != 0; },
        answer,
        [&] { return screen_->BoxWindowId() == 0; },
        [] {
            Shown("TZQLetManInfo")->SetModalResult(mrCancel);
            return true;
        },
    };
    size_t next = 0;
    std::unique_ptr<TTimer> operatorSteps(Create<TTimer>(nullptr));
    operatorSteps->SetInterval(200);
    operatorSteps->OnTimer = [&](TObject*) {
        if (next < steps.size() && steps[next]())
            ++next;
    };
    ASSERT_EQ(XDoTool(server_.Name(), at(list, "btnAdd") + " click 1"), 0);
    EXPECT_TRUE(RunUntil([&] { return next == steps.size(); }, 30000)) << "stopped before step " << next;
    operatorSteps.reset();
    EXPECT_EQ(boxes.shown, (std::vector<std::string>{reinterpret_cast<const char*>(u8"错误: [BLCVT01] 20261399不是有效日期"),
                                                     reinterpret_cast<const char*>(u8": DEZAV04 日期格式错误")}));
}

}  // namespace
}  // namespace zq::test
