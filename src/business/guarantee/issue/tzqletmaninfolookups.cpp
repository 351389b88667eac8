// The entry form's look-ups: the pickers beside its fields, the currency and sub-category
// handlers, and what a filled or left field looks up.
#include "business/guarantee/issue/tzqletmaninfo.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "forms/guard.h"

using namespace zq::guarantee;
using namespace zq::forms;
using zq::business::kBankPanelHeight;
using zq::business::kFailed;

void TZQLetManInfo::btnCpyCltNamClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [&] {
        edCpyCltNbr->SetText("");
        const auto client = zq::lookup::PickApplicant();
        if (!client)
            return;
        // A whole number has been looked up by the field's own handler by now.
        edCpyCltNbr->SetText(AnsiString(client->GetValue("CLTNBR")));
        applicantBranch_ = client->GetValue("MNGBRN");
        const std::string number = edCpyCltNbr->GetText().Std();
        if (number.empty())
            return;
        const QJPropertyVector found = QueryClientData(*this, number);
        if (!found.empty())
            ShowApplicant(found.front(), false);
    });
}

void TZQLetManInfo::btnCltHelpClick(TObject*)
{
    edBNKACC->SetText("");
    const auto chosen = zq::lookup::PickAccount({.type = "YH", .currency = cbxCryNum->GetKey().Std()},
                                                zq::lookup::TAccountLock::Nothing);
    if (!chosen)
        return;
    edBNKACC->SetText(AnsiString(chosen->number));
    if (edBNKACC->GetText().IsEmpty())
        return;
    Guard(*this, FailureInStatus(kFailed), [&] {
        QJProperty account;
        ShowCaption(edbnk, DescribeAccount(edBNKACC->GetText().Std(), account, false));
    });
}

// The accounts the margin may be deducted from, the fee account's balance shown.
void TZQLetManInfo::SpeedButton7Click(TObject*) { PickDeductionAccount(false, applicantBranch_, true, true); }

void TZQLetManInfo::SpeedButton8Click(TObject*) { PickDeductionAccount(true, applicantBranch_, true, true); }

void TZQLetManInfo::cbxItmCodChange(TObject*) { FollowSubject(); }

// The line was picked in the former currency: it goes also when the new rate could not be asked.
void TZQLetManInfo::cbxCryNumChange(TObject*)
{
    ChangeCurrency(FailureInStatus(kFailed));
    ForgetCreditLine(creditLine_);
}

void TZQLetManInfo::edBUSCTGChange(TObject*)
{
    const bool bank = edBUSCTG->GetKey() == "1";
    QJ3->SetVisible(bank);
    QJ3->SetHeight(bank ? kBankPanelHeight : 0);
}

void TZQLetManInfo::btnQueryCrlClick(TObject*) { PickCreditLine(creditLine_); }

void TZQLetManInfo::edCpyCltNbrChange(TObject*) { ApplicantNumberChanged(applicantBranch_); }

// A margin account is the fee account too; each description is asked for itself.
void TZQLetManInfo::edDBNACTExit(TObject*)
{
    LookUpAccount(edDBNACT, true, {strInAct, BHZCom}, {edITCLTIAC, edDBNACT}, true);
}

void TZQLetManInfo::edITCLTIACExit(TObject*) { LookUpAccount(edITCLTIAC, true, {strInAct}, {edITCLTIAC}, true); }

void TZQLetManInfo::edBNKACCExit(TObject*) { LookUpAccount(edBNKACC, false, {edbnk}, {edBNKACC}, true); }

void TZQLetManInfo::btnopnbnkClick(TObject*) { PickOpeningBank(); }

void TZQLetManInfo::edopnbnkChange(TObject*) { OpeningBankChanged(); }
