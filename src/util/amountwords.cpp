#include "util/amountwords.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "util/amountconvert.h"
#include "util/validators.h"

namespace {

struct WordSet {
    std::string_view minus;
    std::string_view digits[10];
    std::string_view ten;
    std::string_view hundred;
    std::string_view thousand;
    std::string_view tenThousand;
    std::string_view hundredMillion;
    std::string_view tenThousandZero;
    std::string_view hundredMillionZero;
    std::string_view whole;
    std::string_view yuan;
    std::string_view jiao;
    std::string_view fen;
    std::string_view euro;
    std::string_view pound;
    std::string_view pence;
    std::string_view krone;
    std::string_view ore;
    std::string_view franc;
    std::string_view dollar;
    std::string_view cent;
};

const WordSet kGb = {
    "负",
    {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"},
    "拾", "佰", "仟", "万", "亿", "万零", "亿零", "整",
    "元", "角", "分", "欧元", "镑", "便士", "克郎", "欧尔", "法郎", "美元", "美分",
};

const WordSet kBig5 = {
    "\xad\x74",
    {"\xb9\x73", "\xb3\xfc", "\xb6\x4c", "\xb0\xd1", "\xb8\x76", "\xa5\xee", "\xb3\xb0",
     "\xac\x6d", "\xae\xc3", "\xa8\x68"},
    "\xac\x42", "\xa8\xd5", "\xa5\x61", "\xb8\x55", "\xbb\xf5", "\xb8\x55\xb9\x73",
    "\xbb\xf5\xb9\x73", "\xbe\xe3",
    "\xa4\xb8", "\xa8\xa4", "\xa4\xc0", "\xbc\xda\xa4\xb8", "\xc2\xe9", "\xab\x4b\xa4\x68",
    "\xa7\x4a\xad\xa6", "\xbc\xda\xba\xb8", "\xaa\x6b\xad\xa6", "\xac\xfc\xa4\xb8",
    "\xac\xfc\xa4\xc0",
};

const WordSet& Words()
{
    return IsBig5CodePage() ? kBig5 : kGb;
}

enum class FractionStyle { TenthsAndHundredths, Hundredths, None };

struct CurrencyStyle {
    std::string_view unit;
    FractionStyle style;
    std::string_view fraction;
};

CurrencyStyle StyleOf(const std::string& currency, const WordSet& w)
{
    if (currency.empty() || currency == "10")
        return {w.yuan, FractionStyle::TenthsAndHundredths, w.fen};
    if (currency == "35")
        return {w.euro, FractionStyle::Hundredths, w.fen};
    if (currency == "43")
        return {w.pound, FractionStyle::Hundredths, w.pence};
    if (currency == "32")
        return {w.dollar, FractionStyle::Hundredths, w.cent};
    if (currency == "65")
        return {w.yuan, FractionStyle::None, ""};
    if (currency == "85" || currency == "88")
        return {w.krone, FractionStyle::Hundredths, w.ore};
    if (currency == "87")
        return {w.franc, FractionStyle::Hundredths, w.fen};
    return {w.yuan, FractionStyle::Hundredths, w.fen};
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A digit other than "0": a non-digit also counts as not being "0".
bool NotZero(char c)
{
    return c != '0';
}

std::string_view Numeral(const WordSet& w, char digit)
{
    return IsDigit(digit) ? w.digits[digit - '0'] : std::string_view();
}

// The words are built from the right: each step puts its words in front of those so far,
// straight into one buffer filled from its end, so the text is copied out once.
class Reading {
public:
    // The words of one step, in reading order.
    void Front(std::string_view a, std::string_view b = {}, std::string_view c = {})
    {
        Push(c);
        Push(b);
        Push(a);
    }
    bool Empty() const { return at_ == kSize; }
    std::string Text() const { return std::string(buffer_ + at_, kSize - at_); }

private:
    // 13 digits with their place words, the group words, the fraction words and the sign word
    // of the longest currency take well under this.
    static constexpr size_t kSize = 192;
    void Push(std::string_view text)
    {
        // Words are one or two double-byte characters: fixed sizes copy without a call.
        if (text.empty())
            return;
        at_ -= text.size();
        if (text.size() == 2)
            std::memcpy(buffer_ + at_, text.data(), 2);
        else if (text.size() == 4)
            std::memcpy(buffer_ + at_, text.data(), 4);
        else
            std::memcpy(buffer_ + at_, text.data(), text.size());
    }

    char buffer_[kSize];
    size_t at_ = kSize;
};

} // namespace

std::string DigitToCapital(char digit)
{
    return std::string(Numeral(Words(), digit));
}

namespace {

// The words of a host field, with the minus word in front when asked.
std::string ReadField(const std::string& field, const std::string& currency, bool minusWord,
                      const WordSet& w = Words())
{
    if (field.size() < 15)
        return std::string();
    const CurrencyStyle cs = StyleOf(currency, w);
    char f[15];
    field.copy(f, 15);
    // The sign is overpunched on the hundredths; the words do not show it.
    if (f[14] == '}')
        f[14] = '0';
    else if (f[14] >= 'J' && f[14] <= 'R')
        f[14] = static_cast<char>(f[14] - 'J' + '1');

    int64_t v = 0;
    for (int i = 0; i <= 12 && IsDigit(f[i]); ++i)
        v = v * 10 + (f[i] - '0');

    Reading words;
    const char tenths = f[13], hundredths = f[14];
    if (cs.style != FractionStyle::None) {
        const bool byTenths = cs.style == FractionStyle::TenthsAndHundredths;
        if (NotZero(hundredths))
            words.Front(Numeral(w, hundredths), cs.fraction);
        if (NotZero(tenths)) {
            if (byTenths)
                words.Front(Numeral(w, tenths), w.jiao);
            else
                words.Front(Numeral(w, tenths), w.ten,
                            NotZero(hundredths) ? std::string_view() : cs.fraction);
        } else if (NotZero(hundredths) && v != 0) {
            words.Front(w.digits[0]);
        }
    }
    if (words.Empty()) {
        if (v == 0) {
            Reading zero;
            zero.Front(w.digits[0], cs.unit, w.whole);
            if (minusWord)
                zero.Front(w.minus);
            return zero.Text();
        }
        words.Front(w.whole);
    }

    // Place words of indexes 0 to 12; the group places (4 and 8) have rules of their own.
    const std::string_view place[13] = {w.tenThousand, w.thousand, w.hundred, w.ten, w.hundredMillion,
                                   w.thousand, w.hundred, w.ten, w.tenThousand, w.thousand,
                                   w.hundred, w.ten, cs.unit};
    static const int64_t kPow10[13] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                       100000000, 1000000000, 10000000000, 100000000000,
                                       1000000000000};
    for (int i = 12; i >= 0; --i) {
        const char d = f[i];
        if (d != '0') {
            if (IsDigit(d))
                words.Front(Numeral(w, d), place[i]);
            continue;
        }
        if (i == 12) {
            if (v != 0)
                words.Front(cs.unit);
        } else if (i == 8) {
            if (NotZero(f[5]) || NotZero(f[6]) || NotZero(f[7]))
                words.Front(NotZero(f[9]) ? w.tenThousandZero : w.tenThousand);
            else if (NotZero(f[9]) && v > kPow10[8])
                words.Front(w.digits[0]);
        } else if (i == 4) {
            if (v >= kPow10[9])
                words.Front(NotZero(f[5]) ? w.hundredMillionZero : w.hundredMillion);
        } else if (i != 0) {
            if (NotZero(f[i + 1]) && v > kPow10[12 - i])
                words.Front(w.digits[0]);
        }
    }
    if (minusWord)
        words.Front(w.minus);
    return words.Text();
}

// The host field of an amount as NormalizeAmountText and AmountTextToAs400 give it, in one
// pass for the plain texts the money edit holds (a "-", digits, "," and one "."); false when
// the amount has more than 13 integer digits. Any other text takes the two conversions.
bool FieldOfAmount(const std::string& amount, std::string& field)
{
    bool plain = true, negative = false, point = false;
    char whole[13];
    int wholeDigits = 0, fractionDigits = 0;
    char fraction[2] = {'0', '0'};
    size_t i = 0;
    if (!amount.empty() && amount[0] == '-') {
        negative = true;
        i = 1;
    }
    for (; i < amount.size() && plain; ++i) {
        char c = amount[i];
        if (c == ',')
            continue;
        if (c == '.') {
            plain = !point;
            point = true;
        } else if (!IsDigit(c)) {
            plain = false;
        } else if (point) {
            if (fractionDigits < 2)
                fraction[fractionDigits++] = c;
        } else if (wholeDigits > 0 || c != '0') {
            if (wholeDigits == 13)
                return false;
            whole[wholeDigits++] = c;
        }
    }
    if (!plain) {
        field.clear();
        return zq::TryAmountTextToAs400(NormalizeAmountText(amount), field);
    }
    field.assign(15, '0');
    std::copy(whole, whole + wholeDigits, field.begin() + (13 - wholeDigits));
    field[13] = fraction[0];
    field[14] = fraction[1];
    if (negative)
        field[14] = field[14] == '0' ? '}' : static_cast<char>(field[14] + 25);
    return true;
}

} // namespace

std::string AmountToWords(const std::string& amount, const std::string& currency)
{
    std::string field;
    // Beyond 13 integer digits there is no field to read: no words.
    if (!FieldOfAmount(amount, field))
        return std::string();
    return ReadField(field, currency, false);
}

std::string SignedAmountToWords(const std::string& amount, const std::string& currency)
{
    return zq::SignedAmountToWords(amount, currency, IsBig5CodePage());
}

std::string zq::SignedAmountToWords(const std::string& amount, const std::string& currency, bool big5)
{
    std::string field;
    if (!FieldOfAmount(amount, field))
        return std::string();
    // Zero is neither owed nor paid: "-0.00" reads without the minus word.
    size_t firstNotZero = field.find_first_not_of('0');
    bool zero = firstNotZero == std::string::npos || (firstNotZero == 14 && field[14] == '}');
    return ReadField(field, currency, !amount.empty() && amount[0] == '-' && !zero, big5 ? kBig5 : kGb);
}

std::string AmountToChineseCapitals(const std::string& field, const std::string& currency)
{
    return ReadField(field, currency, false);
}
