/*
 * Fills the fields a guarantee's windows share from one record and keeps the amounts derived from
 * them in step. Info ties layout names to members and change handlers; those handlers recompute
 * the equivalent, the fee and the two percentage shares whenever an amount changes. AfterShowInit
 * drives the loading: panels first, then the lists that depend on a chosen key, then the look-ups
 * for accounts, credit line, applicant and opening bank. The look-ups leave the credit line and
 * the applicant's branch in members, and the policy decides which values are recalculated and
 * which stay as stored.
 */
#include "business/guarantee/common/tletguararecordfrm.h"

#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/common/tletguararecordfrm.form.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjbevel.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjstatusbar.h"
#include "core/stringhelpers.h"
#include "forms/controlscommon.h"
#include "util/amountconvert.h"

using namespace zq::guarantee;
using zq::business::kBankCategory;
using zq::business::kBankPanelHeight;
using zq::Decimal;
using zq::business::kFailed;
using zq::forms::FailureInStatus;
using zq::forms::Guard;

namespace {

// Decimals of a percentage share, used both for the division and for the display: 1 of 3 gives
// 33.3333333.
constexpr int kRateDecimals = 7;
constexpr int kFeeDecimals = 2;

// The part in percent of the whole; none of a whole of 0.
void ShowShare(TCustomQJEdit* share, const TCustomQJEdit* part, const TCustomQJEdit* whole)
{
    // With either amount blank, or a whole of 0, the share field keeps the text it had; it is not
    // emptied.
    if (Blank(part) || Blank(whole))
        return;
    const Decimal amount = NumberOf(whole);
    if (amount.IsZero())
        return;
    // The multiplication by 100 comes before the division so that all seven decimals belong to the
    // percentage. For 1 of 3 this gives 33.3333333, while dividing first would leave 0.3333333 and
    // then only 33.33333. A margin of 25 on an amount of 200 gives 2500 / 200 = 12.5.
    const Decimal percent = Decimal::Divide(NumberOf(part) * Decimal::FromInt(100), amount, kRateDecimals);
    share->SetText(AnsiString(RatioForm(percent, kRateDecimals)));
}

}  // namespace

const TClassInfo& TLetGuaraRecordFrm::Info()
{
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid. The base window's table is passed in as the parent.
    static const auto info =
        TClassInfo::Make<TLetGuaraRecordFrm>("TLetGuaraRecordFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TLetGuaraRecordFrm;
            // The string is the name the layout looks up and the pointer is the member it reaches,
            // so a component renamed on one side has to be renamed on the other.
            p.RegisterField("QJ1", &F::QJ1);
            p.RegisterField("QJBevel2", &F::QJBevel2);
            p.RegisterField("edBUSCTG", &F::edBUSCTG);
            p.RegisterField("edConNum", &F::edConNum);
            p.RegisterField("edJIAOYI", &F::edJIAOYI);
            p.RegisterField("QJ2", &F::QJ2);
            p.RegisterField("cbxNATURE", &F::cbxNATURE);
            p.RegisterField("cbxBranchNum", &F::cbxBranchNum);
            p.RegisterField("cbxCryNum", &F::cbxCryNum);
            p.RegisterField("edEXGRAT", &F::edEXGRAT);
            p.RegisterField("dtCONAMT", &F::dtCONAMT);
            p.RegisterField("edZHEMon", &F::edZHEMon);
            p.RegisterField("edShName", &F::edShName);
            p.RegisterField("edCpyCltNbr", &F::edCpyCltNbr);
            p.RegisterField("btnCpyCltNam", &F::btnCpyCltNam);
            p.RegisterField("edAppName", &F::edAppName);
            p.RegisterField("QJguoname", &F::QJguoname);
            p.RegisterField("edFATName", &F::edFATName);
            p.RegisterField("edPeoNum", &F::edPeoNum);
            p.RegisterField("edECSQLT", &F::edECSQLT);
            p.RegisterField("edPRENAME", &F::edPRENAME);
            p.RegisterField("QJ3", &F::QJ3);
            p.RegisterField("edeBNKNUM", &F::edeBNKNUM);
            p.RegisterField("edBNKACC", &F::edBNKACC);
            p.RegisterField("btnCltHelp", &F::btnCltHelp);
            p.RegisterField("edbnk", &F::edbnk);
            p.RegisterField("edopnbnk", &F::edopnbnk);
            p.RegisterField("btnopnbnk", &F::btnopnbnk);
            p.RegisterField("edCLT", &F::edCLT);
            p.RegisterField("nbropn", &F::nbropn);
            p.RegisterField("pnFirst", &F::pnFirst);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterField("pnThird", &F::pnThird);
            p.RegisterField("bl2", &F::bl2);
            p.RegisterField("QJBevel1", &F::QJBevel1);
            p.RegisterField("QJBevel3", &F::QJBevel3);
            p.RegisterField("QJBevel4", &F::QJBevel4);
            p.RegisterField("QJBevel5", &F::QJBevel5);
            p.RegisterField("QJBevel6", &F::QJBevel6);
            p.RegisterField("edREASON", &F::edREASON);
            p.RegisterField("dtStrDte", &F::dtStrDte);
            p.RegisterField("dtEndDte", &F::dtEndDte);
            p.RegisterField("kaiDet", &F::kaiDet);
            p.RegisterField("edDBNACT", &F::edDBNACT);
            p.RegisterField("SpeedButton8", &F::SpeedButton8);
            p.RegisterField("BHZCom", &F::BHZCom);
            p.RegisterField("BHKYU", &F::BHKYU);
            p.RegisterField("bhkMOE", &F::bhkMOE);
            p.RegisterField("dtBnDte", &F::dtBnDte);
            p.RegisterField("edUsdPps", &F::edUsdPps);
            p.RegisterField("dtDepScale", &F::dtDepScale);
            p.RegisterField("optTyp", &F::optTyp);
            p.RegisterField("cbxItmCod", &F::cbxItmCod);
            p.RegisterField("cbxPodCod2", &F::cbxPodCod2);
            p.RegisterField("edITCLTIAC", &F::edITCLTIAC);
            p.RegisterField("SpeedButton7", &F::SpeedButton7);
            p.RegisterField("strInAct", &F::strInAct);
            p.RegisterField("strOnl", &F::strOnl);
            p.RegisterField("strBal", &F::strBal);
            p.RegisterField("dtFeDate", &F::dtFeDate);
            p.RegisterField("edQJRat", &F::edQJRat);
            p.RegisterField("edFeeAtm", &F::edFeeAtm);
            p.RegisterField("monTpy", &F::monTpy);
            p.RegisterField("edFEEDES", &F::edFEEDES);
            p.RegisterField("edCrlEnt", &F::edCrlEnt);
            p.RegisterField("btnQueryCrl", &F::btnQueryCrl);
            p.RegisterField("pnCrl", &F::pnCrl);
            p.RegisterField("lbCrlAve", &F::lbCrlAve);
            p.RegisterField("Label4", &F::Label4);
            p.RegisterField("lbConTrt", &F::lbConTrt);
            p.RegisterField("dtENTAMT", &F::dtENTAMT);
            p.RegisterField("strEdu", &F::strEdu);
            p.RegisterField("dtCreScale", &F::dtCreScale);
            p.RegisterField("dtCreditRate", &F::dtCreditRate);
            p.RegisterField("cbxGRTTYP", &F::cbxGRTTYP);
            p.RegisterField("cbxOpAssureTyp", &F::cbxOpAssureTyp);
            p.RegisterField("edRemarks", &F::edRemarks);
            p.RegisterField("lblCorpName", &F::lblCorpName);
            p.RegisterField("lblBankName", &F::lblBankName);
            p.RegisterField("QJLabel6", &F::QJLabel6);
            // These four are the handlers of the base; the first three only call the Show methods
            // below, so a derived window can reuse those calculations from its own handlers.
            p.RegisterHandler("dtCONAMTChange", &F::dtCONAMTChange);
            p.RegisterHandler("edUsdPpsChange", &F::edUsdPpsChange);
            p.RegisterHandler("dtENTAMTChange", &F::dtENTAMTChange);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
        });
    return *info;
}

// The record is only kept here; its values reach the fields in AfterShowInit.
TLetGuaraRecordFrm::TLetGuaraRecordFrm(TComponent* owner, const TLetGuaraPolicy& policy, QJProperty record)
    : TTemplateFrm(owner), policy_(policy), record_(std::move(record))
{
    Claim(Info());
}

// Multiplies the guarantee amount by the exchange rate. The result tells the caller whether both
// were filled; on false the equivalent keeps its former text.
bool TLetGuaraRecordFrm::ShowEquivalent()
{
    if (Blank(edEXGRAT) || Blank(dtCONAMT))
        return false;
    edZHEMon->SetText(AnsiString(AmountForm(NumberOf(dtCONAMT) * NumberOf(edEXGRAT))));
    return true;
}

// The fee rate is a percentage, hence the factor 0.01: a rate of 0.5 on an amount of 20000 gives a
// fee of 100. Without an amount or a rate the fee field is left alone.
void TLetGuaraRecordFrm::ShowFee()
{
    if (Blank(dtCONAMT) || Blank(edQJRat))
        return;
    const Decimal fee = NumberOf(edQJRat) * NumberOf(dtCONAMT) * Decimal::FromInt(1, 2);
    edFeeAtm->SetText(AnsiString(RatioForm(fee, kFeeDecimals)));
}

void TLetGuaraRecordFrm::ShowMarginShare() { ShowShare(dtDepScale, edUsdPps, dtCONAMT); }

// In the guarantee's currency: the credit rate does not take part.
void TLetGuaraRecordFrm::ShowCreditShare() { ShowShare(dtCreScale, dtENTAMT, dtCONAMT); }

void TLetGuaraRecordFrm::dtCONAMTChange(TObject*)
{
    // The equivalent is worked out first and gates the rest: while the exchange rate or the amount
    // is blank, the fee and the shares are not touched either, although they don't use that rate.
    // A policy that derives the equivalent only stops here as well.
    if (!ShowEquivalent() || policy_.amountDerivesEquivalentOnly)
        return;
    ShowFee();
    ShowMarginShare();
    ShowCreditShare();
}

void TLetGuaraRecordFrm::edUsdPpsChange(TObject*) { ShowMarginShare(); }

void TLetGuaraRecordFrm::dtENTAMTChange(TObject*) { ShowCreditShare(); }

void TLetGuaraRecordFrm::btnExitClick(TObject*) { Close(); }

// Shows the bank panel for the bank sub-category and collapses it for the others. The visibility
// set here is also what AfterShowInit reads to decide whether the bank fields are filled.
void TLetGuaraRecordFrm::FollowSubCategory(bool fitHeight)
{
    const bool bank = edBUSCTG->GetKey() == kBankCategory;
    QJ3->SetVisible(bank);
    QJ3->SetHeight(bank ? kBankPanelHeight : 0);
    if (!fitHeight)
        return;
    // Adds up the stacked panels and the status bar. The bank panel's height has to be set before
    // this point, since it is read back into the sum.
    int height = QJ1->Height() + QJ2->Height() + pnFirst->Height() + pnThird->Height() + StatusBar->Height();
    if (bank)
        height += QJ3->Height();
    SetClientHeight(height);
}

// Only the name's trimming is left to the caller; the other values are trimmed in either case.
void TLetGuaraRecordFrm::ShowApplicant(const QJProperty& client, bool trimName)
{
    QJguoname->SetText(AnsiString(ClientLocation(client)));
    const std::string name = client.GetValue("CLTNAM");
    edAppName->SetText(AnsiString(trimName ? TrimString(name) : name));
    edFATName->SetText(AnsiString(TrimString(client.GetValue("FATCLT"))));
    edPeoNum->SetText(AnsiString(TrimString(client.GetValue("NAMFLG"))));
    edECSQLT->SetText(AnsiString(TrimString(client.GetValue("ECSQLT"))));
}

// Returns the text to show and fills the caller's account with the details found, from which
// LoadAccounts takes the currency. A deduction account is asked for twice, under a different type
// than a bank account, and its text is the account description followed by the capital pool's.
std::string TLetGuaraRecordFrm::DescribeAccount(const std::string& number, QJProperty& account, bool deduction)
{
    if (!deduction)
        return QueryAccountInfo(number, account, "YH", "").Std();
    // Kept in a statement of its own so that the pool is asked before the account; inside one
    // expression the order of the two calls would not be fixed.
    const std::string pool = QueryCapitalPool(number, "B", "", "").Std();
    return QueryAccountInfo(number, account, "QY", "").Std() + pool;
}

// Takes the first client found for the typed text. An empty field or no match leaves the label and
// the name field as they were.
void TLetGuaraRecordFrm::LookUpOpeningBank()
{
    if (edopnbnk->GetText().IsEmpty())
        return;
    const QJPropertyVector found = QueryClientData(*this, edopnbnk->GetText().Std());
    if (found.empty())
        return;
    edCLT->SetVisible(true);
    ShowCaption(nbropn, found.front().GetValue("CLTNAM"));
}

// Writing an edit runs its change handler as typing does, and the handlers derive the RMB
// equivalent, the fee, the shares and the term; selecting a combo box entry runs none. Steps up to
// the credit line raise what goes wrong and end the loading there; the client look-ups after them
// report a failure and the loading goes on.
void TLetGuaraRecordFrm::AfterShowInit()
{
    // The converted dates live in this copy only; later steps read their values from the record as
    // it was stored.
    const QJProperty shown = WithShownDates(record_);
    for (TWinControl* panel : {static_cast<TWinControl*>(QJ1), static_cast<TWinControl*>(QJ2),
                               static_cast<TWinControl*>(QJ3), static_cast<TWinControl*>(pnThird)})
        WriteRecordToControls(panel, shown);
    // The money edit's form would cut the rate to two decimals.
    edQJRat->SetText(AnsiString(record_.GetValue("FEERAT")));
    // Has to follow the panel writing, because the sub-category key it reads comes from the
    // record. The window's height is fitted at the same time.
    FollowSubCategory(true);
    if (QJ3->Visible()) {
        edeBNKNUM->SetText(AnsiString(record_.GetValue("BNKNUM")));
        edopnbnk->SetText(AnsiString(record_.GetValue("OPNBNK")));
        edBNKACC->SetText(AnsiString(record_.GetValue("BNKACC")));
    }
    // The subjects of the margin type, the stored one chosen, and the deposit terms of a subject
    // that has them, the stored one chosen.
    if (const TMarginType* allowed = MarginTypeOf(optTyp->GetKey().Std()))
        FillCodes(cbxItmCod, "ACBZLESO", allowed->subjects, record_.GetValue("ITMCOD"));
    // Read only after the subject list was filled, since the subject chosen there decides about
    // the deposit term.
    const std::string subject = cbxItmCod->GetKey().Std();
    const char* term = DepositTermOfSubject(subject);
    // Null and an empty string mean different things here: a subject with an empty term hides the
    // list, as does no subject at all, while a null term keeps the list shown and filled.
    const bool withoutTerm = subject.empty() || (term != nullptr && *term == '\0');
    cbxPodCod2->SetVisible(!withoutTerm);
    if (!withoutTerm)
        FillCodes(cbxPodCod2, "ACBHPODC", kDepositTerms, record_.GetValue("PODCOD"));
    // The currency, applicant and account fields are in place by now, and the look-ups build their
    // requests from the fields, not from the record.
    LoadAccounts();
    LoadCreditLine();
    LoadApplicantAndBankAccount();
    Guard(*this, FailureInStatus(kFailed), [&] { LookUpOpeningBank(); });
    // Run again now that both amounts of each share are loaded. A share is replaced only if its
    // amounts are filled and the guarantee amount is not 0; otherwise the ratio already in the
    // field stays.
    ShowMarginShare();
    ShowCreditShare();
    // Under this policy the equivalent ends up as amount times rate even if the record held
    // another figure; with one of the two blank the loaded figure remains.
    if (policy_.stored.equivalentOnceLoaded)
        ShowEquivalent();
    // The sign follows the guarantee's currency, not the credit line's.
    strEdu->SetCaption(AnsiString(CurrencySuffix(cbxCryNum->GetKey().Std())));
}

// The fee account shows its currency's sign; the margin account's is the fee account's.
void TLetGuaraRecordFrm::LoadAccounts()
{
    if (!Blank(edITCLTIAC)) {
        QJProperty account;
        ShowCaption(strInAct, DescribeAccount(Trimmed(edITCLTIAC), account, true));
        // Depends on the line before it, which fills the account the currency is read from.
        ShowCaption(monTpy, CurrencySuffix(TrimString(account.GetValue("CCYNBR"))));
    }
    if (!Blank(edDBNACT)) {
        QJProperty account;
        ShowCaption(BHZCom, DescribeAccount(Trimmed(edDBNACT), account, true));
    }
}

void TLetGuaraRecordFrm::LoadCreditLine()
{
    if (Blank(edCrlEnt))
        return;
    QJProperty request{{"CRLBUS", edCrlEnt->GetText().Std()}, {"BUSTYP", "0030"}, {"CRLTYP", "C"}};
    // Currency and applicant narrow the request only when they are present; the line number alone
    // is enough to ask.
    if (cbxCryNum->ItemIndex() >= 0)
        request["CRYNUM"] = cbxCryNum->GetKey().Std();
    if (!Blank(edCpyCltNbr))
        request["CLTNBR"] = Trimmed(edCpyCltNbr);
    // A failed look-up hands back the request, so the number sent goes on as the line's.
    const QJProperty line = QueryCreditLine(request);
    // Without a line number in the answer nothing of the line is shown and the remembered credit
    // line stays unchanged.
    if (line.GetValue("CRLBUS").empty())
        return;
    edCrlEnt->SetText(AnsiString(line.GetValue("CRLBUS")));
    lbCrlAve->SetCaption(AnsiString(FormatAmount(line.GetValue("CRLAVE"), 2)));
    lbConTrt->SetCaption(AnsiString(line.GetValue("CONTRT")));
    ShowStoredCreditLine(line);
}

// The stored line counts as the one the guarantee draws on until another is picked.
void TLetGuaraRecordFrm::ShowStoredCreditLine(const QJProperty& line)
{
    const std::string currency = cbxCryNum->GetKey().Std();
    // The number is trimmed, but the currency is kept as received and compared in that form below.
    // When the request itself came back after a failed look-up, its currency is the guarantee's
    // own, so the two match and the rate field is hidden.
    creditLine_ = {true, TrimString(line.GetValue("CRLBUS")), ReadNumber(line.GetValue("CRLAVE")),
                   line.GetValue("CRYNUM")};
    // A credit rate is shown only for a line in another currency than the guarantee's.
    const bool otherCurrency = creditLine_.currency != currency;
    dtCreditRate->SetVisible(otherCurrency);
    if (policy_.stored.creditRate == TStoredView::TRate::AsStored) {
        // The rate the guarantee was entered with stands for the line's currency.
        pnCrl->SetVisible(true);
        if (otherCurrency)
            dtCreditRate->SetText(AnsiString(record_.GetValue("CRLRAT")));
        return;
    }
    // The rate of the guarantee's currency, whatever the line's; none to ask without a currency.
    if (!currency.empty()) {
        // Asked even when the rate field is hidden. An empty answer leaves the field's text as it
        // was.
        const QJPropertyVector rates = QueryExchangeRate(*this, currency, "查询中...", "授信汇率查询成功");
        if (!rates.empty())
            dtCreditRate->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
    }
    // Comes last on this path, so an error raised by the rate query ends the loading before the
    // panel is shown.
    pnCrl->SetVisible(true);
}

void TLetGuaraRecordFrm::LoadApplicantAndBankAccount()
{
    // Both look-ups share one guard, so a failure at the applicant also skips the bank account's
    // description. The opening bank has a guard of its own in AfterShowInit and is still looked
    // up.
    Guard(*this, FailureInStatus(kFailed), [&] {
        if (!edCpyCltNbr->GetText().IsEmpty()) {
            const QJPropertyVector found = QueryClientData(*this, edCpyCltNbr->GetText().Std());
            if (!found.empty()) {
                ShowApplicant(found.front(), policy_.stored.applicantNameTrimmed);
                // Set only when a client was found; otherwise the branch keeps its former value.
                applicantBranch_ = found.front().GetValue("BRNNBR");
            }
        }
        if (!edBNKACC->GetText().IsEmpty()) {
            QJProperty account;
            ShowCaption(edbnk, DescribeAccount(edBNKACC->GetText().Std(), account, false));
        }
    });
}
