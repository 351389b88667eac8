// Every window the counter host's demo session opens, drawn as the display draws it: each
// label's text whole within its bounds, and no two controls' texts over each other. A business
// window joins by its demo lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modulesession.h"
#include "platform/display/textcheck.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"

namespace zq::test {
namespace {

TEST(TextFit, EveryWindowOfTheDemoShowsItsTextsWholeAndApart)
{
    std::set<std::string> checked;
    std::map<std::string, std::vector<std::string>> faults;
    const bool acted = RunModuleSession(DemoScript(), "textfit-session.log", [&](counter::TSession&) {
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
    EXPECT_TRUE(acted) << "the demo session itself failed";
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
