// Every window the counter host's demo session opens, drawn as the display draws it: each
// label's text whole within its bounds, and no two controls' texts over each other. A business
// window joins by its demo lines.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "counterhost.h"
#include "console.h"
#include "platform/display/textcheck.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"
#include "session.h"

namespace zq::test {
namespace {

TEST(TextFit, EveryWindowOfTheDemoShowsItsTextsWholeAndApart)
{
    const char* bin = std::getenv("ZQ_BIN");
    const char* lib = std::getenv("ZQ_LIB");
    ASSERT_TRUE(bin && lib);
    const std::string program = std::string(bin) + "/zqcounter";
    const std::string script = counter::DefaultDataFolder(program) + "/demo.session";
    int input = ::open(script.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(input, 0) << script;
    int output = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::string log = testing::TempDir() + "/textfit-session.log";
    std::set<std::string> checked;
    std::map<std::string, std::vector<std::string>> faults;
    {
        counter::TConsole console(output);
        counter::TLineReader lines(input);
        counter::TSession session(console, counter::TSession::TMode::Script, lines);
        counter::TCounterHost host(console, {counter::DefaultDataFolder(program), lib, log});
        ASSERT_TRUE(host.ModuleStarted());
        session.SetStepObserver([&] {
            for (int i = 0; i < Screen->FormCount(); ++i) {
                const TCustomForm& form = *Screen->Forms(i);
                if (!form.Visible())
                    continue;
                checked.insert(std::string(form.ClassName()));
                for (const std::string& fault : display::TextFaults(form))
                    if (std::vector<std::string>& seen = faults[std::string(form.ClassName())];
                        std::find(seen.begin(), seen.end(), fault) == seen.end())
                        seen.push_back(fault);
            }
        });
        EXPECT_TRUE(session.Run(host)) << "the demo session itself failed";
        host.UnloadModule();
    }
    ::close(input);
    ::close(output);
    std::string shown;
    for (const std::string& name : checked)
        shown += " " + name;
    // The demo opens the windows of commands 1, 13 and 14 at the least.
    for (const char* window : {"TTLetGuaraMan", "TZQLetManInfo", "TZQLetDetail"})
        EXPECT_TRUE(checked.count(window)) << window << " was not opened; checked:" << shown;
    for (const auto& [form, list] : faults)
        for (const std::string& fault : list)
            ADD_FAILURE() << fault << "\n(windows checked:" << shown << ")";
}

}  // namespace
}  // namespace zq::test
