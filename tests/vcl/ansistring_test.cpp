#include <gtest/gtest.h>

#include "platform/rtl/sysutils.h"

TEST(AnsiString, IndexesFromOne)
{
    AnsiString s("abc");
    EXPECT_EQ(s[1], 'a');
    EXPECT_EQ(s[3], 'c');
    EXPECT_THROW(s[0], ERangeError);
    EXPECT_THROW(s[4], ERangeError);
    s[2] = 'X';
    EXPECT_EQ(s, "aXc");
}

TEST(AnsiString, SubStringPosInsertAndDeleteCountFromOne)
{
    AnsiString s("hello world");
    EXPECT_EQ(s.SubString(1, 5), "hello");
    EXPECT_EQ(s.SubString(7, 100), "world");
    EXPECT_EQ(s.SubString(0, 2), "he");
    EXPECT_EQ(s.SubString(12, 1), "");
    EXPECT_EQ(s.SubString(3, 0), "");
    EXPECT_EQ(s.Pos("o"), 5);
    EXPECT_EQ(s.Pos("xyz"), 0);
    EXPECT_EQ(s.Pos(""), 0);
    EXPECT_EQ(s.LastDelimiter("o"), 8);
    EXPECT_EQ(AnsiString("ac").Insert("b", 2), "abc");
    EXPECT_EQ(AnsiString("abcd").Delete(2, 2), "ad");
    EXPECT_EQ(AnsiString("abcd").Delete(9, 2), "abcd");
}

TEST(AnsiString, KeepsBytesAndNeverGivesANullText)
{
    AnsiString empty;
    EXPECT_STREQ(empty.c_str(), "");
    EXPECT_TRUE(empty.IsEmpty());
    std::string withNul("a\0b", 3);
    AnsiString s(withNul);
    EXPECT_EQ(s.Length(), 3);
    EXPECT_EQ(s.Std(), withNul);
    EXPECT_EQ(AnsiString("中").Length(), 2);  // GB bytes
    EXPECT_EQ(AnsiString(int32_t{-12}), "-12");
    EXPECT_EQ(AnsiString("a") + "b" + AnsiString('c'), "abc");
    EXPECT_LT(AnsiString("B"), AnsiString("a"));
}
