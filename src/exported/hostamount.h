#pragma once

#include <string>
#include <string_view>

#include "core/qjtypes.h"
#include "core/zqapi.h"

// The host keeps an amount as 15 zoned digits (two implied decimals, the sign overpunched on the
// last one) and a rate as 4 + 7 digits.
ZQ_EXPORT QJString FormatINRT(const std::string& rate, bool withPercent);
ZQ_EXPORT QJString INRTToAs400(const std::string& rate);
ZQ_EXPORT QJString As400ToCurrency(const std::string& field);
ZQ_EXPORT QJString As400ToStrF(const std::string& field);
ZQ_EXPORT QJString CurrencyToAs400(const std::string& amount);
ZQ_EXPORT QJString CurrencyToStrF(const std::string& amount, const int decimals);
ZQ_EXPORT QJString StrFToAs400(const std::string& grouped);
ZQ_EXPORT QJString StrFToCurrency(const std::string& grouped);
ZQ_EXPORT QJString StrToCurrency(const std::string& amount);
ZQ_EXPORT double CurrencyToDouble(const std::string& amount);
ZQ_EXPORT long double StrFToDouble(const std::string& grouped);
ZQ_EXPORT QJString GetCurInteger(const std::string& field);

namespace zq {

inline constexpr std::size_t kHostFieldLength = 15;
inline constexpr std::size_t kHostIntegerDigits = 13;

// Positions 1 to 14 hold digits, position 15 a digit or its negative overpunch.
bool IsHostAmountField(std::string_view field);

}  // namespace zq
