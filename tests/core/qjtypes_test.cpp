/*
 * Fixes the rules of the basic text, record and record list types that the other core tests build
 * on. Records are ordered maps whose reads do not insert, while the subscript does. The list tests
 * check that copies are independent and that growth can move elements.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/qjtypes.h"

namespace {

// Keeps the record's own walking order, so a comparison checks order as well as content.
std::vector<std::string> Keys(const QJProperty& record)
{
    std::vector<std::string> keys;
    for (const auto& pair : record)
        keys.push_back(pair.first);
    return keys;
}

} // namespace

TEST(QJString, BuildsFromTextsAndCopiesOfOneCharacter)
{
    EXPECT_EQ(QJString(), "");
    EXPECT_EQ(QJString("abc"), "abc");
    // The length is given because the text would otherwise end at its zero byte.
    EXPECT_EQ(QJString(std::string("x\0y", 3)), std::string("x\0y", 3));
    EXPECT_EQ(QJString(3, '0'), "000");
    QJString s;
    s = std::string("gb 经典");
    EXPECT_EQ(s, "gb 经典");
}

TEST(QJProperty, GetValueNeverInsertsButTheSubscriptDoes)
{
    QJProperty record;
    record.SetValue("A", "1");
    EXPECT_EQ(record.GetValue("MISSING"), "");
    EXPECT_EQ(record.size(), 1u);
    EXPECT_EQ(record["MISSING"], "");
    EXPECT_EQ(record.size(), 2u);
    EXPECT_TRUE(record.IsKeyExist("MISSING"));
}

TEST(QJProperty, SetValueReplacesAnExistingValue)
{
    QJProperty record;
    record.SetValue("A", "1");
    record.SetValue("A", "2");
    EXPECT_EQ(record.size(), 1u);
    EXPECT_EQ(record.GetValue("A"), "2");
}

TEST(QJProperty, AKeyWithAnEmptyValueExists)
{
    QJProperty record;
    record.SetValue("EMPTY", "");
    EXPECT_TRUE(record.IsKeyExist("EMPTY"));
    // Keys differ by case.
    EXPECT_FALSE(record.IsKeyExist("empty"));
}

TEST(QJProperty, WalksItsKeysInByteOrder)
{
    QJProperty record;
    record.SetValue("b", "1");
    record["A"] = "2";
    record.SetValue("a", "3");
    record.SetValue("AB", "4");
    // Writing A again replaces its value and adds no second entry.
    record["A"] = "5";
    record.SetValue("经典", "6"); // a GB lead byte sorts after every ASCII key
    // A (65) comes before a (97), and AB follows its own prefix A. The last key starts with a byte
    // above 127, which must compare as unsigned to sort last.
    EXPECT_EQ(Keys(record), (std::vector<std::string>{"A", "AB", "a", "b", "经典"}));
    EXPECT_EQ(record.GetValue("A"), "5");
}

TEST(QJProperty, IsBuiltFromItsText)
{
    // " ;" parts the pairs and "=" parts key from value; B comes first in the text but second in
    // the walk.
    QJProperty record(std::string("B=2 ;A=1"));
    EXPECT_EQ(Keys(record), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(record.GetValue("B"), "2");
}

TEST(QJPropertyVector, ACopyIsDeep)
{
    QJPropertyVector source(2);
    source[0].SetValue("K", "v");
    QJPropertyVector copy = source;
    copy[0].SetValue("K", "changed");
    // The subscript inserts into the copy's second record, and the source's must stay empty.
    copy[1]["NEW"] = "x";
    EXPECT_EQ(source[0].GetValue("K"), "v");
    EXPECT_TRUE(source[1].empty());
}

TEST(QJPropertyVector, MovesItsRecordsWhenItGrows)
{
    // Records carry a virtual destructor; growth must still move, not copy, them.
    static_assert(std::is_nothrow_move_constructible_v<QJProperty>);
    // std::vector falls back to copying on growth when a copyable element's move constructor may
    // throw.
    static_assert(std::is_nothrow_move_constructible_v<QJString>);
    QJStringVector2D grid{{"a", "b"}, {"c"}};
    EXPECT_EQ(grid[0].size(), 2u);
    EXPECT_EQ(grid[1][0], "c");
}
