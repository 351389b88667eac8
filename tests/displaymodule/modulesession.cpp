/*
 * Drives a counter session from a script file inside the test process and reports whether its
 * lines acted. The built program's folder and the libraries' folder come from ZQ_BIN and ZQ_LIB,
 * the script's descriptor feeds the line reader, and the console writes to /dev/null. The step
 * observer is set once the module has started and before Run, so it sees the session from its
 * first step.
 */
#include "modulesession.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "console.h"
#include "counterhost.h"

namespace zq::test {

namespace {

std::string Program()
{
    // Without ZQ_BIN the path starts at the current folder, so DemoScript still yields a name;
    // RunModuleSession then fails on its own check.
    const char* bin = std::getenv("ZQ_BIN");
    return std::string(bin ? bin : ".") + "/zqcounter";
}

}  // namespace

std::string DemoScript() { return counter::DefaultDataFolder(Program()) + "/demo.session"; }

bool RunModuleSession(const std::string& script, const std::string& logName,
                      const std::function<void(counter::TSession&)>& observe)
{
    const char* lib = std::getenv("ZQ_LIB");
    if (!std::getenv("ZQ_BIN") || !lib) {
        ADD_FAILURE() << "ZQ_BIN and ZQ_LIB name the built program and libraries";
        return false;
    }
    const int input = ::open(script.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0) {
        ADD_FAILURE() << "cannot read " << script;
        return false;
    }
    const int output = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    bool acted = false;
    {
        counter::TConsole console(output);
        counter::TLineReader lines(input);
        counter::TSession session(console, counter::TSession::TMode::Script, lines);
        counter::TCounterHost host(console, {counter::DefaultDataFolder(Program()), lib, testing::TempDir() + "/" + logName});
        if (host.ModuleStarted()) {
            session.SetStepObserver([&] { observe(session); });
            acted = session.Run(host);
        } else {
            ADD_FAILURE() << "the module did not start";
        }
        host.UnloadModule();
    }
    ::close(input);
    ::close(output);
    return acted;
}

}  // namespace zq::test
