/*
 * Looks up the unit words of a currency by its code in a small fixed table.
 */
#include "exported/currencyunits.h"

namespace zq {

namespace {

// A row with hasMinor false, such as 65, makes PutDecimals leave the decimals out of the words.
struct CurrencyRow {
    std::string_view code;
    CurrencyUnits units;
};

// Renminbi alone reads its decimals as jiao and fen; the others count minor units below 100.
constexpr CurrencyRow kCurrencies[] = {
    {"10", {kYuan, true, kJiao, true, kFen}},
    {"", {kYuan, true, kJiao, true, kFen}},
    {"35", {kOuYuan, false, kJiao, true, kFen}},
    {"43", {kBang, false, kJiao, true, kBianShi}},
    {"32", {kMeiYuan, false, kJiao, true, kMeiFen}},
    {"65", {kYuan, false, kJiao, false, kFen}},
    {"85", {kKeLang, false, kJiao, true, kOuEr}},
    {"88", {kKeLang, false, kJiao, true, kOuEr}},
    {"87", {kFaLang, false, kJiao, true, kFen}},
};

// Serves codes without a row; as hasMiddle is false, PutDecimals does not use the middle word.
constexpr CurrencyUnits kOtherCurrency = {kYuan, false, kJiao, true, kFen};

}  // namespace

CurrencyUnits UnitsOfCurrency(std::string_view code)
{
    for (const CurrencyRow& row : kCurrencies)
        if (row.code == code)
            return row.units;
    return kOtherCurrency;
}

}  // namespace zq
