#include "business/guarantee/issue/tzqletmaninfo.h"

#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/issue/tzqletmaninfo.form.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "forms/guard.h"
#include "host/messages.h"
#include "platform/rtl/tstrings.h"

using namespace zq::guarantee;
using zq::business::kBankPanelHeight;

namespace {

constexpr char kSubjects[] = "22201,22205,22501,22502,22503,22504,24501,24502,24503";

// The entry picks the applicant and the bank account afresh, among the accounts of the
// guarantee's currency and, for a deduction, those a margin may be deducted from.
const TLetGuaraPolicy kEntry = {
    .submit = {.trcode = "LGADDOPR",
               .sending = "正在录入保函新增信息...",
               .saved = "保函新增信息录入经办成功!",
               .refused = "保函新增信息录入经办失败!",
               .feeRequired = false},
    .rateFailure = zq::forms::TFailure::TWhere::Status,
    .applicantEmptiedFirst = true,
    .applicantNameFromWindow = false,
    .bankAccount = {.applicantFirst = false, .emptiedFirst = true, .inCurrency = true, .labelShown = true},
    .deductionBoundOnly = true,
    .feeBalanceShown = true,
    .eachLabelAsks = true,
    .heightFollowsBankPanel = false,
    .amountDerivesEquivalentOnly = false,
    .stored = {},
};

}  // namespace

const TClassInfo& TZQLetManInfo::Info()
{
    static const auto info =
        TClassInfo::Make<TZQLetManInfo>("TZQLetManInfo", TLetGuaraEntryFrm::Info(), [](TPublisher& p) {
            p.RegisterField("btnClear", &TZQLetManInfo::btnClear);
            p.RegisterHandler("btnClearClick", &TZQLetManInfo::btnClearClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetManInfo> registered;
}

TZQLetManInfo::TZQLetManInfo(TComponent* owner, std::string mode)
    : TLetGuaraEntryFrm(owner, kEntry), mode_(std::move(mode))
{
    Claim(Info());
}

// Selecting from code runs no combo box's handler, so none of the look-ups runs here; the texts
// written do run the edits' handlers.
void TZQLetManInfo::AfterShowInit()
{
    cbxCryNum->SetItemIndex(-1);
    cbxCryNum->SetItemIndex(cbxCryNum->Items()->Count() > 0 ? 0 : -1);
    cbxNATURE->SetItemIndex(-1);
    cbxNATURE->SetItemIndex(cbxNATURE->Items()->Count() > 1 ? 1 : -1);
    optTyp->SetItemIndex(-1);
    FillCodes(cbxItmCod, "ACBZLESO", kSubjects, "");
    cbxPodCod2->SetVisible(false);
    edEXGRAT->SetText("1.0");
    dtCONAMT->SetText("0.00");
    edQJRat->SetText("0.0000000");
    edFeeAtm->SetText("0.00");
    dtENTAMT->SetText("0.00");
    dtCreScale->SetText("0.0000000");
    edUsdPps->SetText("0.00");
    dtDepScale->SetText("0.0000000");
    // The sub-category goes by position, as the list's entries stand in code order.
    if (mode_.empty() || mode_ == "0") {
        edBUSCTG->SetItemIndex(mode_.empty() ? -1 : 0);
        QJ3->SetVisible(false);
        QJ3->SetHeight(0);
    } else if (mode_ == "1") {
        edBUSCTG->SetItemIndex(edBUSCTG->Items()->Count() > 1 ? 1 : -1);
        QJ3->SetVisible(true);
        QJ3->SetHeight(kBankPanelHeight);
    }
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
    zq::forms::Guard(*this, zq::forms::FailureInBox(zq::business::kFailed), [&] {
        for (TWinControl* panel : {static_cast<TWinControl*>(QJ1), static_cast<TWinControl*>(QJ2),
                                   static_cast<TWinControl*>(QJ3), static_cast<TWinControl*>(pnThird)})
            ClearInputs(panel);
        ForgetCreditLine();
        AfterShowInit();
    });
}
