#pragma once

#include "core/texception.h"

#include <functional>
#include <string>

namespace zq::test {

// The text of the TException an action raises, "(nothing raised)" when it raises none.
inline std::string CaughtText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TException& e) {
        return e.Text();
    }
    return "(nothing raised)";
}

}  // namespace zq::test
