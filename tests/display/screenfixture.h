#pragma once

// A private X server for one test, the environment that points SDL at it, and the display's
// loop run until a condition holds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "display/xserver.h"
#include "platform/display/display.h"
#include "platform/win/clock.h"

namespace zq::test {

class ScreenTest : public testing::Test {
protected:
    // Call first in SetUp; then make the forms and OpenDisplay.
    bool HaveScreen()
    {
        if (!server_.Running()) {
            skipWhy_ = "no X server for the display tests: " + server_.Failure();
            return false;
        }
        if (!HaveProgram("xdotool")) {
            skipWhy_ = "xdotool is not installed (Debian package xdotool)";
            return false;
        }
        setenv("DISPLAY", server_.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("WAYLAND_DISPLAY");
        clock::UseRealTime();
        return true;
    }
    void OpenDisplay()
    {
        std::string error;
        display_ = display::Display::Open(error);
        ASSERT_TRUE(display_) << error;
        RunFor(300);
    }
    void TearDown() override { display_.reset(); }

    bool RunUntil(const std::function<bool()>& done, int ms = 5000)
    {
        uint64_t end = clock::Ticks() + static_cast<uint64_t>(ms);
        while (!done() && clock::Ticks() < end)
            display_->Step(10);
        return done();
    }
    void RunFor(int ms)
    {
        RunUntil([] { return false; }, ms);
    }

    static std::string Artefacts()
    {
        const char* set = std::getenv("ZQ_ARTEFACTS");
        std::string folder = set && *set ? set : "display-artefacts";
        std::filesystem::create_directories(folder);
        return folder;
    }

    XServer server_;
    std::string skipWhy_;
    std::unique_ptr<display::Display> display_;
};

}  // namespace zq::test
