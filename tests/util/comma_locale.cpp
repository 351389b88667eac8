// With ZQ_COMMA_LOCALE set, every test of this executable runs under a C locale whose decimal
// point is ",": no conversion may depend on it. A locale is built at run time when none such
// is installed.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool CommaActive()
{
    // Asks the locale in force instead of going by its name, since a locale can be accepted and
    // still use a point.
    const std::lconv* conv = std::localeconv();
    return conv && std::string(conv->decimal_point) == ",";
}

bool TryLocales()
{
    // setlocale returns null for a name that is not installed and leaves the locale as it was; on
    // success the locale stays set for the tests that follow.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_ALL, name) && CommaActive())
            return true;
    return false;
}

bool BuildLocale(std::string& folder)
{
    char pattern[] = "/tmp/zq-locale-XXXXXX";
    if (!mkdtemp(pattern))
        return false;
    // Set before the build is tried, so TearDown can remove the folder even when localedef fails.
    folder = pattern;
    pid_t pid = fork();
    if (pid == 0) {
        std::string target = folder + "/de_DE.UTF-8";
        execlp("localedef", "localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(),
               static_cast<char*>(nullptr));
        // Reached when execlp could not start localedef; _exit ends the child without running the
        // test program's exit handlers, and 127 makes the parent return false.
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return false;
    // glibc looks for locales under LOCPATH, so it has to be set before the setlocale call.
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") && CommaActive();
}

class CommaLocale : public testing::Environment {
public:
    void SetUp() override
    {
        if (!std::getenv("ZQ_COMMA_LOCALE"))
            return;
        // A failed build is not reported here; IsActiveWhenAsked checks the outcome.
        if (!TryLocales())
            BuildLocale(folder_);
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }

private:
    std::string folder_;
};

// Registered during static initialization, before the tests run; googletest owns the object and
// deletes it.
const testing::Environment* const kCommaLocale =
    testing::AddGlobalTestEnvironment(new CommaLocale);

} // namespace

TEST(CommaLocale, IsActiveWhenAsked)
{
    if (!std::getenv("ZQ_COMMA_LOCALE"))
        GTEST_SKIP() << "runs under the C locale";
    EXPECT_TRUE(CommaActive()) << "no comma-decimal locale could be made";
}
