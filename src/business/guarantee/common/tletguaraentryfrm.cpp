/*
 * Drives the window in which a guarantee is entered: change handlers derive the term, the fee and
 * the permitted lists, exit handlers bring amounts and rates into form, and the look-up buttons
 * fill fields from pickers. Text set by code can run a field's change handler, as with the
 * applicant's number, so the order of assignments matters. Two results outlive their handler:
 * applicantBranch_, used for account searches, and creditLine_, used by the submit's credit check.
 * btnOprClick comes last: it checks and reads the panels, applies the margin, credit and date
 * rules, then sends. Differences between windows come from policy_.
 */
#include "business/guarantee/common/tletguaraentryfrm.h"

#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/common/tletguaraentryfrm.form.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "core/stringhelpers.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "host/messages.h"
#include "platform/rtl/tstrings.h"
#include "util/amountconvert.h"

using namespace zq::guarantee;
using zq::Decimal;
using zq::business::kFailed;
using zq::business::kNoApplicant;
using zq::forms::ErrorOnly;
using zq::forms::FailureInBox;
using zq::forms::FailureInStatus;
using zq::forms::Guard;
using zq::forms::Refuse;
using zq::forms::TFailure;

namespace {

constexpr int kRateDecimals = 7;
constexpr std::size_t kDateDigits = 8;
constexpr std::size_t kClientNumberLength = 4;
constexpr std::size_t kLongestAccount = 20;

// A date handler acts on a whole date only, so that typing raises nothing.
bool Whole(const TCustomQJEdit* edit) { return edit->GetText().Length() == kDateDigits; }

// The accounting date, or false after the error a setting that makes no date gives.
bool ReadAccountingDate(TTemplateFrm& form, TDateTime& date)
{
    return Guard(form, ErrorOnly(), [&] { date = AccountingDate(); });
}

bool NoKey(const TQJLabeledComboBox* combo) { return combo->GetKey().IsEmpty(); }

}  // namespace

// Built once, on the first call, on top of the base class's Info(). The compiler checks the member
// pointers but not the name strings, so a renamed handler keeps working only while its string
// still matches the name the form uses.
const TClassInfo& TLetGuaraEntryFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TLetGuaraEntryFrm>("TLetGuaraEntryFrm", TLetGuaraRecordFrm::Info(), [](TPublisher& p) {
            using F = TLetGuaraEntryFrm;
            p.RegisterField("btnOpr", &F::btnOpr);
            p.RegisterHandler("btnOprClick", &F::btnOprClick);
            p.RegisterHandler("btnCpyCltNamClick", &F::btnCpyCltNamClick);
            p.RegisterHandler("btnCltHelpClick", &F::btnCltHelpClick);
            p.RegisterHandler("SpeedButton7Click", &F::SpeedButton7Click);
            p.RegisterHandler("SpeedButton8Click", &F::SpeedButton8Click);
            p.RegisterHandler("btnQueryCrlClick", &F::btnQueryCrlClick);
            p.RegisterHandler("btnopnbnkClick", &F::btnopnbnkClick);
            p.RegisterHandler("edQJRatChange", &F::edQJRatChange);
            p.RegisterHandler("edEntAmtExit", &F::edEntAmtExit);
            p.RegisterHandler("dtENTAMTExit", &F::dtENTAMTExit);
            p.RegisterHandler("edZHEMonExit", &F::edZHEMonExit);
            p.RegisterHandler("edFeeAtmExit", &F::edFeeAtmExit);
            p.RegisterHandler("edQJRatExit", &F::edQJRatExit);
            p.RegisterHandler("dtDepScaleExit", &F::dtDepScaleExit);
            p.RegisterHandler("dtCreScaleExit", &F::dtCreScaleExit);
            p.RegisterHandler("dtStrDteChange", &F::dtStrDteChange);
            p.RegisterHandler("dtEndDteChange", &F::dtEndDteChange);
            p.RegisterHandler("dtBnDteChange", &F::dtBnDteChange);
            p.RegisterHandler("dtFeDateChange", &F::dtFeDateChange);
            p.RegisterHandler("edBUSCTGChange", &F::edBUSCTGChange);
            p.RegisterHandler("cbxCryNumChange", &F::cbxCryNumChange);
            p.RegisterHandler("optTypChange", &F::optTypChange);
            p.RegisterHandler("cbxItmCodChange", &F::cbxItmCodChange);
            p.RegisterHandler("edCpyCltNbrChange", &F::edCpyCltNbrChange);
            p.RegisterHandler("edDBNACTExit", &F::edDBNACTExit);
            p.RegisterHandler("edITCLTIACExit", &F::edITCLTIACExit);
            p.RegisterHandler("edBNKACCExit", &F::edBNKACCExit);
            p.RegisterHandler("edopnbnkChange", &F::edopnbnkChange);
        });
    return *info;
}

TLetGuaraEntryFrm::TLetGuaraEntryFrm(TComponent* owner, const TLetGuaraPolicy& policy, QJProperty record)
    : TLetGuaraRecordFrm(owner, policy, std::move(record))
{
    Claim(Info());
}

bool TLetGuaraEntryFrm::ApplicantMissing() const { return Blank(edCpyCltNbr); }

// The fee follows each change of the rate, whereas the rate's own text is put into its 7-decimal
// form only on leaving the field, so that it is not rewritten under the operator's typing.
void TLetGuaraEntryFrm::edQJRatChange(TObject*) { ShowFee(); }

// A blank field stays blank rather than turning into an amount of zero. The text goes to
// FormatAmount as it stands, without the cut to 15 significant digits that AmountForm makes.
void TLetGuaraEntryFrm::ShowAmountForm(TCustomQJEdit* edit)
{
    if (!Blank(edit))
        edit->SetText(AnsiString(FormatAmount(Trimmed(edit), 2)));
}

void TLetGuaraEntryFrm::ShowRatioForm(TCustomQJEdit* edit)
{
    if (!Blank(edit))
        edit->SetText(AnsiString(RatioForm(NumberOf(edit), kRateDecimals)));
}

void TLetGuaraEntryFrm::edEntAmtExit(TObject*) { ShowAmountForm(dtCONAMT); }

void TLetGuaraEntryFrm::dtENTAMTExit(TObject*) { ShowAmountForm(dtENTAMT); }

void TLetGuaraEntryFrm::edZHEMonExit(TObject*) { ShowAmountForm(edZHEMon); }

void TLetGuaraEntryFrm::edFeeAtmExit(TObject*) { ShowAmountForm(edFeeAtm); }

void TLetGuaraEntryFrm::edQJRatExit(TObject*) { ShowRatioForm(edQJRat); }

void TLetGuaraEntryFrm::dtDepScaleExit(TObject*) { ShowRatioForm(dtDepScale); }

void TLetGuaraEntryFrm::dtCreScaleExit(TObject*) { ShowRatioForm(dtCreScale); }

// Dates of two edits are compared as their 8-digit texts, which order them as dates.
void TLetGuaraEntryFrm::dtStrDteChange(TObject*)
{
    if (!Whole(dtStrDte))
        return;
    TDateTime accounting;
    if (!ReadAccountingDate(*this, accounting))
        return;
    // The accounting date itself is still allowed. A later date ends the handler here, so kaiDet
    // keeps the term it showed before.
    if (!Blank(dtStrDte) && DateOf(Trimmed(dtStrDte)) > accounting) {
        Refuse("开立日期必须小于等于账务日期", dtStrDte);
        return;
    }
    if (!Blank(dtStrDte) && !Blank(dtEndDte))
        kaiDet->SetText(AnsiString(IntToQJString(TermInMonths(Trimmed(dtStrDte), Trimmed(dtEndDte)))));
}

void TLetGuaraEntryFrm::dtEndDteChange(TObject*)
{
    if (!Whole(dtEndDte))
        return;
    // Emptied before the checks, so that a refused or incomplete pair of dates leaves no term of
    // an earlier end date on show.
    kaiDet->SetText("");
    TDateTime accounting;
    if (!ReadAccountingDate(*this, accounting))
        return;
    if (Blank(dtStrDte) || Blank(dtEndDte))
        return;
    if (Trimmed(dtEndDte) < Trimmed(dtStrDte)) {
        Refuse("APPUB03");
        return;
    }
    // Stricter than the opening date's rule: an end on the accounting date is refused too, so with
    // the accounting date on 10 May the earliest end is 11 May.
    if (DateOf(Trimmed(dtEndDte)) <= accounting) {
        Refuse("到期日期必须晚于账务日期", dtEndDte);
        return;
    }
    kaiDet->SetText(AnsiString(IntToQJString(TermInMonths(Trimmed(dtStrDte), Trimmed(dtEndDte)))));
}

void TLetGuaraEntryFrm::dtBnDteChange(TObject*)
{
    if (!Whole(dtBnDte))
        return;
    // Needs only the two fields, so it comes before the accounting date is read and is told even
    // if that setting makes no date. Equal dates pass.
    if (!Blank(dtBnDte) && !Blank(dtEndDte) && Trimmed(dtEndDte) < Trimmed(dtBnDte)) {
        Refuse("保证金扣费日期不能大于到期日期", dtBnDte);
        return;
    }
    TDateTime accounting;
    if (!ReadAccountingDate(*this, accounting))
        return;
    if (!Blank(dtBnDte) && DateOf(Trimmed(dtBnDte)) > accounting)
        Refuse("保证金扣费日期必须小于等于账务日期", dtBnDte);
}

void TLetGuaraEntryFrm::dtFeDateChange(TObject*)
{
    if (!Whole(dtFeDate))
        return;
    TDateTime accounting;
    if (!ReadAccountingDate(*this, accounting) || Blank(dtFeDate))
        return;
    if (DateOf(Trimmed(dtFeDate)) > accounting)
        Refuse("手续费扣费日期必须小于等于账务日期", dtFeDate);
}

void TLetGuaraEntryFrm::edBUSCTGChange(TObject*) { FollowSubCategory(policy_.heightFollowsBankPanel); }

// A hidden term combo keeps its entries and its choice.
void TLetGuaraEntryFrm::optTypChange(TObject*)
{
    const TMarginType* allowed = MarginTypeOf(optTyp->GetKey().Std());
    if (allowed == nullptr)
        return;
    // QY12 offers eight subjects with 22205 chosen and eight terms with 201 chosen; QY03 offers
    // 22201 alone and takes the term combo away. A type without a rule has returned above with
    // both lists untouched.
    FillCodes(cbxItmCod, "ACBZLESO", allowed->subjects, allowed->subject);
    if (allowed->terms == nullptr) {
        cbxPodCod2->SetVisible(false);
        return;
    }
    cbxPodCod2->SetVisible(true);
    FillCodes(cbxPodCod2, "ACBHPODC", allowed->terms, allowed->term);
}

void TLetGuaraEntryFrm::cbxItmCodChange(TObject*)
{
    const char* term = DepositTermOfSubject(cbxItmCod->GetKey().Std());
    if (term == nullptr)
        return;
    if (*term == '\0') {
        cbxPodCod2->SetVisible(false);
        return;
    }
    cbxPodCod2->SetVisible(true);
    // The list shrinks to the one term that belongs to the subject: 22501 leaves 203 alone,
    // already chosen.
    FillCodes(cbxPodCod2, "ACBHPODC", term, term);
}

// A whole applicant number looked up: its name, location and profile, its branch.
void TLetGuaraEntryFrm::edCpyCltNbrChange(TObject*)
{
    const std::string number = edCpyCltNbr->GetText().Std();
    if (number.size() != kClientNumberLength)
        return;
    Guard(*this, FailureInBox(kFailed), [&] {
        const QJPropertyVector found = QueryClientData(*this, number);
        if (found.empty())
            return;
        ShowApplicant(found.front(), false);
        applicantBranch_ = found.front().GetValue("BRNNBR");
    });
}

void TLetGuaraEntryFrm::btnCpyCltNamClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [&] {
        if (policy_.applicantEmptiedFirst)
            edCpyCltNbr->SetText("");
        const auto client = zq::lookup::PickApplicant();
        if (!client)
            return;
        // A whole number has been looked up by the field's own handler by now.
        edCpyCltNbr->SetText(AnsiString(client->GetValue("CLTNBR")));
        // Has to follow SetText: the number's change handler may just have put the client's BRNNBR
        // here, and the MNGBRN of the picked client is to take its place.
        applicantBranch_ = client->GetValue("MNGBRN");
        if (policy_.applicantNameFromWindow)
            edAppName->SetText(AnsiString(client->GetValue("CLTNAM")));
        if (edCpyCltNbr->GetText().IsEmpty())
            return;
        const QJPropertyVector found = QueryClientData(*this, edCpyCltNbr->GetText().Std());
        if (!found.empty())
            ShowApplicant(found.front(), false);
    });
}

// Describes the account typed into a field, then replaces the typed text with the ACTNBR of the
// record found. The number is copied at the start, so each query asks for what the operator typed.
// An exception ends the guarded part at once, so a failing description leaves the fields unwritten
// and the labels' visibility as it was.
void TLetGuaraEntryFrm::LookUpAccount(TQJLabeledEdit* field, bool deduction, std::initializer_list<TQJLabel*> labels,
                                      std::initializer_list<TQJLabeledEdit*> fields)
{
    if (deduction && ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const std::string number = field->GetText().Std();
    if (number.empty() || number.size() > kLongestAccount)
        return;
    Guard(*this, FailureInBox(kFailed), [&] {
        QJProperty account;
        std::string text;
        bool asked = false;
        for (TQJLabel* label : labels) {
            // For the margin account's two labels this is one query, or two with eachLabelAsks;
            // account then holds the record of the last.
            if (policy_.eachLabelAsks || !asked)
                text = DescribeAccount(number, account, deduction);
            asked = true;
            label->SetCaption(AnsiString(text));
        }
        for (TQJLabeledEdit* written : fields)
            written->SetText(AnsiString(account.GetValue("ACTNBR")));
        for (TQJLabel* label : labels)
            label->SetVisible(true);
        if (deduction)
            ShowCaption(monTpy, CurrencySuffix(TrimString(account.GetValue("CCYNBR"))));
    });
}

// A margin account is the fee account too.
void TLetGuaraEntryFrm::edDBNACTExit(TObject*) { LookUpAccount(edDBNACT, true, {strInAct, BHZCom}, {edITCLTIAC, edDBNACT}); }

void TLetGuaraEntryFrm::edITCLTIACExit(TObject*) { LookUpAccount(edITCLTIAC, true, {strInAct}, {edITCLTIAC}); }

void TLetGuaraEntryFrm::edBNKACCExit(TObject*) { LookUpAccount(edBNKACC, false, {edbnk}, {edBNKACC}); }

// Fills the fields from the account picker and only then asks for the descriptions, so a failing
// description leaves the chosen numbers in place. A cancelled picker changes nothing. For the
// margin the number goes into both account fields, and its balance is shown regardless of the fee
// balance policy.
void TLetGuaraEntryFrm::PickDeductionAccount(bool margin)
{
    if (ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const auto chosen = zq::lookup::PickAccount({.type = "QY",
                                                 .client = edCpyCltNbr->GetText().Std(),
                                                 .currency = cbxCryNum->GetKey().Std(),
                                                 .branch = applicantBranch_,
                                                 .passive = "0",
                                                 .boundOnly = policy_.deductionBoundOnly},
                                                margin ? zq::lookup::TAccountLock::Currency
                                                       : zq::lookup::TAccountLock::Nothing);
    if (!chosen)
        return;
    if (margin) {
        edDBNACT->SetText(AnsiString(chosen->number));
        bhkMOE->SetCaption(AnsiString(chosen->balance));
    } else if (policy_.feeBalanceShown) {
        strBal->SetCaption(AnsiString(chosen->balance));
    }
    edITCLTIAC->SetText(AnsiString(chosen->number));
    ShowCaption(monTpy, chosen->currencySign);
    Guard(*this, FailureInStatus(kFailed), [&] {
        QJProperty account;
        if (margin && !Blank(edDBNACT))
            ShowCaption(BHZCom, DescribeAccount(edDBNACT->GetText().Std(), account, true));
        if (!Blank(edITCLTIAC))
            ShowCaption(strInAct, DescribeAccount(edITCLTIAC->GetText().Std(), account, true));
    });
}

// The accounts the margin may be deducted from where the policy says so.
void TLetGuaraEntryFrm::SpeedButton7Click(TObject*) { PickDeductionAccount(false); }

void TLetGuaraEntryFrm::SpeedButton8Click(TObject*) { PickDeductionAccount(true); }

void TLetGuaraEntryFrm::btnCltHelpClick(TObject*)
{
    const TBankAccountPicker& picker = policy_.bankAccount;
    if (picker.applicantFirst && ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    // A cancelled picker then leaves the field empty; without this switch the former account
    // stays.
    if (picker.emptiedFirst)
        edBNKACC->SetText("");
    const auto chosen =
        zq::lookup::PickAccount({.type = "YH", .currency = picker.inCurrency ? cbxCryNum->GetKey().Std() : ""},
                                zq::lookup::TAccountLock::Nothing);
    if (!chosen)
        return;
    edBNKACC->SetText(AnsiString(chosen->number));
    if (Blank(edBNKACC))
        return;
    Guard(*this, FailureInStatus(kFailed), [&] {
        QJProperty account;
        const std::string text = DescribeAccount(Trimmed(edBNKACC), account, false);
        if (picker.labelShown)
            ShowCaption(edbnk, text);
        else
            edbnk->SetCaption(AnsiString(text));
    });
}

void TLetGuaraEntryFrm::btnopnbnkClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [&] {
        // Emptying the number brings edopnbnkChange into play, which takes the former bank's name
        // away; after a cancelled picker both stay gone.
        edopnbnk->SetText("");
        const auto bank = zq::lookup::PickBank();
        if (!bank)
            return;
        edopnbnk->SetText(AnsiString(bank->GetValue("CLTNBR")));
        LookUpOpeningBank();
    });
}

void TLetGuaraEntryFrm::edopnbnkChange(TObject*)
{
    // Reacts to an emptied field only; a typed number is not looked up here. The name goes
    // together with its labels, so that it cannot stand beside a blank number.
    if (!edopnbnk->GetText().IsEmpty())
        return;
    nbropn->SetCaption("");
    edCLT->SetVisible(false);
    nbropn->SetVisible(false);
}

// Runs in three stages: make sure there is a key, ask for the rate, then reset what was chosen in
// the former currency. It returns false if either of the first two fails, with the margin and
// credit fields still filled; an answer without rows counts as asked and goes on with a blank
// rate.
bool TLetGuaraEntryFrm::ChangeCurrency()
{
    if (TrimString(cbxCryNum->GetKey().Std()).empty()) {
        ShowError("币种不能为空!", "");
        cbxCryNum->SetItemIndex(-1);
        cbxCryNum->SetItemIndex(cbxCryNum->Items()->Count() > 0 ? 0 : -1);
        if (TrimString(cbxCryNum->GetKey().Std()).empty())
            return false;
    }
    const std::string currency = cbxCryNum->GetKey().Std();
    // Blanked before the query, so a failed one cannot leave the former currency's rate beside the
    // new currency.
    edEXGRAT->SetText("");
    const bool asked = Guard(*this, TFailure{policy_.rateFailure, kFailed}, [&] {
        const QJPropertyVector rates = QueryExchangeRate(*this, currency, "交易数据查询中...", "汇率查询成功");
        if (!rates.empty())
            edEXGRAT->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
    });
    if (!asked)
        return false;
    strEdu->SetCaption(AnsiString(CurrencySuffix(currency)));
    // The margin and the credit line were chosen in the currency that is gone.
    edDBNACT->SetText("");
    dtBnDte->SetText("");
    edUsdPps->SetText("");
    dtDepScale->SetText("");
    optTyp->SetItemIndex(-1);
    cbxItmCod->SetItemIndex(-1);
    // Hiding is what takes the deposit term out of play: CheckMargin looks at the term only while
    // the combo is visible.
    cbxPodCod2->SetVisible(false);
    BHZCom->SetVisible(false);
    edCrlEnt->SetText("");
    dtENTAMT->SetText("");
    dtCreScale->SetText("");
    dtCreditRate->SetVisible(false);
    pnCrl->SetVisible(false);
    return true;
}

// The line was picked in the former currency, also when the new one's rate could not be asked;
// the RMB equivalent follows the new rate, and without one it is not known.
void TLetGuaraEntryFrm::cbxCryNumChange(TObject*)
{
    ChangeCurrency();
    ForgetCreditLine();
    if (!ShowEquivalent())
        edZHEMon->SetText("");
}

void TLetGuaraEntryFrm::ForgetCreditLine()
{
    creditLine_ = TCreditLine();
    // Hiding the field would not be enough: btnOprClick sends this text as CRLRAT even while the
    // field is hidden.
    dtCreditRate->SetText("");
}

// A credit line picked for the applicant and the currency, with the rate of the guarantee's
// currency; the line is remembered for the submit's check.
void TLetGuaraEntryFrm::btnQueryCrlClick(TObject*)
{
    if (ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const std::string currency = cbxCryNum->GetKey().Std();
    const auto chosen = zq::lookup::PickCreditLine(
        {.type = "C", .currency = currency, .client = edCpyCltNbr->GetText().Std(), .business = "0030"});
    if (!chosen)
        return;
    edCrlEnt->SetText(AnsiString(chosen->link));
    ShowCaption(lbCrlAve, FormatAmount(chosen->available, 2));
    ShowCaption(lbConTrt, chosen->contract);
    pnCrl->SetVisible(true);
    Label4->SetVisible(true);
    // The link is trimmed because CheckCredit compares it with the trimmed field, and the
    // available credit is turned into a number once, here.
    creditLine_ = {true, TrimString(chosen->link), ReadNumber(chosen->available), chosen->currency};
    dtCreditRate->SetText("");
    // The rate field appears only when the line is in another currency, the one case in which
    // CheckCredit converts; the rate is asked for in both cases and sent with the record.
    dtCreditRate->SetVisible(creditLine_.currency != currency);
    // No currency to ask the rate of: the rate stays empty.
    if (currency.empty())
        return;
    // The rate of the guarantee's currency, whatever the line's.
    Guard(*this, FailureInStatus(kFailed), [&] {
        const QJPropertyVector rates = QueryExchangeRate(*this, currency, "查询中...", "授信汇率查询成功");
        if (!rates.empty())
            dtCreditRate->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
    });
}

// The margin set: an account asks for a positive amount, the date, the type and the subject, and
// so does a positive amount, with the account.
bool TLetGuaraEntryFrm::CheckMargin(const Decimal& used, const Decimal& margin, const Decimal& amount)
{
    // Applies only with all three fields filled and at least one share above zero. For a guarantee
    // of 100, a used credit of 60 with a margin of 30 is refused, 60 with 40 passes, and 0 with 0
    // passes as well.
    if (!Blank(dtENTAMT) && !Blank(edUsdPps) && !Blank(dtCONAMT) && (used.Sign() > 0 || margin.Sign() > 0) &&
        used + margin < amount)
        return Refuse("占用企业额度和保证金金额总和必须大于等于保函金额");
    const auto completeSet = [this] {
        if (Blank(dtBnDte))
            return Refuse("保证金扣费日期不能为空!");
        if (NoKey(optTyp))
            return Refuse("保证金账户类型不能为空!");
        if (NoKey(cbxItmCod))
            return Refuse("保证金账户科目不能为空!");
        return true;
    };
    if (!Blank(edDBNACT)) {
        if (margin.Sign() <= 0)
            return Refuse("保证金金额必须大于0!");
        if (!completeSet())
            return false;
    }
    // The mirror of the block above: that one starts from an account and asks for the amount, this
    // one starts from an amount and asks for the account. No account and a margin of zero pass
    // both, as a guarantee without a margin.
    if (margin.Sign() > 0) {
        if (Blank(edDBNACT))
            return Refuse("保证金扣费账户不能为空!");
        if (!completeSet())
            return false;
    }
    // A deposit term counts only while it is shown: a hidden term combo keeps a key it no longer
    // offers.
    if (cbxPodCod2->Visible() && !Blank(dtBnDte) && !Blank(dtEndDte)) {
        // With term 203 and a deduction on 15 January the deposit runs to 15 April: an end on that
        // day passes, 14 April is refused. A key that is no term gives 0 months and skips the
        // comparison.
        const int months = DepositTermMonths(cbxPodCod2->GetKey().Std());
        if (months > 0 && IncMonth(DateOf(Trimmed(dtBnDte)), months) > DateOf(Trimmed(dtEndDte)))
            return Refuse("保证金存期+保证金扣费日期必须小于等于到期日期!");
    }
    return true;
}

bool TLetGuaraEntryFrm::CheckCredit(const Decimal& used, const Decimal& amount)
{
    if (amount.Sign() <= 0)
        return Refuse("保函金额必须大于0!");
    if (policy_.submit.feeRequired && NumberOf(edFeeAtm).Sign() <= 0)
        return Refuse("手续费金额必须大于0!");
    // The link number and the used credit go together: either one without the other is refused,
    // and both left out are accepted.
    if (!Blank(edCrlEnt) && used.Sign() <= 0)
        return Refuse("占用企业额度必须大于0!");
    if (used.Sign() > 0 && Blank(edCrlEnt))
        return Refuse("企业额度连接号不能为空!");
    // Only the line known for the number now in the field is checked here; for any other the
    // server holds the used credit against its line.
    if (!creditLine_.known || Trimmed(edCrlEnt) != creditLine_.link)
        return true;
    Decimal inLineCurrency = used;
    if (cbxCryNum->GetKey().Std() != creditLine_.currency) {
        const Decimal rate = NumberOf(dtCreditRate);
        // A zero rate must stop here, because the product would be 0 and would pass any limit that
        // is not negative.
        if (rate.IsZero())
            return Refuse("BLBTP01  ;" + TrimRightChar(dtCreditRate->GetCaption().Std(), ':'), dtENTAMT);
        // A used credit of 100 at a rate of 7.2 counts as 720 against the line, so 720 available
        // is enough and 719 is not.
        inLineCurrency = used * rate;
    }
    if (inLineCurrency > creditLine_.available)
        return Refuse("占用企业额度必须小于等于额度连接号可用额度!", dtENTAMT);
    return true;
}

// Repeats the limits of the date handlers, which act on whole dates only, for the state at the
// submit. AccountingDate and DateOf have no Guard of their own here, so a setting or a text that
// makes no date raises into the Guard of btnOprClick and nothing is sent.
bool TLetGuaraEntryFrm::CheckDates()
{
    const TDateTime accounting = AccountingDate();
    if (!Blank(dtFeDate) && DateOf(Trimmed(dtFeDate)) > accounting)
        return Refuse("手续费扣费日期必须小于等于账务日期", dtFeDate);
    if (!Blank(dtBnDte) && DateOf(Trimmed(dtBnDte)) > accounting)
        return Refuse("保证金扣费日期必须小于等于账务日期", dtBnDte);
    if (!Blank(dtBnDte) && !Blank(dtEndDte) && DateOf(Trimmed(dtBnDte)) > DateOf(Trimmed(dtEndDte)))
        return Refuse("保证金扣费日期必须小于等于到期日期", dtBnDte);
    if (!Blank(dtStrDte) && DateOf(Trimmed(dtStrDte)) > accounting)
        return Refuse("开立日期必须小于等于账务日期", dtStrDte);
    // With both dates given, this and the opening date's limit also put the end after the opening:
    // the opening is at most the accounting date, the end beyond it.
    if (!Blank(dtEndDte) && DateOf(Trimmed(dtEndDte)) <= accounting)
        return Refuse("到期日期必须晚于账务日期", dtEndDte);
    return true;
}

bool TLetGuaraEntryFrm::CheckRules()
{
    const Decimal used = NumberOf(dtENTAMT);
    const Decimal margin = NumberOf(edUsdPps);
    const Decimal amount = NumberOf(dtCONAMT);
    return CheckMargin(used, margin, amount) && CheckCredit(used, amount) && CheckDates();
}

void TLetGuaraEntryFrm::btnOprClick(TObject*)
{
    const TEntrySubmit& submit = policy_.submit;
    Guard(*this, FailureInBox(kFailed), [&] {
        TWinControl* const panels[] = {QJ1, QJ2, QJ3, pnThird};
        for (TWinControl* panel : panels)
            CheckInputs(panel, true);
        QJProperty record;
        for (TWinControl* panel : panels)
            if (!ReadControlsToRecord(panel, record, true))
                return;
        // Both as the operator sees them; the rate also while its field is hidden.
        record["CRLRAT"] = dtCreditRate->GetText().Std();
        record["FEERAT"] = edQJRat->GetText().Std();
        if (!CheckRules())
            return;
        SetStatusText(submit.sending);
        const std::string trcode = submit.trcode;
        QJPropertyVector reply;
        // The section names are built from the code, with X for what is sent and Y for what comes
        // back. When the send fails, the window stays open with its entries and only the status
        // line changes here.
        if (!CommPropertyVector(trcode, trcode + "X", trcode + "Y", record, reply)) {
            SetStatusText(submit.refused);
            return;
        }
        // A reply without a row is still the server's success; the serial number stays as it was.
        if (!reply.empty())
            edJIAOYI->SetText(AnsiString(reply.front().GetValue("SERNUM")));
        SetStatusText(submit.saved);
        ShowInfo(submit.saved, "");
        // Reached only after a successful send; every earlier return leaves the modal result
        // alone, so the window stays open.
        SetModalResult(mrOk);
    });
}
