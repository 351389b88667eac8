#pragma once

#include <string>

#include "core/qjtypes.h"
#include "core/zqapi.h"

// These cut their input at fixed positions; they check no digits.
ZQ_EXPORT QJString DisplayDateTime(const std::string& stamp, bool compact, bool minutes,
                                   bool slashes);
ZQ_EXPORT QJString DisplayDate(const std::string& date, bool dashes);
ZQ_EXPORT QJString ChangDateFormat(const std::string& date);
