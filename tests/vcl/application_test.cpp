#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/vcl/tapplication.h"

namespace {

struct OwnError {};

std::exception_ptr Own() { return std::make_exception_ptr(OwnError{}); }

TEST(ExceptionText, ARegisteredRendererDescribesOnlyWhileItsRegistrationLives)
{
    EXPECT_EQ(zq::DescribeException(Own()), "Unknown exception");
    {
        const zq::ExceptionTextRegistration own([](std::exception_ptr error) -> std::optional<std::string> {
            try {
                std::rethrow_exception(error);
            } catch (const OwnError&) {
                return "own error";
            } catch (...) {
                return std::nullopt;
            }
        });
        EXPECT_EQ(zq::DescribeException(Own()), "own error");
        // Errors it does not know pass on to the standard texts.
        EXPECT_EQ(zq::DescribeException(std::make_exception_ptr(std::runtime_error("disk"))), "disk");
    }
    EXPECT_EQ(zq::DescribeException(Own()), "Unknown exception");
}

}  // namespace
