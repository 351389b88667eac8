#pragma once

#include <optional>
#include <string>

#include "core/qjtypes.h"
#include "util/decimal.h"

class TCustomQJEdit;
class TQJLabel;
class TQJMoneyEdit;
class TTemplateFrm;

// The look-ups beside the fields of a letter of credit that its entry and change windows share:
// the credit line with its rate, the margin and fee accounts, the beneficiary and the opening
// bank, and the checks of the used credit and the margin against what the look-ups found.
namespace zq::credit {

// A credit line of letters of credit as a window last learned it, for the link number it was
// loaded or picked for.
struct TLetterCreditLine {
    std::string link;
    Decimal available;
    std::string currency;
};
// The line of a credit-line record ("CRLBUS", "CRLAVE", "CRYNUM").
TLetterCreditLine LineOf(const QJProperty& line);

// The credit-line picker over the applicant's lines of letters of credit in the currency: the
// chosen line's record ("CRLBUS", "CRLAVE" as the server sent it, "CONTRT", "CRYNUM").
std::optional<QJProperty> PickCreditLine(const std::string& currency, const std::string& applicant);
// The credit exchange rate of the currency ("LGEXRQRY", told in the form's status), as the server
// sent it; empty when the reply has no rate.
std::string QueryCreditRate(TTemplateFrm& form, const std::string& currency);

// The accounts of a letter: its margin account, in the letter's currency, and its fee account, in
// renminbi under the fee subject; both among the applicant's enterprise accounts of its branch.
enum class TLetterAccount { Margin, Fee };
struct TPickedAccount {
    std::string number;
    // The available balance, with separators and two decimals.
    std::string balance;
};
std::optional<TPickedAccount> PickAccount(TLetterAccount kind, const std::string& applicant,
                                          const std::string& currency, const std::string& branch);

// The beneficiary association chosen in its list ("TRSNUM", "FODUSR", "FODADR").
std::optional<QJProperty> PickBeneficiary();
// The bank deposit-term association chosen in its list ("CERNUM", "SAVDAT", "FEERAT", "BAKNAM").
std::optional<QJProperty> PickBankTerm();

// The used credit of a line: more than 0, and, in the line's currency (converted by the rate when
// the letter's currency is another), no more than the line's available amount. Only the line the
// window knows for the link number now in its field counts; any other number has none, and a
// used credit is refused. A missing rate refuses with the rate's caption. The refusal focuses the
// used credit.
bool CheckCreditUse(const std::optional<TLetterCreditLine>& line, const TCustomQJEdit* link, TCustomQJEdit* used,
                    const TQJMoneyEdit* rate, const std::string& currency);
// The margin: more than 0 and no more than the balance the margin account's label keeps.
bool CheckMarginUse(TCustomQJEdit* margin, const TQJLabel* balance);

}  // namespace zq::credit
