/*
 * Writes whole numbers, month counts and dates as Chinese text. The three exported functions do
 * not call each other; once past its input checks, each asks IsSystemBig5 and hands the answer to
 * Word for the unit words. Digits come from Change_to_Ucase, plain in IntToUpcase and capital in
 * DateToUpcase, while Months2MHNO keeps Arabic digits.
 */
#include "exported/chinesenumerals.h"

#include "core/stringhelpers.h"
#include "exported/chineseamount.h"
#include "exported/validation.h"
#include "exported/wordtables.h"

namespace {

QJString Word(zq::Word w, bool big5)
{
    return QJString(zq::WordText(w, big5));
}

}  // namespace

QJString IntToUpcase(const int32_t& n)
{
    // The place rules are made for values of zero and more; no word stands for a sign.
    if (n < 0)
        return {};
    const bool big5 = IsSystemBig5();
    // Ten places hold the largest int32_t, 2147483647, so an index below means the same place for
    // any n.
    const std::string p = PadToWidth(IntToQJString(n), 10, '0', false);
    if (p == "0000000000")
        return Word(zq::kLing, big5);
    const bool wanSection = StringToInt(p.substr(2, 3)) != 0;
    // nonZeroLeft[i]: a digit other than "0" stands left of p[i].
    bool nonZeroLeft[10];
    bool seen = false;
    for (int i = 0; i < 10; ++i) {
        nonZeroLeft[i] = seen;
        seen = seen || p[i] != '0';
    }
    // kWordCount marks the ones place, which has no place word.
    static constexpr zq::Word kPlace[10] = {
        zq::kTen, zq::kYi, zq::kThousand, zq::kHundred, zq::kTen,
        zq::kWan, zq::kThousand, zq::kHundred, zq::kTen, zq::kWordCount,
    };

    QJString r;
    auto front = [&r](const QJString& words) { r.insert(0, words); };
    // Going from the ones leftwards lets a zero look at the digit on its right. 10050 is padded to
    // 0000010050 and gives 5 with ten, one zero word for the gap, then 1 with wan.
    for (int i = 9; i >= 0; --i) {
        const char digit = p[i];
        if (digit != '0') {
            QJString words = Change_to_Ucase(digit, false);
            if (kPlace[i] != zq::kWordCount)
                words += Word(kPlace[i], big5);
            front(words);
            continue;
        }
        switch (i) {
        case 9:
        case 0:
            break;
        case 5:  // the 万 digit
            if (wanSection)
                front(Word(p[6] != '0' ? zq::kWanLing : zq::kWan, big5));
            else if (p[6] != '0' && nonZeroLeft[2])
                front(Word(zq::kLing, big5));  // 亿 words, then the 千 digit
            break;
        case 1:  // the 亿 digit
            // 1000000000 has a zero here, yet its leading 1 still needs the yi word.
            if (nonZeroLeft[1])
                front(Word(p[2] != '0' ? zq::kYiLing : zq::kYi, big5));
            break;
        default:
            if (p[i + 1] != '0' && nonZeroLeft[i])
                front(Word(zq::kLing, big5));
            break;
        }
    }
    return r;
}

QJString Months2MHNO(int32_t months)
{
    // A negative count has no years or months to write.
    if (months < 0)
        return {};
    const bool big5 = IsSystemBig5();
    const int32_t years = months / 12;
    const int32_t rest = months % 12;
    QJString out;
    if (months >= 12)
        out += IntToQJString(years) + Word(zq::kNian, big5);
    // 12 gives only the year part and 5 only the months; the zero word is needed when both are
    // written.
    if (months > 12 && rest != 0)
        out += Word(zq::kLing, big5);
    if (rest != 0)
        out += IntToQJString(rest) + Word(zq::kGeYue, big5);
    return out;
}

QJString DateToUpcase(const std::string& date)
{
    if (date.size() != 8 || !IsDate(date))
        return date;
    const bool big5 = IsSystemBig5();
    QJString out = Change_to_Ucase(date.substr(0, 4), true) + Word(zq::kNian, big5);
    if (date[4] == '1')
        out += Word(zq::kCapTen, big5);
    if (date[5] != '0')
        out += Change_to_Ucase(date[5], true);
    out += Word(zq::kYue, big5);
    // Day 20 reads as two ten, day 10 as a bare ten and day 06 as six.
    if (date[6] == '2' || date[6] == '3')
        out += Change_to_Ucase(date[6], true);
    if (date[6] != '0')
        out += Word(zq::kCapTen, big5);
    if (date[7] != '0')
        out += Change_to_Ucase(date[7], true);
    out += Word(zq::kRi, big5);
    return out;
}
