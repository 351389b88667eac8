#pragma once

#include <string>

#include "core/qjtypes.h"
#include "platform/rtl/tdatetime.h"
#include "util/decimal.h"

// The rules a guarantee's entry follows wherever it is entered or corrected: how its amounts are
// read and shown, what a deposit term and a margin account type allow, and the dates it is held
// against.
namespace zq::guarantee {

// An amount or rate as the operator left it: the number at the start of the text, thousands
// separators ignored; a text without a number is 0.
Decimal ReadNumber(const std::string& text);
// Two decimals with thousands separators; the exact value is first cut to 15 significant digits,
// then to the two decimals (12.345 shows 12.34).
std::string AmountForm(const Decimal& value);
// Exactly `decimals` decimals, rounded half away from zero, without separators.
std::string RatioForm(const Decimal& value, int decimals);

// Every margin deposit term, as a list of keys.
extern const char kDepositTerms[];
// The months a margin deposit term adds to the margin deduction date; 0 for a key that is no term.
int DepositTermMonths(const std::string& term);
// The deposit term that goes with a margin subject: "" where the subject has none (the term is
// hidden), nullptr where the subject is not one the rule knows.
const char* DepositTermOfSubject(const std::string& subject);

// What a margin account type allows: the subjects offered and the one chosen, and, for a type
// with deposit terms, the terms offered and the one chosen.
struct TMarginType {
    const char* subjects;
    const char* subject;
    const char* terms;  // nullptr: the term is hidden
    const char* term;
};
// nullptr for a type without a rule.
const TMarginType* MarginTypeOf(const std::string& type);

// The accounting date of the counter ("LoginInfo.AccDate", with or without "-"); TException
// "BLCVT00" when the setting makes no date.
TDateTime AccountingDate();
// An edit's 8 digits as a date; TException "BLCVT00" when they are not 8 digits, "BLCVT01" when
// they are no date.
TDateTime DateOf(const std::string& digits);
// The months of the guarantee's term: every month begun counts, and an end before the opening
// gives a negative term.
int TermInMonths(const std::string& opening, const std::string& end);

// The client's location: country, province and city, each given part trimmed and the first two
// followed by "-".
std::string ClientLocation(const QJProperty& client);

}  // namespace zq::guarantee
