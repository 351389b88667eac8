// The counter host in windows under hostile use. Random input: clicks, double clicks, wheels, keys
// and text over the windows of commands 1, 13 and 14; nothing may crash, no sanitizer may report,
// and the host must still answer and end when its main window is closed. The seed is printed;
// ZQ_RANDOM_SEED=N replays a run. A display that goes away ends the host without leaving its
// installation behind.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <ctime>

#include "display/xserver.h"
#include "platform/display/formpainter.h"
#include "platform/display/looks.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tform.h"

extern char** environ;

namespace zq::test {
namespace {

namespace fs = std::filesystem;

// The events go in chunks, for as long as the run may take: how many fit depends on how fast the
// host and the X server take them.
constexpr int kEventsAChunk = 100;
constexpr std::time_t kRunFor = 30;
// How long the host may take to answer before it counts as hung.
constexpr std::time_t kAnswerWithin = 10;

// Where the host's main window (at 20, 20 on the screen) has its first row and its close button.
struct MainWindow {
    TPoint firstRow;
    TPoint close;
};

MainWindow Main()
{
    constexpr int kLeft = 20, kTop = 20;
    TForm* shape = Create<TForm>(nullptr);
    shape->SetBounds(kLeft, kTop, 360, 480);
    MainWindow main;
    main.firstRow = {kLeft + display::ClientOrigin(*shape).X + 60, kTop + display::ClientOrigin(*shape).Y + 16};
    const TRect close = display::FrameButton(*shape, display::FramePart::Close);
    main.close = {kLeft + close.Left + 5, kTop + close.Top + 5};
    delete shape;
    return main;
}

std::string At(int x, int y) { return "mousemove " + std::to_string(x) + " " + std::to_string(y) + " "; }

// One random event as xdotool words; never on the main window's close button, which would end
// the run.
std::string RandomEvent(std::mt19937& random, const MainWindow& main)
{
    static const char* const kKeys[] = {"Tab",   "shift+Tab", "Return", "Escape", "F1",    "F2",    "F3",  "F4",
                                        "F5",    "F6",        "F7",     "F8",     "F9",    "F10",   "F11", "F12",
                                        "Up",    "Down",      "Left",   "Right",  "Home",  "End",   "Next", "Prior",
                                        "space", "BackSpace", "Delete", "a",      "z",     "1",     "0",   "alt+F4",
                                        "ctrl+c", "ctrl+v",   "ctrl+a", "period", "minus", "alt+a", "alt+q"};
    // xdotool types UTF-8; the literals of this file would be GB bytes.
    static const char8_t* const kTexts[] = {u8"'保函'", u8"'甲公司'", u8"'1001'", u8"'12.5'", u8"'abc'", u8"'中文输入'"};
    std::uniform_int_distribution<int> kind(0, 99), xs(0, 1279), ys(0, 1023);
    int x = xs(random), y = ys(random);
    while (std::abs(x - main.close.X) < 24 && std::abs(y - main.close.Y) < 24)
        x = xs(random);
    const int k = kind(random);
    // A pause after each, as a fast operator's, so that the host takes them as they come.
    const std::string pause = " sleep 0.01";
    if (k < 30)
        return At(x, y) + "click --delay 1 1" + pause;
    if (k < 38)
        return At(x, y) + "click --repeat 2 --delay 40 1" + pause;
    if (k < 44)
        return At(x, y) + "click --delay 1 3" + pause;
    if (k < 56)
        return At(x, y) + "click --delay 1 " + (k % 2 ? "4" : "5") + pause;
    if (k < 96)
        return "key --delay 5 " + std::string(kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(random)]) +
               pause;
    const std::u8string_view text = kTexts[std::uniform_int_distribution<std::size_t>(0, std::size(kTexts) - 1)(random)];
    return "type --delay 5 " + std::string(text.begin(), text.end()) + pause;
}

// The names of the windows on the screen, one a line (xdotool matches no pattern outside ASCII).
std::string WindowNames(const std::string& display)
{
    const std::string command =
        "DISPLAY=" + display + " LC_ALL=C.UTF-8 timeout 10 xdotool search --name . getwindowname %@ 2>/dev/null";
    std::string names;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[512];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;)
            names.append(buffer, n);
        ::pclose(p);
    }
    return names;
}

// Whether a window of that caption comes up within a few seconds.
bool Appears(const std::string& display, const std::string& caption)
{
    for (int i = 0; i < 20; ++i) {
        if (("\n" + WindowNames(display)).find("\n" + caption + "\n") != std::string::npos)
            return true;
        ::usleep(250000);
    }
    return false;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A host in windows on the display, its temporary folder and output in a folder of the test's.
class HostOnScreen {
public:
    explicit HostOnScreen(const std::string& display)
    {
        char folder[] = "/tmp/zqonscreen-XXXXXX";
        if (!mkdtemp(folder))
            return;
        base_ = folder;
        fs::create_directory(base_ + "/tmp");
        const char* bin = std::getenv("ZQ_BIN");
        const std::string command = "DISPLAY=" + display + " SDL_VIDEODRIVER=x11 TMPDIR=" + base_ +
                                    "/tmp exec timeout -s KILL 120 " + (bin ? bin : ".") + "/zqcounter --log " + base_ +
                                    "/session.log </dev/null >" + Output() + " 2>&1";
        const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
        if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
    }
    ~HostOnScreen()
    {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
        }
        if (!base_.empty())
            fs::remove_all(base_);
    }
    HostOnScreen(const HostOnScreen&) = delete;
    HostOnScreen& operator=(const HostOnScreen&) = delete;

    bool Started() const { return pid_ > 0; }
    // Whether the host has ended by now (waiting up to seconds for it).
    bool Ended(std::time_t seconds = 0)
    {
        for (const std::time_t until = std::time(nullptr) + seconds; !ended_;) {
            ended_ = waitpid(pid_, &status_, WNOHANG) == pid_;
            if (ended_ || std::time(nullptr) >= until)
                break;
            ::usleep(100000);
        }
        return ended_;
    }
    int Status() const { return status_; }
    std::string Shown() const { return ReadAll(Output()); }
    bool InstallationLeft() const { return !fs::is_empty(base_ + "/tmp"); }

private:
    std::string Output() const { return base_ + "/host.out"; }

    std::string base_;
    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

// Xlib ends the process when the display's connection is lost: the installation goes with it.
TEST(CounterHostOnScreen, ALostDisplayEndsTheHostAndLeavesNoInstallation)
{
    auto server = std::make_unique<XServer>();
    if (!server->Running())
        GTEST_SKIP() << "no X server for the display tests: " << server->Failure();
    if (!HaveProgram("xdotool"))
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    HostOnScreen host(server->Name());
    ASSERT_TRUE(host.Started());
    ASSERT_EQ(XDoTool(server->Name(), "search --sync --name '^QJCounter$'"), 0) << host.Shown();
    EXPECT_TRUE(host.InstallationLeft());
    server.reset();
    ASSERT_TRUE(host.Ended(20)) << host.Shown();
    EXPECT_FALSE(host.InstallationLeft()) << host.Shown();
}

TEST(CounterHostOnScreen, RandomInputOverItsWindowsCrashesNothingAndEveryWindowAnswers)
{
    XServer server;
    if (!server.Running())
        GTEST_SKIP() << "no X server for the display tests: " << server.Failure();
    if (!HaveProgram("xdotool"))
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    const char* replay = std::getenv("ZQ_RANDOM_SEED");
    const unsigned seed = replay ? static_cast<unsigned>(std::strtoul(replay, nullptr, 10)) : std::random_device()();
    std::cout << "random input seed " << seed << " (ZQ_RANDOM_SEED=" << seed << " replays it)\n";
    SCOPED_TRACE("random input seed " + std::to_string(seed));
    std::mt19937 random(seed);
    HostOnScreen host(server.Name());
    ASSERT_TRUE(host.Started());

    // The three windows, opened from the main window's list (its rows are the commands in order)
    // by the keys, each found on the screen by its caption.
    const MainWindow main = Main();
    const std::string row = At(main.firstRow.X, main.firstRow.Y);
    const std::string raise = "search --sync --name '^QJCounter$' windowraise %1 sleep 0.5 ";
    const std::pair<int, std::u8string_view> kCommands[] = {
        {0, u8"保函新增管理"}, {12, u8"银行存期关联维护"}, {13, u8"受益人关联信息维护"}};
    ASSERT_EQ(XDoTool(server.Name(), "search --sync --name '^QJCounter$'"), 0) << host.Shown();
    for (const auto& [downs, caption] : kCommands) {
        std::string keys;
        for (int i = 0; i < downs; ++i)
            keys += "key Down ";
        // A host still busy with its start may miss the first keys: they are given again.
        bool opened = false;
        for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
            XDoTool(server.Name(), raise + row + "click --delay 1 1 key Home " + keys + "key Return");
            opened = Appears(server.Name(), std::string(caption.begin(), caption.end()));
        }
        EXPECT_TRUE(opened) << "command " << downs + 1 << " opened no window";
    }

    int sent = 0;
    for (const std::time_t until = std::time(nullptr) + kRunFor; !host.Ended() && std::time(nullptr) < until;) {
        std::string events;
        for (int i = 0; i < kEventsAChunk; ++i)
            events += RandomEvent(random, main) + " ";
        XDoTool(server.Name(), events);
        sent += kEventsAChunk;
    }
    std::cout << sent << " random events sent\n";
    EXPECT_FALSE(host.Ended()) << "the host ended under the random input: " << host.Status() << "\n" << host.Shown();

    // Boxes and modal windows are answered, then the main window is closed; the host must end.
    for (const std::time_t until = std::time(nullptr) + kAnswerWithin; !host.Ended() && std::time(nullptr) < until;)
        XDoTool(server.Name(), "key Escape key Return " + raise + At(main.close.X, main.close.Y) + "click --delay 1 1 sleep 0.5");
    const std::string shown = host.Shown();
    EXPECT_TRUE(host.Ended()) << "the host stopped answering: its main window did not close within 10 s\n"
                              << "windows on the screen:\n" << WindowNames(server.Name()) << shown;
    EXPECT_TRUE(WIFEXITED(host.Status()) && WEXITSTATUS(host.Status()) == 0) << host.Status() << "\n" << shown;
    EXPECT_EQ(shown.find("Sanitizer"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("runtime error"), std::string::npos) << shown;
    EXPECT_FALSE(host.InstallationLeft()) << "the host left its installation behind";
}

}  // namespace
}  // namespace zq::test
