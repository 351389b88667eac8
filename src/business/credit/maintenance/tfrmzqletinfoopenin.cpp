/*
 * Changes the information of a letter and checks the guarantee before it is sent. The base record
 * form does the loading and submitting under the policy given here; this class fits the issue
 * panel to the letter's state, locks the currency and tests the credit line, the margin or both.
 * The original record stays the reference for what the letter already holds.
 */
#include "business/credit/maintenance/tfrmzqletinfoopenin.h"

#include "business/credit/common/letterdates.h"
#include "business/credit/common/letterfields.h"
#include "business/credit/maintenance/tfrmzqletinfoopenin.form.h"
#include "business/guarantee/common/guaranteerules.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "platform/rtl/tstrings.h"

using namespace zq::credit;

using zq::Decimal;

namespace {

constexpr char kModify[] = "Modify";
// The issue and fee panel of an issued letter, and what a letter pending issue goes without.
constexpr int kIssuePanelHeight = 116;

// These switches tune the shared base form for operation "4". The fee panel height uses the same
// constant as the issue panel, so the two change together.
const TLetInfoPolicy kInformationChange{
    .submit = {.operation = "4",
               .sending = "正在变更信用证信息...",
               .sentStatus = "信用证变更信息经办成功!",
               .sentBox = "信用证变更信息经办成功!",
               .rowBusinessNumber = false,
               .associations = true},
    .plainFeeTotal = true,
    .methodOpensAmounts = true,
    .bothMethodsFeePanelHeight = kIssuePanelHeight,
    .applicantSearchFillsIndustries = true,
    .marginBalanceAsQueried = true,
    .storedRateForOwnLine = true,
    .rateFollowsCurrency = true,
};

}  // namespace

const TClassInfo& TfrmZQLetInfoOpenIn::Info()
{
    static const auto info =
        TClassInfo::Make<TfrmZQLetInfoOpenIn>("TfrmZQLetInfoOpenIn", TLetInfoRecordFrm::Info(), [](TPublisher& p) {
            p.RegisterHandler("dtEndDteChange", &TfrmZQLetInfoOpenIn::dtEndDteChange);
            p.RegisterHandler("dtCONAMTChange", &TfrmZQLetInfoOpenIn::dtCONAMTChange);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TfrmZQLetInfoOpenIn> registered;
}

TfrmZQLetInfoOpenIn::TfrmZQLetInfoOpenIn(TComponent* owner, std::string msgType, const QJProperty& record,
                                         const QJString& mode)
    : TLetInfoRecordFrm(owner, kInformationChange, std::move(msgType), record, mode == kModify, mode)
{
    Claim(Info());
}

void TfrmZQLetInfoOpenIn::LoadFeeAccount()
{
    // Without an account the label keeps its designed text and visibility.
    if (IsBlank(edITCLTIAC))
        return;
    QJProperty found;
    strInAct->SetCaption(AnsiString(FeeAccountText(TrimmedText(edITCLTIAC), found)));
    strInAct->SetVisible(true);
}

// The issue data stay as issued; a letter pending issue has none.
void TfrmZQLetInfoOpenIn::FinishLoading()
{
    medSUMFEE->SetReadOnly(true);
    const QJString state = m_OrigRecord.GetValue("CRESTS");
    // State "0" takes the panel's 116 out of the window height too, so no gap is left. State "1"
    // shows the panel locked; another state leaves panel and window as they are.
    if (state == "0") {
        pnOpenIn->SetVisible(false);
        pnOpenIn->SetHeight(0);
        SetHeight(Height() - kIssuePanelHeight);
    } else if (state == "1") {
        pnOpenIn->SetVisible(true);
        pnOpenIn->SetHeight(kIssuePanelHeight);
        SetControlsReadOnly(pnOpenIn);
        ApplyControlColors(pnOpenIn);
    }
    // The currency's change handler is run once for the loaded value, before the combo is locked
    // for good.
    cbxCRYNUMChange(this);
    cbxCRYNUM->SetReadOnly(true);
    ApplyControlColors(cbxCRYNUM);
}

// Only the increase over what the letter already holds of its own line has to be available.
bool TfrmZQLetInfoOpenIn::CheckRecord(const QJProperty& record)
{
    const std::string method = chxMSGTYP->GetKey().Std();
    // Method "0" is checked against the credit line, "1" against the margin, and "2" against both,
    // credit first, so a refused credit line skips the margin check.
    if (method == "0" || method == "2") {
        const bool sameLine = m_OrigRecord.GetValue("CRLENT") == record.GetValue("CRLENT");
        // If the letter holds 300 of the line and 500 is now asked, 300 is passed as held and 200
        // more has to be available. On a different line the held amount is zero and the full 500
        // counts.
        const Decimal held = sameLine ? zq::guarantee::ReadNumber(m_OrigRecord.GetValue("ENTAMT")) : Decimal();
        if (!CheckCreditUse(creditLine_, edCrlEnt, dtENTAMT, dtCreditRate, cbxCRYNUM->GetKey().Std(), held))
            return false;
    }
    if (method == "1" || method == "2")
        return CheckMarginUse(edUsdPps, bhkMOE);
    // A method other than "0", "1" and "2" has nothing to check here.
    return true;
}

// The end date is checked against the start date at each change, not only on submitting.
void TfrmZQLetInfoOpenIn::dtEndDteChange(TObject*) { CheckEndDate(*this, dtStrDte, dtEndDte); }

void TfrmZQLetInfoOpenIn::dtCONAMTChange(TObject*) { MirrorAmount(); }
