// The entry form's look-ups: the pickers beside its fields, the currency and sub-category
// handlers, and what a filled or left field looks up.
#include <initializer_list>
#include <memory>

#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/issue/tzqletmaninfo.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/tquomanfrm.h"
#include "business/lookup/tsearchaccountabfrm.h"
#include "config/sysproperty.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "core/recordfilters.h"
#include "core/texception.h"
#include "host/commonmodule.h"
#include "host/messages.h"
#include "platform/rtl/create.h"
#include "platform/rtl/tstrings.h"
#include "platform/vcl/tapplication.h"
#include "util/amountconvert.h"

using namespace zq::guarantee;
using zq::Decimal;

namespace {

constexpr int kBankPanelHeight = 55;
constexpr std::size_t kLongestAccount = 20;
constexpr int kClientNumberLength = 4;
constexpr char kFailed[] = "操作失败";
constexpr char kNoApplicant[] = "申请人不能为空";

void ShowCaption(TQJLabel* label, const std::string& caption)
{
    label->SetCaption(AnsiString(caption));
    label->SetVisible(true);
}

}  // namespace

void TZQLetManInfo::ShowApplicant(const QJProperty& client, bool takeBranch)
{
    QJguoname->SetText(AnsiString(ClientLocation(client)));
    edAppName->SetText(AnsiString(client.GetValue("CLTNAM")));
    edFATName->SetText(AnsiString(TrimString(client.GetValue("FATCLT"))));
    edPeoNum->SetText(AnsiString(TrimString(client.GetValue("NAMFLG"))));
    edECSQLT->SetText(AnsiString(TrimString(client.GetValue("ECSQLT"))));
    if (takeBranch)
        applicantBranch_ = client.GetValue("BRNNBR");
}

// A deduction account shows its capital-pool quota behind its own text, although the pool is
// asked first.
std::string TZQLetManInfo::DescribeAccount(const std::string& number, QJProperty& account, bool deduction)
{
    if (!deduction)
        return QueryAccountInfo(number, account, "YH", "").Std();
    const std::string pool = QueryCapitalPool(number, "B", "", "").Std();
    return QueryAccountInfo(number, account, "QY", "").Std() + pool;
}

void TZQLetManInfo::ForgetCreditLine()
{
    creditLine_ = TCreditLine();
    dtCreditRate->SetText("");
}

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
    const std::unique_ptr<TSearchAccountABFrm> search(Create<TSearchAccountABFrm>(
        Application, QJProperty{{"OPTTYP", "YH"}, {"CCYNBR", CurrencyKey()}}, std::string("1"), true));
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

void TZQLetManInfo::SpeedButton7Click(TObject*) { PickDeductionAccount(false); }

void TZQLetManInfo::SpeedButton8Click(TObject*) { PickDeductionAccount(true); }

// The fee account, or the margin account, which is the fee account too.
void TZQLetManInfo::PickDeductionAccount(bool margin)
{
    if (ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const QJProperty criteria{{"OPTTYP", "QY"},           {"CLTNBR", edCpyCltNbr->GetText().Std()},
                              {"CCYNBR", CurrencyKey()},  {"BRNNBR", applicantBranch_},
                              {"ACTTYP", "0"},            {"BNDFLG", "1"}};
    const std::unique_ptr<TSearchAccountABFrm> search(
        Create<TSearchAccountABFrm>(Application, criteria, std::string(margin ? "0" : "1"), true));
    search->ShowModal();
    if (!search->m_bChosen)
        return;
    if (margin) {
        edDBNACT->SetText(search->m_AccountNo);
        bhkMOE->SetCaption(search->m_AvailBalance);
    } else {
        strBal->SetCaption(search->m_AvailBalance);
    }
    edITCLTIAC->SetText(search->m_AccountNo);
    ShowCaption(monTpy, search->m_CurrencySign.Std());
    try {
        QJProperty account;
        if (margin && !Blank(edDBNACT))
            ShowCaption(BHZCom, DescribeAccount(edDBNACT->GetText().Std(), account, true));
        if (!Blank(edITCLTIAC))
            ShowCaption(strInAct, DescribeAccount(edITCLTIAC->GetText().Std(), account, true));
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        SetStatusText(kFailed);
    }
}

void TZQLetManInfo::cbxItmCodChange(TObject*)
{
    const char* term = DepositTermOfSubject(cbxItmCod->GetKey().Std());
    if (term == nullptr)
        return;
    if (*term == '\0') {
        cbxPodCod2->SetVisible(false);
        return;
    }
    cbxPodCod2->SetVisible(true);
    if (zq::SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    QJProperty terms;
    zq::SysProperty->GetSysParam("ACBHPODC", terms);
    FilterPropertyByKeys(terms, term);
    cbxPodCod2->Init(terms);
    cbxPodCod2->SetItemIndex(cbxPodCod2->FindKeyIndex(AnsiString(term)));
}

void TZQLetManInfo::cbxCryNumChange(TObject*)
{
    if (TrimString(CurrencyKey()).empty()) {
        ShowError("币种不能为空!", "");
        cbxCryNum->SetItemIndex(-1);
        cbxCryNum->SetItemIndex(cbxCryNum->Items()->Count() > 0 ? 0 : -1);
        // The first currency stands as the operator's choice from here on.
        if (TrimString(CurrencyKey()).empty())
            return;
    }
    const std::string currency = CurrencyKey();
    edEXGRAT->SetText("");
    try {
        const QJPropertyVector rates = QueryExchangeRate(*this, currency, "交易数据查询中...", "汇率查询成功");
        if (!rates.empty())
            edEXGRAT->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        SetStatusText(kFailed);
        return;
    }
    strEdu->SetCaption(AnsiString(CurrencySuffix(currency)));
    // The margin and the credit line were chosen in the currency that is gone.
    edDBNACT->SetText("");
    dtBnDte->SetText("");
    edUsdPps->SetText("");
    dtDepScale->SetText("");
    optTyp->SetItemIndex(-1);
    cbxItmCod->SetItemIndex(-1);
    cbxPodCod2->SetVisible(false);
    BHZCom->SetVisible(false);
    edCrlEnt->SetText("");
    dtENTAMT->SetText("");
    dtCreScale->SetText("");
    dtCreditRate->SetVisible(false);
    pnCrl->SetVisible(false);
    ForgetCreditLine();
}

void TZQLetManInfo::edBUSCTGChange(TObject*)
{
    const bool bank = edBUSCTG->GetKey() == "1";
    QJ3->SetVisible(bank);
    QJ3->SetHeight(bank ? kBankPanelHeight : 0);
}

void TZQLetManInfo::btnQueryCrlClick(TObject*)
{
    if (ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const std::string currency = CurrencyKey();
    const QJProperty criteria{
        {"CRLTYP", "C"}, {"CRYNUM", currency}, {"CLTNBR", edCpyCltNbr->GetText().Std()}, {"BUSTYP", "0030"}};
    const std::unique_ptr<TQuoManFrm> picker(Create<TQuoManFrm>(Application, criteria));
    picker->ShowModal();
    if (!picker->Chosen)
        return;
    edCrlEnt->SetText(picker->ChosenCRLBUS);
    ShowCaption(lbCrlAve, FormatAmount(picker->ChosenCRLAVE.Std(), 2));
    ShowCaption(lbConTrt, picker->ChosenCONTRT.Std());
    pnCrl->SetVisible(true);
    Label4->SetVisible(true);
    creditLine_ = {true, TrimString(picker->ChosenCRLBUS.Std()), lbCrlAve->Caption().Std(), picker->ChosenCRYNUM.Std()};
    dtCreditRate->SetText("");
    dtCreditRate->SetVisible(creditLine_.currency != currency);
    try {
        // The rate of the guarantee's currency, whatever the line's.
        const QJPropertyVector rates = QueryExchangeRate(*this, currency, "查询中...", "授信汇率查询成功");
        if (!rates.empty())
            dtCreditRate->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        SetStatusText(kFailed);
    }
}

void TZQLetManInfo::edCpyCltNbrChange(TObject*)
{
    const std::string number = edCpyCltNbr->GetText().Std();
    if (number.size() != kClientNumberLength)
        return;
    try {
        const QJPropertyVector found = QueryClientData(*this, number);
        if (!found.empty())
            ShowApplicant(found.front(), true);
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        ShowInfo(kFailed, "");
    }
}

// The account as the server holds it replaces what was typed (a short code among others), and
// its description shows beside it. Each label's queries run, and its text is written, before the
// next label's.
void TZQLetManInfo::LookUpAccount(TQJLabeledEdit* field, bool deduction, std::initializer_list<TQJLabel*> labels,
                                  std::initializer_list<TQJLabeledEdit*> fields)
{
    if (deduction && ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const std::string number = field->GetText().Std();
    if (number.empty() || number.size() > kLongestAccount)
        return;
    try {
        QJProperty account;
        for (TQJLabel* label : labels)
            label->SetCaption(AnsiString(DescribeAccount(number, account, deduction)));
        for (TQJLabeledEdit* written : fields)
            written->SetText(AnsiString(account.GetValue("ACTNBR")));
        for (TQJLabel* label : labels)
            label->SetVisible(true);
        if (deduction)
            ShowCaption(monTpy, CurrencySuffix(TrimString(account.GetValue("CCYNBR"))));
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        ShowInfo(kFailed, "");
    }
}

// A margin account is the fee account too.
void TZQLetManInfo::edDBNACTExit(TObject*) { LookUpAccount(edDBNACT, true, {strInAct, BHZCom}, {edITCLTIAC, edDBNACT}); }

void TZQLetManInfo::edITCLTIACExit(TObject*) { LookUpAccount(edITCLTIAC, true, {strInAct}, {edITCLTIAC}); }

void TZQLetManInfo::edBNKACCExit(TObject*) { LookUpAccount(edBNKACC, false, {edbnk}, {edBNKACC}); }

void TZQLetManInfo::btnopnbnkClick(TObject*)
{
    try {
        edopnbnk->SetText("");
        QJProperty bank;
        if (!ShowClientInfo(QJProperty{{"CLTTYP", "BK"}, {"MNGBRN", "0000"}}, bank,
                            QJProperty{{"CLTTYP", "Y"}, {"MNGBRN", "Y"}}))
            return;
        edopnbnk->SetText(AnsiString(bank.GetValue("CLTNBR")));
        if (edopnbnk->GetText().IsEmpty())
            return;
        const QJPropertyVector found = QueryClientData(*this, edopnbnk->GetText().Std());
        if (found.empty())
            return;
        edCLT->SetVisible(true);
        ShowCaption(nbropn, found.front().GetValue("CLTNAM"));
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        SetStatusText(kFailed);
    }
}

void TZQLetManInfo::edopnbnkChange(TObject*)
{
    if (!edopnbnk->GetText().IsEmpty())
        return;
    nbropn->SetCaption("");
    edCLT->SetVisible(false);
    nbropn->SetVisible(false);
}
