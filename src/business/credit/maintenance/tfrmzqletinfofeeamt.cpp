/*
 * Enters a further fee deduction for an issued letter. The base record form loads the letter and
 * sends the request; this class locks the letter, opens the fields of the new deduction, totals
 * the fees deducted before and looks up the account to deduct from. The fee ceiling is kept in
 * m_bPoolQuota and m_dFeeLimit, which are reset before each lookup so that they match the account
 * in leFEEACT.
 */
#include "business/credit/maintenance/tfrmzqletinfofeeamt.h"

#include "business/credit/common/letterfields.h"
#include "business/credit/maintenance/tfrmzqletinfofeeamt.form.h"
#include "business/guarantee/common/guaranteerules.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "core/stringhelpers.h"
#include "platform/rtl/tstrings.h"
#include "util/amountconvert.h"

using zq::credit::IsBlank;
using zq::credit::TrimmedText;
using zq::guarantee::RatioForm;
using zq::guarantee::ReadNumber;

using zq::Decimal;

namespace {

constexpr char kModify[] = "Modify";
// Counted in characters of the account text as entered; 20 is still accepted.
constexpr int kLongestAccount = 20;
constexpr char kZero[] = "0.00";

// Holds what sets this operation apart for the base form: operation "2", the status texts, and
// stored attachments that cannot be deleted.
const TLetInfoPolicy kFeeReDeduction{
    .submit = {.operation = "2",
               .sending = "正在发送再扣费请求...",
               .sentStatus = "再扣费请求成功!",
               .sentBox = "再扣费请求发送成功!",
               .rowBusinessNumber = true,
               .associations = false},
    .storedAttachmentsDeletable = false,
};

}  // namespace

const TClassInfo& TfrmZQLetInfoFeeAmt::Info()
{
    static const auto info =
        TClassInfo::Make<TfrmZQLetInfoFeeAmt>("TfrmZQLetInfoFeeAmt", TLetInfoRecordFrm::Info(), [](TPublisher& p) {
            using F = TfrmZQLetInfoFeeAmt;
            p.RegisterField("medOldFEEAMT", &F::medOldFEEAMT);
            p.RegisterField("medOldMSGAMT", &F::medOldMSGAMT);
            p.RegisterField("medOldSUMFEE", &F::medOldSUMFEE);
            p.RegisterField("leFEEACT", &F::leFEEACT);
            p.RegisterField("QJSpeedButton1", &F::QJSpeedButton1);
            p.RegisterField("lbFeeAct", &F::lbFeeAct);
            p.RegisterHandler("medOldFEEAMTChange", &F::medOldFEEAMTChange);
            p.RegisterHandler("medOldMSGAMTChange", &F::medOldMSGAMTChange);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TfrmZQLetInfoFeeAmt> registered;
}

// The mode goes to the base twice, as the text itself and as a flag that is true for "Modify"
// alone.
TfrmZQLetInfoFeeAmt::TfrmZQLetInfoFeeAmt(TComponent* owner, std::string msgType, const QJProperty& record,
                                         const QJString& mode)
    : TLetInfoRecordFrm(owner, kFeeReDeduction, std::move(msgType), record, mode == kModify, mode)
{
    Claim(Info());
}

// Whatever the mode, only the new deduction is open.
void TfrmZQLetInfoFeeAmt::AfterRecord()
{
    // The whole panel is locked first and the five edits opened after it; the other way round they
    // would be locked again.
    SetControlsReadOnly(QJPanel1);
    // The edits are of different classes, so each is cast to the common base to stand in one list.
    for (TCustomEdit* open : {static_cast<TCustomEdit*>(dtFEEDTE), static_cast<TCustomEdit*>(leFEEDES),
                              static_cast<TCustomEdit*>(medFEEAMT), static_cast<TCustomEdit*>(medMSGAMT),
                              static_cast<TCustomEdit*>(leFEEACT)})
        open->SetReadOnly(false);
    // Comes after the last read-only change, so the colours are applied to the final state of the
    // edits.
    ApplyControlColors(QJPanel1);
    ShowDeductedTotal();
    // The new fees start from zero whatever the record wrote into these edits; the earlier fees
    // stay in the medOld edits.
    for (TQJMoneyEdit* fee : {medFEEAMT, medMSGAMT, medSUMFEE})
        fee->SetText(kZero);
    DefaultFeeDate();
}

// Either fee deducted so far makes a total: the other one shown blank counts as nothing.
void TfrmZQLetInfoFeeAmt::ShowDeductedTotal()
{
    // The amounts are read from the original record, while the edits decide below whether an
    // amount counts.
    const std::string handling = m_OrigRecord.GetValue("SUMAMT");
    const std::string message = m_OrigRecord.GetValue("SUMMSG");
    // With neither fee recorded the total is left untouched and not set to zero.
    if (TrimString(handling).empty() && TrimString(message).empty())
        return;
    // SUMAMT "100" and SUMMSG "20.5" make 120.5; with medOldMSGAMT blank the total is 100.
    const Decimal total = (IsBlank(medOldFEEAMT) ? Decimal() : ReadNumber(handling)) +
                          (IsBlank(medOldMSGAMT) ? Decimal() : ReadNumber(message));
    medOldSUMFEE->SetText(AnsiString(FormatAmount(RatioForm(total, 2), 2)));
}

void TfrmZQLetInfoFeeAmt::LoadFeeAccount()
{
    if (IsBlank(edITCLTIAC))
        return;
    QJProperty found;
    // The account of the letter itself is described here; the text then goes to both labels, since
    // the deduction starts out from that account.
    strInAct->SetCaption(AnsiString(FeeAccountText(TrimmedText(edITCLTIAC), found)));
    strInAct->SetVisible(true);
    lbFeeAct->SetCaption(strInAct->Caption());
    lbFeeAct->SetVisible(true);
    // Called by hand because loading a record does not make the operator leave the field.
    edITCLTIACExit(this);
}

void TfrmZQLetInfoFeeAmt::FinishLoading() { cbxCRYNUMChange(this); }

bool TfrmZQLetInfoFeeAmt::CheckBeforeRecord()
{
    // A refused date ends the check, so the operator gets one message at a time and the fee total
    // is not looked at.
    return CheckNotAfterAccountingDate(dtFEEDTE, "扣费日期不能大于当前账务日期!") && CheckFeeTotal();
}

// The ceiling belongs to the account it was found for: a failed check leaves none.
void TfrmZQLetInfoFeeAmt::CheckFeeAccount()
{
    const std::string number = leFEEACT->GetText().Std();
    if (number.empty() || static_cast<int>(number.size()) > kLongestAccount)
        return;
    m_bPoolQuota = false;
    m_dFeeLimit = Decimal();
    QJProperty found;
    // Kept as a statement of its own: the lookup fills "found", which the ceiling is then taken
    // from, and C++ does not fix the order in which the two sides of a "+" are evaluated.
    const std::string text = FeeAccountText(number, found);
    lbFeeAct->SetVisible(true);
    lbFeeAct->SetCaption(AnsiString(text + TakeFeeCeiling(number, found)));
}

void TfrmZQLetInfoFeeAmt::TakePickedFeeAccount(const std::string& number)
{
    // The number is written first, so that the exit handler below works with the picked account.
    leFEEACT->SetText(AnsiString(number));
    if (!leFEEACT->GetText().IsEmpty())
        edITCLTIACExit(this);
}

// Both handlers pass on to the base's fee total; the total of the earlier fees is set by
// ShowDeductedTotal.
void TfrmZQLetInfoFeeAmt::medOldFEEAMTChange(TObject*) { UpdateFeeTotal(); }

void TfrmZQLetInfoFeeAmt::medOldMSGAMTChange(TObject*) { UpdateFeeTotal(); }
