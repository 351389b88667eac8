/*
 * Counts and totals list rows per group and writes the figures as text. ParseColumnNumbers reads
 * column lists, and CalculateSums walks the rows through the callbacks of TSumRows, filling one
 * map per totalled column or a single map of counts. SumCaptionParts then turns those maps into
 * the strip's text, with SumAmountText for the totals.
 */
#include "controls/lists/listsums.h"

#include <charconv>

#include "controls/lists/listcells.h"
#include "core/stringhelpers.h"
#include "platform/rtl/sysutils.h"
#include "util/amountconvert.h"

namespace {

bool IsBlankByte(char c) { return c == ' ' || c == '\t'; }

std::string GroupKey(const TSumPlan& plan, const TSumRows& rows, int row)
{
    // Without group columns the key is empty, so the rows all fall into one group.
    std::string key;
    for (int column : plan.groupColumns)
        key += rows.cell(row, column);
    return key;
}

std::string Joined(const SumGroups& groups, bool withAmounts)
{
    std::string out;
    for (const auto& [key, figures] : groups) {
        if (!out.empty())
            out += ", ";
        out += key + "(" + std::to_string(figures.count);
        if (withAmounts)
            out += " / " + SumAmountText(figures.amount);
        out += ")";
    }
    return out;
}

}  // namespace

bool ParseColumnNumbers(const std::string& text, std::vector<int>& out)
{
    // Collected aside, so that a bad piece late in the text can't leave out half filled.
    std::vector<int> numbers;
    QJStringVector pieces;
    SplitString(pieces, text, ",", false);
    for (const QJString& piece : pieces) {
        size_t from = 0, to = piece.size();
        while (from < to && IsBlankByte(piece[from]))
            ++from;
        while (to > from && IsBlankByte(piece[to - 1]))
            --to;
        if (from == to)
            continue;
        const char* first = piece.data() + from;
        const char* last = piece.data() + to;
        // from_chars accepts a minus sign but no plus, so the plus is stepped over here.
        if (*first == '+')
            ++first;
        int number = 0;
        auto [end, error] = std::from_chars(first, last, number);
        // " 1, ,+3" gives 1 and 3, while "1,2x" fails because reading stops at the x. A number too
        // large for int fails as well.
        if (error != std::errc() || end != last)
            return false;
        numbers.push_back(number);
    }
    out = std::move(numbers);
    return true;
}

SumResults CalculateSums(const TSumPlan& plan, bool skipZero, const TSumRows& rows)
{
    SumResults results;
    // Looked up first, so that without rows the result has no maps at all, rather than an empty
    // one per column.
    bool anyTakesPart = false;
    for (int row = 0; row < rows.count && !anyTakesPart; ++row)
        anyTakesPart = rows.takesPart(row);
    if (!anyTakesPart)
        return results;

    if (plan.countOnly) {
        SumGroups& groups = results.emplace_back();
        for (int row = 0; row < rows.count; ++row)
            if (rows.takesPart(row))
                ++groups[GroupKey(plan, rows, row)].count;
        return results;
    }
    for (int column : plan.amountColumns) {
        // A negative column gets no map, so a map's place in results need not match its place in
        // amountColumns.
        if (column < 0)
            continue;
        SumGroups& groups = results.emplace_back();
        const QJString name = Trim(AnsiString(rows.caption(column))).Std();
        for (int row = 0; row < rows.count; ++row) {
            if (!rows.takesPart(row))
                continue;
            const zq::Decimal amount = AmountOfCell(rows.cell(row, column));
            // Left out before the group is created, so a group with nothing but zero amounts does
            // not appear.
            if (skipZero && amount.IsZero())
                continue;
            // Finds the group or adds it in one lookup; the caption is stored only when the group
            // is new.
            auto [at, added] = groups.try_emplace(GroupKey(plan, rows, row));
            SumResult& figures = at->second;
            if (added)
                figures.name = name;
            ++figures.count;
            figures.amount = figures.amount + amount;
        }
    }
    return results;
}

std::string SumCaptionParts(const TSumPlan& plan, const SumResults& results)
{
    std::string out;
    for (const SumGroups& groups : results) {
        // Skipping zeros can leave a map empty, and the name below is read from its first group.
        if (groups.empty())
            continue;
        if (plan.countOnly) {
            // A plain count without groups adds nothing here.
            if (plan.grouped)
                out += "   " + Joined(groups, false);
        } else {
            // The groups of one map share the column's name, so the first one supplies it. Amounts
            // 1,000.00 and 250.50 in group A under the caption Total give "   Total: A(2 /
            // 1,250.50)".
            out += "   " + groups.begin()->second.name + ": " + Joined(groups, true);
        }
    }
    return out;
}

std::string SumAmountText(const zq::Decimal& amount)
{
    // Rounded while still an exact decimal; the formatting then gets a text that already has two
    // decimals.
    return FormatAmount(amount.ToFixed(2), 2);
}
