// The entry form's amount, rate and date handlers, and its clear and exit buttons.
#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/issue/tzqletmaninfo.h"
#include "config/sysproperty.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "host/messages.h"
#include "util/amountconvert.h"

using namespace zq::guarantee;
using zq::Decimal;

namespace {

constexpr int kRateDecimals = 7;
constexpr int kFeeDecimals = 2;
constexpr int kDateDigits = 8;

// A date handler acts on a whole date only, so that typing raises nothing.
bool Whole(const TCustomQJEdit* edit) { return edit->GetText().Length() == kDateDigits; }

// The accounting date, or false after the error a setting that makes no date gives.
bool ReadAccountingDate(TDateTime& date)
{
    try {
        date = AccountingDate();
        return true;
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        return false;
    }
}

// The entries of a system parameter with the listed keys, the one of key chosen.
void FillCodes(TQJLabeledComboBox* combo, const char* parameter, const char* keys, const char* key)
{
    if (zq::SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    QJProperty codes;
    zq::SysProperty->GetSysParam(parameter, codes);
    FilterPropertyByKeys(codes, keys);
    combo->Init(codes);
    combo->SetItemIndex(combo->FindKeyIndex(AnsiString(key)));
}

}  // namespace

void TZQLetManInfo::dtCONAMTChange(TObject*)
{
    if (Blank(edEXGRAT) || Blank(dtCONAMT))
        return;
    edZHEMon->SetText(AnsiString(AmountForm(NumberOf(dtCONAMT) * NumberOf(edEXGRAT))));
    edQJRatChange(this);
    edUsdPpsChange(this);
    dtENTAMTChange(this);
}

// The fee rate is a percentage of the guarantee amount.
void TZQLetManInfo::edQJRatChange(TObject*)
{
    if (Blank(dtCONAMT) || Blank(edQJRat))
        return;
    const Decimal fee = NumberOf(edQJRat) * NumberOf(dtCONAMT) * Decimal::FromInt(1, 2);
    edFeeAtm->SetText(AnsiString(RatioForm(fee, kFeeDecimals)));
}

namespace {

// The part in percent of the guarantee amount; none of an amount of 0.
void ShowShare(TCustomQJEdit* share, const TCustomQJEdit* part, const TCustomQJEdit* whole)
{
    if (Blank(part) || Blank(whole))
        return;
    const Decimal amount = NumberOf(whole);
    if (amount.IsZero())
        return;
    const Decimal percent = Decimal::Divide(NumberOf(part) * Decimal::FromInt(100), amount, kRateDecimals);
    share->SetText(AnsiString(RatioForm(percent, kRateDecimals)));
}

void ShowAmountForm(TCustomQJEdit* edit)
{
    if (!Blank(edit))
        edit->SetText(AnsiString(FormatAmount(Trimmed(edit), 2)));
}

void ShowRatioForm(TCustomQJEdit* edit)
{
    if (!Blank(edit))
        edit->SetText(AnsiString(RatioForm(NumberOf(edit), kRateDecimals)));
}

}  // namespace

void TZQLetManInfo::edUsdPpsChange(TObject*) { ShowShare(dtDepScale, edUsdPps, dtCONAMT); }

// In the guarantee's currency: the credit rate does not take part.
void TZQLetManInfo::dtENTAMTChange(TObject*) { ShowShare(dtCreScale, dtENTAMT, dtCONAMT); }

void TZQLetManInfo::edEntAmtExit(TObject*) { ShowAmountForm(dtCONAMT); }

void TZQLetManInfo::dtENTAMTExit(TObject*) { ShowAmountForm(dtENTAMT); }

void TZQLetManInfo::edZHEMonExit(TObject*) { ShowAmountForm(edZHEMon); }

void TZQLetManInfo::edFeeAtmExit(TObject*) { ShowAmountForm(edFeeAtm); }

void TZQLetManInfo::edQJRatExit(TObject*) { ShowRatioForm(edQJRat); }

void TZQLetManInfo::dtDepScaleExit(TObject*) { ShowRatioForm(dtDepScale); }

// The credit ratio and the credit rate share it, and both write the credit ratio.
void TZQLetManInfo::dtCreScaleExit(TObject*) { ShowRatioForm(dtCreScale); }

// Dates of two edits are compared as their 8-digit texts, which order them as dates.
void TZQLetManInfo::dtStrDteChange(TObject*)
{
    if (!Whole(dtStrDte))
        return;
    TDateTime accounting;
    if (!ReadAccountingDate(accounting))
        return;
    if (!Blank(dtStrDte) && DateOf(Trimmed(dtStrDte)) > accounting) {
        Refuse("开立日期必须小于等于账务日期", dtStrDte);
        return;
    }
    if (!Blank(dtStrDte) && !Blank(dtEndDte))
        kaiDet->SetText(AnsiString(IntToQJString(TermInMonths(Trimmed(dtStrDte), Trimmed(dtEndDte)))));
}

void TZQLetManInfo::dtEndDteChange(TObject*)
{
    if (!Whole(dtEndDte))
        return;
    kaiDet->SetText("");
    TDateTime accounting;
    if (!ReadAccountingDate(accounting))
        return;
    if (Blank(dtStrDte) || Blank(dtEndDte))
        return;
    if (Trimmed(dtEndDte) < Trimmed(dtStrDte)) {
        Refuse("APPUB03");
        return;
    }
    if (DateOf(Trimmed(dtEndDte)) <= accounting) {
        Refuse("到期日期必须晚于账务日期", dtEndDte);
        return;
    }
    kaiDet->SetText(AnsiString(IntToQJString(TermInMonths(Trimmed(dtStrDte), Trimmed(dtEndDte)))));
}

void TZQLetManInfo::dtBnDteChange(TObject*)
{
    if (!Whole(dtBnDte))
        return;
    if (!Blank(dtBnDte) && !Blank(dtEndDte) && Trimmed(dtEndDte) < Trimmed(dtBnDte)) {
        Refuse("保证金扣费日期不能大于到期日期", dtBnDte);
        return;
    }
    TDateTime accounting;
    if (!ReadAccountingDate(accounting))
        return;
    if (!Blank(dtBnDte) && DateOf(Trimmed(dtBnDte)) > accounting)
        Refuse("保证金扣费日期必须小于等于账务日期", dtBnDte);
}

void TZQLetManInfo::dtFeDateChange(TObject*)
{
    if (!Whole(dtFeDate))
        return;
    TDateTime accounting;
    if (!ReadAccountingDate(accounting) || Blank(dtFeDate))
        return;
    if (DateOf(Trimmed(dtFeDate)) > accounting)
        Refuse("手续费扣费日期必须小于等于账务日期", dtFeDate);
}

// The subjects and deposit terms a margin account type allows; a hidden term combo keeps its
// entries and its choice.
void TZQLetManInfo::optTypChange(TObject*)
{
    const TMarginType* allowed = MarginTypeOf(optTyp->GetKey().Std());
    if (allowed == nullptr)
        return;
    FillCodes(cbxItmCod, "ACBZLESO", allowed->subjects, allowed->subject);
    if (allowed->terms == nullptr) {
        cbxPodCod2->SetVisible(false);
        return;
    }
    cbxPodCod2->SetVisible(true);
    FillCodes(cbxPodCod2, "ACBHPODC", allowed->terms, allowed->term);
}

void TZQLetManInfo::btnClearClick(TObject*)
{
    if (AskConfirm("是否清空所有数据?", "") == 1)
        ResetForm();
}

// The members go with what they stand for: a credit line and its rate are forgotten, the mode
// and the applicant's branch stay.
void TZQLetManInfo::ResetForm()
{
    try {
        for (TWinControl* panel : {static_cast<TWinControl*>(QJ1), static_cast<TWinControl*>(QJ2),
                                   static_cast<TWinControl*>(QJ3), static_cast<TWinControl*>(pnThird)})
            ClearInputs(panel);
        ForgetCreditLine();
        AfterShowInit();
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        ShowInfo("操作失败", "");
    }
}

void TZQLetManInfo::btnExitClick(TObject*) { Close(); }
