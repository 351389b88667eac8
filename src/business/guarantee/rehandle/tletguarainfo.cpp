#include "business/guarantee/rehandle/tletguarainfo.h"

#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/rehandle/tletguarainfo.form.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "core/stringhelpers.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::guarantee;
using namespace zq::forms;
using zq::business::kFailed;
using zq::business::kNoApplicant;

const TClassInfo& TLetGuaraInfo::Info()
{
    static const auto info =
        TClassInfo::Make<TLetGuaraInfo>("TLetGuaraInfo", TLetGuaraRecordFrm::Info(), [](TPublisher& p) {
            p.RegisterField("btnOpr", &TLetGuaraInfo::btnOpr);
            p.RegisterHandler("btnOprClick", &TLetGuaraInfo::btnOprClick);
            p.RegisterHandler("btnCpyCltNamClick", &TLetGuaraInfo::btnCpyCltNamClick);
            p.RegisterHandler("SpeedButton7Click", &TLetGuaraInfo::SpeedButton7Click);
            p.RegisterHandler("SpeedButton8Click", &TLetGuaraInfo::SpeedButton8Click);
            p.RegisterHandler("btnCltHelpClick", &TLetGuaraInfo::btnCltHelpClick);
            p.RegisterHandler("btnQueryCrlClick", &TLetGuaraInfo::btnQueryCrlClick);
            p.RegisterHandler("btnopnbnkClick", &TLetGuaraInfo::btnopnbnkClick);
            p.RegisterHandler("dtCONAMTChange", &TLetGuaraInfo::dtCONAMTChange);
            p.RegisterHandler("edQJRatChange", &TLetGuaraInfo::edQJRatChange);
            p.RegisterHandler("edEntAmtExit", &TLetGuaraInfo::edEntAmtExit);
            p.RegisterHandler("dtENTAMTExit", &TLetGuaraInfo::dtENTAMTExit);
            p.RegisterHandler("edZHEMonExit", &TLetGuaraInfo::edZHEMonExit);
            p.RegisterHandler("edFeeAtmExit", &TLetGuaraInfo::edFeeAtmExit);
            p.RegisterHandler("edQJRatExit", &TLetGuaraInfo::edQJRatExit);
            p.RegisterHandler("dtDepScaleExit", &TLetGuaraInfo::dtDepScaleExit);
            p.RegisterHandler("dtCreScaleExit", &TLetGuaraInfo::dtCreScaleExit);
            p.RegisterHandler("dtStrDteChange", &TLetGuaraInfo::dtStrDteChange);
            p.RegisterHandler("dtEndDteChange", &TLetGuaraInfo::dtEndDteChange);
            p.RegisterHandler("dtBnDteChange", &TLetGuaraInfo::dtBnDteChange);
            p.RegisterHandler("dtFeDateChange", &TLetGuaraInfo::dtFeDateChange);
            p.RegisterHandler("edBUSCTGChange", &TLetGuaraInfo::edBUSCTGChange);
            p.RegisterHandler("cbxCryNumChange", &TLetGuaraInfo::cbxCryNumChange);
            p.RegisterHandler("optTypChange", &TLetGuaraInfo::optTypChange);
            p.RegisterHandler("cbxItmCodChange", &TLetGuaraInfo::cbxItmCodChange);
            p.RegisterHandler("edCpyCltNbrChange", &TLetGuaraInfo::edCpyCltNbrChange);
            p.RegisterHandler("edDBNACTExit", &TLetGuaraInfo::edDBNACTExit);
            p.RegisterHandler("edITCLTIACExit", &TLetGuaraInfo::edITCLTIACExit);
            p.RegisterHandler("edBNKACCExit", &TLetGuaraInfo::edBNKACCExit);
            p.RegisterHandler("edopnbnkChange", &TLetGuaraInfo::edopnbnkChange);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TLetGuaraInfo> registered;
}

TLetGuaraInfo::TLetGuaraInfo(TComponent* owner, const QJProperty& record) : TLetGuaraRecordFrm(owner, record)
{
    Claim(Info());
}

// The stored line counts as the one the guarantee draws on until another is picked.
void TLetGuaraInfo::ShowStoredCreditLine(const QJProperty& line)
{
    const std::string currency = cbxCryNum->GetKey().Std();
    creditLine_ = {true, TrimString(line.GetValue("CRLBUS")), ReadNumber(line.GetValue("CRLAVE")),
                   line.GetValue("CRYNUM")};
    dtCreditRate->SetVisible(creditLine_.currency != currency);
    // The rate of the guarantee's currency, whatever the line's; none to ask without a currency.
    if (!currency.empty()) {
        const QJPropertyVector rates = QueryExchangeRate(*this, currency, "查询中...", "授信汇率查询成功");
        if (!rates.empty())
            dtCreditRate->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
    }
    pnCrl->SetVisible(true);
}

void TLetGuaraInfo::ShowStoredApplicant(const QJProperty& client)
{
    ShowApplicant(client, true);
    applicantBranch_ = client.GetValue("BRNNBR");
}

void TLetGuaraInfo::ShowShares()
{
    ShowMarginShare();
    ShowCreditShare();
}

// The server decides the guarantee's new state: the window sends none.
void TLetGuaraInfo::btnOprClick(TObject*)
{
    Submit(creditLine_, {.trcode = "LGADDROP",
                         .sending = "正在录入保函再经办信息...",
                         .saved = "保函新增信息录入再经办成功!",
                         .refused = "保函新增信息录入再经办失败!",
                         .feeRequired = true});
}

void TLetGuaraInfo::btnCpyCltNamClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [&] {
        const auto client = zq::lookup::PickApplicant();
        if (!client)
            return;
        // A whole number has been looked up by the field's own handler by now.
        edCpyCltNbr->SetText(AnsiString(client->GetValue("CLTNBR")));
        applicantBranch_ = client->GetValue("MNGBRN");
        edAppName->SetText(AnsiString(client->GetValue("CLTNAM")));
        if (edCpyCltNbr->GetText().IsEmpty())
            return;
        const QJPropertyVector found = QueryClientData(*this, edCpyCltNbr->GetText().Std());
        if (!found.empty())
            ShowApplicant(found.front(), false);
    });
}

void TLetGuaraInfo::SpeedButton7Click(TObject*) { PickDeductionAccount(false, applicantBranch_, false, false); }

void TLetGuaraInfo::SpeedButton8Click(TObject*) { PickDeductionAccount(true, applicantBranch_, false, false); }

// The bank account keeps what it held until one is chosen: its field may be sent empty.
void TLetGuaraInfo::btnCltHelpClick(TObject*)
{
    if (ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const auto chosen = zq::lookup::PickAccount({.type = "YH"}, zq::lookup::TAccountLock::Nothing);
    if (!chosen)
        return;
    edBNKACC->SetText(AnsiString(chosen->number));
    if (Blank(edBNKACC))
        return;
    Guard(*this, FailureInStatus(kFailed), [&] {
        QJProperty account;
        edbnk->SetCaption(AnsiString(DescribeAccount(Trimmed(edBNKACC), account, false)));
    });
}

void TLetGuaraInfo::btnQueryCrlClick(TObject*) { PickCreditLine(creditLine_); }

void TLetGuaraInfo::btnopnbnkClick(TObject*) { PickOpeningBank(); }

void TLetGuaraInfo::dtCONAMTChange(TObject*) { AmountChanged(); }

void TLetGuaraInfo::edQJRatChange(TObject*) { ShowFee(); }

void TLetGuaraInfo::edEntAmtExit(TObject*) { ShowAmountForm(dtCONAMT); }

void TLetGuaraInfo::dtENTAMTExit(TObject*) { ShowAmountForm(dtENTAMT); }

void TLetGuaraInfo::edZHEMonExit(TObject*) { ShowAmountForm(edZHEMon); }

void TLetGuaraInfo::edFeeAtmExit(TObject*) { ShowAmountForm(edFeeAtm); }

void TLetGuaraInfo::edQJRatExit(TObject*) { ShowRatioForm(edQJRat); }

void TLetGuaraInfo::dtDepScaleExit(TObject*) { ShowRatioForm(dtDepScale); }

// The credit ratio and the credit rate share it, and both write the credit ratio.
void TLetGuaraInfo::dtCreScaleExit(TObject*) { ShowRatioForm(dtCreScale); }

void TLetGuaraInfo::dtStrDteChange(TObject*) { OpeningDateChanged(); }

void TLetGuaraInfo::dtEndDteChange(TObject*) { EndDateChanged(); }

void TLetGuaraInfo::dtBnDteChange(TObject*) { MarginDateChanged(); }

void TLetGuaraInfo::dtFeDateChange(TObject*) { FeeDateChanged(); }

void TLetGuaraInfo::edBUSCTGChange(TObject*) { FollowSubCategory(); }

// The line was picked in the former currency, also when the new one's rate could not be asked;
// the RMB equivalent follows the new rate, and without one it is not known.
void TLetGuaraInfo::cbxCryNumChange(TObject*)
{
    ChangeCurrency(FailureInBox(kFailed));
    ForgetCreditLine(creditLine_);
    if (!ShowEquivalent())
        edZHEMon->SetText("");
}

void TLetGuaraInfo::optTypChange(TObject*) { FollowMarginType(); }

void TLetGuaraInfo::cbxItmCodChange(TObject*) { FollowSubject(); }

void TLetGuaraInfo::edCpyCltNbrChange(TObject*) { ApplicantNumberChanged(applicantBranch_); }

// One description serves both accounts, the margin account being the fee account too.
void TLetGuaraInfo::edDBNACTExit(TObject*) { LookUpAccount(edDBNACT, true, {strInAct, BHZCom}, {edITCLTIAC, edDBNACT}, false); }

void TLetGuaraInfo::edITCLTIACExit(TObject*) { LookUpAccount(edITCLTIAC, true, {strInAct}, {edITCLTIAC}, false); }

void TLetGuaraInfo::edBNKACCExit(TObject*) { LookUpAccount(edBNKACC, false, {edbnk}, {edBNKACC}, false); }

void TLetGuaraInfo::edopnbnkChange(TObject*) { OpeningBankChanged(); }
