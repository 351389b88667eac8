#include "display/xserver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

extern char** environ;

namespace zq::test {

bool HaveProgram(const char* name)
{
    std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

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
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"};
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
    close(ready[1]);
    if (rc != 0) {
        close(ready[0]);
        failure_ = "Xvfb did not start";
        return;
    }
    std::string number;
    pollfd p{ready[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
        char c;
        if (read(ready[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(ready[0]);
    if (number.empty()) {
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
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

int XDoTool(const std::string& display, const std::string& arguments)
{
    std::string command = "DISPLAY=" + display + " LC_ALL=C.UTF-8 xdotool " + arguments + " >/dev/null 2>&1";
    int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

XDoToolLater::XDoToolLater(const std::string& display, const std::vector<std::string>& commands)
{
    std::string command = "set -e; export DISPLAY=" + display + " LC_ALL=C.UTF-8; exec >/dev/null 2>&1";
    for (const std::string& c : commands)
        command += "; xdotool " + c;
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        pid_ = -1;
}

XDoToolLater::~XDoToolLater() { Wait(); }

int XDoToolLater::Wait()
{
    if (pid_ <= 0)
        return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zq::test
