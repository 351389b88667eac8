#pragma once

#include <string>

#include "core/qjtypes.h"
#include "core/zqapi.h"

// Digit numerals: capital (financial) forms or plain ones; anything but a digit gives nothing.
ZQ_EXPORT QJString Change_to_Ucase(char c, bool capital);
ZQ_EXPORT QJString Change_to_Ucase(const std::string& text, bool capital);

// A host amount field in capital words with its currency's units; the empty text for anything
// that is not a field.
ZQ_EXPORT QJString As400ToUpcase(const std::string& field, const std::string& currency);
ZQ_EXPORT QJString StrToUpcase(const std::string& amount, const std::string& currency);
ZQ_EXPORT QJString AmountToUpcase(const std::string& amount, const std::string& currency);
