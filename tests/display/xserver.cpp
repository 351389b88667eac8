/*
 * Starts a private Xvfb, reads its screen from the frame buffer file it keeps, and sends it input
 * through xdotool. The constructor learns the display name over a pipe, and that name is what the
 * input functions take. Failures are kept as text or returned as codes, not thrown. Child
 * processes are waited for by the object that started them.
 */
#include "display/xserver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern char** environ;

namespace zq::test {

bool HaveProgram(const char* name)
{
    std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Each early return leaves pid_ at -1 and a reason in failure_, so the object can be destroyed
// whatever happened.
XServer::XServer()
{
    if (!HaveProgram("Xvfb")) {
        failure_ = "Xvfb is not installed (Debian package xvfb)";
        return;
    }
    int ready[2];
    if (pipe(ready) != 0) {
        failure_ = "no pipe for Xvfb";
        return;
    }
    // Xvfb picks a free display and writes its number to the descriptor it is given.
    std::string fd = std::to_string(ready[1]);
    // The frame buffer in a file of the X window dump format, where a test reads the screen.
    char folder[] = "/tmp/zqxvfb-XXXXXX";
    // Failing here is not fatal: the server runs without -fbdir, and what is lost is the screen
    // dump that Shot reads.
    if (mkdtemp(folder))
        frameFolder_ = folder;
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"};
    if (!frameFolder_.empty())
        args.insert(args.end(), {"-fbdir", frameFolder_});
    // These pointers reach into the strings of args, which must not change or grow until the spawn
    // is done.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end left open, a server that dies early would never show as end
    // of file, and the loop below would sit out its timeout.
    close(ready[1]);
    if (rc != 0) {
        close(ready[0]);
        failure_ = "Xvfb did not start";
        return;
    }
    std::string number;
    pollfd p{ready[0], POLLIN, 0};
    // The ten seconds apply to each byte. Timeout, end of file or the newline ends the loop; "99"
    // and a newline give the name ":99".
    while (poll(&p, 1, 10000) > 0) {
        char c;
        if (read(ready[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(ready[0]);
    if (number.empty()) {
        // The child is ended and reaped here because pid_ is not set yet, so the destructor would
        // not do it.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        failure_ = "Xvfb started but named no display";
        return;
    }
    pid_ = pid;
    name_ = ":" + number;
}

XServer::~XServer()
{
    // The server is waited for before its folder goes, so it cannot still be using the file.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (!frameFolder_.empty())
        std::filesystem::remove_all(frameFolder_);
}

XServer::Screen XServer::Shot() const
{
    Screen screen;
    std::ifstream in(frameFolder_ + "/Xvfb_screen0", std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Header fields are 32-bit, high byte first. One past the end reads as 0, so a missing or cut
    // file fails the checks below.
    auto field = [&](size_t i) -> uint32_t {
        size_t at = 4 * i;
        return at + 4 > d.size() ? 0 : (uint32_t{d[at]} << 24) | (d[at + 1] << 16) | (d[at + 2] << 8) | d[at + 3];
    };
    // The dump's header: its size, the picture's size, byte order, bits a pixel, bytes a line,
    // the number of colours that follow it (12 bytes each).
    uint32_t header = field(0), width = field(4), height = field(5), lsbFirst = field(7) == 0, bits = field(11),
             line = field(12), colours = field(19);
    // With a 160 byte header and 256 colours, the pixels start at 160 + 3072 = 3232.
    size_t at = header + 12 * static_cast<size_t>(colours);
    if (bits != 32 || width == 0 || at + static_cast<size_t>(line) * height > d.size())
        return screen;
    screen.width = static_cast<int>(width);
    screen.height = static_cast<int>(height);
    screen.pixels.resize(static_cast<size_t>(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = &d[at + static_cast<size_t>(y) * line + 4 * x];
            // Low byte first, the bytes 30 20 10 00 (hex) give 0x102030; high byte first, 00 10 20
            // 30 give the same.
            uint32_t v = lsbFirst ? p[0] | (p[1] << 8) | (p[2] << 16) : p[3] | (p[2] << 8) | (p[1] << 16);
            screen.pixels[static_cast<size_t>(y) * width + x] = v & 0xFFFFFF;
        }
    return screen;
}

int XDoTool(const std::string& display, const std::string& arguments)
{
    // A window that never comes must not hold the test: a search gives up after 30 seconds. Names
    // are searched in UTF-8, which the C locale's patterns do not match.
    std::string command = "DISPLAY=" + display + " LC_ALL=C.UTF-8 timeout 30 xdotool " + arguments + " >/dev/null 2>&1";
    // The status is that of the shell: xdotool's own code, or 124 when timeout cut it off.
    int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

XDoToolLater::XDoToolLater(const std::string& display, const std::vector<std::string>& commands)
{
    // One shell runs all the commands in order; set -e stops at the first that fails, and its code
    // becomes the result.
    std::string command = "set -e; export DISPLAY=" + display + " LC_ALL=C.UTF-8; exec >/dev/null 2>&1";
    for (const std::string& c : commands)
        command += "; xdotool " + c;
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        pid_ = -1;
}

// Blocks until the commands have finished, unless Wait was called before.
XDoToolLater::~XDoToolLater() { Wait(); }

int XDoToolLater::Wait()
{
    if (pid_ <= 0)
        return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    // Marks the child as reaped: a second call returns -1 at once, so keep the first result.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zq::test
