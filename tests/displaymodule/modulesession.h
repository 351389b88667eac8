#pragma once

#include <functional>
#include <string>

#include "session.h"

namespace zq::test {

// The demo session the counter host runs, beside the built program.
std::string DemoScript();

// Runs the script through the console's session in this process, the module loaded as the
// counter host loads it, its output dropped; observe is called as each step's changes are shown.
// True when every line acted; a host that cannot start fails the test.
bool RunModuleSession(const std::string& script, const std::string& logName,
                      const std::function<void(counter::TSession&)>& observe);

}  // namespace zq::test
