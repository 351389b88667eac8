#pragma once

#include <string>

// An amount in upper-case English words, the cents as a number over one hundred and ONLY at
// the end ("TWELVE AND 30/100 ONLY"). Texts that are not amounts, and zero, give the empty text.
std::string AmountToEnglishWords(const std::string& amount);
