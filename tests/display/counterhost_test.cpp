// The counter host started where a display is named: its main window comes up, and closing it
// ends the host.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/xserver.h"
#include "platform/display/formpainter.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tform.h"

namespace zq::test {
namespace {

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

}  // namespace
}  // namespace zq::test
