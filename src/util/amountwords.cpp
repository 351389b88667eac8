#include "util/amountwords.h"

#include <cstdint>
#include <string_view>

#include "util/amountconvert.h"
#include "util/validators.h"

namespace zq {
bool TryAmountTextToAs400(const std::string& amount, std::string& field);
}

namespace {

struct WordSet {
    const char* minus;
    const char* digits[10];
    const char* ten;
    const char* hundred;
    const char* thousand;
    const char* tenThousand;
    const char* hundredMillion;
    const char* tenThousandZero;
    const char* hundredMillionZero;
    const char* whole;
    const char* yuan;
    const char* jiao;
    const char* fen;
    const char* euro;
    const char* pound;
    const char* pence;
    const char* krone;
    const char* ore;
    const char* franc;
    const char* dollar;
    const char* cent;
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
    const char* unit;
    FractionStyle style;
    const char* fraction;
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

std::string Numeral(const WordSet& w, char digit)
{
    return IsDigit(digit) ? w.digits[digit - '0'] : "";
}

// Each step puts its words in front of those built so far.
void Prepend(std::string& words, std::string_view part)
{
    words.insert(0, part);
}

} // namespace

std::string DigitToCapital(char digit)
{
    return Numeral(Words(), digit);
}

std::string AmountToChineseCapitals(const std::string& field, const std::string& currency)
{
    if (field.size() < 15)
        return std::string();
    const WordSet& w = Words();
    CurrencyStyle cs = StyleOf(currency, w);
    std::string f = field.substr(0, 15);
    // The sign is overpunched on the hundredths; the words do not show it.
    char& last = f[14];
    if (last == '}')
        last = '0';
    else if (last >= 'J' && last <= 'R')
        last = static_cast<char>(last - 'J' + '1');

    int64_t v = 0;
    for (int i = 0; i <= 12 && IsDigit(f[static_cast<size_t>(i)]); ++i)
        v = v * 10 + (f[static_cast<size_t>(i)] - '0');

    std::string words;
    const char tenths = f[13], hundredths = f[14];
    if (cs.style == FractionStyle::TenthsAndHundredths) {
        if (NotZero(hundredths))
            words = Numeral(w, hundredths) + w.fen;
        if (NotZero(tenths))
            Prepend(words, Numeral(w, tenths) + w.jiao);
        else if (NotZero(hundredths) && v != 0)
            Prepend(words, w.digits[0]);
    } else if (cs.style == FractionStyle::Hundredths) {
        if (NotZero(hundredths))
            words = Numeral(w, hundredths) + cs.fraction;
        if (NotZero(tenths))
            Prepend(words, Numeral(w, tenths) + w.ten + (NotZero(hundredths) ? "" : cs.fraction));
        else if (NotZero(hundredths) && v != 0)
            Prepend(words, w.digits[0]);
    }
    if (words.empty()) {
        if (v == 0)
            return std::string(w.digits[0]) + cs.unit + w.whole;
        words = w.whole;
    }

    // Place words of indexes 0 to 12; the group places (4 and 8) have rules of their own.
    const char* const place[13] = {w.tenThousand, w.thousand, w.hundred, w.ten, w.hundredMillion,
                                   w.thousand, w.hundred, w.ten, w.tenThousand, w.thousand,
                                   w.hundred, w.ten, cs.unit};
    auto at = [&](int i) { return f[static_cast<size_t>(i)]; };
    auto pow10 = [](int n) {
        int64_t p = 1;
        while (n-- > 0)
            p *= 10;
        return p;
    };
    for (int i = 12; i >= 0; --i) {
        char d = at(i);
        if (d != '0') {
            Prepend(words, Numeral(w, d) + (IsDigit(d) ? place[i] : ""));
            continue;
        }
        const int power = 12 - i;
        if (i == 12) {
            if (v != 0)
                Prepend(words, cs.unit);
        } else if (i == 8) {
            if (NotZero(at(5)) || NotZero(at(6)) || NotZero(at(7)))
                Prepend(words, NotZero(at(9)) ? w.tenThousandZero : w.tenThousand);
            else if (NotZero(at(9)) && v > pow10(8))
                Prepend(words, w.digits[0]);
        } else if (i == 4) {
            if (v >= pow10(9))
                Prepend(words, NotZero(at(5)) ? w.hundredMillionZero : w.hundredMillion);
        } else if (i != 0) {
            if (NotZero(at(i + 1)) && v > pow10(power))
                Prepend(words, w.digits[0]);
        }
    }
    return words;
}

std::string AmountToWords(const std::string& amount, const std::string& currency)
{
    std::string field;
    // Beyond 13 integer digits there is no field to read: no words.
    if (!zq::TryAmountTextToAs400(NormalizeAmountText(amount), field))
        return std::string();
    return AmountToChineseCapitals(field, currency);
}

std::string SignedAmountToWords(const std::string& amount, const std::string& currency)
{
    std::string field;
    if (!zq::TryAmountTextToAs400(NormalizeAmountText(amount), field))
        return std::string();
    std::string words = AmountToChineseCapitals(field, currency);
    // Zero is neither owed nor paid: "-0.00" reads without the minus word.
    bool zero = field.find_first_not_of('0') == 14 && field[14] == '}';
    zero = zero || field.find_first_not_of('0') == std::string::npos;
    if (!amount.empty() && amount[0] == '-' && !zero)
        return Words().minus + words;
    return words;
}
