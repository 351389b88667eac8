#include "business/credit/common/letterlookups.h"

#include <memory>

#include "business/credit/common/letterfields.h"
#include "business/guarantee/common/guaranteerules.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/tfrmbmaucorrmainsfrc.h"
#include "business/lookup/tfrmtyperelmains.h"
#include "business/lookup/tquomanfrm.h"
#include "business/lookup/tsearchaccountabfrm.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjmoneyedit.h"
#include "core/stringhelpers.h"
#include "forms/createform.h"
#include "host/messages.h"

namespace zq::credit {
namespace {

// The error box, then the focus on the field when it can take it; false.
bool Refuse(const std::string& message, TWinControl* field)
{
    ShowError(message, "");
    if (field != nullptr && field->CanFocus())
        field->SetFocus();
    return false;
}

Decimal NumberOf(const TCustomQJEdit* edit) { return guarantee::ReadNumber(TrimmedText(edit)); }

}  // namespace

TLetterCreditLine LineOf(const QJProperty& line)
{
    return {TrimString(line.GetValue("CRLBUS")), guarantee::ReadNumber(line.GetValue("CRLAVE")),
            line.GetValue("CRYNUM")};
}

std::optional<QJProperty> PickCreditLine(const std::string& currency, const std::string& applicant)
{
    const QJProperty filter{{"CRLTYP", "C"}, {"CRYNUM", currency}, {"CLTNBR", applicant}, {"BUSTYP", "0040"}};
    const std::unique_ptr<TQuoManFrm> picker(CreateForm<TQuoManFrm>(filter));
    picker->ShowModal();
    if (!picker->Chosen)
        return std::nullopt;
    return QJProperty{{"CRLBUS", picker->ChosenCRLBUS.Std()},
                      {"CRLAVE", picker->ChosenCRLAVE.Std()},
                      {"CONTRT", picker->ChosenCONTRT.Std()},
                      {"CRYNUM", picker->ChosenCRYNUM.Std()}};
}

std::string QueryCreditRate(TTemplateFrm& form, const std::string& currency)
{
    const QJPropertyVector rates = QueryExchangeRate(form, currency, "查询中...", "授信汇率查询成功");
    return rates.empty() ? std::string() : std::string(rates.front().GetValue("EXGRAT"));
}

std::optional<TPickedAccount> PickAccount(TLetterAccount kind, const std::string& applicant,
                                          const std::string& currency, const std::string& branch)
{
    const bool margin = kind == TLetterAccount::Margin;
    QJProperty filter{{"OPTTYP", "QY"},
                      {"CLTNBR", applicant},
                      {"CCYNBR", margin ? currency : std::string("10")},
                      {"BRNNBR", branch},
                      {"ACTTYP", "0"}};
    if (margin)
        filter["BNDFLG"] = "";
    const std::unique_ptr<TSearchAccountABFrm> search(
        CreateForm<TSearchAccountABFrm>(filter, std::string(margin ? "0" : "2"), true));
    search->ShowModal();
    if (!search->m_bChosen)
        return std::nullopt;
    return TPickedAccount{search->m_AccountNo.Std(), search->m_AvailBalance.Std()};
}

std::optional<QJProperty> PickBeneficiary()
{
    const std::unique_ptr<TfrmTypeRelMains> picker(CreateForm<TfrmTypeRelMains>(false, true));
    picker->ShowModal();
    if (!picker->m_bChosen)
        return std::nullopt;
    return QJProperty{
        {"TRSNUM", picker->m_TRSNUM.Std()}, {"FODUSR", picker->m_FODUSR.Std()}, {"FODADR", picker->m_FODADR.Std()}};
}

std::optional<QJProperty> PickBankTerm()
{
    const std::unique_ptr<TfrmBMauCorrMainsfrc> picker(CreateForm<TfrmBMauCorrMainsfrc>(false, true));
    picker->ShowModal();
    if (!picker->m_bChosen)
        return std::nullopt;
    return QJProperty{{"CERNUM", picker->m_CERNUM.Std()},
                      {"SAVDAT", picker->m_SAVDAT.Std()},
                      {"FEERAT", picker->m_FEERAT.Std()},
                      {"BAKNAM", picker->m_BAKNAM.Std()}};
}

bool CheckCreditUse(const std::optional<TLetterCreditLine>& line, const TCustomQJEdit* link, TCustomQJEdit* used,
                    const TQJMoneyEdit* rate, const std::string& currency)
{
    const Decimal occupied = NumberOf(used);
    if (occupied.Sign() <= 0)
        return Refuse("占用企业额度必须大于0!", used);
    constexpr char kAboveLine[] = "占用企业额度必须小于等于额度连接号可用额度!";
    if (!line || line->link != TrimmedText(link))
        return Refuse(kAboveLine, used);
    Decimal inLineCurrency = occupied;
    if (currency != line->currency) {
        const Decimal exchange = NumberOf(rate);
        if (exchange.IsZero())
            return Refuse("BLBTP01  ;" + TrimRightChar(rate->GetCaption().Std(), ':'), used);
        inLineCurrency = occupied * exchange;
    }
    if (inLineCurrency > line->available)
        return Refuse(kAboveLine, used);
    return true;
}

bool CheckMarginUse(TCustomQJEdit* margin, const TQJLabel* balance)
{
    const Decimal amount = NumberOf(margin);
    if (amount.Sign() <= 0)
        return Refuse("保证金金额必须大于0!", margin);
    if (amount > guarantee::ReadNumber(balance->Caption().Trim().Std()))
        return Refuse("保证金金额必须小于等于保证金账户可用余额!", margin);
    return true;
}

}  // namespace zq::credit
