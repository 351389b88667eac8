#include <gtest/gtest.h>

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
