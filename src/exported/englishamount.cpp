#include "exported/englishamount.h"

#include <string_view>

#include "exported/validation.h"
#include "exported/wordtables.h"
#include "util/numberhelpers.h"

namespace {

void AppendWord(std::string& out, std::string_view word)
{
    out.append(word);
    out += ' ';
}

// One group of three digits with its scale word, each word followed by a blank.
void AppendGroup(std::string& out, long v, std::size_t scale)
{
    const long h = v / 100;
    const long t = (v % 100) / 10;
    const long u = v % 10;
    if (h != 0) {
        out.append(EnglishOnes[h]);
        out.append(" HUNDRED ");
    }
    if (t == 1) {
        AppendWord(out, EnglishOnes[10 + u]);
    } else {
        if (t >= 2)
            AppendWord(out, EnglishTens[t - 2]);
        if (u != 0)
            AppendWord(out, EnglishOnes[u]);
    }
    AppendWord(out, EnglishScales[scale]);
}

QJString Convert(const std::string& amount)
{
    if (amount.empty() || !IsCurrency(amount))
        return {};
    const std::size_t point = amount.find('.');
    std::string_view whole = std::string_view(amount).substr(0, point);
    std::string cents =
        (point == std::string::npos ? std::string() : amount.substr(point + 1)) + "00";
    cents.resize(2);
    if (whole[0] == '+' || whole[0] == '-')
        whole.remove_prefix(1);

    // Groups of three from the right; the leftmost holds what remains. Written left to right,
    // which gives the words that putting each group in front would.
    std::string words;
    words.reserve(192);
    const std::size_t groups = (whole.size() + 2) / 3;
    std::size_t begin = 0;
    for (std::size_t g = groups; g-- > 0;) {
        const std::size_t end = whole.size() - 3 * g;
        const long v = StrToLong(std::string(whole.substr(begin, end - begin)));
        if (v != 0)
            AppendGroup(words, v, g);
        begin = end;
    }
    QJString out = TrimRightSpace(words);

    if (StrToLong(cents) != 0) {
        if (!out.empty())
            out.append(" AND ");
        out.append(TrimLeftChar(cents, '0'));
        out.append("/100 ONLY");
        return out;
    }
    if (!out.empty())
        out.append(" ONLY");
    return out;
}

}  // namespace

QJString StrToEngUpcase(const std::string& amount)
{
    try {
        return Convert(amount);
    } catch (...) {
        return {};
    }
}
