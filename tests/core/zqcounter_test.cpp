/*
 * Runs the zqcounter program through the shell and checks what it prints and how it exits.
 * RunCounter collects the output, and Fixture finds the input files. Both locate their paths from
 * environment variables, or without them from the test program's and the source file's own place.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

// status is in the form wait reports, not a bare exit code; it stays -1 when the program could not
// be started.
struct CounterRun {
    std::string out;
    int status;
};

// The test program sits beside the counter program when ctest does not say where it is.
std::string BinFolder()
{
    if (const char* bin = std::getenv("ZQ_BIN"))
        return bin;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    return self.substr(0, self.rfind('/'));
}

CounterRun RunCounter(const std::string& args)
{
    // Standard error is dropped, so out holds standard output alone.
    const std::string command = BinFolder() + "/zqcounter " + args + " 2>/dev/null";
    CounterRun run{"", -1};
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[512];
        std::size_t n;
        // Reads up to the end of output before pclose, so the program is not cut off while it
        // still writes.
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0)
            run.out.append(buffer, n);
        run.status = ::pclose(p);
    }
    return run;
}

std::string Fixture(const char* name)
{
    const char* root = std::getenv("ZQ_FIXTURES");
    const std::string here = __FILE__;
    // Cuts at the last "/core/", so tests/core/x.cpp leads to tests/fixtures.
    const std::string fallback = here.substr(0, here.rfind("/core/")) + "/fixtures";
    return (root ? std::string(root) : fallback) + "/core/" + name;
}

} // namespace

TEST(ZQCounter, ShowsSectionsAndRecordsInUtf8)
{
    const std::string path = Fixture("counter.ini");
    const CounterRun run = RunCounter(path);
    ASSERT_EQ(run.status, 0) << run.out;
    // Non-ASCII text is spelled as UTF-8 bytes, so the check does not hang on the encoding of this
    // source. The line break in NOTE is printed as a backslash and an n.
    EXPECT_EQ(run.out, path + ": 2 section(s)\n"
                              "[B] 0 record(s)\n"
                              "[\xE8\xB4\xA6\xE6\x88\xB7] 2 record(s)\n"
                              "  record 0\n"
                              "    NAME = \xE4\xB8\xAD\xE6\x96\x87\n"
                              "    NOTE = a\\nb\n"
                              "  record 1\n"
                              "    BAD = ?\n");
}

TEST(ZQCounter, FailsOnAFileItCannotRead)
{
    const CounterRun run = RunCounter(Fixture("no-such-file.ini"));
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_EQ(run.out, "");
}

TEST(ZQCounter, ShowsItsSampleWithoutArguments)
{
    const CounterRun run = RunCounter("");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("[SYCOMREQX] 1 record(s)"), std::string::npos) << run.out;
}
