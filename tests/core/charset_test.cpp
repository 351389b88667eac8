#include <gtest/gtest.h>

#include <string>

TEST(Charset, ChineseLiteralsAreStoredAsGbBytes)
{
    const std::string text = "经典配置";
    EXPECT_EQ(text, std::string("\xBE\xAD\xB5\xE4\xC5\xE4\xD6\xC3"));
}
