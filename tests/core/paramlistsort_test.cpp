#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/paramlistsort.h"

namespace {

QJProperty Param(const char* fat, const char* pre, const char* sub, const char* id)
{
    QJProperty p;
    p["PamPamFat"] = fat;
    if (pre)
        p["PamPamPre"] = pre;
    p["PamPamSub"] = sub;
    p["ID"] = id;
    return p;
}

std::vector<std::string> Ids(const QJPropertyVector& rows)
{
    std::vector<std::string> ids;
    for (const QJProperty& row : rows)
        ids.push_back(row.GetValue("ID"));
    return ids;
}

const QJStringVector kColumns{"PamPamFat", "PamPamPre", "PamPamSub"};

} // namespace

TEST(SortParamList, OrdersByEachColumnInTurn)
{
    QJPropertyVector rows{Param("2", "a", "x", "1"), Param("1", "b", "x", "2"),
                          Param("1", "a", "y", "3"), Param("1", "a", "x", "4"),
                          Param("10", "a", "x", "5"), Param("9", "a", "x", "6")};
    SortParamList(rows, kColumns, 0);
    EXPECT_EQ(Ids(rows), (std::vector<std::string>{"4", "3", "2", "5", "1", "6"}));
    SortParamList(rows, kColumns, 1);
    EXPECT_EQ(Ids(rows), (std::vector<std::string>{"6", "1", "5", "2", "3", "4"}));
}

TEST(SortParamList, ComparesBytesNotNumbers)
{
    QJPropertyVector rows{Param("AB", "", "", "1"), Param("A", "", "", "2"),
                          Param("9", "", "", "3"), Param("10", "", "", "4"),
                          Param("经", "", "", "5")};
    SortParamList(rows, kColumns, 0);
    EXPECT_EQ(Ids(rows), (std::vector<std::string>{"4", "3", "2", "1", "5"}));
}

TEST(SortParamList, PutsRecordsLackingAColumnLastInTheirOrder)
{
    QJPropertyVector rows{Param("3", nullptr, "", "1"), Param("2", "", "", "2"),
                          Param("0", nullptr, "", "3"), Param("1", "", "", "4")};
    SortParamList(rows, kColumns, 0);
    EXPECT_EQ(Ids(rows), (std::vector<std::string>{"4", "2", "1", "3"}));
}

TEST(SortParamList, SettlesTiesByItsSwaps)
{
    QJPropertyVector pair{Param("1", "", "", "a"), Param("1", "", "", "b")};
    SortParamList(pair, kColumns, 0);
    EXPECT_EQ(Ids(pair), (std::vector<std::string>{"b", "a"}));

    QJPropertyVector three{Param("2", "", "", "first"), Param("2", "", "", "second"),
                           Param("1", "", "", "third")};
    SortParamList(three, kColumns, 0);
    EXPECT_EQ(Ids(three), (std::vector<std::string>{"third", "second", "first"}));
}

TEST(SortParamList, LeavesEmptyAndSingleListsAlone)
{
    QJPropertyVector none;
    SortParamList(none, kColumns, 0);
    EXPECT_TRUE(none.empty());
    QJPropertyVector one{Param("1", "", "", "a")};
    SortParamList(one, kColumns, 1);
    EXPECT_EQ(Ids(one), std::vector<std::string>{"a"});
}

TEST(CompareByKeys, SaysWhetherTheFirstBelongsAfterTheSecond)
{
    const QJProperty a{{"K", "2"}, {"J", "1"}}, b{{"K", "1"}, {"J", "9"}};
    const QJStringVector keys{"K", "J"};
    EXPECT_EQ(CompareByKeys(a, keys, {0, 0}, b), 0);
    EXPECT_EQ(CompareByKeys(b, keys, {0, 0}, a), 2);
    EXPECT_EQ(CompareByKeys(a, keys, {1, 0}, b), 2);
    EXPECT_EQ(CompareByKeys(a, keys, {0, 0}, a), 1);
    EXPECT_EQ(CompareByKeys(a, {}, {}, b), 3);
    EXPECT_EQ(CompareByKeys(a, keys, {0}, b), 3);
    EXPECT_EQ(CompareByKeys(a, {"K", "MISSING"}, {0, 0}, b), 3);
}

TEST(RecordVectorOperations, SetAsideSwapAndAppend)
{
    QJPropertyVector rows{{{"K", "1"}}, {{"X", "2"}}, {{"K", "3"}}, {{"Y", "4"}}};
    QJPropertyVector aside{{{"OLD", ""}}};
    EXPECT_EQ(SetAsideRecordsLackingKeys(rows, {"K"}, &aside), 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].GetValue("K"), "3");
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(aside[0].GetValue("X"), "2");
    EXPECT_EQ(SetAsideRecordsLackingKeys(rows, {"Z"}, nullptr), 2);
    EXPECT_TRUE(rows.empty());

    QJPropertyVector two{{{"N", "a"}}, {{"N", "b"}}};
    EXPECT_FALSE(SwapRecords(two, 0, 0));
    EXPECT_FALSE(SwapRecords(two, 0, 2));
    EXPECT_TRUE(SwapRecords(two, 0, 1));
    EXPECT_EQ(two[0].GetValue("N"), "b");
    EXPECT_TRUE(HasAllKeys(two[0], {}));

    AppendRecords(two, aside);
    EXPECT_EQ(two.size(), 4u);
    AppendRecords(two, two);
    EXPECT_EQ(two.size(), 8u);
}
