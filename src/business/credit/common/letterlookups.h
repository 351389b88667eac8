#pragma once

#include <optional>
#include <string>

#include "business/lookup/pickers.h"
#include "core/qjtypes.h"
#include "util/decimal.h"

class TControl;
class TCustomQJEdit;
class TQJLabel;
class TQJLabeledComboBox;
class TQJMoneyEdit;
class TTemplateFrm;

// The look-ups beside the fields of a letter of credit that its entry and change windows share:
// the credit line with its rate and the margin and fee accounts, with the presets of a letter (the
// beneficiary and the opening bank are the look-up layer's pickers as they are), and the checks of
// the used credit and the margin against what the look-ups found.
namespace zq::credit {

// A credit line of letters of credit as a window last learned it, for the link number it was
// loaded or picked for.
struct TLetterCreditLine {
    std::string link;
    Decimal available;
    std::string currency;
};
// The line of a credit-line record ("CRLBUS", "CRLAVE", "CRYNUM"), or of a line picked.
TLetterCreditLine LineOf(const QJProperty& line);
TLetterCreditLine LineOf(const lookup::TChosenCreditLine& line);

// The credit line the server holds for the link number in the field (untrimmed), asked in the
// letter's currency and for its applicant where they are set; the request itself, with "ERRFLG",
// after a failure the look-up showed.
QJProperty QueryLetterCreditLine(const TCustomQJEdit* link, const TQJLabeledComboBox* currency,
                                 const TCustomQJEdit* applicant);

// The credit-line picker over the applicant's lines of letters of credit in the currency.
std::optional<lookup::TChosenCreditLine> PickCreditLine(const std::string& currency, const std::string& applicant);
// The credit exchange rate of the currency ("LGEXRQRY", told in the form's status), as the server
// sent it; empty when the reply has no rate.
std::string QueryCreditRate(TTemplateFrm& form, const std::string& currency);

// The accounts of a letter: its margin account, in the letter's currency, and its fee account, in
// renminbi under the fee subject; both among the applicant's enterprise accounts of its branch.
enum class TLetterAccount { Margin, Fee };
std::optional<lookup::TChosenAccount> PickAccount(TLetterAccount kind, const std::string& applicant,
                                                  const std::string& currency, const std::string& branch);

// The beneficiary association and the opening bank picked into a letter's fields and shown, under
// a guard of the form (a failure in its box, then "操作失败"); the association's number, nothing
// without a choice.
struct TBeneficiaryFields {
    TCustomQJEdit* number;
    TCustomQJEdit* name;
    TCustomQJEdit* address;
};
std::optional<std::string> PickBeneficiaryInto(TTemplateFrm& form, const TBeneficiaryFields& fields);
struct TOpeningBankFields {
    TCustomQJEdit* name;
    TQJLabel* term;
    TQJLabel* feeRate;
    TControl* line;  // the term and the fee rate with their captions
};
std::optional<std::string> PickOpeningBankInto(TTemplateFrm& form, const TOpeningBankFields& fields);

// The used credit of a line: more than 0, and, in the line's currency (converted by the rate when
// the letter's currency is another), no more than the line's available amount. Only the line the
// window knows for the link number now in its field counts; any other number has none, and a
// used credit is refused. A missing rate refuses with the rate's caption. The refusal focuses the
// used credit. heldBefore: what the letter already holds of the line, in the letter's currency,
// which only the increase over it has to find available.
bool CheckCreditUse(const std::optional<TLetterCreditLine>& line, const TCustomQJEdit* link, TCustomQJEdit* used,
                    const TQJMoneyEdit* rate, const std::string& currency, const Decimal& heldBefore = Decimal());
// The margin: more than 0 and no more than the balance the margin account's label keeps.
bool CheckMarginUse(TCustomQJEdit* margin, const TQJLabel* balance);

}  // namespace zq::credit
