#pragma once

#include <string_view>

#include "exported/wordtables.h"

namespace zq {

// The unit words that a host currency code gives to an amount in words.
struct CurrencyUnits {
    Word main;
    bool hasMiddle;
    Word middle;
    bool hasMinor;
    Word minor;
};

CurrencyUnits UnitsOfCurrency(std::string_view code);

}  // namespace zq
