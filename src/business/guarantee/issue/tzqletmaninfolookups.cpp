// The entry form's look-ups: the pickers beside its fields, the currency and sub-category
// handlers, and what a filled or left field looks up.
#include <memory>

#include "business/guarantee/issue/tzqletmaninfo.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/tsearchaccountabfrm.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "core/texception.h"
#include "forms/createform.h"
#include "host/commonmodule.h"
#include "host/messages.h"

using namespace zq::guarantee;

namespace {

constexpr int kBankPanelHeight = 55;
constexpr char kFailed[] = "操作失败";

}  // namespace

void TZQLetManInfo::btnCpyCltNamClick(TObject*)
{
    try {
        edCpyCltNbr->SetText("");
        QJProperty client;
        if (!ShowClientInfo(QJProperty{{"CLTTYP", "CL"}}, client, QJProperty{{"CLTTYP", "N"}, {"MNGBRN", "N"}}))
            return;
        // A whole number has been looked up by the field's own handler by now.
        edCpyCltNbr->SetText(AnsiString(client.GetValue("CLTNBR")));
        applicantBranch_ = client.GetValue("MNGBRN");
        const std::string number = edCpyCltNbr->GetText().Std();
        if (number.empty())
            return;
        const QJPropertyVector found = QueryClientData(*this, number);
        if (!found.empty())
            ShowApplicant(found.front(), false);
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        SetStatusText(kFailed);
    }
}

void TZQLetManInfo::btnCltHelpClick(TObject*)
{
    edBNKACC->SetText("");
    const std::unique_ptr<TSearchAccountABFrm> search(CreateForm<TSearchAccountABFrm>(
        QJProperty{{"OPTTYP", "YH"}, {"CCYNBR", cbxCryNum->GetKey().Std()}}, std::string("1"), true));
    search->ShowModal();
    if (!search->m_bChosen)
        return;
    edBNKACC->SetText(search->m_AccountNo);
    if (edBNKACC->GetText().IsEmpty())
        return;
    try {
        QJProperty account;
        ShowCaption(edbnk, DescribeAccount(edBNKACC->GetText().Std(), account, false));
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        SetStatusText(kFailed);
    }
}

// The accounts the margin may be deducted from, the fee account's balance shown.
void TZQLetManInfo::SpeedButton7Click(TObject*) { PickDeductionAccount(false, applicantBranch_, true, true); }

void TZQLetManInfo::SpeedButton8Click(TObject*) { PickDeductionAccount(true, applicantBranch_, true, true); }

void TZQLetManInfo::cbxItmCodChange(TObject*) { FollowSubject(); }

// The line was picked in the former currency: it goes also when the new rate could not be asked.
void TZQLetManInfo::cbxCryNumChange(TObject*)
{
    ChangeCurrency(false);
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
