#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

#include "support/hostfixture.h"

namespace {

struct CounterRun {
    std::string out;
    int status = -1;
};

std::string BinFolder()
{
    if (const char* bin = std::getenv("ZQ_BIN"))
        return bin;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    return self.substr(0, self.rfind('/'));
}

// The host with its standard input read from a file holding `input`, as an operator's typing
// or the chroot check's /dev/null.
CounterRun RunCounter(const std::string& input)
{
    // A file of this run's own: runs of the tests side by side must not read each other's input.
    std::string inputFile = testing::TempDir() + "zqcounter-input.XXXXXX";
    const int fd = ::mkstemp(inputFile.data());
    if (fd < 0)
        return {};
    ::close(fd);
    std::ofstream(inputFile, std::ios::binary) << input;
    const std::string command = BinFolder() + "/zqcounter --text < " + inputFile + " 2>&1";
    CounterRun run;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[512];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
            run.out.append(buffer, n);
        run.status = ::pclose(p);
    }
    std::remove(inputFile.c_str());
    return run;
}

// The terminal's UTF-8, which the compiler would otherwise store as GB bytes.
std::string Utf8(std::u8string_view text) { return std::string(text.begin(), text.end()); }

const std::string kMenu = Utf8(u8"[ONLINE-MENU]\n"
                               u8"MENU=保函管理[&E] ;NAME=Menu58 ;STATUS=ENABLED\n"
                               u8"MENU=/保函新增管理[&C] ;NAME=Menu0001 ; COMMAND=1 ; STATUS=ENABLED\n"
                               u8"MENU=/保函异常处理 ;NAME=Menu0002 ; COMMAND=2 ; NABLED\n");
const std::string kMenuEnd = Utf8(u8"MENU=/信用证台账[&C] ;NAME=FA000010 ; COMMAND=15 ; STATUS=ENABLED\n");

}  // namespace

TEST(CounterHost, ShowsTheModulesMenuInUtf8AndEndsWithItsInput)
{
    const CounterRun run = RunCounter("");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.rfind(kMenu, 0), 0u) << run.out;
    EXPECT_EQ(run.out.substr(run.out.size() - kMenuEnd.size()), kMenuEnd) << run.out;
}

TEST(CounterHost, RunsMenuCommandsUntilQ)
{
    const CounterRun run = RunCounter("16\r\nseven\n\nq\r\n8\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string commands = run.out.substr(run.out.find(kMenuEnd) + kMenuEnd.size());
    EXPECT_EQ(commands, "command 16 opened no window\n"
                        "not a command: a menu number, or q\n") << run.out;
}
