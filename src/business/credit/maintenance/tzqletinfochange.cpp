/*
 * Completes the shared letter window for two modes, entering a letter's issue data and viewing a
 * letter. The base drives the loading and the submit and calls the steps overridden here, each of
 * which looks at m_strMode to decide what to lock, open or hide. The fee account's look-up also
 * sets the ceiling that CheckBeforeRecord later holds the fee total to, so the loading has to come
 * before the submit.
 */
#include "business/credit/maintenance/tzqletinfochange.h"

#include "business/credit/common/letterfields.h"
#include "business/credit/maintenance/tzqletinfochange.form.h"
#include "business/guarantee/common/entryfields.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "host/messages.h"
#include "platform/rtl/tstrings.h"

using zq::credit::IsBlank;
using zq::credit::TrimmedText;

namespace {

constexpr char kModify[] = "Modify";
constexpr char kView[] = "VIEW";
// The issue and fee panel of a letter without a number, taken out of the view.
constexpr int kIssuePanelHeight = 137;

// The base holds the policy by reference (policy_), so it must outlive the windows, which a
// constant at namespace scope does. Members not named here keep the defaults of TLetInfoPolicy.
const TLetInfoPolicy kIssueInformation{
    .submit = {.operation = "3",
               .sending = "正在发送开证信息录入请求...",
               .sentStatus = "开证信息录入成功!",
               .sentBox = "开证信息录入成功!",
               .rowBusinessNumber = true,
               .associations = true},
};

}  // namespace

const TClassInfo& TZQLetInfoChg::Info()
{
    static const auto info = TClassInfo::Make<TZQLetInfoChg>("TZQLetInfoChg", TLetInfoRecordFrm::Info(), [](TPublisher& p) {
        p.Constructed(&TZQLetInfoChg::Constructed);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetInfoChg> registered;
}

// The record counts as taken in the two known modes only; under another mode text the base is told
// not to keep the row.
TZQLetInfoChg::TZQLetInfoChg(TComponent* owner, std::string msgType, const QJProperty& record, const QJString& mode)
    : TLetInfoRecordFrm(owner, kIssueInformation, std::move(msgType), record, mode == kModify || mode == kView, mode)
{
    Claim(Info());
}

void TZQLetInfoChg::Constructed()
{
    if (m_strMode == kView)
        SetCaption(GetMessageAnsiString("信用证详情", true));
}

void TZQLetInfoChg::BeforeRecord()
{
    if (m_strMode != kView)
        return;
    // Switched off before the loading starts, and again in AfterLoading, because stored
    // attachments enable their delete button on the way.
    AddBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
}

void TZQLetInfoChg::AfterRecord()
{
    // Everything is locked first and the few fields of the issue data are opened afterwards; the
    // other way round the lock would close them again.
    SetControlsReadOnly(QJPanel1);
    if (m_strMode == kModify) {
        // The casts give the list one element type, as the edits belong to different classes.
        for (TCustomEdit* open : {static_cast<TCustomEdit*>(leCRENUM), static_cast<TCustomEdit*>(dtOPSDTE),
                                  static_cast<TCustomEdit*>(dtFEEDTE), static_cast<TCustomEdit*>(leFEEDES),
                                  static_cast<TCustomEdit*>(medFEEAMT), static_cast<TCustomEdit*>(medMSGAMT),
                                  static_cast<TCustomEdit*>(edRemarks)})
            open->SetReadOnly(false);
        DefaultFeeDate();
    } else if (m_strMode == kView) {
        btnOpr->SetVisible(false);
    }
    ApplyControlColors(QJPanel1);
}

void TZQLetInfoChg::LoadFeeAccount()
{
    // Without an account nothing is asked, the label stays as it was and no new fee ceiling is
    // taken.
    if (IsBlank(edITCLTIAC))
        return;
    const std::string account = TrimmedText(edITCLTIAC);
    QJProperty found;
    const std::string text = FeeAccountText(account, found);
    strInAct->SetVisible(true);
    // TakeFeeCeiling does more than supply text: it sets the ceiling for CheckFeeTotal, so the
    // call must stay even if the caption changes.
    strInAct->SetCaption(AnsiString(text + TakeFeeCeiling(account, found)));
}

void TZQLetInfoChg::AfterLoading()
{
    if (m_strMode == kView) {
        AddBtn->SetEnabled(false);
        DeleteBtn->SetEnabled(false);
        // The row as it came from the list decides, not the field. The window shrinks by the
        // panel's 137, so one 700 high ends at 563.
        if (TrimString(m_OrigRecord.GetValue("CRENUM")).empty()) {
            pnOpenIn->SetHeight(0);
            SetHeight(Height() - kIssuePanelHeight);
        }
    }
    // Runs in both modes, and also after a failure inside the loading's guard.
    cbxCRYNUMChange(this);
}

bool TZQLetInfoChg::CheckBeforeRecord()
{
    // The checks stop at the first refusal, so the operator gets one message at a time: fee date,
    // open date, then the fee total.
    return CheckNotAfterAccountingDate(dtFEEDTE, "扣费日期不能大于当前账务日期!") &&
           CheckNotAfterAccountingDate(dtOPSDTE, "开立日期不能大于当前账务日期!") && CheckFeeTotal();
}
