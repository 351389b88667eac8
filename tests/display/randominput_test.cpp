// The counter host in windows under random input: clicks, double clicks, wheels, keys and text
// over the windows of commands 1, 13 and 14. Nothing may crash, no sanitizer may report, and the
// host must still answer and end when its main window is closed. The seed is printed;
// ZQ_RANDOM_SEED=N replays a run.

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

bool Ended(pid_t host, int& status) { return waitpid(host, &status, WNOHANG) == host; }

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CounterHostOnScreen, RandomInputOverItsWindowsCrashesNothingAndEveryWindowAnswers)
{
    XServer server;
    if (!server.Running())
        GTEST_SKIP() << "no X server for the display tests: " << server.Failure();
    if (!HaveProgram("xdotool"))
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    const char* bin = std::getenv("ZQ_BIN");
    ASSERT_TRUE(bin);
    const char* replay = std::getenv("ZQ_RANDOM_SEED");
    const unsigned seed = replay ? static_cast<unsigned>(std::strtoul(replay, nullptr, 10)) : std::random_device()();
    std::cout << "random input seed " << seed << " (ZQ_RANDOM_SEED=" << seed << " replays it)\n";
    SCOPED_TRACE("random input seed " + std::to_string(seed));
    std::mt19937 random(seed);

    char folder[] = "/tmp/zqrandom-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string base = folder;
    fs::create_directory(base + "/tmp");
    const std::string out = base + "/host.out";
    const std::string command = "DISPLAY=" + server.Name() + " SDL_VIDEODRIVER=x11 TMPDIR=" + base +
                                "/tmp exec timeout -s KILL 120 " + bin + "/zqcounter --log " + base +
                                "/session.log </dev/null >" + out + " 2>&1";
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t host = -1;
    ASSERT_EQ(posix_spawn(&host, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);

    // The three windows, opened from the main window's list (its rows are the commands in order)
    // by the keys, each found on the screen by its caption.
    const MainWindow main = Main();
    const std::string row = At(main.firstRow.X, main.firstRow.Y);
    const std::string raise = "search --sync --name '^QJCounter$' windowraise %1 sleep 0.5 ";
    const std::pair<int, std::u8string_view> kCommands[] = {
        {0, u8"保函新增管理"}, {12, u8"银行存期关联维护"}, {13, u8"受益人关联信息维护"}};
    for (const auto& [downs, caption] : kCommands) {
        std::string keys;
        for (int i = 0; i < downs; ++i)
            keys += "key Down ";
        EXPECT_EQ(XDoTool(server.Name(), raise + row + "click --delay 1 1 key Home " + keys + "key Return"), 0);
        EXPECT_TRUE(Appears(server.Name(), std::string(caption.begin(), caption.end())))
            << "command " << downs + 1 << " opened no window";
    }

    int status = 0;
    bool ended = false;
    int sent = 0;
    for (const std::time_t until = std::time(nullptr) + kRunFor; !ended && std::time(nullptr) < until;) {
        std::string events;
        for (int i = 0; i < kEventsAChunk; ++i)
            events += RandomEvent(random, main) + " ";
        XDoTool(server.Name(), events);
        sent += kEventsAChunk;
        ended = Ended(host, status);
    }
    std::cout << sent << " random events sent\n";
    EXPECT_FALSE(ended) << "the host ended under the random input: " << status << "\n" << ReadAll(out);

    // Boxes and modal windows are answered, then the main window is closed; the host must end.
    const std::time_t deadline = std::time(nullptr) + kAnswerWithin;
    while (!ended && std::time(nullptr) < deadline) {
        XDoTool(server.Name(), "key Escape key Return " + raise + At(main.close.X, main.close.Y) + "click --delay 1 1 sleep 0.5");
        ended = Ended(host, status);
    }
    if (!ended) {
        kill(host, SIGKILL);
        waitpid(host, &status, 0);
    }
    const std::string shown = ReadAll(out);
    EXPECT_TRUE(ended) << "the host stopped answering: its main window did not close within 10 s\n" << shown;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << shown;
    EXPECT_EQ(shown.find("Sanitizer"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("runtime error"), std::string::npos) << shown;
    EXPECT_TRUE(fs::is_empty(base + "/tmp")) << "the host left its installation behind";
    fs::remove_all(base);
}

}  // namespace
}  // namespace zq::test
