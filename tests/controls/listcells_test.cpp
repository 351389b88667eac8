/*
 * Checks how list cells are shown, exported, sorted and summed. A column's tag is turned into a
 * kind, and the kind decides how a raw value becomes the shown text, what is exported from that
 * text, and which keys two cells are compared by. The sums take their rows through callbacks,
 * group and add them by a plan, and the results are then joined into a caption text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <source_location>
#include <string>
#include <vector>

#include "controls/lists/listcells.h"
#include "controls/lists/listsums.h"

namespace {

struct CellCase {
    int tag;
    std::string value, shown, exported;
    std::source_location where;
};

CellCase Cell(int tag, std::string value, std::string shown, std::string exported,
              std::source_location where = std::source_location::current())
{
    return {tag, std::move(value), std::move(shown), std::move(exported), where};
}

// The export starts from the shown text, not from the raw value, so -1234567.891 loses its third
// decimal on the way: shown -1,234,567.89, exported -1234567.89. An empty amount is shown empty
// but exported as 0.
const CellCase kCells[] = {
    Cell(0, " text ", " text ", " text "),
    Cell(1, "0012", "0012", "0012"),
    Cell(3, "1234.5", "1,234.50", "1234.50"),
    Cell(2, "-1234567.891", "-1,234,567.89", "-1234567.89"),
    Cell(3, "", "", "0"),
    Cell(5, "0.0525", "5.25%", "0.0525"),
    Cell(6, "1234567", "1,234,567", "1234567"),
    Cell(9, "1,234", "1,234", "1,234"),
};

TEST(ListCells, AColumnsKindShowsAndExportsItsValues)
{
    for (const CellCase& c : kCells) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.value);
        const TColumnKind kind = ColumnKindOfTag(c.tag, true);
        const std::string shown = CellText(kind, c.value);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(ExportValue(kind, shown), c.exported);
    }
    // Where whole amounts are no kind of their own, tag 6 is text.
    EXPECT_EQ(CellText(ColumnKindOfTag(6, false), "1234"), "1234");
}

// Each column's cells, sorted ascending by its kind.
struct SortCase {
    int tag;
    std::vector<std::string> ascending;
    std::source_location where;
};

SortCase Sorted(int tag, std::vector<std::string> ascending, std::source_location where = std::source_location::current())
{
    return {tag, std::move(ascending), where};
}

// Numeric kinds go by value, not by spelling: "" counts as zero between -5.00 and 9.00, 0x10 as 16
// between 7 and 20, and 5.5% comes before 10%, which a text order would turn round.
const SortCase kSorts[] = {
    Sorted(3, {"-5.00", "", "9.00", "10.00", "1,000.00"}),
    Sorted(1, {"-3", "", "7", "0x10", "20"}),
    Sorted(5, {"", "5.5%", "10%", "12.25%"}),
    Sorted(6, {"", "999", "1,000", "20,000"}),
    // Text: ASCII letters without regard to case, a prefix first, GB characters after ASCII in
    // their code order (阿 B0A2, 北 B1B1, 中 D6D0).
    Sorted(0, {"", "AB", "abc", "abd", "阿", "北京", "中"}),
    Sorted(0, {"2024-12-31", "2025-01-01", "2025-01-02"}),
};

TEST(ListCells, CellsSortByTheirKindAndTextsThatAreNoNumbersSortAsZero)
{
    for (const SortCase& c : kSorts) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), std::to_string(c.tag));
        const TColumnKind kind = ColumnKindOfTag(c.tag, true);
        std::vector<std::string> cells = c.ascending;
        // Reversed first, because stable_sort leaves equal cells as it finds them: two neighbours
        // that wrongly compare equal stay reversed and fail the test.
        std::reverse(cells.begin(), cells.end());
        std::stable_sort(cells.begin(), cells.end(), [kind](const std::string& a, const std::string& b) {
            return CompareSortKeys(kind, SortKeyOf(kind, a), SortKeyOf(kind, b)) < 0;
        });
        EXPECT_EQ(cells, c.ascending);
    }
    const TColumnKind text = ColumnKindOfTag(0, true);
    EXPECT_EQ(CompareSortKeys(text, SortKeyOf(text, "abc"), SortKeyOf(text, "ABC")), 0);
}

TEST(ListCells, AmountCellsThatAreNoNumbersOrTooLargeCountAsZero)
{
    for (const char* cell : {"", "abc", "1.2.3", "99999999999999999999"})
        EXPECT_TRUE(AmountOfCell(cell).IsZero()) << cell;
    EXPECT_EQ(AmountOfCell("-1,234.56789").ToString(), "-1234.5679");
}

// ---- sums ----

// Rows of (currency, amount); the caption of column 1 is " Amount ".
TSumRows Rows(const std::vector<std::pair<std::string, std::string>>& cells, std::vector<bool> checked = {})
{
    TSumRows rows;
    rows.count = static_cast<int>(cells.size());
    // cells and checked are captured by copy, so the callbacks stay valid after this function
    // returns. An empty checked lets each row take part.
    rows.takesPart = [checked](int row) { return checked.empty() || checked[static_cast<size_t>(row)]; };
    rows.cell = [cells](int row, int column) {
        const auto& r = cells[static_cast<size_t>(row)];
        return column == 0 ? r.first : column == 1 ? r.second : std::string();
    };
    rows.caption = [](int column) { return column == 1 ? std::string(" Amount ") : std::string("Currency"); };
    return rows;
}

TSumPlan Plan(std::vector<int> amounts, std::vector<int> groups)
{
    TSumPlan plan;
    // Both flags are read before the vectors are moved into the plan, as a moved-from vector no
    // longer tells whether it had columns.
    plan.countOnly = amounts.empty();
    plan.grouped = !groups.empty();
    plan.amountColumns = std::move(amounts);
    plan.groupColumns = std::move(groups);
    return plan;
}

TEST(ListSums, GroupsCountAndTotalExactlyWithTheGroupsInKeyOrder)
{
    const TSumRows rows = Rows({{"USD", "100.00"}, {"RMB", "1,000.10"}, {"RMB", "234.40"}, {"", "-5.00"},
                                {"RMB", "0.00"}, {"USD", "abc"}});
    const TSumPlan plan = Plan({1}, {0});
    const SumResults sums = CalculateSums(plan, false, rows);
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_EQ(sums[0].at("RMB").count, 3);
    EXPECT_EQ(sums[0].at("RMB").amount.ToString(), "1234.5");
    EXPECT_EQ(sums[0].at("RMB").name, "Amount");
    // The groups come in key order, so the empty currency is first and shows no name. RMB adds
    // 1,000.10, 234.40 and 0.00 to 1,234.50 over 3 rows; the USD row "abc" adds nothing but is
    // counted, giving 2 / 100.00.
    EXPECT_EQ(SumCaptionParts(plan, sums), "   Amount: (1 / -5.00), RMB(3 / 1,234.50), USD(2 / 100.00)");
    // Zero amounts left out: the row of 0.00 and the one that is no number.
    const SumResults skipped = CalculateSums(plan, true, rows);
    EXPECT_EQ(skipped[0].at("RMB").count, 2);
    EXPECT_EQ(skipped[0].at("USD").count, 1);
}

TEST(ListSums, CountingOnlyShowsGroupsOnlyWhenGrouped)
{
    const TSumRows rows = Rows({{"RMB", ""}, {"USD", ""}, {"RMB", ""}, {"RMB", ""}});
    EXPECT_EQ(SumCaptionParts(Plan({}, {0}), CalculateSums(Plan({}, {0}), false, rows)), "   RMB(3), USD(1)");
    const SumResults ungrouped = CalculateSums(Plan({}, {}), false, rows);
    ASSERT_EQ(ungrouped.size(), 1u);
    // Without grouping, the rows share one entry under the empty key, and the caption stays empty
    // although 4 rows were counted.
    EXPECT_EQ(ungrouped[0].at("").count, 4);
    EXPECT_EQ(SumCaptionParts(Plan({}, {}), ungrouped), "");
}

TEST(ListSums, OneMapPerAmountColumnAndNoneWithoutRowsTakingPart)
{
    const TSumRows rows = Rows({{"RMB", "1"}, {"USD", "2"}}, {false, false});
    EXPECT_TRUE(CalculateSums(Plan({1, 1}, {0}), false, rows).empty());
    const SumResults two = CalculateSums(Plan({1, 1}, {0}), false, Rows({{"RMB", "1"}}));
    EXPECT_EQ(two.size(), 2u);
    // -12345675 with four decimals is -1234.5675, rounded to two places for display.
    EXPECT_EQ(SumAmountText(zq::Decimal::FromInt(-12345675, 4)), "-1,234.57");
}

TEST(ListSums, ColumnNumbersAreWholeNumbersOrRefused)
{
    std::vector<int> columns{7};
    // Blanks and empty items are skipped and the old 7 is replaced. A refused text leaves the
    // vector as it was, even "8,x" whose first item is valid, while an empty text is accepted and
    // clears it.
    EXPECT_TRUE(ParseColumnNumbers(" 8, 9 ,,-1", columns));
    EXPECT_EQ(columns, (std::vector<int>{8, 9, -1}));
    for (const char* bad : {"8,x", "1.5", "3 4", "0x10"}) {
        EXPECT_FALSE(ParseColumnNumbers(bad, columns)) << bad;
        EXPECT_EQ(columns, (std::vector<int>{8, 9, -1})) << bad;
    }
    EXPECT_TRUE(ParseColumnNumbers("", columns));
    EXPECT_TRUE(columns.empty());
}

}  // namespace
