/*
 * Tests functions that search, filter and trim records, working on small lists written out in each
 * test. Matching is literal: case, blanks and leading zeros count. The functions differ in how
 * they treat a missing key, which is where most of the cases lie.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recordfilters.h"

namespace {

QJPropertyVector Rows(std::initializer_list<QJProperty> rows)
{
    return QJPropertyVector(rows);
}

std::vector<std::string> ValuesOf(const QJPropertyVector& rows, const std::string& key)
{
    std::vector<std::string> out;
    for (const QJProperty& row : rows)
        out.push_back(row.IsKeyExist(key) ? row.GetValue(key) : "<none>");
    return out;
}

} // namespace

TEST(FindPropertyIndex, FindsByEqualityOrBySubstring)
{
    const QJPropertyVector rows = Rows({{{"BRN", "0100"}}, {{"BRN", "101"}}, {{"X", "1"}},
                                        {{"BRN", "01"}}, {{"BRN", ""}}});
    // Without exact matching "01" is found inside "0100", and from index 1 on inside "101". With
    // it, both are passed over and row 3 is the first hit.
    EXPECT_EQ(FindPropertyIndex(rows, "BRN", "01", 0, false), 0);
    EXPECT_EQ(FindPropertyIndex(rows, "BRN", "01", 1, false), 1);
    EXPECT_EQ(FindPropertyIndex(rows, "BRN", "01", 0, true), 3);
    // A row without the key counts as having an empty value, so row 2 is found before row 4.
    EXPECT_EQ(FindPropertyIndex(rows, "BRN", "", 0, true), 2);
    // Empty text is contained in every value, so the search returns its start index.
    EXPECT_EQ(FindPropertyIndex(rows, "BRN", "", 3, false), 3);
    EXPECT_EQ(FindPropertyIndex(rows, "BRN", "9", 0, false), -1);
    EXPECT_EQ(FindPropertyIndex(rows, "BRN", "01", 5, false), -1);
    EXPECT_EQ(FindPropertyIndex(QJPropertyVector(), "BRN", "", 0, false), -1);
    // The searches must not have inserted the key they looked for.
    EXPECT_FALSE(rows[2].IsKeyExist("BRN"));
}

TEST(FilterPropertyVector, KeepsExactMatchesOrExactlyTheOthers)
{
    // "00" and " 0" look like "0" but are different texts, so only N 1 and 5 match.
    const QJPropertyVector rows = Rows({{{"STATUS", "0"}, {"N", "1"}}, {{"STATUS", "00"}, {"N", "2"}},
                                        {{"STATUS", " 0"}, {"N", "3"}}, {{"N", "4"}},
                                        {{"STATUS", "0"}, {"N", "5"}}});
    const QJProperty criteria{{"STATUS", "0"}};
    EXPECT_EQ(ValuesOf(FilterPropertyVector(rows, criteria, true), "N"),
              (std::vector<std::string>{"1", "5"}));
    // The row without STATUS belongs to the others, so the two results together hold each row
    // once.
    EXPECT_EQ(ValuesOf(FilterPropertyVector(rows, criteria, false), "N"),
              (std::vector<std::string>{"2", "3", "4"}));
    // Empty criteria match every record: all are kept one way and none the other.
    EXPECT_EQ(FilterPropertyVector(rows, QJProperty(), true).size(), rows.size());
    EXPECT_TRUE(FilterPropertyVector(rows, QJProperty(), false).empty());
}

TEST(PropertyMatches, NeedsAnEmptyCriteriaValueToBePresent)
{
    // Unlike in FindPropertyIndex, a missing key does not pass for an empty value here.
    const QJProperty criteria{{"K", ""}};
    EXPECT_TRUE(PropertyMatches(QJProperty{{"K", ""}, {"J", "x"}}, criteria));
    EXPECT_FALSE(PropertyMatches(QJProperty{{"J", "x"}}, criteria));
    EXPECT_FALSE(PropertyMatches(QJProperty{{"K", "a"}}, QJProperty{{"K", "A"}}));
}

TEST(FilterPropertyByKeys, KeepsOnlyTheNamedKeys)
{
    QJProperty record{{"A", "1"}, {"B", "2"}, {"D", "4"}, {" B", "5"}};
    // The empty piece and the absent E add nothing; D and " B" are removed.
    FilterPropertyByKeys(record, "A,B,,E");
    EXPECT_EQ(record, (QJProperty{{"A", "1"}, {"B", "2"}}));
    QJProperty spaced{{"A", "1"}, {"B", "2"}, {" B", "5"}};
    // Names in the list are not trimmed: "A, B" names A and " B", so B is dropped.
    FilterPropertyByKeys(spaced, "A, B");
    EXPECT_EQ(spaced, (QJProperty{{"A", "1"}, {" B", "5"}}));
    FilterPropertyByKeys(record, ",,");
    EXPECT_TRUE(record.empty());
    QJProperty other{{"A", "1"}};
    FilterPropertyByKeys(other, "");
    EXPECT_TRUE(other.empty());
}

TEST(TrimProperty, TrimsValuesThenKeysAndTheLaterKeyWins)
{
    // Space sorts before A, so " A " is walked first. Both keys trim to A, and the later value y
    // replaces x.
    QJProperty record{{" A ", " x "}, {"A", "y"}};
    TrimProperty(record);
    EXPECT_EQ(record, (QJProperty{{"A", "y"}}));

    // Only spaces are trimmed, so the tab stops the cut on the right.
    QJProperty values{{" K ", "  v\t "}};
    TrimPropertyValues(values);
    EXPECT_EQ(values, (QJProperty{{" K ", "v\t"}}));
    TrimPropertyKeys(values);
    EXPECT_EQ(values, (QJProperty{{"K", "v\t"}}));

    QJProperty same{{"A", "1"}};
    PropertyNoOp(same);
    EXPECT_EQ(same, (QJProperty{{"A", "1"}}));
}
