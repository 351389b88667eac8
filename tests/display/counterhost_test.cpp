// The counter host started where a display is named: its main window comes up, and closing it
// ends the host; the module's windows come up from it with their pictures.

#include <cairo.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "display/xserver.h"
#include "platform/display/formpainter.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/display/looks.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tgraphic.h"
#include "platform/win/codepage.h"

extern char** environ;

namespace zq::test {
namespace {

std::string Artefacts()
{
    const char* set = std::getenv("ZQ_ARTEFACTS");
    std::string folder = set && *set ? set : "display-artefacts";
    std::filesystem::create_directories(folder);
    return folder;
}

void WritePng(const XServer::Screen& screen, const std::string& path)
{
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(screen.pixels.data())), CAIRO_FORMAT_RGB24, screen.width,
        screen.height, screen.width * 4);
    EXPECT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    cairo_surface_destroy(s);
}

TEST(CounterHostOnScreen, OpensItsMainWindowAndEndsWhenItIsClosed)
{
    XServer server;
    if (!server.Running())
        GTEST_SKIP() << "no X server for the display tests: " << server.Failure();
    if (!HaveProgram("xdotool"))
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    const char* bin = std::getenv("ZQ_BIN");
    ASSERT_TRUE(bin);
    // Where the host's main window has its close button.
    TForm* shape = Create<TForm>(nullptr);
    shape->SetBounds(20, 20, 360, 480);
    TRect close = display::FrameButton(*shape, display::FramePart::Close);
    delete shape;
    XDoToolLater closing(server.Name(), {"search --sync --name '^QJCounter$'", "sleep 1",
                                         "search --name '^QJCounter$' mousemove --window %1 " + std::to_string(close.Left + 5) +
                                             " " + std::to_string(close.Top + 5) + " click 1"});
    std::string command = "DISPLAY=" + server.Name() + " SDL_VIDEODRIVER=x11 timeout 60 " + bin + "/zqcounter < /dev/null 2>&1";
    std::string out;
    std::FILE* p = ::popen(command.c_str(), "r");
    ASSERT_TRUE(p);
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;)
        out.append(buffer, n);
    int status = ::pclose(p);
    EXPECT_EQ(closing.Wait(), 0);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("[ONLINE-MENU]"), std::string::npos) << out;
    EXPECT_EQ(out.find("runs as text"), std::string::npos) << out;
}

// Where the pixels of the picture (its transparent ones aside) stand on the screen, each place once.
int Occurrences(const XServer::Screen& screen, const TPixelImage& picture)
{
    int found = 0;
    for (int y = 0; y + picture.height <= screen.height; ++y)
        for (int x = 0; x + picture.width <= screen.width; ++x) {
            bool same = true;
            for (int py = 0; same && py < picture.height; ++py)
                for (int px = 0; same && px < picture.width; ++px) {
                    uint32_t p = picture.At(px, py);
                    same = (p >> 24) == 0 || screen.At(x + px, y + py) == (p & 0xFFFFFF);
                }
            found += same;
        }
    return found;
}

TEST(CounterHostOnScreen, TheEntryFormShowsTheGlyphsOfItsDateFields)
{
    XServer server;
    if (!server.Running())
        GTEST_SKIP() << "no X server for the display tests: " << server.Failure();
    if (!HaveProgram("xdotool"))
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    const char* bin = std::getenv("ZQ_BIN");
    ASSERT_TRUE(bin);
    TBitmap calendar;
    calendar.LoadFromResourceName("calendar.bmp");
    zq::TPixelImage glyph = zq::WithoutCornerColor(*calendar.Pixels());
    // The host's first command (1, the new guarantees) is the first row of its list.
    TForm* shape = Create<TForm>(nullptr);
    shape->SetBounds(20, 20, 360, 480);
    TPoint row{display::ClientOrigin(*shape).X + 60, display::ClientOrigin(*shape).Y + 16};
    delete shape;
    std::string command = "DISPLAY=" + server.Name() + " SDL_VIDEODRIVER=x11 exec timeout 90 " + bin + "/zqcounter </dev/null >/dev/null 2>&1";
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t host = -1;
    ASSERT_EQ(posix_spawn(&host, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    // Keys go to the window under the pointer, as the server gives them without a window manager;
    // the list window lies over the host's.
    EXPECT_EQ(XDoTool(server.Name(), "search --sync --name '^QJCounter$' sleep 1 mousemove --window %1 " + std::to_string(row.X) +
                                         " " + std::to_string(row.Y) + " click --repeat 2 --delay 100 1 sleep 2"),
              0);
    EXPECT_EQ(XDoTool(server.Name(), "mousemove 300 660 key alt+a sleep 3"), 0);
    XServer::Screen screen = server.Shot();
    ASSERT_FALSE(screen.pixels.empty());
    // The date fields of the entry form's lower panel show their calendar buttons.
    EXPECT_GE(Occurrences(screen, glyph), 4);
    WritePng(screen, Artefacts() + "/entry-form.png");
    kill(host, SIGTERM);
    waitpid(host, nullptr, 0);
}

}  // namespace
}  // namespace zq::test
