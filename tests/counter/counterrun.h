#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zq::test {

// The built counter host run as a process, as an operator or a script would run it.
struct CounterRun {
    std::string out;  // standard output and error, as they came
    int status = -1;  // as waitpid gives it
    int ExitCode() const;
};

struct CounterOptions {
    std::string input;                          // standard input's bytes
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;  // set on top of the test's own
    std::string output;                         // a file for standard output; empty: captured
    bool closedOutput = false;                  // standard output a pipe nobody reads
    long fileSizeLimit = 0;                     // bytes a file may grow to; 0: no limit
};

CounterRun RunCounter(const CounterOptions& options);

// A host that runs until the test ends it: its input stays open, its output is read as it comes.
class RunningCounter {
public:
    explicit RunningCounter(const CounterOptions& options);
    ~RunningCounter();
    RunningCounter(const RunningCounter&) = delete;
    RunningCounter& operator=(const RunningCounter&) = delete;

    // Reads the output until it holds text; false when the host ended first.
    bool WaitFor(std::string_view text);
    void Signal(int signal) const;
    // Waits for the end and gives the status as waitpid does.
    int Wait();
    const std::string& Output() const { return out_; }

private:
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string out_;
    int status_ = -1;
};

// The folder of the built program and its data.
std::string BinFolder();

// The terminal's UTF-8, which the compiler would otherwise store as GB bytes.
std::string Utf8(std::u8string_view text);

}  // namespace zq::test
