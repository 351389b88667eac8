/*
 * Carries the field logic of a guarantee's entry form, from the typed value to the request sent.
 * Change handlers derive the equivalent, fee, shares and term; look-ups and pickers fill in the
 * applicant, accounts, bank and credit line. The handlers report a bad value but leave it in its
 * field, so Submit checks the rules again before it sends. The chosen credit line lives with the
 * caller as a TCreditLine, which PickCreditLine writes and CheckCredit reads. Queries mostly run
 * inside Guard, whose failure argument sets where an error is shown.
 */
#include "business/guarantee/common/guaranteeentry.h"

#include "business/guarantee/common/entryfields.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/windowtexts.h"
#include "config/sysproperty.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/ttemplatefrm.h"
#include "host/messages.h"
#include "platform/rtl/tstrings.h"
#include "util/amountconvert.h"

namespace zq::guarantee {

using zq::business::kFailed;
using zq::business::kNoApplicant;
using zq::forms::ErrorOnly;
using zq::forms::FailureInBox;
using zq::forms::FailureInStatus;
using zq::forms::Guard;
using zq::forms::Refuse;

namespace {

constexpr int kRateDecimals = 7;
constexpr int kFeeDecimals = 2;
constexpr std::size_t kDateDigits = 8;
constexpr std::size_t kClientNumberLength = 4;
constexpr std::size_t kLongestAccount = 20;

// A date handler acts on a whole date only, so that typing raises nothing.
bool Whole(const TCustomQJEdit* edit) { return edit->GetText().Length() == kDateDigits; }

// The accounting date, or false after the error a setting that makes no date gives.
bool ReadAccountingDate(TTemplateFrm& form, TDateTime& date)
{
    // The date is assigned inside the guard, so after a false result it holds nothing to rely on
    // and callers return at once.
    return Guard(form, ErrorOnly(), [&] { date = AccountingDate(); });
}

bool NoKey(const TQJLabeledComboBox* combo) { return combo->GetKey().IsEmpty(); }

// The part in percent of the whole; none of a whole of 0.
void ShowShare(TCustomQJEdit* share, const TCustomQJEdit* part, const TCustomQJEdit* whole)
{
    // With either field blank, or a whole of 0, the share keeps the text it had.
    if (Blank(part) || Blank(whole))
        return;
    const Decimal amount = NumberOf(whole);
    if (amount.IsZero())
        return;
    // Multiplying by 100 before dividing keeps all seven decimals: 1 of 3 gives 33.3333333, while
    // 0.3333333 times 100 would give 33.33333. A part of 300 in a whole of 1200 is 25 percent.
    const Decimal percent = Decimal::Divide(NumberOf(part) * Decimal::FromInt(100), amount, kRateDecimals);
    share->SetText(AnsiString(RatioForm(percent, kRateDecimals)));
}

}  // namespace

void FillCodes(TQJLabeledComboBox* combo, const char* parameter, const char* keys, const std::string& key)
{
    if (SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    QJProperty codes;
    SysProperty->GetSysParam(parameter, codes);
    FilterPropertyByKeys(codes, keys);
    combo->Init(codes);
    combo->SetItemIndex(combo->FindKeyIndex(AnsiString(key)));
}

void ShowCaption(TQJLabel* label, const std::string& caption)
{
    label->SetCaption(AnsiString(caption));
    label->SetVisible(true);
}

bool TGuaranteeEntry::ShowEquivalent()
{
    if (Blank(edEXGRAT) || Blank(dtCONAMT))
        return false;
    edZHEMon->SetText(AnsiString(AmountForm(NumberOf(dtCONAMT) * NumberOf(edEXGRAT))));
    return true;
}

void TGuaranteeEntry::AmountChanged()
{
    // Without an exchange rate the fee and the shares are not refreshed either, although they
    // don't use the rate themselves.
    if (!ShowEquivalent())
        return;
    ShowFee();
    ShowMarginShare();
    ShowCreditShare();
}

void TGuaranteeEntry::ShowFee()
{
    if (Blank(dtCONAMT) || Blank(edQJRat))
        return;
    const Decimal fee = NumberOf(edQJRat) * NumberOf(dtCONAMT) * Decimal::FromInt(1, 2);
    // CheckCredit reads the fee back from this text, so a product that comes to 0.00 at two
    // decimals counts as no fee there.
    edFeeAtm->SetText(AnsiString(RatioForm(fee, kFeeDecimals)));
}

void TGuaranteeEntry::ShowMarginShare() { ShowShare(dtDepScale, edUsdPps, dtCONAMT); }

// In the guarantee's currency: the credit rate does not take part.
void TGuaranteeEntry::ShowCreditShare() { ShowShare(dtCreScale, dtENTAMT, dtCONAMT); }

void TGuaranteeEntry::ShowAmountForm(TCustomQJEdit* edit)
{
    // A blank field stays blank instead of turning into a formatted number, because later checks
    // tell blank from zero.
    if (!Blank(edit))
        edit->SetText(AnsiString(FormatAmount(Trimmed(edit), 2)));
}

void TGuaranteeEntry::ShowRatioForm(TCustomQJEdit* edit)
{
    if (!Blank(edit))
        edit->SetText(AnsiString(RatioForm(NumberOf(edit), kRateDecimals)));
}

// Dates of two edits are compared as their 8-digit texts, which order them as dates.
void TGuaranteeEntry::OpeningDateChanged()
{
    if (!Whole(dtStrDte))
        return;
    TDateTime accounting;
    if (!ReadAccountingDate(form_, accounting))
        return;
    // Whole counts raw characters, so eight blanks get this far and Blank has to stop them before
    // DateOf. The accounting date itself is accepted.
    if (!Blank(dtStrDte) && DateOf(Trimmed(dtStrDte)) > accounting) {
        Refuse("开立日期必须小于等于账务日期", dtStrDte);
        return;
    }
    if (!Blank(dtStrDte) && !Blank(dtEndDte))
        kaiDet->SetText(AnsiString(IntToQJString(TermInMonths(Trimmed(dtStrDte), Trimmed(dtEndDte)))));
}

void TGuaranteeEntry::EndDateChanged()
{
    if (!Whole(dtEndDte))
        return;
    // The term is emptied before the checks, so a refused or incomplete pair of dates leaves no
    // term of an earlier end date behind.
    kaiDet->SetText("");
    TDateTime accounting;
    if (!ReadAccountingDate(form_, accounting))
        return;
    // Without an opening date the end date is not held against the accounting date here;
    // CheckDates does that at the submit.
    if (Blank(dtStrDte) || Blank(dtEndDte))
        return;
    // An end on the opening day passes this comparison: "20240630" is refused against "20240701",
    // "20240701" is not.
    if (Trimmed(dtEndDte) < Trimmed(dtStrDte)) {
        Refuse("APPUB03");
        return;
    }
    // Unlike the opening date, the end date must lie after the accounting date, so the same day is
    // refused.
    if (DateOf(Trimmed(dtEndDte)) <= accounting) {
        Refuse("到期日期必须晚于账务日期", dtEndDte);
        return;
    }
    kaiDet->SetText(AnsiString(IntToQJString(TermInMonths(Trimmed(dtStrDte), Trimmed(dtEndDte)))));
}

void TGuaranteeEntry::MarginDateChanged()
{
    if (!Whole(dtBnDte))
        return;
    // This comparison needs no accounting date and comes first, so it works even when the setting
    // can't be read. A margin date equal to the end date passes.
    if (!Blank(dtBnDte) && !Blank(dtEndDte) && Trimmed(dtEndDte) < Trimmed(dtBnDte)) {
        Refuse("保证金扣费日期不能大于到期日期", dtBnDte);
        return;
    }
    TDateTime accounting;
    if (!ReadAccountingDate(form_, accounting))
        return;
    if (!Blank(dtBnDte) && DateOf(Trimmed(dtBnDte)) > accounting)
        Refuse("保证金扣费日期必须小于等于账务日期", dtBnDte);
}

void TGuaranteeEntry::FeeDateChanged()
{
    if (!Whole(dtFeDate))
        return;
    TDateTime accounting;
    if (!ReadAccountingDate(form_, accounting) || Blank(dtFeDate))
        return;
    if (DateOf(Trimmed(dtFeDate)) > accounting)
        Refuse("手续费扣费日期必须小于等于账务日期", dtFeDate);
}

// A hidden term combo keeps its entries and its choice.
void TGuaranteeEntry::FollowMarginType()
{
    // No entry for the chosen key means no rule to follow, and both combos keep what they show.
    const TMarginType* allowed = MarginTypeOf(optTyp->GetKey().Std());
    if (allowed == nullptr)
        return;
    FillCodes(cbxItmCod, "ACBZLESO", allowed->subjects, allowed->subject);
    // A type without terms hides the term combo, and CheckMargin then leaves its key out of
    // account.
    if (allowed->terms == nullptr) {
        cbxPodCod2->SetVisible(false);
        return;
    }
    cbxPodCod2->SetVisible(true);
    FillCodes(cbxPodCod2, "ACBHPODC", allowed->terms, allowed->term);
}

void TGuaranteeEntry::FollowSubject()
{
    // Three answers are told apart: null leaves the term combo alone, an empty text hides it, and
    // a term shows it with that term as the sole entry, already chosen.
    const char* term = DepositTermOfSubject(cbxItmCod->GetKey().Std());
    if (term == nullptr)
        return;
    if (*term == '\0') {
        cbxPodCod2->SetVisible(false);
        return;
    }
    cbxPodCod2->SetVisible(true);
    // The same term serves as the filter and as the choice.
    FillCodes(cbxPodCod2, "ACBHPODC", term, term);
}

bool TGuaranteeEntry::ApplicantMissing() const { return Blank(edCpyCltNbr); }

void TGuaranteeEntry::ApplicantNumberChanged(std::string& branch)
{
    const std::string number = edCpyCltNbr->GetText().Std();
    // The look-up starts only at exactly four characters, so typing a number asks the server once
    // it is complete. At other lengths the profile shown stays.
    if (number.size() != kClientNumberLength)
        return;
    Guard(form_, FailureInBox(kFailed), [&] {
        const QJPropertyVector found = QueryClientData(form_, number);
        if (found.empty())
            return;
        ShowApplicant(found.front(), false);
        // The branch is written only when a client was found; otherwise the caller keeps the one
        // it had.
        branch = found.front().GetValue("BRNNBR");
    });
}

// Only the client's name can keep its surrounding blanks, as trimName decides; the fields after it
// are trimmed in either case.
void TGuaranteeEntry::ShowApplicant(const QJProperty& client, bool trimName)
{
    QJguoname->SetText(AnsiString(ClientLocation(client)));
    const std::string name = client.GetValue("CLTNAM");
    edAppName->SetText(AnsiString(trimName ? TrimString(name) : name));
    edFATName->SetText(AnsiString(TrimString(client.GetValue("FATCLT"))));
    edPeoNum->SetText(AnsiString(TrimString(client.GetValue("NAMFLG"))));
    edECSQLT->SetText(AnsiString(TrimString(client.GetValue("ECSQLT"))));
}

// Fills account as a side result, from which LookUpAccount takes the number and the currency. For
// a deduction the capital pool is asked first, though its text comes last.
std::string TGuaranteeEntry::DescribeAccount(const std::string& number, QJProperty& account, bool deduction)
{
    if (!deduction)
        return QueryAccountInfo(number, account, "YH", "").Std();
    const std::string pool = QueryCapitalPool(number, "B", "", "").Std();
    return QueryAccountInfo(number, account, "QY", "").Std() + pool;
}

void TGuaranteeEntry::LookUpAccount(TQJLabeledEdit* field, bool deduction, std::initializer_list<TQJLabel*> labels,
                                    std::initializer_list<TQJLabeledEdit*> fields, bool eachLabelAsks)
{
    // This comes before the test of the number, so a deduction look-up without an applicant shows
    // the error even for an empty account field.
    if (deduction && ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const std::string number = field->GetText().Std();
    // An empty number, or one longer than 20 characters, is passed over without a message.
    if (number.empty() || number.size() > kLongestAccount)
        return;
    Guard(form_, FailureInBox(kFailed), [&] {
        QJProperty account;
        std::string text;
        bool asked = false;
        // The query sits inside the loop: the labels share one answer unless eachLabelAsks is set,
        // when two labels mean two queries. With an empty label list nothing is asked and account
        // stays empty.
        for (TQJLabel* label : labels) {
            if (eachLabelAsks || !asked)
                text = DescribeAccount(number, account, deduction);
            asked = true;
            label->SetCaption(AnsiString(text));
        }
        for (TQJLabeledEdit* written : fields)
            written->SetText(AnsiString(account.GetValue("ACTNBR")));
        // The labels become visible only after all queries have succeeded, so a failure leaves
        // their visibility as it was.
        for (TQJLabel* label : labels)
            label->SetVisible(true);
        if (deduction)
            ShowCaption(monTpy, CurrencySuffix(TrimString(account.GetValue("CCYNBR"))));
    });
}

// Picks the account for the margin or for the fee. A margin pick fills both account fields, a fee
// pick leaves the margin account alone.
void TGuaranteeEntry::PickDeductionAccount(bool margin, const std::string& branch, bool boundOnly, bool showFeeBalance)
{
    if (ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const auto chosen = zq::lookup::PickAccount({.type = "QY",
                                                 .client = edCpyCltNbr->GetText().Std(),
                                                 .currency = cbxCryNum->GetKey().Std(),
                                                 .branch = branch,
                                                 .passive = "0",
                                                 .boundOnly = boundOnly},
                                                margin ? zq::lookup::TAccountLock::Currency
                                                       : zq::lookup::TAccountLock::Nothing);
    if (!chosen)
        return;
    if (margin) {
        edDBNACT->SetText(AnsiString(chosen->number));
        bhkMOE->SetCaption(AnsiString(chosen->balance));
    } else if (showFeeBalance) {
        strBal->SetCaption(AnsiString(chosen->balance));
    }
    // Outside the branches on purpose of both cases: the account picked for the margin becomes the
    // fee account too.
    edITCLTIAC->SetText(AnsiString(chosen->number));
    ShowCaption(monTpy, chosen->currencySign);
    // The pick is already in the fields by now, so a failing query costs only the descriptions and
    // is reported in the status line.
    Guard(form_, FailureInStatus(kFailed), [&] {
        QJProperty account;
        if (margin && !Blank(edDBNACT))
            ShowCaption(BHZCom, DescribeAccount(edDBNACT->GetText().Std(), account, true));
        if (!Blank(edITCLTIAC))
            ShowCaption(strInAct, DescribeAccount(edITCLTIAC->GetText().Std(), account, true));
    });
}

void TGuaranteeEntry::PickOpeningBank()
{
    Guard(form_, FailureInStatus(kFailed), [&] {
        // Emptied before the picker opens, so a cancelled pick leaves no bank number.
        edopnbnk->SetText("");
        const auto bank = zq::lookup::PickBank();
        if (!bank)
            return;
        edopnbnk->SetText(AnsiString(bank->GetValue("CLTNBR")));
        LookUpOpeningBank();
    });
}

// Has no guard of its own and passes a query's failure on to its caller; PickOpeningBank calls it
// inside a guard. A number that finds no client changes nothing.
void TGuaranteeEntry::LookUpOpeningBank()
{
    if (edopnbnk->GetText().IsEmpty())
        return;
    const QJPropertyVector found = QueryClientData(form_, edopnbnk->GetText().Std());
    if (found.empty())
        return;
    edCLT->SetVisible(true);
    ShowCaption(nbropn, found.front().GetValue("CLTNAM"));
}

void TGuaranteeEntry::OpeningBankChanged()
{
    // Acts only once the field is empty, hiding the name that belonged to the old number; a number
    // being typed is left to LookUpOpeningBank.
    if (!edopnbnk->GetText().IsEmpty())
        return;
    nbropn->SetCaption("");
    edCLT->SetVisible(false);
    nbropn->SetVisible(false);
}

bool TGuaranteeEntry::ChangeCurrency(const zq::forms::TFailure& failure)
{
    // A blank key is answered with an error and a fall back to the first entry. If the list is
    // empty, or that entry's key is blank too, the change ends here with the other fields
    // untouched.
    if (TrimString(cbxCryNum->GetKey().Std()).empty()) {
        ShowError("币种不能为空!", "");
        cbxCryNum->SetItemIndex(-1);
        cbxCryNum->SetItemIndex(cbxCryNum->Items()->Count() > 0 ? 0 : -1);
        if (TrimString(cbxCryNum->GetKey().Std()).empty())
            return false;
    }
    const std::string currency = cbxCryNum->GetKey().Std();
    // Emptied before the query, so the old currency's rate can't stand beside the new currency
    // when the query fails or returns no row.
    edEXGRAT->SetText("");
    const bool asked = Guard(form_, failure, [&] {
        const QJPropertyVector rates = QueryExchangeRate(form_, currency, "交易数据查询中...", "汇率查询成功");
        if (!rates.empty())
            edEXGRAT->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
    });
    // A failed query stops here and keeps the margin and credit fields. A reply without rows is no
    // failure: the rate stays empty and the clearing below goes ahead.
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
    cbxPodCod2->SetVisible(false);
    BHZCom->SetVisible(false);
    // The caller's TCreditLine is not reset here. CheckCredit sets it aside because the emptied
    // field no longer matches its link.
    edCrlEnt->SetText("");
    dtENTAMT->SetText("");
    dtCreScale->SetText("");
    dtCreditRate->SetVisible(false);
    pnCrl->SetVisible(false);
    return true;
}

void TGuaranteeEntry::ForgetCreditLine(TCreditLine& line)
{
    line = TCreditLine();
    // The rate belongs to the line that is dropped and goes with it, since Submit sends this field
    // even when hidden.
    dtCreditRate->SetText("");
}

void TGuaranteeEntry::PickCreditLine(TCreditLine& line)
{
    if (ApplicantMissing()) {
        ShowError(kNoApplicant, "");
        return;
    }
    const std::string currency = cbxCryNum->GetKey().Std();
    const auto chosen = zq::lookup::PickCreditLine(
        {.type = "C", .currency = currency, .client = edCpyCltNbr->GetText().Std(), .business = "0030"});
    // A cancelled pick keeps the line, the rate and the labels as they were.
    if (!chosen)
        return;
    edCrlEnt->SetText(AnsiString(chosen->link));
    ShowCaption(lbCrlAve, FormatAmount(chosen->available, 2));
    ShowCaption(lbConTrt, chosen->contract);
    pnCrl->SetVisible(true);
    Label4->SetVisible(true);
    // The link is stored trimmed because CheckCredit compares it with the trimmed text of the
    // field. The available amount stays in the line's own currency.
    line = {true, TrimString(chosen->link), ReadNumber(chosen->available), chosen->currency};
    dtCreditRate->SetText("");
    // The rate field is shown only when the line and the guarantee differ in currency; the query
    // below fills it in either case.
    dtCreditRate->SetVisible(line.currency != currency);
    // No currency to ask the rate of: the rate stays empty.
    if (currency.empty())
        return;
    // The rate of the guarantee's currency, whatever the line's.
    Guard(form_, FailureInStatus(kFailed), [&] {
        const QJPropertyVector rates = QueryExchangeRate(form_, currency, "查询中...", "授信汇率查询成功");
        if (!rates.empty())
            dtCreditRate->SetText(AnsiString(rates.front().GetValue("EXGRAT")));
    });
}

// The margin set: an account asks for a positive amount, the date, the type and the subject, and
// so does a positive amount, with the account.
bool TGuaranteeEntry::CheckMargin(const Decimal& used, const Decimal& margin, const Decimal& amount)
{
    // The sum is tested only when all three fields are filled and the credit or the margin is
    // positive. For an amount of 1000, a credit of 300 with a margin of 600 is refused, while 400
    // with 600 is just enough.
    if (!Blank(dtENTAMT) && !Blank(edUsdPps) && !Blank(dtCONAMT) && (used.Sign() > 0 || margin.Sign() > 0) &&
        used + margin < amount)
        return Refuse("占用企业额度和保证金金额总和必须大于等于保函金额");
    // Shared by the two cases below. With both an account and a positive margin it runs twice, and
    // the second run repeats tests already passed.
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
    if (margin.Sign() > 0) {
        if (Blank(edDBNACT))
            return Refuse("保证金扣费账户不能为空!");
        if (!completeSet())
            return false;
    }
    // A deposit term counts only while it is shown: a hidden term combo keeps a key it no longer
    // offers.
    if (cbxPodCod2->Visible() && !Blank(dtBnDte) && !Blank(dtEndDte)) {
        // A term of 0 months or less sets no limit. A margin date of 20240115 with 6 months runs
        // to 20240715: an end date on that day passes, one day earlier is refused.
        const int months = DepositTermMonths(cbxPodCod2->GetKey().Std());
        if (months > 0 && IncMonth(DateOf(Trimmed(dtBnDte)), months) > DateOf(Trimmed(dtEndDte)))
            return Refuse("保证金存期+保证金扣费日期必须小于等于到期日期!");
    }
    return true;
}

bool TGuaranteeEntry::CheckCredit(const TCreditLine& line, const Decimal& used, const Decimal& amount,
                                  bool feeRequired)
{
    if (amount.Sign() <= 0)
        return Refuse("保函金额必须大于0!");
    if (feeRequired && NumberOf(edFeeAtm).Sign() <= 0)
        return Refuse("手续费金额必须大于0!");
    // This test and the next tie the link number and the used credit together: neither may stand
    // without the other.
    if (!Blank(edCrlEnt) && used.Sign() <= 0)
        return Refuse("占用企业额度必须大于0!");
    if (used.Sign() > 0 && Blank(edCrlEnt))
        return Refuse("企业额度连接号不能为空!");
    // Only the line known for the number now in the field is checked here; for any other the
    // server holds the used credit against its line.
    if (!line.known || Trimmed(edCrlEnt) != line.link)
        return true;
    // The ceiling is in the line's currency, so the used credit is converted first where the
    // currencies differ. With 5000 available, 1000 at a rate of 7 becomes 7000 and is refused; in
    // the same currency 1000 is compared as it is.
    Decimal inLineCurrency = used;
    if (cbxCryNum->GetKey().Std() != line.currency) {
        const Decimal rate = NumberOf(dtCreditRate);
        // A rate of 0 would turn the used credit into 0 and let it pass under the ceiling, so it
        // is refused before the multiplication.
        if (rate.IsZero())
            return Refuse("BLBTP01  ;" + TrimRightChar(dtCreditRate->GetCaption().Std(), ':'), dtENTAMT);
        inLineCurrency = used * rate;
    }
    if (inLineCurrency > line.available)
        return Refuse("占用企业额度必须小于等于额度连接号可用额度!", dtENTAMT);
    return true;
}

// Repeats at the submit what the date handlers tell while typing, since they act on whole dates
// only and don't hold the operator back. Blank dates pass. An accounting date that can't be made
// raises here and ends in Submit's guard.
bool TGuaranteeEntry::CheckDates()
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
    if (!Blank(dtEndDte) && DateOf(Trimmed(dtEndDte)) <= accounting)
        return Refuse("到期日期必须晚于账务日期", dtEndDte);
    return true;
}

bool TGuaranteeEntry::CheckRules(const TCreditLine& line, bool feeRequired)
{
    const Decimal used = NumberOf(dtENTAMT);
    const Decimal margin = NumberOf(edUsdPps);
    const Decimal amount = NumberOf(dtCONAMT);
    // The order decides which message comes first: margin, credit, then dates, each tried only
    // when the one before it passed.
    return CheckMargin(used, margin, amount) && CheckCredit(line, used, amount, feeRequired) && CheckDates();
}

void TGuaranteeEntry::Submit(const TCreditLine& line, const TEntrySubmit& submit)
{
    Guard(form_, FailureInBox(kFailed), [&] {
        TWinControl* const panels[] = {QJ1, QJ2, QJ3, pnThird};
        for (TWinControl* panel : panels)
            form_.CheckInputs(panel, true);
        QJProperty record;
        // The four panels fill one record, and the first panel that can't be read ends the submit
        // before anything is sent.
        for (TWinControl* panel : panels)
            if (!ReadControlsToRecord(panel, record, true))
                return;
        // Both as the operator sees them; the rate also while its field is hidden.
        record["CRLRAT"] = dtCreditRate->GetText().Std();
        record["FEERAT"] = edQJRat->GetText().Std();
        if (!CheckRules(line, submit.feeRequired))
            return;
        form_.SetStatusText(submit.sending);
        const std::string trcode = submit.trcode;
        QJPropertyVector reply;
        // The request and reply names are the operation code with "X" and "Y" added. On a refusal
        // the modal result stays unset, so the entries remain for another try.
        if (!CommPropertyVector(trcode, trcode + "X", trcode + "Y", record, reply)) {
            form_.SetStatusText(submit.refused);
            return;
        }
        // A reply without a row is still the server's success; the serial number stays as it was.
        if (!reply.empty())
            edJIAOYI->SetText(AnsiString(reply.front().GetValue("SERNUM")));
        form_.SetStatusText(submit.saved);
        ShowInfo(submit.saved, "");
        // Set last, after the message has been confirmed, and reached only on success; the returns
        // above leave the window open.
        form_.SetModalResult(mrOk);
    });
}

}  // namespace zq::guarantee
