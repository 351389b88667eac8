/*
 * Checks that the exception is a plain carrier of one text, thrown by value.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "core/texception.h"

TEST(TException, CarriesItsTextByValue)
{
    try {
        throw TException("BLCOM02");
    } catch (const TException& e) {
        EXPECT_EQ(e.Text(), "BLCOM02");
        return;
    }
    FAIL() << "not caught";
}

TEST(TException, PassesAsItsText)
{
    const TException e(std::string("%SERVER%\r\n0001"));
    const std::string& text = e;
    // Equal addresses show that the conversion hands out the held text itself, not a copy.
    EXPECT_EQ(&text, &e.Text());
    EXPECT_EQ(std::string(e).substr(0, 8), "%SERVER%");
    static_assert(!std::is_polymorphic_v<TException>);
    // The size leaves no room for another field.
    static_assert(sizeof(TException) == sizeof(std::string));
}
