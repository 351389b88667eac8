/*
 * Runs the modal pickers and turns what the operator chose into plain values that outlive the
 * window. Each account, credit-line and association helper passes its presets and a reader
 * function to RunPicker, which makes the form, shows it and calls the reader only after a choice.
 * The two client helpers go through PickClient and the host's own window instead. An empty
 * optional means that nothing was chosen; exceptions are not caught here.
 */
#include "business/lookup/pickers.h"

#include <memory>

#include "business/lookup/tfrmbmaucorrmainsfrc.h"
#include "business/lookup/tfrmtyperelmains.h"
#include "business/lookup/tquomanfrm.h"
#include "business/lookup/tsearchaccountabfrm.h"
#include "forms/createform.h"
#include "host/commonmodule.h"

namespace zq::lookup {
namespace {

// The record is filled by the window and counts only when ShowClientInfo returns true; otherwise
// it is dropped.
std::optional<QJProperty> PickClient(const QJProperty& initial, const QJProperty& readOnly)
{
    QJProperty client;
    if (!ShowClientInfo(initial, client, readOnly))
        return std::nullopt;
    return client;
}

// Shown modally and freed, whatever the run ends with; the choice read while it is still there.
template <class Picker, class Choice, class... Args>
std::optional<Choice> RunPicker(Choice (*read)(const Picker&), Args&&... args)
{
    // Picker and Choice are deduced from the reader, so callers name neither; the other arguments
    // go on to CreateForm. The result is built before the unique_ptr frees the form, so a reader
    // must return copies and no references into it.
    const std::unique_ptr<Picker> picker(CreateForm<Picker>(std::forward<Args>(args)...));
    picker->ShowModal();
    if (!picker->Chosen())
        return std::nullopt;
    return read(*picker);
}

// An empty value leaves the key out altogether, unlike the credit-line request, which carries its
// four keys even when they are empty.
void Preset(QJProperty& filter, const char* key, const std::string& value)
{
    if (!value.empty())
        filter[key] = value;
}

// Nothing breaks out of the switch to the "1" at the end, which also answers a value outside the
// enumeration. Without a default label a compiler can warn when a new enumerator has no case.
const char* LockText(TAccountLock lock)
{
    switch (lock) {
    case TAccountLock::Currency:
        return "0";
    case TAccountLock::CurrencyAndItem:
        return "2";
    case TAccountLock::Nothing:
        break;
    }
    return "1";
}

// The initialisers must keep the order in which TChosenAccount declares its fields, or the code
// does not compile. The same holds for the readers below.
TChosenAccount ReadAccount(const TSearchAccountABFrm& search)
{
    return {.number = search.m_AccountNo.Std(),
            .branch = search.m_BranchText.Std(),
            .name = search.m_AccountName.Std(),
            .balance = search.m_AvailBalance.Std(),
            .currency = search.m_CurrencyNo.Std(),
            .currencySign = search.m_CurrencySign.Std(),
            .row = search.m_SelectedRow};
}

// The row comes from a call and not from a field, so it too has to be fetched while the form
// exists.
TChosenCreditLine ReadCreditLine(const TQuoManFrm& picker)
{
    return {.link = picker.ChosenCRLBUS.Std(),
            .available = picker.ChosenCRLAVE.Std(),
            .contract = picker.ChosenCONTRT.Std(),
            .currency = picker.ChosenCRYNUM.Std(),
            .currencySign = picker.ChosenCurrencySuffix.Std(),
            .row = picker.GetSelection()};
}

TChosenBankTerm ReadBankTerm(const TfrmBMauCorrMainsfrc& list)
{
    return {.serial = list.m_CERNUM.Std(),
            .term = list.m_SAVDAT.Std(),
            .feeRate = list.m_FEERAT.Std(),
            .bankName = list.m_BAKNAM.Std()};
}

TChosenBeneficiary ReadBeneficiary(const TfrmTypeRelMains& list)
{
    return {.serial = list.m_TRSNUM.Std(), .name = list.m_FODUSR.Std(), .address = list.m_FODADR.Std()};
}

}  // namespace

std::optional<QJProperty> PickApplicant()
{
    // The second record marks both fields "N" here, where PickBank marks them "Y" to fix them.
    return PickClient(QJProperty{{"CLTTYP", "CL"}}, QJProperty{{"CLTTYP", "N"}, {"MNGBRN", "N"}});
}

std::optional<QJProperty> PickBank()
{
    return PickClient(QJProperty{{"CLTTYP", "BK"}, {"MNGBRN", "0000"}}, QJProperty{{"CLTTYP", "Y"}, {"MNGBRN", "Y"}});
}

std::optional<TChosenAccount> PickAccount(const TAccountFilter& filter, TAccountLock lock)
{
    QJProperty preset;
    Preset(preset, "OPTTYP", filter.type);
    Preset(preset, "CLTNBR", filter.client);
    Preset(preset, "CCYNBR", filter.currency);
    Preset(preset, "BRNNBR", filter.branch);
    Preset(preset, "ITMCOD", filter.item);
    Preset(preset, "ACTNAM", filter.name);
    Preset(preset, "ACTTYP", filter.passive);
    // The flags add a key only when set; a false one sends nothing, not a negative value.
    if (filter.boundOnly)
        preset["BNDFLG"] = "1";
    if (filter.openCurrency)
        preset["ISGFLG"] = "NO";
    // A filter holding only the currency "10", with the lock Currency, arrives here as the single
    // entry "CCYNBR" "10" and the lock text "0".
    return RunPicker(&ReadAccount, preset, std::string(LockText(lock)), true);
}

std::optional<TChosenCreditLine> PickCreditLine(const TCreditLineFilter& filter)
{
    const QJProperty request{{"CRLTYP", filter.type},
                             {"CRYNUM", filter.currency},
                             {"CLTNBR", filter.client},
                             {"BUSTYP", filter.business}};
    // request is a QJProperty, so this picks the overload below and does not call itself.
    return PickCreditLine(request);
}

std::optional<TChosenCreditLine> PickCreditLine(const QJProperty& condition)
{
    return RunPicker(&ReadCreditLine, condition);
}

std::optional<TChosenBankTerm> PickBankTerm() { return RunPicker(&ReadBankTerm, false, true); }

std::optional<TChosenBeneficiary> PickBeneficiary() { return RunPicker(&ReadBeneficiary, false, true); }

}  // namespace zq::lookup
