#pragma once

// The cells of a written .xlsx file, read back from its XML, for the spreadsheet export tests.

#include <map>
#include <string>

namespace zq::test {

// What one cell of the written file holds.
struct ReadCell {
    bool text = false;
    std::string value;   // the text (UTF-8) or the number as written
    bool formula = false;
    std::string style;   // the cell's format record, empty when it has none
};

// The first worksheet's cells by reference ("A1"), with shared strings and formats resolved.
std::map<std::string, ReadCell> ReadSheet(const std::string& file);

inline bool Has(const std::string& style, const std::string& piece)
{
    return style.find(piece) != std::string::npos;
}

}  // namespace zq::test
