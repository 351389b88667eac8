#pragma once

#include <string>

#include "core/qjtypes.h"
#include "platform/rtl/ansistring.h"

// The shared look-ups of credit lines, accounts and capital pools that the entry, detail and
// change windows show beside their fields, and the bracketed currency sign behind amounts.

// The current state of the credit line whose business link number is the record's "CRLBUS": the
// first row of the reply, empty when there is none. The whole record goes in the request, its
// "CRLNUM" set from "CRLBUS". A failed request shows "LOQTO01" and gives back the record as passed
// with "ERRFLG" "01".
QJProperty QueryCreditLine(QJProperty record);

// Checks that the account exists and that its type is one the allowed text lists ("YH", "NB",
// "QY", "XJ", "QY|NB"; empty allows every type), fills record with the account and returns its
// name, followed by its balance when the account is of the operator's branch. An account of 8
// characters or fewer is a short code. branch, when not empty, goes in the request. Every
// failure clears record and raises TException.
AnsiString QueryAccountInfo(const std::string& account, QJProperty& record, const std::string& allowedTypes,
                            const std::string& branch);

// The text of the account's capital-pool amount, beginning with a blank so that it follows the
// account's text; empty when the account has none. A failed request is shown and gives the empty
// text. The last two texts are not read.
AnsiString QueryCapitalPool(const std::string& account, const std::string& kind, const std::string& unused1,
                            const std::string& unused2);
// The same, handing back the pool's record; record stays as it was when the reply holds none or
// the request fails.
AnsiString QueryCapitalPoolRecord(QJProperty& record, const std::string& account, const std::string& kind,
                                  const std::string& unused);

// "(￥)", "(RUB)", "(US$)", "(EUR)" or "(J)" for the currency numbers 10, 27, 32, 35 and 65 (blanks
// around the number do not count); the empty text for any other.
std::string CurrencySuffix(const std::string& currencyNumber);
