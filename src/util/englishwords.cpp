#include "util/englishwords.h"

#include "util/numberhelpers.h"
#include "util/validators.h"

namespace {

const char* const kUnits[20] = {"",        "ONE",     "TWO",       "THREE",    "FOUR",
                                "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
                                "TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                                "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
const char* const kTens[8] = {"TWENTY", "THIRTY",  "FORTY",  "FIFTY",
                              "SIXTY",  "SEVENTY", "EIGHTY", "NINETY"};
const char* const kScales[5] = {"", "THOUSAND", "MILLION", "BILLION", "TRILLION"};

std::string GroupWords(long v, int group)
{
    std::string out;
    long h = v / 100, r = v % 100, t = r / 10, u = r % 10;
    if (h != 0)
        out += std::string(kUnits[h]) + " HUNDRED ";
    if (t == 0 && u != 0)
        out += std::string(kUnits[u]) + " ";
    else if (t == 1)
        out += std::string(kUnits[10 + u]) + " ";
    else if (t >= 2) {
        out += std::string(kTens[t - 2]) + " ";
        if (u != 0)
            out += std::string(kUnits[u]) + " ";
    }
    out += std::string(kScales[group]) + " ";
    return out;
}

} // namespace

std::string AmountToEnglishWords(const std::string& amount)
{
    if (amount.empty())
        return std::string();
    std::string scratch;
    if (!ValidateCurrency(amount, scratch))
        return std::string();
    try {
        size_t point = amount.find('.');
        std::string whole = amount.substr(0, point);
        std::string cents = point == std::string::npos ? std::string() : amount.substr(point + 1);
        if (!whole.empty() && (whole[0] == '+' || whole[0] == '-'))
            whole.erase(0, 1);
        cents = (cents + "00").substr(0, 2);

        std::string words;
        int group = 0;
        for (long p = static_cast<long>(whole.size()) - 1; p >= 0; p -= 3, ++group) {
            long from = p >= 2 ? p - 2 : 0;
            long v = StrToLong(whole.substr(static_cast<size_t>(from), static_cast<size_t>(p - from + 1)));
            if (v != 0)
                words.insert(0, GroupWords(v, group));
        }
        words = TrimRightBlanks(words);

        long c = StrToLong(cents);
        std::string centDigits = TrimLeadingChar(cents, '0');
        std::string result;
        if (c != 0 && words.empty())
            result = centDigits + "/100 ONLY";
        else if (c != 0)
            result = words + " AND " + centDigits + "/100 ONLY";
        else if (!words.empty())
            result = words + " ONLY";
        return TrimRightBlanks(result);
    } catch (...) {
        // The words are a display aid beside the amount: no failure may reach the edit.
        return std::string();
    }
}
