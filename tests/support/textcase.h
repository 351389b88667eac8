#pragma once

#include <ostream>
#include <source_location>
#include <string>
#include <utility>

// A row of a text-in, text-out case table that remembers the line it was written on, so that a
// failing row names its own line.
struct TextCase {
    std::string text;
    std::string expected;
    std::source_location where;
};

inline TextCase Row(std::string text, std::string expected,
                    std::source_location where = std::source_location::current())
{
    return {std::move(text), std::move(expected), where};
}

// A parameterised test's row is named by its line.
inline void PrintTo(const TextCase& c, std::ostream* os) { *os << "line " << c.where.line(); }
