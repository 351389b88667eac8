/*
 * Runs the counter host as a separate process and checks its printed text, its exit status and
 * what it leaves on disk. The fixture gives each test a folder of its own and builds the options;
 * RunCounter runs a session to its end, while RunningCounter keeps the host alive so that a test
 * can look at its installation or send a signal. Input reaches the host either directly or as a
 * script file. Most checks cut the menu off with AfterMenu and compare the rest exactly, so a
 * changed message in the host has to be changed here too.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "counter/counterrun.h"

namespace {

namespace fs = std::filesystem;
using zq::test::CounterOptions;
using zq::test::RunCounter;
using zq::test::Utf8;

// Only the opening lines of the menu. Together with kMenuEnd they frame it: the lines between the
// two are not compared, so the menu can change there without touching these tests.
const std::string kMenu = Utf8(u8"[ONLINE-MENU]\n"
                               u8"MENU=保函管理[&E] ;NAME=Menu58 ;STATUS=ENABLED\n"
                               u8"MENU=/保函新增管理[&C] ;NAME=Menu0001 ; COMMAND=1 ; STATUS=ENABLED\n"
                               u8"MENU=/保函异常处理 ;NAME=Menu0002 ; COMMAND=2 ; NABLED\n");
const std::string kMenuEnd = Utf8(u8"MENU=/信用证台账[&C] ;NAME=FA000010 ; COMMAND=15 ; STATUS=ENABLED\n");

// What the host showed after its menu.
std::string AfterMenu(const std::string& out)
{
    // Without the menu the whole output comes back under a prefix, so a comparison with expected
    // text fails and shows what the host printed instead.
    const size_t end = out.find(kMenuEnd);
    return end == std::string::npos ? "(no menu) " + out : out.substr(end + kMenuEnd.size());
}

// A folder of one test's own (tests of other builds run beside it), holding the temporary folder
// for the host's installations, so that what a host leaves there can be seen.
class CounterHost : public testing::Test {
protected:
    CounterHost()
    {
        // mkdtemp writes the unique name over the six X characters in place, so it needs a string
        // of its own that can be changed.
        std::string pattern = testing::TempDir() + "zqcounter-test.XXXXXX";
        if (::mkdtemp(pattern.data()))
            base_ = pattern;
        tmp_ = base_ + "/tmp";
        fs::create_directories(tmp_);
    }
    ~CounterHost() override { fs::remove_all(base_); }

    CounterOptions Options(std::string input = "") const
    {
        CounterOptions options;
        options.input = std::move(input);
        options.environment["TMPDIR"] = tmp_;
        // The log lies in base_, beside tmp_ and not inside it, so Installations() does not count
        // it. Callers append further arguments, or replace the whole list when they need another
        // log.
        options.arguments = {"--log", base_ + "/session.log"};
        return options;
    }
    std::vector<std::string> Installations() const
    {
        std::vector<std::string> found;
        // Only the top level is listed, one entry for each installation; an empty result means
        // that the host has cleaned up.
        for (const auto& entry : fs::directory_iterator(tmp_))
            found.push_back(entry.path().filename().string());
        return found;
    }
    zq::test::CounterRun RunScript(const std::string& bytes) const
    {
        const std::string path = base_ + "/script.txt";
        // The unnamed stream is closed at the end of this statement, so the script is complete on
        // disk before the host starts. Binary mode passes control bytes and NULs through
        // unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
        CounterOptions options = Options();
        options.arguments.push_back("--script");
        options.arguments.push_back(path);
        return RunCounter(options);
    }

    // The data beside the program with the fixtures' replies, and the module with the test window.
    CounterOptions WithTestWindow(std::string input = "") const
    {
        const std::string data = base_ + "/data";
        // The copy is made once for a test, so a test that calls this in a loop, with a new host
        // each time, reuses the folder.
        if (!fs::exists(data)) {
            fs::copy(zq::test::BinFolder() + "/zqcounter-data", data, fs::copy_options::recursive);
            // The shipped replies have to go first: merged with the fixtures' they could answer in
            // their place, and fs::copy reports an error for a file that already exists.
            fs::remove_all(data + "/replies");
            fs::copy(Fixtures() + "/replies", data + "/replies");
        }
        CounterOptions options = Options(std::move(input));
        options.environment["ZQ_COUNTER_DATA"] = data;
        options.environment["ZQ_COUNTER_MODULE"] = "libzqcounterfixture.so";
        return options;
    }
    static std::string Fixtures()
    {
        // Without the variable the path is relative, so the tests then have to be started from the
        // folder that holds tests/fixtures.
        const char* fixtures = std::getenv("ZQ_FIXTURES");
        return std::string(fixtures ? fixtures : "tests/fixtures") + "/counter";
    }
    static std::string ReadAll(const std::string& path)
    {
        // A file that cannot be opened reads as empty text; the comparison with the expected text
        // is what reports it.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string base_;
    std::string tmp_;
};

// Empty input is a complete session: the menu is shown, nothing follows it, the exit code is 0 and
// the installation is gone.
TEST_F(CounterHost, ShowsTheModulesMenuInUtf8AndEndsWithItsInput)
{
    const auto run = RunCounter(Options());
    ASSERT_EQ(run.ExitCode(), 0) << run.out;
    EXPECT_EQ(run.out.rfind(kMenu, 0), 0u) << run.out;
    EXPECT_EQ(AfterMenu(run.out), "") << run.out;
    EXPECT_EQ(Installations(), std::vector<std::string>{});
}

// The default of where is evaluated at the row that initialises the struct, so a failure points to
// that row of kRefusals and not to the loop that runs it.
struct Refusal {
    std::string_view input, shown;
    std::source_location where = std::source_location::current();
};

// Comments and blank lines count: "seven" is the third line of its input. In the last row "no
// window is open" holds both expected words but not the phrase "open window", so the expectation
// fails.
const Refusal kRefusals[] = {
    {"16\n", "line 1: command 16 is no command of the menu\n"},
    {"0\n", "line 1: command 0 is no command of the menu\n"},
    {"15\n", "line 1: command 15 opened no window\n"},
    {"# a comment\n\nseven\n", "line 3: \"seven\" is no verb; \"help\" lists them\n"},
    {"answer OK\n", "line 1: no box waits for an answer\n"},
    {"show Menu58\n", "line 1: no open window is named \"Menu58\"\n"},
    {"windows\nexpect open window\n", "no window is open\nline 2: expected \"open window\" in what the last step "
                                      "showed; it is not there\n"},
};

TEST_F(CounterHost, ALineThatCannotActSaysWhyAndTheSessionGoesOn)
{
    // The added "windows" line proves that the session went on after the refusal; the exit code 1
    // still remembers the line that failed.
    for (const Refusal& refusal : kRefusals) {
        testing::ScopedTrace at(refusal.where.file_name(), static_cast<int>(refusal.where.line()), refusal.input);
        // The test module, which leaves a command without a window.
        const auto run = RunCounter(WithTestWindow(std::string(refusal.input) + "windows\n"));
        EXPECT_EQ(AfterMenu(run.out), std::string(refusal.shown) + "no window is open\n");
        EXPECT_EQ(run.ExitCode(), 1);
    }
}

TEST_F(CounterHost, QEndsTheSession)
{
    // Lines may end in CR LF. The 16 after "q" would be refused and turn the exit code to 1, so
    // the 0 below shows that it was never run.
    const auto run = RunCounter(Options("windows\r\nq\r\n16\n"));
    EXPECT_EQ(AfterMenu(run.out), "no window is open\n");
    EXPECT_EQ(run.ExitCode(), 0);
}

TEST_F(CounterHost, AScriptShowsEachLineAndEndsWellOnlyWhenEveryLineActed)
{
    auto run = RunScript("# the menu alone\n"
                         "\n"
                         "windows\n"
                         "expect no window\n"
                         "help\n"
                         "expect windows\n");
    // Each line is echoed after "> ", comments too, but the blank line is not. Only the start is
    // compared because the help text follows, whose wording is left open here.
    EXPECT_TRUE(AfterMenu(run.out).starts_with("> # the menu alone\n"
                                               "> windows\n"
                                               "no window is open\n"
                                               "> expect no window\n"
                                               "> help\n"
                                               "A line is a menu number"))
        << run.out;
    EXPECT_EQ(run.ExitCode(), 0) << run.out;

    run = RunScript("windows\nexpect a window\n");
    // An expectation counts twice in the summary, as a line run and as an expectation, and the
    // failure is repeated under it with its line number.
    EXPECT_EQ(AfterMenu(run.out), "> windows\n"
                                  "no window is open\n"
                                  "> expect a window\n"
                                  "line 2: expected \"a window\" in what the last step showed; it is not there\n"
                                  "summary: 2 lines run, 1 failed; 1 expectation, 1 failed\n"
                                  "  line 2: expected \"a window\" in what the last step showed; it is not there\n");
    EXPECT_EQ(run.ExitCode(), 1);
}

TEST_F(CounterHost, RefusesALineOverTheLimitAndAFileThatIsNoText)
{
    // 64 * 1024 + 1 is 65537 characters, one more than the limit. The line is neither echoed nor
    // counted as run, yet it counts as failed: 2 lines run, 1 failed.
    auto run = RunScript("windows\n" + std::string(64 * 1024 + 1, 'x') + "\nwindows\n");
    EXPECT_EQ(AfterMenu(run.out), "> windows\n"
                                  "no window is open\n"
                                  "line 2: longer than 64 KiB, not run\n"
                                  "> windows\n"
                                  "no window is open\n"
                                  "summary: 2 lines run, 1 failed; 0 expectations, 0 failed\n"
                                  "  line 2: longer than 64 KiB, not run\n");
    EXPECT_EQ(run.ExitCode(), 1);

    // The explicit length is needed because the text holds NUL bytes, at the first of which a
    // plain C string would end. The literal is split after \x7f since the E of ELF would otherwise
    // be read as another hex digit.
    run = RunScript(std::string("windows\n\x7f" "ELF\x02\x01\x01\0\0\nwindows\n", 18));
    EXPECT_EQ(AfterMenu(run.out), "> windows\n"
                                  "no window is open\n"
                                  "line 2: not text (UTF-8 without NUL bytes), not run\n"
                                  "the input is no text; it ends here\n"
                                  "summary: 1 line run, 1 failed; 0 expectations, 0 failed\n"
                                  "  line 2: not text (UTF-8 without NUL bytes), not run\n");
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_EQ(Installations(), std::vector<std::string>{});
}

TEST_F(CounterHost, OutputThatCannotBeWrittenEndsTheHostAndRemovesItsInstallation)
{
    CounterOptions full = Options("windows\n");
    // /dev/full opens normally but fails every write as a full disk would, so the error shows only
    // when the host writes its output.
    full.output = "/dev/full";
    EXPECT_EQ(RunCounter(full).ExitCode(), 1);
    CounterOptions closed = Options("windows\n");
    closed.closedOutput = true;
    EXPECT_EQ(RunCounter(closed).ExitCode(), 1);
    EXPECT_EQ(Installations(), std::vector<std::string>{});
}

// SIGKILL is not in the list because no process can catch it; what it leaves behind is the matter
// of the test that kills a host and starts another.
TEST_F(CounterHost, ASignalRemovesTheInstallationAndEndsTheHostAsItWould)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGUSR1, SIGUSR2,
                             SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF}) {
        SCOPED_TRACE(signal);
        zq::test::RunningCounter host(Options());
        ASSERT_TRUE(host.WaitFor(kMenuEnd)) << host.Output();
        // Waiting for the end of the menu puts the signal after the start. The one installation
        // seen here gives the empty list after the signal its meaning.
        EXPECT_EQ(Installations().size(), 1u);
        host.Signal(signal);
        const int status = host.Wait();
        // A sanitizer reports a fault signal and ends the host its own way.
        const bool fault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
        // Signals other than the four faults must end the host by that very signal, so that its
        // parent sees the true cause: SIGTERM has to show as SIGTERM, not as an exit code. A fault
        // may also end it by another signal or by a non-zero exit.
        EXPECT_TRUE(WIFSIGNALED(status) ? fault || WTERMSIG(status) == signal : fault && WEXITSTATUS(status) != 0)
            << status;
        EXPECT_EQ(Installations(), std::vector<std::string>{});
    }
}

// The installation's key lives in memory only: a host killed outright leaves none behind.
TEST_F(CounterHost, NoKeyIsKeptInTheInstallationWhileTheHostRuns)
{
    zq::test::RunningCounter host(Options());
    ASSERT_TRUE(host.WaitFor(kMenuEnd)) << host.Output();
    ASSERT_EQ(Installations().size(), 1u);
    // The names of files and folders are searched at every depth, not their contents. This has to
    // happen before the kill, while the host is using the installation.
    for (const auto& entry : fs::recursive_directory_iterator(tmp_ + "/" + Installations()[0]))
        EXPECT_EQ(entry.path().filename().string().find("key"), std::string::npos) << entry.path();
    host.Signal(SIGKILL);
    host.Wait();
}

// A session log that cannot be opened ends the start plainly, before any library is loaded.
TEST_F(CounterHost, ASessionLogThatCannotBeOpenedIsRefusedWithItsReason)
{
    fs::create_directory(base_ + "/folder.log");
    // The link's target does not exist, so the refusal comes from the link itself and not from
    // anything about the file behind it.
    fs::create_symlink(base_ + "/elsewhere.log", base_ + "/link.log");
    const std::pair<std::string, std::string> kLogs[] = {
        {"missing/session.log", "No such file or directory"},
        {"folder.log", "it is a folder"},
        {"link.log", "it is a link"},
    };
    for (const auto& [name, reason] : kLogs) {
        SCOPED_TRACE(name);
        CounterOptions options = Options("windows\n");
        options.arguments = {"--log", base_ + "/" + name};
        const auto run = RunCounter(options);
        // The whole output is compared, without AfterMenu: the message stands alone and no menu is
        // printed before it.
        EXPECT_EQ(run.out, "zqcounter: cannot write the session log " + base_ + "/" + name + ": " + reason + "\n");
        EXPECT_EQ(run.ExitCode(), 1);
        EXPECT_EQ(Installations(), std::vector<std::string>{});
    }
}

// A log that can take no more ends the session with the reason, not with a success.
TEST_F(CounterHost, ASessionLogThatLosesAnEntryEndsTheSessionNonZero)
{
    CounterOptions options = WithTestWindow("1\nfocus EditClient\ntype 1001\nclick BtnQuery\nwindows\n");
    // Room for the installation's files; the log, which another host holds open, is near the limit.
    options.fileSizeLimit = 4 << 20;
    const std::string log = base_ + "/session.log";
    // The limit is 4194304 bytes and the log starts 40 bytes below it, so the host can open it and
    // the failure comes only when entries are added.
    std::ofstream(log, std::ios::binary) << std::string(options.fileSizeLimit - 40, '#');
    fs::permissions(log, fs::perms::owner_read | fs::perms::owner_write);
    // The test plays the other host: its shared lock lasts until the close after the run.
    // O_CLOEXEC keeps this descriptor out of the host program that is started meanwhile.
    const int other = ::open(log.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_SH), 0);
    const auto run = RunCounter(options);
    ::close(other);
    EXPECT_NE(run.out.find("the session log cannot be written (File too large); the session ends\n"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_EQ(Installations(), std::vector<std::string>{});
}

TEST_F(CounterHost, TheInstallationOfAKilledHostIsRemovedAtTheNextStart)
{
    std::vector<std::string> left;
    {
        zq::test::RunningCounter host(Options());
        ASSERT_TRUE(host.WaitFor(kMenuEnd)) << host.Output();
        host.Signal(SIGKILL);
        host.Wait();
        left = Installations();
        ASSERT_EQ(left.size(), 1u);
    }
    zq::test::RunningCounter next(Options());
    ASSERT_TRUE(next.WaitFor(kMenuEnd)) << next.Output();
    const std::vector<std::string> now = Installations();
    ASSERT_EQ(now.size(), 1u);
    // One installation alone could still be the old one. The different name shows that the new
    // host removed what was left and made its own.
    EXPECT_NE(now[0], left[0]);
    next.Signal(SIGTERM);
    next.Wait();
    EXPECT_EQ(Installations(), std::vector<std::string>{});
}

TEST_F(CounterHost, ASettingFileItCannotUseIsNamedWithTheReasonAndTheHostGoesOn)
{
    const std::string data = base_ + "/data";
    fs::copy(zq::test::BinFolder() + "/zqcounter-data", data, fs::copy_options::recursive);
    fs::remove(data + "/SysProp/MENU.INI");
    // A missing file and a folder under the file's name give two different reasons. The folder can
    // only be made once the file is gone.
    fs::remove(data + "/SysProp/PATTERN.INI");
    fs::create_directory(data + "/SysProp/PATTERN.INI");
    CounterOptions options = Options("windows\n");
    options.environment["ZQ_COUNTER_DATA"] = data;
    const auto run = RunCounter(options);
    // The refusals come before the menu, so the text up to kMenu is exactly these two lines. If
    // the menu were absent, the whole output would be compared and the test would fail.
    EXPECT_EQ(run.out.substr(0, run.out.find(kMenu)),
              "setting file MENU.INI refused (missing); the host goes on without its table\n"
              "setting file PATTERN.INI refused (not a file); the host goes on without its table\n");
    EXPECT_EQ(AfterMenu(run.out), "no window is open\n");
    EXPECT_EQ(run.ExitCode(), 0);
}

// The whole session: the menu, the window as it opens and after each step, message boxes and a
// modal window answered by the lines that follow them, the bank server's replies by field and by
// page, a server error and a failed send, the close query; and the server's log of it.
TEST_F(CounterHost, RunsAScriptedSessionOnAWindowAgainstTheBankServersReplies)
{
    CounterOptions options = WithTestWindow();
    options.arguments.push_back("--script");
    options.arguments.push_back(Fixtures() + "/session.script");
    const auto run = RunCounter(options);
    // Output and log are compared whole with the stored files, so neither may hold anything that
    // differs between runs, such as a time or the name of the test's folder.
    EXPECT_EQ(run.out, ReadAll(Fixtures() + "/session.expected"));
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_EQ(ReadAll(base_ + "/session.log"), ReadAll(Fixtures() + "/session-log.expected"));
    EXPECT_EQ(Installations(), std::vector<std::string>{});
}

// The demo session that the main job runs, gathered from the business windows' demo lines: every
// line acts and every expectation holds on the demo replies.
TEST_F(CounterHost, TheDemoSessionRunsToItsEnd)
{
    CounterOptions options = Options();
    options.arguments.push_back("--script");
    options.arguments.push_back(zq::test::BinFolder() + "/zqcounter-data/demo.session");
    const auto run = RunCounter(options);
    EXPECT_EQ(run.ExitCode(), 0) << run.out;
    // Guards against a demo session that has lost its expectations: it would still exit with 0 but
    // check nothing.
    EXPECT_NE(run.out.find("> expect"), std::string::npos);
    EXPECT_EQ(Installations(), std::vector<std::string>{});
}

// The sessions the README shows (a fenced block whose first line names a ".session" or ".demo"
// file) run as written against the module and its demo replies, so that they cannot drift from
// the console.
TEST_F(CounterHost, TheReadmesSessionsRunAsWritten)
{
    const std::string readme = ReadAll(std::string(ZQ_SOURCE_DIR) + "/README.md");
    int sessions = 0;
    // The search finds an opening fence followed by a line that starts with "# "; skipping four
    // characters drops the fence and keeps that line, a comment to the host. Moving at past the
    // closing fence, before the continue, keeps the loop going forward and stops that fence from
    // being taken for an opening one.
    for (size_t at = 0; (at = readme.find("```\n# ", at)) != std::string::npos;) {
        const size_t start = at + 4;
        const size_t end = readme.find("```", start);
        ASSERT_NE(end, std::string::npos);
        const std::string block = readme.substr(start, end - start);
        at = end + 3;
        const std::string first = block.substr(0, block.find('\n'));
        if (first.find(".session") == std::string::npos && first.find(".demo") == std::string::npos)
            continue;
        SCOPED_TRACE(first);
        ++sessions;
        const auto run = RunScript(block);
        EXPECT_EQ(run.ExitCode(), 0) << run.out;
        // The semicolon picks out the count of lines in the summary, as in "2 lines run, 0 failed;
        // 1 expectation, 0 failed"; the exit code covers the expectations.
        EXPECT_NE(run.out.find(" 0 failed; "), std::string::npos) << run.out;
    }
    // Without a lower bound the test would pass with nothing run if the fences in the README were
    // written differently.
    EXPECT_GE(sessions, 2);
}

// Each refused line leaves the window as it was; a verb for a window that is gone says so.
TEST_F(CounterHost, AVerbThatCannotActChangesNothingAndSaysWhy)
{
    // Expected twice: when command 1 opens the window and again for "show 1" after eight refused
    // lines. The same text, with the focus still on EditClient, shows that none of them changed
    // anything.
    const std::string opened = Utf8(u8"TCounterTestFrm \"柜台测试\"\n"
                                    u8"  TQJLabeledEdit EditClient \"\" [focused]\n"
                                    u8"  TButton BtnQuery \"查询\"\n"
                                    u8"  TQJBoundLabel SubLabel \"*\"\n"
                                    u8"  TQJBoundLabel SubLabel \"客户号\"\n"
                                    u8"  TButton BtnChoose \"选择\"\n"
                                    u8"  TButton BtnDelete \"删除\"\n");
    const auto run = RunCounter(WithTestWindow(Utf8(u8"1\n"
                                                    u8"click BtnNone\n"
                                                    u8"type 😀\n"
                                                    u8"select EditClient x\n"
                                                    u8"press Hyper+X\n"
                                                    u8"clickrow ListClients 0\n"
                                                    u8"pick \"EditClient\n"
                                                    u8"answer OK\n"
                                                    u8"15\n"
                                                    u8"show 1\n"
                                                    u8"close\n"
                                                    u8"click BtnQuery\n"
                                                    u8"activate 柜台测试\n")));
    // Outside the assertion, whose text is kept in the code page that lacks the emoji.
    const std::string expected =
              opened + Utf8(u8"line 2: Click \"BtnNone\": no control \"BtnNone\" in TCounterTestFrm\n"
                            u8"line 3: \"😀\" has a character the code page of the windows lacks\n"
                            u8"line 4: \"x\" is no number of a position\n"
                            u8"line 5: \"Hyper\" is no modifier: Shift, Ctrl or Alt\n"
                            u8"line 6: \"0\" is no number of a row\n"
                            u8"line 7: a quoted word without its closing \"\n"
                            u8"line 8: no box waits for an answer\n"
                            u8"line 9: command 15 opened no window\n") +
                  opened +
                  Utf8(u8"closed: TCounterTestFrm \"柜台测试\"\n"
                       u8"line 12: Click \"BtnQuery\": no form is shown\n"
                       u8"line 13: no open window is named \"柜台测试\"\n");
    EXPECT_EQ(AfterMenu(run.out), expected);
    EXPECT_EQ(run.ExitCode(), 1);
}

// An expectation names what it reads: a control's text, a list's row, the window's caption, the
// box waiting; the same text elsewhere does not meet it.
TEST_F(CounterHost, AnExpectationHoldsOnlyWhereItLooks)
{
    const auto run = RunCounter(WithTestWindow(Utf8(u8"1\n"
                                                    u8"focus EditClient\n"
                                                    u8"type 1002\n"
                                                    u8"click BtnQuery\n"
                                                    u8"expect EditClient \"1002\"\n"
                                                    u8"expect ListClients row \"1002 乙公司\"\n"
                                                    u8"expect TCounterTestFrm \"柜台测试\"\n"
                                                    u8"expect StatusBar \"共2个客户\"\n"
                                                    u8"expect BtnQuery \"1002\"\n"
                                                    u8"expect ListClients row \"1002\"\n"
                                                    u8"expect TCounterTestFrm \"柜台\"\n"
                                                    u8"expect NoSuch \"1002\"\n"
                                                    u8"expect box \"删除所选客户？\"\n"
                                                    u8"click BtnDelete\n"
                                                    u8"expect box \"删除所选客户？\"\n"
                                                    u8"expect box \"删除\"\n"
                                                    u8"answer Cancel\n")));
    std::string refused;
    std::istringstream lines(run.out);
    // Keeps the refusals only, which start with "line "; the window's contents are printed between
    // them and are not the matter of this test.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("line "))
            refused += line + "\n";
    EXPECT_EQ(refused, Utf8(u8"line 9: expected BtnQuery \"1002\": it shows \"查询\"\n"
                            u8"line 10: expected ListClients row \"1002\": no row has it\n"
                            u8"line 11: expected TCounterTestFrm \"柜台\": the window's caption is \"柜台测试\"\n"
                            u8"line 12: expected NoSuch \"1002\": Text \"NoSuch\": no control \"NoSuch\" in "
                            u8"TCounterTestFrm\n"
                            u8"line 13: expected box \"删除所选客户？\": no box waits for its answer\n"
                            u8"line 16: expected box \"删除\": the box says \"删除所选客户？\"\n"));
    EXPECT_EQ(run.ExitCode(), 1);
}

// At the end of the input a modal window and the window under it go through their close paths;
// nothing waits for an operator who is gone.
TEST_F(CounterHost, TheEndOfTheInputClosesAModalWindowAndTheWindowsUnderIt)
{
    // The input stops with the dialog open. It closes first, then the window under it asks its
    // close question, which is answered with OK, the button marked by the star. Ending this way is
    // no failure, so the exit code is 0.
    const auto run = RunCounter(WithTestWindow("1\nfocus EditClient\ntype 1001\nclick BtnQuery\nclick BtnChoose\n"));
    const std::string shown = AfterMenu(run.out);
    EXPECT_TRUE(shown.ends_with(Utf8(u8"closed: TCounterTestDlg \"选择客户\"\n"
                                     u8"box \"确认\": 关闭窗口？\n"
                                     u8"  buttons: OK* Cancel\n"
                                     u8"  answered OK (the input has ended)\n"
                                     u8"closed: TCounterTestFrm \"柜台测试\"\n")))
        << shown;
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_EQ(Installations(), std::vector<std::string>{});
}

}  // namespace
