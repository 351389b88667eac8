#pragma once

#include <cstddef>
#include <string_view>

#include "core/zqapi.h"

// A Chinese word in both code pages: index 0 the GB text, index 1 its Big5 twin.
struct WordPair {
    std::string_view text[2];

    std::string_view operator[](std::size_t i) const { return text[i]; }
    // The member a reader of the process code page takes: Big5 on 950, GB everywhere else.
    std::string_view Pick(bool big5) const { return text[big5 ? 1 : 0]; }
};

ZQ_EXPORT bool IsSystemBig5();
ZQ_EXPORT bool IsSystemGB();

namespace zq {

// The words in their table order; readers name them by these indices.
enum Word : std::size_t {
    kSheng, kShi, kZiZhiQu, kXian, kZhou, kMeng, kDiQu, kKouAn, kLinQu,
    kFu, kLing,
    kCap1, kDigit1, kCap2, kDigit2, kCap3, kDigit3, kCap4, kDigit4, kCap5, kDigit5,
    kCap6, kDigit6, kCap7, kDigit7, kCap8, kDigit8, kCap9, kDigit9,
    kCapTen, kTen, kCapHundred, kHundred, kCapThousand, kThousand, kWan, kYi, kWanLing, kYiLing,
    kZheng, kYuan, kJiao, kFen, kOuYuan, kBang, kBianShi, kKeLang, kOuEr, kFaLang, kMeiYuan,
    kMeiFen,
    kNian, kYue, kRi, kShiHour, kFenMinute, kMiao, kGeYue,
    kWordCount
};

}  // namespace zq

ZQ_EXPORT extern const WordPair WordPairs[zq::kWordCount];
// Index 0 GB, 1 Big5, 2 English.
ZQ_EXPORT extern const std::string_view OverwriteQuestion[3];
ZQ_EXPORT extern const std::string_view (&EnglishOnes)[20];
ZQ_EXPORT extern const std::string_view (&EnglishTens)[8];
ZQ_EXPORT extern const std::string_view (&EnglishScales)[5];

namespace zq {

inline std::string_view WordText(Word w, bool big5) { return WordPairs[w].Pick(big5); }

// The capital (financial) numeral of 1..9, or the plain one.
inline std::string_view DigitWord(int digit, bool capital, bool big5)
{
    if (digit == 0)
        return WordText(kLing, big5);
    return WordText(static_cast<Word>(kCap1 + 2 * (digit - 1) + (capital ? 0 : 1)), big5);
}

}  // namespace zq
