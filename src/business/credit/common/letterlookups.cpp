/*
 * Gets a letter's credit line, rate, accounts, beneficiary and opening bank from the server or
 * from pickers, and checks the amounts typed against them. A credit line arrives as a queried
 * record or as a picked line; LineOf brings both to one form, which the window hands to
 * CheckCreditUse. The two functions ending in Into write straight into the window's fields, while
 * the other look-ups return what they found. Nothing is kept here between calls.
 */
#include "business/credit/common/letterlookups.h"

#include "business/credit/common/letterfields.h"
#include "business/guarantee/common/guaranteerules.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjmoneyedit.h"
#include "core/stringhelpers.h"
#include "forms/guard.h"

using zq::forms::FailureInBox;
using zq::forms::Guard;
using zq::forms::Refuse;

namespace zq::credit {
namespace {

Decimal NumberOf(const TCustomQJEdit* edit) { return guarantee::ReadNumber(TrimmedText(edit)); }

}  // namespace

TLetterCreditLine LineOf(const QJProperty& line)
{
    // The link is trimmed because CheckCreditUse compares it with the trimmed text of the link
    // field; the currency is kept, and later compared, as it came.
    return {TrimString(line.GetValue("CRLBUS")), guarantee::ReadNumber(line.GetValue("CRLAVE")),
            line.GetValue("CRYNUM")};
}

TLetterCreditLine LineOf(const lookup::TChosenCreditLine& line)
{
    return {TrimString(line.link), guarantee::ReadNumber(line.available), line.currency};
}

QJProperty QueryLetterCreditLine(const TCustomQJEdit* link, const TQJLabeledComboBox* currency,
                                 const TCustomQJEdit* applicant)
{
    QJProperty request{{"CRLBUS", link->GetText().Std()}, {"BUSTYP", "0040"}, {"CRLTYP", "C"}};
    if (currency->ItemIndex() >= 0)
        request["CRYNUM"] = currency->GetKey().Std();
    if (!IsBlank(applicant))
        request["CLTNBR"] = TrimmedText(applicant);
    return QueryCreditLine(request);
}

std::optional<std::string> PickBeneficiaryInto(TTemplateFrm& form, const TBeneficiaryFields& fields)
{
    std::optional<std::string> number;
    // A choice given up leaves the lambda early with number still unset. It is assigned last, so a
    // failure while the fields are being filled also returns nothing, though some of them may
    // already hold the new text.
    Guard(form, FailureInBox(business::kFailed), [&] {
        const auto beneficiary = lookup::PickBeneficiary();
        if (!beneficiary)
            return;
        fields.number->SetText(AnsiString(beneficiary->serial));
        fields.name->SetText(AnsiString(beneficiary->name));
        fields.address->SetText(AnsiString(beneficiary->address));
        fields.name->SetVisible(true);
        fields.address->SetVisible(true);
        number = beneficiary->serial;
    });
    return number;
}

std::optional<std::string> PickOpeningBankInto(TTemplateFrm& form, const TOpeningBankFields& fields)
{
    std::optional<std::string> number;
    Guard(form, FailureInBox(business::kFailed), [&] {
        const auto bank = lookup::PickBankTerm();
        if (!bank)
            return;
        fields.name->SetText(AnsiString(bank->bankName));
        fields.term->SetCaption(AnsiString(bank->term));
        fields.feeRate->SetCaption(AnsiString(bank->feeRate));
        fields.line->SetVisible(true);
        number = bank->serial;
    });
    return number;
}

std::optional<lookup::TChosenCreditLine> PickCreditLine(const std::string& currency, const std::string& applicant)
{
    return lookup::PickCreditLine({.type = "C", .currency = currency, .client = applicant, .business = "0040"});
}

std::string QueryCreditRate(TTemplateFrm& form, const std::string& currency)
{
    const QJPropertyVector rates = QueryExchangeRate(form, currency, "查询中...", "授信汇率查询成功");
    return rates.empty() ? std::string() : std::string(rates.front().GetValue("EXGRAT"));
}

std::optional<lookup::TChosenAccount> PickAccount(TLetterAccount kind, const std::string& applicant,
                                                  const std::string& currency, const std::string& branch)
{
    // The currency argument counts for the margin account only; for the fee account it is ignored
    // and "10" is sent, with the item locked as well as the currency.
    const bool margin = kind == TLetterAccount::Margin;
    return lookup::PickAccount({.type = "QY",
                                .client = applicant,
                                .currency = margin ? currency : std::string("10"),
                                .branch = branch,
                                .passive = "0"},
                               margin ? lookup::TAccountLock::Currency : lookup::TAccountLock::CurrencyAndItem);
}

bool CheckCreditUse(const std::optional<TLetterCreditLine>& line, const TCustomQJEdit* link, TCustomQJEdit* used,
                    const TQJMoneyEdit* rate, const std::string& currency, const Decimal& heldBefore)
{
    const Decimal occupied = NumberOf(used);
    if (occupied.Sign() <= 0)
        return Refuse("占用企业额度必须大于0!", used);
    constexpr char kAboveLine[] = "占用企业额度必须小于等于额度连接号可用额度!";
    // A line learned for another number must not vouch for the one in the field now. The test also
    // has to come before the uses of line below, since line may be empty.
    if (!line || line->link != TrimmedText(link))
        return Refuse(kAboveLine, used);
    // heldBefore is in the letter's currency, so it is subtracted before converting. With 150
    // used, 100 held and a rate of 7, the increase is 50 * 7 = 350: a line with 300 available
    // refuses it, one with 350 accepts it. A used credit below the held one gives a negative
    // increase.
    Decimal increase = occupied - heldBefore;
    if (currency != line->currency) {
        const Decimal exchange = NumberOf(rate);
        if (exchange.IsZero())
            return Refuse("BLBTP01  ;" + TrimRightChar(rate->GetCaption().Std(), ':'), used);
        increase = increase * exchange;
    }
    if (increase > line->available)
        return Refuse(kAboveLine, used);
    return true;
}

bool CheckMarginUse(TCustomQJEdit* margin, const TQJLabel* balance)
{
    const Decimal amount = NumberOf(margin);
    if (amount.Sign() <= 0)
        return Refuse("保证金金额必须大于0!", margin);
    // The limit is read back from the label's caption, so it is as recent as the account last
    // shown there. A margin equal to the balance passes.
    if (amount > guarantee::ReadNumber(balance->Caption().Trim().Std()))
        return Refuse("保证金金额必须小于等于保证金账户可用余额!", margin);
    return true;
}

}  // namespace zq::credit
