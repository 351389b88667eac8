// The entry form's amount, rate and date handlers, and its clear and exit buttons.
#include "business/guarantee/issue/tzqletmaninfo.h"
#include "controls/input/tqjmoneyedit.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjpanel.h"
#include "forms/guard.h"
#include "host/messages.h"

void TZQLetManInfo::dtCONAMTChange(TObject*) { AmountChanged(); }

void TZQLetManInfo::edQJRatChange(TObject*) { ShowFee(); }

void TZQLetManInfo::edUsdPpsChange(TObject*) { ShowMarginShare(); }

void TZQLetManInfo::dtENTAMTChange(TObject*) { ShowCreditShare(); }

void TZQLetManInfo::edEntAmtExit(TObject*) { ShowAmountForm(dtCONAMT); }

void TZQLetManInfo::dtENTAMTExit(TObject*) { ShowAmountForm(dtENTAMT); }

void TZQLetManInfo::edZHEMonExit(TObject*) { ShowAmountForm(edZHEMon); }

void TZQLetManInfo::edFeeAtmExit(TObject*) { ShowAmountForm(edFeeAtm); }

void TZQLetManInfo::edQJRatExit(TObject*) { ShowRatioForm(edQJRat); }

void TZQLetManInfo::dtDepScaleExit(TObject*) { ShowRatioForm(dtDepScale); }

// The credit ratio and the credit rate share it, and both write the credit ratio.
void TZQLetManInfo::dtCreScaleExit(TObject*) { ShowRatioForm(dtCreScale); }

void TZQLetManInfo::dtStrDteChange(TObject*) { OpeningDateChanged(); }

void TZQLetManInfo::dtEndDteChange(TObject*) { EndDateChanged(); }

void TZQLetManInfo::dtBnDteChange(TObject*) { MarginDateChanged(); }

void TZQLetManInfo::dtFeDateChange(TObject*) { FeeDateChanged(); }

void TZQLetManInfo::optTypChange(TObject*) { FollowMarginType(); }

void TZQLetManInfo::btnClearClick(TObject*)
{
    if (AskConfirm("是否清空所有数据?", "") == 1)
        ResetForm();
}

// The members go with what they stand for: a credit line and its rate are forgotten, the mode
// and the applicant's branch stay.
void TZQLetManInfo::ResetForm()
{
    zq::forms::Guard(*this, zq::forms::FailureInBox(zq::business::kFailed), [&] {
        for (TWinControl* panel : {static_cast<TWinControl*>(QJ1), static_cast<TWinControl*>(QJ2),
                                   static_cast<TWinControl*>(QJ3), static_cast<TWinControl*>(pnThird)})
            ClearInputs(panel);
        ForgetCreditLine(creditLine_);
        AfterShowInit();
    });
}

void TZQLetManInfo::btnExitClick(TObject*) { Close(); }
