#pragma once

// The product's driver (platform/driver) with what tests add to it: an assertion that prints the
// form, and a failure for every answer or modal action armed and never used.

#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/driver/tdriver.h"

namespace zq::test {

using zq::DriverError;

class TDriver : public zq::TDriver {
public:
    explicit TDriver(TCustomForm* form) : zq::TDriver(form) {}
    // What the test armed and never saw happen fails it.
    ~TDriver() override;

    // The action gets a driver of the modal form, as a test driver.
    TDriver& InNextModal(std::function<void(TDriver& modal)> action);
    // Whether the control shows the text; a failure holds the form's rendering.
    testing::AssertionResult Shows(std::string_view path, std::string_view text) const;

private:
    explicit TDriver(zq::TDriver& session) : zq::TDriver(session, session.Form()) {}
};

}  // namespace zq::test
