#pragma once

#include <optional>
#include <string>

#include "core/qjtypes.h"

// The pickers of the business windows, one helper each. A helper holds the picker's presets,
// makes it, shows it modally and frees it on every path; the choice comes back, or nothing when
// the operator chose none. Errors go on to the caller (a handler runs it under its guard).
namespace zq::lookup {

// The host's client window for an ordinary client, the applicant: the chosen client's record
// ("CLTNBR", "MNGBRN", "CLTNAM", ...).
std::optional<QJProperty> PickApplicant();
// The same for a bank: clients of type "BK" of the head office, neither of them to change.
std::optional<QJProperty> PickBank();

// What the account search starts from; an empty text presets nothing.
struct TAccountFilter {
    std::string type{};         // "OPTTYP", locked: "QY" enterprise, "YH" bank, "NB" internal, "XJ" cash
    std::string client{};       // "CLTNBR"
    std::string currency{};     // "CCYNBR"
    std::string branch{};       // "BRNNBR", locked when the branch list holds it
    std::string item{};         // "ITMCOD"
    std::string name{};         // "ACTNAM"
    std::string passive{};      // "ACTTYP": "0" or "B", the kinds of enterprise account it offers
    bool boundOnly = false;     // "BNDFLG": only the accounts a margin may be deducted from
    bool openCurrency = false;  // "ISGFLG": the currency stays open where the lock would fix it
};
// What the account search locks besides the filter's type and branch.
enum class TAccountLock {
    Currency,         // "0": a margin account, in the guarantee's currency
    Nothing,          // "1"
    CurrencyAndItem,  // "2": the currency, and the item at "22201"
};
struct TChosenAccount {
    std::string number{};
    std::string branch{};        // the branch as the list names it
    std::string name{};
    std::string balance{};       // available, with separators and two decimals
    std::string currency{};      // the number as received, blanks included
    std::string currencySign{};  // "(￥)", "(US$)", ...; empty for a currency without one
    QJProperty row;              // the whole row of the search
};
// The account search, querying at once.
std::optional<TChosenAccount> PickAccount(const TAccountFilter& filter, TAccountLock lock);

// The credit lines offered; every field goes in the request, empty or not.
struct TCreditLineFilter {
    std::string type{};      // "CRLTYP": "C" the enterprise's lines
    std::string currency{};  // "CRYNUM"
    std::string client{};    // "CLTNBR"
    std::string business{};  // "BUSTYP": "0030" guarantees
};
struct TChosenCreditLine {
    std::string link{};          // "CRLBUS"
    std::string available{};     // "CRLAVE", as the server sent it
    std::string contract{};      // "CONTRT"
    std::string currency{};      // "CRYNUM"
    std::string currencySign{};  // of the line's currency
    QJProperty row;              // the whole row, its codes' names beside them
};
// The credit-line picker, with the lines queried while it is made.
std::optional<TChosenCreditLine> PickCreditLine(const TCreditLineFilter& filter);
// The same with the condition record as the caller builds it, every field sent as it is.
std::optional<TChosenCreditLine> PickCreditLine(const QJProperty& condition);

// The association lists as pickers, queried by the operator.
struct TChosenBankTerm {
    std::string serial{};    // "CERNUM"
    std::string term{};      // "SAVDAT", in months
    std::string feeRate{};   // "FEERAT"
    std::string bankName{};  // "BAKNAM"
};
std::optional<TChosenBankTerm> PickBankTerm();
struct TChosenBeneficiary {
    std::string serial{};   // "TRSNUM"
    std::string name{};     // "FODUSR"
    std::string address{};  // "FODADR"
};
std::optional<TChosenBeneficiary> PickBeneficiary();

}  // namespace zq::lookup
