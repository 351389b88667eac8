#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/rtl/ansistring.h"
#include "platform/rtl/currency.h"
#include "platform/rtl/tdatetime.h"

// Amount, rate, percent and date texts. "." is the point and "," the thousands separator
// whatever the regional settings; fractions are cut or padded, never rounded, unless a function
// says otherwise.

// Without "," and without leading "0"; "0" in front of a text that is then empty or starts
// with "." ("" and "000" give "0", ".5" gives "0.5", "-007" stays).
std::string UnformatAmount(const std::string& text);
// The same written at out, which has room for one byte more than the text; returns the end of
// what was written.
char* WriteUnformattedAmount(char* out, std::string_view text);
// The number at the start of UnformatAmount of the text, as strtod reads it; no number is 0.
double AmountTextToDouble(const std::string& text);
// The rate times 100, to seven decimals without trailing zeros, and "%" ("0.125" is "12.5%").
std::string FormatRate(const std::string& rate);
// A text of two or more characters ending in "%": its number divided by 100 in the class
// library's general format ("12.5%" is "0.125"); any other text unchanged.
std::string ParsePercentText(const std::string& text);
// The same for the common text, digits with at most one point and "%", whose fraction is written
// as it stands: at out, which has room for kPlainFractionRoom bytes; returns the end of what was
// written, or nullptr for any other text (or a fraction that the general format writes with an
// exponent), which only ParsePercentText converts.
inline constexpr std::size_t kPlainFractionRoom = 24;
char* WritePlainPercentAsFraction(char* out, std::string_view text);
// Eight digits yyyymmdd to a date value. TException "BLCVT00" when not 8 digits, and
// "BLCVT01  ;" followed by the text when they are no date.
TDateTime DateTextToDate(const std::string& text);
// The class library's StrToCurr of the text (no thousands separators); its EConvertError
// passes to the caller.
Currency AmountTextToCurrency(const std::string& amount);
std::string ToStdString(const AnsiString& text);
AnsiString ToAnsiString(const std::string& text);
// The 15-character host field: 13 integer digits and 2 decimals, "0" in front, a negative
// amount's last digit overpunched ("}" for 0, "J" to "R" for 1 to 9); thousands separators are
// dropped. TException "BLCVT02  ;" with the amount when the amount does not fit the 15
// characters, or is anything but a "-" in front, digits and one point.
std::string AmountTextToAs400(const std::string& amount);
namespace zq {
// As AmountTextToAs400, false instead of the error.
bool TryAmountTextToAs400(const std::string& amount, std::string& field);
}  // namespace zq
// The display form: "-", the integer digits grouped by three with ",", and exactly `decimals`
// decimals (no point for 0). Callers pass 2 for amounts and 0 for whole numbers; beyond the
// decimal type's digits the empty text.
std::string FormatAmount(const std::string& amount, unsigned decimals);
// The stored form with two decimals ("-012.5" is "-12.50"); the empty text stays empty.
std::string NormalizeAmountText(const std::string& amount);
