#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>

// Where a table row stands, so a failing row names its own line.
struct Where {
    std::source_location at;
    Where(std::source_location l = std::source_location::current()) : at(l) {}
};

#define ZQ_ROW_TRACE(row, label) \
    testing::ScopedTrace zq_trace((row).where.at.file_name(), (row).where.at.line(), (label))
