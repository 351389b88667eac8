#pragma once

#include <cstdint>
#include <string>

#include "core/qjtypes.h"
#include "core/zqapi.h"

// A non-negative integer in plain numerals with place units; the empty text for a negative one.
ZQ_EXPORT QJString IntToUpcase(const int32_t& n);
// A count of months as years and months, "2年零6个月"; the empty text for a negative count.
ZQ_EXPORT QJString Months2MHNO(int32_t months);
// An eight-digit date in capital numerals; anything else comes back unchanged.
ZQ_EXPORT QJString DateToUpcase(const std::string& date);
