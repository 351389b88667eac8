#pragma once

#include <string>

// Amounts in Chinese capital numerals with the unit words of a currency number, in the GB
// word set, or in the Big5 set when the process code page is 950.

// The words, with the word for a negative amount in front when the text begins with "-".
std::string SignedAmountToWords(const std::string& amount, const std::string& currency);
namespace zq {
// The same words in the GB or the Big5 set as the caller says, whatever the process code page.
std::string SignedAmountToWords(const std::string& amount, const std::string& currency, bool big5);
}  // namespace zq
// The words of the amount without any sign word.
std::string AmountToWords(const std::string& amount, const std::string& currency);
// The words of a host amount field of at least 15 characters.
std::string AmountToChineseCapitals(const std::string& field, const std::string& currency);
// The capital numeral of a digit, the empty text for any other character.
std::string DigitToCapital(char digit);
