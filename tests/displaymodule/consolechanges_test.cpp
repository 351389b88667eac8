// The console's cost of a step: windows left alone are not rendered again, however many stay open.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "console.h"
#include "counterhost.h"
#include "platform/vcl/tscreen.h"
#include "session.h"

namespace zq::test {
namespace {

TEST(ConsoleChanges, AStepRendersOnlyTheWindowsItChangedHoweverManyStayOpen)
{
    const char* bin = std::getenv("ZQ_BIN");
    const char* lib = std::getenv("ZQ_LIB");
    ASSERT_TRUE(bin && lib);
    const std::string program = std::string(bin) + "/zqcounter";
    constexpr int kWindows = 200;
    const std::string script = testing::TempDir() + "/consolechanges.session";
    {
        std::ofstream lines(script);
        for (int i = 0; i < kWindows; ++i)
            lines << "1\n";
        lines << "windows\n";
    }
    int input = ::open(script.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(input, 0) << script;
    int output = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    size_t mostRendered = 0;
    int mostOpen = 0;
    {
        counter::TConsole console(output);
        counter::TLineReader lines(input);
        counter::TSession session(console, counter::TSession::TMode::Script, lines);
        counter::TCounterHost host(console, {counter::DefaultDataFolder(program), lib,
                                             testing::TempDir() + "/consolechanges-session.log"});
        ASSERT_TRUE(host.ModuleStarted());
        // Called as each step's changes are shown: what the step before rendered is known by then.
        session.SetStepObserver([&] {
            mostRendered = std::max(mostRendered, session.WindowsRendered());
            mostOpen = std::max(mostOpen, Screen->FormCount());
        });
        EXPECT_TRUE(session.Run(host));
        host.UnloadModule();
    }
    ::close(input);
    ::close(output);
    EXPECT_GE(mostOpen, kWindows);
    // The window the step opened, the one it left behind, and the active one.
    EXPECT_LE(mostRendered, 3u);
}

}  // namespace
}  // namespace zq::test
