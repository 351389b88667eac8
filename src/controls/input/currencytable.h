#pragma once

#include <string_view>

#include "core/qjtypes.h"

// The money edit's 33 currencies, one record each with the keys "Number", "Code", "Sign" (GB),
// "Big5Sign" and "Name" (the GB name), read once from the table's text and never changed.
namespace zq::input {

const QJPropertyVector& CurrencyTable();
// The first record whose Code is the code, compared exactly; nullptr when there is none.
const QJProperty* FindCurrency(std::string_view code);

}  // namespace zq::input
