#pragma once

// What a list column's kind (its Tag) makes of a field value: the cell text shown, the order
// its cells sort in and the value its cells are exported as. Pure rules on texts: nothing here
// raises, and a cell that is no number reads as 0.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/qjtypes.h"
#include "util/amountconvert.h"
#include "util/decimal.h"

enum class TColumnKind { Text, Whole, Amount, Rate, WholeAmount };

// Tags 1 and 4 whole numbers, 2 and 3 amounts, 5 rates, 6 whole amounts where the list has that
// kind (the configurable list shows them as text); anything else text.
TColumnKind ColumnKindOfTag(int tag, bool wholeAmounts);

// The text a cell shows for a field value; an empty value gives an empty cell.
QJString CellText(TColumnKind kind, const std::string& value);

// What a cell is exported as: amounts without separators (an empty cell is "0"), rates as
// fractions, anything else as shown.
QJString ExportValue(TColumnKind kind, const std::string& shown);
// The same, appended: the exports write thousands of cells into one text.
void AppendExportValue(std::string& out, TColumnKind kind, std::string_view shown);
// The same written at out, which has room for ExportRoom(shown) bytes; returns the end of what was
// written, or nullptr for a rate that is no plain percentage, which only AppendExportValue writes.
inline std::size_t ExportRoom(std::string_view shown) { return shown.size() + kPlainFractionRoom; }
char* WriteExportValue(char* out, TColumnKind kind, std::string_view shown);

// An amount cell as the sums read it: separators dropped, rounded to ten-thousandths; a cell
// that is empty, no number or beyond the class library's currency counts as 0.
zq::Decimal AmountOfCell(std::string_view shown);

// One cell made ready for sorting, so that a sort reads each cell once.
struct TSortKey {
    zq::Decimal number;  // the numeric kinds
    std::string text;    // text: the bytes with a to z taken as upper case
};
TSortKey SortKeyOf(TColumnKind kind, std::string_view shown);
// Negative, 0 or positive as a sorts before, with or after b: numbers by value (-1, 0, 1), texts
// byte by byte (the difference of the first differing bytes, else of the lengths).
int CompareSortKeys(TColumnKind kind, const TSortKey& a, const TSortKey& b);
