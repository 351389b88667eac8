#pragma once

// The counts and totals of a list's rows, per group: what the sum strips show and the sum detail
// window lists. Computed from the cells as shown, exactly, and never raising: an amount cell that
// is no number counts as 0.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/qjtypes.h"
#include "util/decimal.h"

// One group's figures.
struct SumResult {
    int32_t count = 0;
    zq::Decimal amount;  // the exact total of the group's amount cells; 0 when rows are only counted
    QJString name;       // the totalled column's caption, trimmed; empty when rows are only counted
};
// Group key to figures, keys in byte order.
using SumGroups = std::map<QJString, SumResult>;
// One map per totalled column, or one when rows are only counted; empty without rows.
using SumResults = std::vector<SumGroups>;

// What a sum takes from the rows.
struct TSumPlan {
    bool countOnly = true;           // no amount column named: rows are only counted
    bool grouped = false;            // a group column is named
    std::vector<int> amountColumns;  // 0 for the first column
    std::vector<int> groupColumns;   // whose cells, joined, are a row's group key
};

// Column numbers separated by ",": true with the numbers when every piece that is not blank is a
// whole number (blanks around it allowed); false, with out untouched, otherwise.
bool ParseColumnNumbers(const std::string& text, std::vector<int>& out);

// The rows as the sum sees them: how many, which of them take part, the cell texts shown (empty
// for a column the row lacks) and the column captions.
struct TSumRows {
    int count = 0;
    std::function<bool(int row)> takesPart;
    std::function<std::string(int row, int column)> cell;
    std::function<std::string(int column)> caption;
};

// Empty when no row takes part. With skipZero a row whose amount is 0 is left out of that
// column's groups.
SumResults CalculateSums(const TSumPlan& plan, bool skipZero, const TSumRows& rows);

// The figures after a strip's header: per map three blanks, then with amounts the column name,
// ": " and "key(count / total)" entries, or, counting only and grouped, "key(count)" entries;
// entries are joined by ", ".
std::string SumCaptionParts(const TSumPlan& plan, const SumResults& results);

// A total as the strips show it: thousands separators, two decimals, rounded half away from zero.
std::string SumAmountText(const zq::Decimal& amount);
