/*
 * Starts the zqcounter program with chosen arguments, environment, input and limits, and gathers
 * what it prints. Spawn does the forking for both users: RunCounter feeds the input, closes it and
 * waits for the end, while RunningCounter keeps the program alive so that a test can wait for text
 * and send signals. Both ignore SIGPIPE for the whole test process before they write.
 */
#include "counter/counterrun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace zq::test {

namespace {

// The receiver owns both descriptors and has to close them and wait for pid.
struct Spawned {
    int pid;
    int input;   // the write end of standard input
    int output;  // the read end of standard output, -1 when it goes to a file
};

Spawned Spawn(const CounterOptions& options)
{
    int in[2], out[2] = {-1, -1};
    // Close-on-exec keeps the parent's pipe ends out of the program; a leftover write end of its
    // own input would hide the end of that input. The copies dup2 makes do not carry the flag.
    if (::pipe2(in, O_CLOEXEC) != 0 || (options.output.empty() && ::pipe2(out, O_CLOEXEC) != 0))
        throw std::runtime_error("no pipe");
    std::vector<std::string> environment;
    // Variables set in the options are left out here and added below, so none appears twice.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // The console's host runs without a display, wherever the tests run.
        if (!options.environment.count(name) && name != "DISPLAY" && name != "WAYLAND_DISPLAY")
            environment.push_back(entry);
    }
    for (const auto& [name, value] : options.environment)
        environment.push_back(name + "=" + value);
    std::vector<std::string> arguments = {BinFolder() + "/zqcounter"};
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());

    // These point into the strings above, so those vectors must not change any more. They are
    // built before the fork to keep allocation out of the child.
    std::vector<char*> argv, envp;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const int pid = ::fork();
    if (pid == 0) {
        // A host that a signal ends leaves no core file behind.
        const struct rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (options.fileSizeLimit > 0) {
            const rlim_t limit = static_cast<rlim_t>(options.fileSizeLimit);
            const struct rlimit size = {limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        ::dup2(in[0], STDIN_FILENO);
        // Opened without O_CREAT, so the output path must exist already. Standard error goes to
        // the same place.
        const int target = options.output.empty() ? out[1] : ::open(options.output.c_str(), O_WRONLY);
        ::dup2(target, STDOUT_FILENO);
        ::dup2(options.output.empty() ? out[1] : target, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    // While the parent held its own write end, reading the output would never reach the end.
    if (out[1] >= 0)
        ::close(out[1]);
    // With no reader left, the program's writes to its output fail.
    if (options.closedOutput) {
        ::close(out[0]);
        out[0] = -1;
    }
    return {pid, in[1], out[0]};
}

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may take only part of the bytes, so the rest goes round again. An error ends the
        // loop quietly, as when the program has exited without reading its input.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0)
            return;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

}  // namespace

// -1 stands for a program ended by a signal, which has no exit code.
int CounterRun::ExitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

std::string BinFolder()
{
    if (const char* bin = std::getenv("ZQ_BIN"))
        return bin;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    return self.substr(0, self.rfind('/'));
}

// u8 literals consist of char8_t, which does not convert to std::string by itself.
std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

CounterRun RunCounter(const CounterOptions& options)
{
    // The host must not die of the test's own closed pipe.
    ::signal(SIGPIPE, SIG_IGN);
    const Spawned spawned = Spawn(options);
    WriteAll(spawned.input, options.input);
    ::close(spawned.input);
    CounterRun run;
    // There is nothing to read when output went to a file or its pipe was closed.
    if (spawned.output >= 0) {
        char buffer[4096];
        ssize_t n;
        // A read interrupted by a signal is tried again; 0 means that the last write end was
        // closed.
        while ((n = ::read(spawned.output, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                run.out.append(buffer, static_cast<size_t>(n));
        ::close(spawned.output);
    }
    ::waitpid(spawned.pid, &run.status, 0);
    return run;
}

RunningCounter::RunningCounter(const CounterOptions& options)
{
    ::signal(SIGPIPE, SIG_IGN);
    const Spawned spawned = Spawn(options);
    pid_ = spawned.pid;
    input_ = spawned.input;
    output_ = spawned.output;
    // The input stays open, so the program does not see the end of it as it does in RunCounter.
    WriteAll(input_, options.input);
}

RunningCounter::~RunningCounter()
{
    // -1 marks a program not yet waited for. It is killed first because Wait reads until the
    // output ends, and output_ is closed only after that.
    if (status_ == -1 && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    if (input_ >= 0)
        ::close(input_);
    if (output_ >= 0)
        ::close(output_);
}

bool RunningCounter::WaitFor(std::string_view text)
{
    char buffer[4096];
    // Searches everything gathered so far, so text that arrived in an earlier call or across two
    // reads is found too. False means the output ended without it.
    while (out_.find(text) == std::string::npos) {
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        out_.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

void RunningCounter::Signal(int signal) const { ::kill(pid_, signal); }

int RunningCounter::Wait()
{
    // The output is drained before waitpid, since a program blocked on a full pipe could not exit.
    // The stored status makes a second call return at once.
    if (status_ == -1) {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(output_, buffer, sizeof buffer)) > 0)
            out_.append(buffer, static_cast<size_t>(n));
        ::waitpid(pid_, &status_, 0);
    }
    return status_;
}

}  // namespace zq::test
