#pragma once

#include <string>
#include <string_view>

// An amount in upper-case English words, the cents as a number over one hundred and ONLY at
// the end ("TWELVE AND 30/100 ONLY"). Texts that are not amounts, and zero, give the empty text.
std::string AmountToEnglishWords(const std::string& amount);

namespace zq {
// Units 0 to 19 (0 is empty), tens 2 to 9 at index t - 2, and the scale of each group of three.
extern const std::string_view kEnglishUnits[20];
extern const std::string_view kEnglishTens[8];
extern const std::string_view kEnglishScales[5];
}  // namespace zq
