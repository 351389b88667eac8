/*
 * Extends the product's driver so that leftover armed items fail the test and a modal's action
 * receives a test driver.
 */
#include "support/tdriver.h"

#include "platform/win/codepage.h"

namespace zq::test {

TDriver::~TDriver()
{
    // A driver that does not own the session leaves its armed items alone.
    if (OwnsSession())
        for (const std::string& unused : Disarm())
            ADD_FAILURE() << unused;
}

TDriver& TDriver::InNextModal(std::function<void(TDriver& modal)> action)
{
    zq::TDriver::InNextModal([action = std::move(action)](zq::TDriver& modal) {
        // Lives only while the action runs, so the action must not keep the reference.
        TDriver inner(modal);
        action(inner);
    });
    return *this;
}

testing::AssertionResult TDriver::Shows(std::string_view path, std::string_view text) const
{
    std::string shown = Text(path);
    if (shown == text)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << ToUtf8(path) << "\" shows \"" << ToUtf8(shown) << "\", not \""
                                       << ToUtf8(text) << "\"\n"
                                       << Rendering();
}

}  // namespace zq::test
