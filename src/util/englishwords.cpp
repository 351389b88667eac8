#include "util/englishwords.h"

#include <cstring>
#include <string_view>

#include "util/numberhelpers.h"
#include "util/validators.h"

namespace zq {

const std::string_view kEnglishUnits[20] = {
    "",        "ONE",     "TWO",      "THREE",     "FOUR",     "FIVE",    "SIX",
    "SEVEN",   "EIGHT",   "NINE",     "TEN",       "ELEVEN",   "TWELVE",  "THIRTEEN",
    "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN",
};
const std::string_view kEnglishTens[8] = {
    "TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY",
};
const std::string_view kEnglishScales[5] = {"", "THOUSAND", "MILLION", "BILLION", "TRILLION"};

}  // namespace zq

namespace {

// The words of at most five groups, each word followed by a blank, fit here; one text is made
// of them at the end.
class WordBuffer {
public:
    void Append(std::string_view text)
    {
        std::memcpy(buffer_ + size_, text.data(), text.size());
        size_ += text.size();
    }
    void AppendWord(std::string_view word)
    {
        Append(word);
        buffer_[size_++] = ' ';
    }
    // The doubled blank that the empty scale word leaves goes with the others at the end.
    std::string_view WithoutTrailingBlanks() const
    {
        std::size_t n = size_;
        while (n > 0 && buffer_[n - 1] == ' ')
            --n;
        return {buffer_, n};
    }

private:
    // Five groups of at most "SEVEN HUNDRED SEVENTY SEVEN TRILLION " (37 bytes).
    char buffer_[256];
    std::size_t size_ = 0;
};

// One group of three digits with its scale word.
void AppendGroup(WordBuffer& out, long v, std::size_t scale)
{
    const long h = v / 100;
    const long t = (v % 100) / 10;
    const long u = v % 10;
    if (h != 0) {
        out.Append(zq::kEnglishUnits[h]);
        out.Append(" HUNDRED ");
    }
    if (t == 1) {
        out.AppendWord(zq::kEnglishUnits[10 + u]);
    } else {
        if (t >= 2)
            out.AppendWord(zq::kEnglishTens[t - 2]);
        if (u != 0)
            out.AppendWord(zq::kEnglishUnits[u]);
    }
    out.AppendWord(zq::kEnglishScales[scale]);
}

std::string Convert(const std::string& amount)
{
    std::string scratch;
    // The validation bounds the integer part to five groups, which the buffer holds.
    if (amount.empty() || !ValidateCurrency(amount, scratch))
        return {};
    const std::size_t point = amount.find('.');
    std::string_view whole = std::string_view(amount).substr(0, point);
    std::string cents = (point == std::string::npos ? std::string() : amount.substr(point + 1)) + "00";
    cents.resize(2);
    if (whole[0] == '+' || whole[0] == '-')
        whole.remove_prefix(1);

    // Groups of three from the right; the leftmost holds what remains. Written left to right,
    // which gives the words that putting each group in front would.
    WordBuffer words;
    const std::size_t groups = (whole.size() + 2) / 3;
    std::size_t begin = 0;
    for (std::size_t g = groups; g-- > 0;) {
        const std::size_t end = whole.size() - 3 * g;
        const long v = StrToLong(std::string(whole.substr(begin, end - begin)));
        if (v != 0)
            AppendGroup(words, v, g);
        begin = end;
    }
    const std::string_view text = words.WithoutTrailingBlanks();

    std::string out;
    out.reserve(text.size() + 20);
    out.append(text);
    if (StrToLong(cents) != 0) {
        if (!out.empty())
            out.append(" AND ");
        out.append(TrimLeadingChar(cents, '0'));
        out.append("/100 ONLY");
        return out;
    }
    if (!out.empty())
        out.append(" ONLY");
    return out;
}

} // namespace

std::string AmountToEnglishWords(const std::string& amount)
{
    try {
        return Convert(amount);
    } catch (...) {
        // The words are a display aid beside the amount: no failure may reach the caller.
        return {};
    }
}
