// The console's cost of a step: windows left alone are not rendered again, however many stay open.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "modulesession.h"
#include "platform/vcl/tscreen.h"

namespace zq::test {
namespace {

TEST(ConsoleChanges, AStepRendersOnlyTheWindowsItChangedHoweverManyStayOpen)
{
    constexpr int kWindows = 200;
    const std::string script = testing::TempDir() + "/consolechanges.session";
    {
        std::ofstream lines(script);
        for (int i = 0; i < kWindows; ++i)
            lines << "1\n";
        lines << "windows\n";
    }
    size_t mostRendered = 0;
    int mostOpen = 0;
    // Called as each step's changes are shown: what the step before rendered is known by then.
    EXPECT_TRUE(RunModuleSession(script, "consolechanges-session.log", [&](counter::TSession& session) {
        mostRendered = std::max(mostRendered, session.WindowsRendered());
        mostOpen = std::max(mostOpen, Screen->FormCount());
    }));
    EXPECT_GE(mostOpen, kWindows);
    // The window the step opened, the one it left behind, and the active one.
    EXPECT_LE(mostRendered, 3u);
}

}  // namespace
}  // namespace zq::test
