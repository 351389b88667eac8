#pragma once

// A private X server (Xvfb) for the tests that put windows on a screen, and real input to it
// through xdotool, which sends it as the X server's test extension does for a person's hands.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zq::test {

class XServer {
public:
    // Starts Xvfb on a free display at 1280 x 1024; Running() tells whether it came up, and
    // Failure() why not.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Running() const { return pid_ > 0; }
    const std::string& Failure() const { return failure_; }
    const std::string& Name() const { return name_; }

    // What the screen shows now, as the server keeps its frame buffer: 0x00RRGGBB pixels, rows
    // from the top; empty when it cannot be read.
    struct Screen {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
        uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    };
    Screen Shot() const;

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string failure_;
    std::string frameFolder_;
};

// Whether a program is on the PATH.
bool HaveProgram(const char* name);

// Runs xdotool with the arguments (a shell word list) on the display, in a UTF-8 locale whatever
// the test's own (it refuses to type other text in the C locale); 0 when it succeeded.
int XDoTool(const std::string& display, const std::string& arguments);
// Commands of xdotool, one a line, run in the background so that the test's loop runs
// meanwhile; Wait gives 0 when each succeeded.
class XDoToolLater {
public:
    XDoToolLater(const std::string& display, const std::vector<std::string>& commands);
    ~XDoToolLater();
    XDoToolLater(const XDoToolLater&) = delete;
    XDoToolLater& operator=(const XDoToolLater&) = delete;
    int Wait();

private:
    pid_t pid_ = -1;
};

}  // namespace zq::test
