#pragma once

#include <string>

#include "core/qjtypes.h"
#include "core/zqapi.h"

// An amount in English capital words with its cents over one hundred; the empty text for a zero
// amount and for anything that is no amount.
ZQ_EXPORT QJString StrToEngUpcase(const std::string& amount);
