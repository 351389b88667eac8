#include "exported/chineseamount.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "exported/currencyunits.h"
#include "exported/hostamount.h"
#include "exported/wordtables.h"

namespace {

using zq::Word;

// Words are found from the right and put in front, straight into place in one buffer.
class ReversedWords {
public:
    explicit ReversedWords(bool big5) : big5_(big5) {}

    void Put(Word w) { Prepend(zq::WordText(w, big5_)); }
    void PutDigit(char digit) { Prepend(zq::DigitWord(digit - '0', true, big5_)); }
    bool Empty() const { return pos_ == kSize; }
    QJString Join() const { return QJString(buffer_ + pos_, kSize - pos_); }

private:
    // The longest amount takes 70 bytes: 13 places of at most 6, the decimals 10.
    static constexpr std::size_t kSize = 128;

    void Prepend(std::string_view word)
    {
        pos_ -= word.size();
        // Words are one or two characters: fixed-size copies stay inline.
        if (word.size() == 2)
            std::memcpy(buffer_ + pos_, word.data(), 2);
        else if (word.size() == 4)
            std::memcpy(buffer_ + pos_, word.data(), 4);
        else
            std::memcpy(buffer_ + pos_, word.data(), word.size());
    }

    char buffer_[kSize];
    std::size_t pos_ = kSize;
    bool big5_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void PutDecimals(ReversedWords& r, const char d[15], bool anyInteger, const zq::CurrencyUnits& u)
{
    if (!u.hasMinor)
        return;
    const char tenth = d[13];
    const char hundredth = d[14];
    if (hundredth != '0') {
        r.Put(u.minor);
        r.PutDigit(hundredth);
    }
    if (tenth == '0') {
        if (hundredth != '0' && anyInteger)
            r.Put(zq::kLing);
        return;
    }
    if (u.hasMiddle) {
        r.Put(u.middle);
        r.PutDigit(tenth);
        return;
    }
    if (hundredth == '0')
        r.Put(u.minor);
    r.Put(zq::kCapTen);
    r.PutDigit(tenth);
}

// The place word of positions 1 to 13 (index 0 to 12) when the digit is not zero.
constexpr Word kPlaceWord[13] = {
    zq::kWan, zq::kCapThousand, zq::kCapHundred, zq::kCapTen, zq::kYi,
    zq::kCapThousand, zq::kCapHundred, zq::kCapTen, zq::kWan,
    zq::kCapThousand, zq::kCapHundred, zq::kCapTen, zq::kYuan,
};

// Words of a field that has passed IsHostField; zero tells an amount with no digit word.
QJString FieldWords(std::string_view field, std::string_view currency, bool& zero)
{
    const bool big5 = IsSystemBig5();
    const zq::CurrencyUnits units = zq::UnitsOfCurrency(currency);
    char d[15];
    for (std::size_t i = 0; i < 15; ++i)
        d[i] = field[i];
    if (d[14] == '}')
        d[14] = '0';
    else if (d[14] >= 'J')
        d[14] = static_cast<char>(d[14] - 25);

    // nonZeroLeft[i]: a digit other than "0" stands left of position i + 1.
    bool nonZeroLeft[13];
    bool seen = false;
    for (std::size_t i = 0; i < 13; ++i) {
        nonZeroLeft[i] = seen;
        seen = seen || d[i] != '0';
    }
    const bool anyInteger = seen;
    const bool wanGroup = d[5] != '0' || d[6] != '0' || d[7] != '0';

    ReversedWords r(big5);
    PutDecimals(r, d, anyInteger, units);
    zero = !anyInteger && r.Empty();
    if (zero) {
        ReversedWords words(big5);
        words.Put(zq::kZheng);
        words.Put(units.main);
        words.Put(zq::kLing);
        return words.Join();
    }
    if (r.Empty())
        r.Put(zq::kZheng);

    for (std::size_t i = 13; i-- > 0;) {
        const char digit = d[i];
        const Word place = i == 12 ? units.main : kPlaceWord[i];
        if (digit != '0') {
            r.Put(place);
            r.PutDigit(digit);
            continue;
        }
        switch (i) {
        case 12:
            if (anyInteger)
                r.Put(units.main);
            break;
        case 8:  // the 万 digit
            if (wanGroup)
                r.Put(d[9] != '0' ? zq::kWanLing : zq::kWan);
            else if (d[9] != '0' && nonZeroLeft[5])
                r.Put(zq::kLing);  // 亿 words, then the 仟 digit: one "零" as every other gap
            break;
        case 4:  // the 亿 digit
            if (nonZeroLeft[4])
                r.Put(d[5] != '0' ? zq::kYiLing : zq::kYi);
            break;
        case 0:
            break;
        default:
            if (d[i + 1] != '0' && nonZeroLeft[i])
                r.Put(zq::kLing);
            break;
        }
    }
    return r.Join();
}

QJString AmountWords(const std::string& amount, const std::string& currency, bool& zero)
{
    zero = false;
    const QJString field = CurrencyToAs400(amount);
    if (!zq::IsHostAmountField(field))
        return {};
    return FieldWords(field, currency, zero);
}

}  // namespace

QJString Change_to_Ucase(char c, bool capital)
{
    if (!IsDigit(c))
        return {};
    return QJString(zq::DigitWord(c - '0', capital, IsSystemBig5()));
}

QJString Change_to_Ucase(const std::string& text, bool capital)
{
    const bool big5 = IsSystemBig5();
    QJString out;
    out.reserve(text.size() * 2);
    for (char c : text)
        if (IsDigit(c))
            out.append(zq::DigitWord(c - '0', capital, big5));
    return out;
}

QJString As400ToUpcase(const std::string& field, const std::string& currency)
{
    if (!zq::IsHostAmountField(field))
        return {};
    bool zero = false;
    return FieldWords(field, currency, zero);
}

QJString StrToUpcase(const std::string& amount, const std::string& currency)
{
    bool zero = false;
    return AmountWords(amount, currency, zero);
}

QJString AmountToUpcase(const std::string& amount, const std::string& currency)
{
    bool zero = false;
    QJString words = AmountWords(amount, currency, zero);
    // A negative zero is no debt: 零元整 carries no minus word.
    if (words.empty() || zero || amount.empty() || amount[0] != '-')
        return words;
    return QJString(zq::WordText(zq::kFu, IsSystemBig5())) + words;
}
