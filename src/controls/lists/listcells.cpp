/*
 * Turns field values into cell text, and cell text into export values, sums and sort keys, with
 * the column kind choosing the rule. ColumnKindOfTag gives the kind that the other functions take.
 * CellText works on the raw value, while the export, amount and sort functions read the text as
 * shown and so have to undo its formatting. For sorting, SortKeyOf prepares each cell and
 * CompareSortKeys compares two prepared keys.
 */
#include "controls/lists/listcells.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/win/asciicase.h"
#include "util/amountconvert.h"
#include "util/numberhelpers.h"

TColumnKind ColumnKindOfTag(int tag, bool wholeAmounts)
{
    switch (tag) {
    case 1:
    case 4: return TColumnKind::Whole;
    case 2:
    case 3: return TColumnKind::Amount;
    case 5: return TColumnKind::Rate;
    case 6: return wholeAmounts ? TColumnKind::WholeAmount : TColumnKind::Text;
    default: return TColumnKind::Text;
    }
}

QJString CellText(TColumnKind kind, const std::string& value)
{
    // Checked before the kind, so that an empty value is not formatted as a number.
    if (value.empty())
        return {};
    switch (kind) {
    // Separators already in the value are dropped first, so "1,234.5" and "1234.5" show alike.
    case TColumnKind::Amount: return FormatAmount(UnformatAmount(value), 2);
    case TColumnKind::Rate:
        try {
            return FormatRate(value);
        } catch (const std::exception&) {
            return value;  // a number too large to show as a percentage stays as it came
        }
    case TColumnKind::WholeAmount: return FormatAmount(UnformatAmount(value), 0);
    default: return value;
    }
}

char* WriteExportValue(char* out, TColumnKind kind, std::string_view shown)
{
    switch (kind) {
    case TColumnKind::Amount:
    case TColumnKind::WholeAmount: return WriteUnformattedAmount(out, shown);
    case TColumnKind::Rate: return WritePlainPercentAsFraction(out, shown);
    // Copies the bytes without a closing zero; the returned end is what marks the length.
    default: std::memcpy(out, shown.data(), shown.size()); return out + shown.size();
    }
}

void AppendExportValue(std::string& out, TColumnKind kind, std::string_view shown)
{
    const size_t start = out.size();
    // Makes the full room first, since WriteExportValue writes through a bare pointer, and cuts
    // the text back to the real end afterwards.
    out.resize(start + ExportRoom(shown));
    if (const char* end = WriteExportValue(out.data() + start, kind, shown)) {
        out.resize(static_cast<size_t>(end - out.data()));
        return;
    }
    // Only a rate gets here. The reserved room is taken off again before the slower parse appends
    // its result.
    out.resize(start);
    try {
        // The parse finishes before anything is appended, so if it throws, out still ends at start
        // and takes the shown text instead.
        out += ParsePercentText(std::string(shown));
    } catch (const std::exception&) {
        out += shown;
    }
}

QJString ExportValue(TColumnKind kind, const std::string& shown)
{
    std::string out;
    AppendExportValue(out, kind, shown);
    return out;
}

zq::Decimal AmountOfCell(std::string_view shown)
{
    zq::Decimal value;
    if (!zq::Decimal::TryParse(UnformatAmount(std::string(shown)), value))
        return {};
    try {
        // 1234.56789 becomes 1234.5679. Going through the currency type makes an amount beyond its
        // range throw, and that cell then counts as 0.
        return zq::Decimal::FromCurrency(value.Round(4).ToCurrency());
    } catch (const std::overflow_error&) {
        return {};
    }
}

TSortKey SortKeyOf(TColumnKind kind, std::string_view shown)
{
    TSortKey key;
    switch (kind) {
    case TColumnKind::Whole: key.number = zq::Decimal::FromInt(StrToLong(std::string(shown))); break;
    case TColumnKind::Amount: key.number = AmountOfCell(shown); break;
    // "5.25%" sorts as 5.25. An empty cell keeps the key's 0, and the check also stops size() - 1
    // from wrapping round.
    case TColumnKind::Rate:
        // The percent sign goes; what is left reads as far as it is a number.
        if (!shown.empty())
            key.number = zq::Decimal::ParseLeading(UnformatAmount(std::string(shown.substr(0, shown.size() - 1))));
        break;
    case TColumnKind::WholeAmount:
        key.number = zq::Decimal::FromInt(StrToLong(UnformatAmount(std::string(shown))));
        break;
    case TColumnKind::Text:
        key.text.resize(shown.size());
        std::transform(shown.begin(), shown.end(), key.text.begin(), zq::AsciiUpper);
        break;
    }
    return key;
}

int CompareSortKeys(TColumnKind kind, const TSortKey& a, const TSortKey& b)
{
    // Both keys must have been made for this same kind, because SortKeyOf fills either the number
    // or the text, not both.
    if (kind != TColumnKind::Text)
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    const size_t n = std::min(a.text.size(), b.text.size());
    // Compared as unsigned bytes, so that bytes above 127 sort after ASCII. "AB" against "AD"
    // gives 66 - 68 = -2; "AB" against "ABC" has no differing byte and gives 2 - 3 = -1.
    for (size_t i = 0; i < n; ++i)
        if (a.text[i] != b.text[i])
            return static_cast<unsigned char>(a.text[i]) - static_cast<unsigned char>(b.text[i]);
    return static_cast<int>(a.text.size()) - static_cast<int>(b.text.size());
}
