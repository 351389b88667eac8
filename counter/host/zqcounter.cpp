// The counter host: loads the host's libraries as the bank's counter application does, starts
// the module, shows its menu and runs an operator's session on its windows, typed or from a
// script, or in windows on a screen where a display is named and neither --text nor a script is
// given. Texts inside are in the process code page; they become UTF-8 only on the way out.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "core/texception.h"
#include "counterhost.h"
#include "platform/win/codepage.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/settings.h"
#include "session.h"
#include "windowhost.h"

namespace {

using zq::counter::TConsole;
using zq::counter::TCounterHost;
using zq::counter::TLineReader;
using zq::counter::TSession;

constexpr const char kUsage[] =
    "usage: zqcounter [--text] [--script FILE] [--log FILE] [--full]\n"
    "  --text         the session on the console, also where a display is named\n"
    "  --script FILE  runs the session's lines from FILE instead of standard input\n"
    "  --log FILE     the bank server's session log (default: zqcounter-session.log in the build folder)\n"
    "  --full         after each step the whole of each window it changed, every control of it\n";

struct TArguments {
    std::optional<std::string> script;
    std::string log;
    bool text = false;
    bool full = false;
};

std::optional<TArguments> ParseArguments(int argc, char** argv, const std::string& programFolder)
{
    TArguments arguments;
    arguments.log = programFolder + "/../zqcounter-session.log";
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--text")
            arguments.text = true;
        else if (option == "--script" && i + 1 < argc)
            arguments.script = argv[++i];
        else if (option == "--log" && i + 1 < argc)
            arguments.log = argv[++i];
        else if (option == "--full")
            arguments.full = true;
        else
            return std::nullopt;
    }
    return arguments;
}

int Run(const TArguments& arguments, const std::string& programPath)
{
    TConsole console(STDOUT_FILENO);
    int input = STDIN_FILENO;
    if (arguments.script) {
        input = ::open(arguments.script->c_str(), O_RDONLY | O_CLOEXEC);
        if (input < 0) {
            std::cerr << "zqcounter: cannot read the script " << *arguments.script << '\n';
            return 2;
        }
    }
    const TSession::TMode mode = arguments.script           ? TSession::TMode::Script
                                 : ::isatty(input) == 1     ? TSession::TMode::Terminal
                                                            : TSession::TMode::Input;
    TLineReader lines(input);
    TSession session(console, mode, lines, arguments.full);
    // The setting COUNTER_MODULE loads another build of the module (the tests' fixture).
    TCounterHost host(console, {zq::counter::DefaultDataFolder(programPath),
                                zq::counter::ProgramFolder(programPath) + "/../lib", arguments.log,
                                zq::GetSetting("COUNTER_MODULE", "ZQAssure.dll")});
    if (!host.ModuleStarted()) {
        std::cerr << "zqcounter: the module did not start\n";
        return 1;
    }
    std::string menu = host.MenuText();
    for (size_t at; (at = menu.find("\r\n")) != std::string::npos;)
        menu.replace(at, 2, "\n");
    console.Write(menu);
    if (!arguments.text && !arguments.script && zq::counter::WantsWindows()) {
        std::string whyNot;
        auto run = [&](const std::string& command) {
            host.Module().CallFunc(("COMMAND=" + command).c_str(), 0);
            Application->ProcessMessages();
        };
        host.ShowCommonWindows(true);
        if (zq::counter::RunInWindows(menu, run, whyNot)) {
            host.UnloadModule();
            const std::string lost = host.SessionLogFailure();
            if (lost.empty())
                return 0;
            std::cerr << "zqcounter: the session log cannot be written (" << lost << ")\n";
            return 1;
        }
        host.ShowCommonWindows(false);
        std::cerr << "zqcounter: no windows (" << whyNot << "); the session runs as text\n";
    }
    const bool acted = session.Run(host);
    host.UnloadModule();
    if (console.Failed()) {
        std::cerr << "zqcounter: the output cannot be written; the session ends\n";
        return 1;
    }
    return acted ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // A closed output pipe is an output that cannot be written: the session ends on it.
    ::signal(SIGPIPE, SIG_IGN);
    // So is a file that may grow no more: the write fails and the host says so.
    ::signal(SIGXFSZ, SIG_IGN);
    const std::string programPath = argv[0] ? argv[0] : "";
    const std::optional<TArguments> arguments = ParseArguments(argc, argv, zq::counter::ProgramFolder(programPath));
    if (!arguments) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        return Run(*arguments, programPath);
    } catch (const std::exception& e) {
        std::cerr << "zqcounter: " << e.what() << '\n';
        return 1;
    } catch (const TException& e) {
        std::cerr << "zqcounter: " << zq::ToUtf8(e.Text()) << '\n';
        return 1;
    }
}
