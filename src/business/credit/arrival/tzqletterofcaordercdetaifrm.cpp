#include "business/credit/arrival/tzqletterofcaordercdetaifrm.h"

#include "business/credit/arrival/tzqletterofcaordercdetaifrm.form.h"
#include "business/credit/common/letterattachments.h"
#include "business/lookup/formrequests.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/lists/tqjlistview.h"
#include "core/stringhelpers.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "util/amountconvert.h"

using namespace zq::forms;

const TClassInfo& TZQLetterOfCAOrderCDetaifrm::Info()
{
    static const auto info = TClassInfo::Make<TZQLetterOfCAOrderCDetaifrm>(
        "TZQLetterOfCAOrderCDetaifrm", TLetArrivalRecordFrm::Info(), [](TPublisher& p) {
            using F = TZQLetterOfCAOrderCDetaifrm;
            p.RegisterField("btnPayNumber", &F::btnPayNumber);
            p.RegisterField("btnCollectNumber", &F::btnCollectNumber);
            p.RegisterField("Label1", &F::Label1);
            p.RegisterField("lvAttaches", &F::lvAttaches);
            p.RegisterField("btnDownload", &F::btnDownload);
            p.RegisterHandler("btnDownloadClick", &F::btnDownloadClick);
            p.RegisterHandler("lvAttachesSelectItem", &F::lvAttachesSelectItem);
        });
    return *info;
}

namespace {

const zq::RegisterClass<TZQLetterOfCAOrderCDetaifrm> registered;

void ShowAmount(TQJMoneyEdit* edit, const std::string& amount) { edit->SetText(AnsiString(FormatAmount(amount, 2))); }

}  // namespace

// Any mode but the refusal's shows the payment.
TZQLetterOfCAOrderCDetaifrm::TZQLetterOfCAOrderCDetaifrm(TComponent* owner, const QJProperty& record,
                                                         const std::string& mode)
    : TLetArrivalRecordFrm(owner, mode == "RPayView" ? TArrivalKind::Refusal : TArrivalKind::Payment),
      m_Record(record),
      m_Mode(mode)
{
    Claim(Info());
}

void TZQLetterOfCAOrderCDetaifrm::AfterShowInit()
{
    TLetArrivalRecordFrm::AfterShowInit();
    Guard(*this, ErrorOnly(), [this] { Load(); });
}

void TZQLetterOfCAOrderCDetaifrm::Load()
{
    QJPropertyVector attachments;
    const std::string serial = m_Record.GetValue("SERNUM");
    // Without a serial number there is no record whose files could be asked for.
    if (!TrimString(serial).empty())
        SendRecord("LTSERNUM", QJProperty{{"SERNUM", serial}, {"QRYFLG", "2"}}).GetSection(attachments, "NCOPRATHY");
    zq::credit::ShowStoredAttachments(attachments, lvAttaches);
    for (TWinControl* panel : {pnl1, pnl2, pnl3, pnl4, pnl5})
        WriteRecordToControls(panel, m_Record);
    medPAYRAT->SetText(AnsiString(m_Record.GetValue("PAYRAT")));
    ShowAmount(medSIGAMT, m_Record.GetValue("SIGAMT"));
    ShowAmount(medCONAMT, m_Record.GetValue("CONAMT"));
    ShowAmount(medPAYAMT, m_Record.GetValue("PAYAMT"));
    const std::string account = m_Record.GetValue("ACCNBR");
    if (!account.empty()) {
        QJPropertyVector found;
        SendRecord("LGBACQRY", QJProperty{{"BACNBR", account}}).GetSection(found, "LGBACQRYY");
        if (!found.empty())
            lbITPayerInBnk->SetCaption(AnsiString(BankAccountText(found.front())));
    }
    SetStatusText("查询成功");
    SetDetailReadOnly();
}

void TZQLetterOfCAOrderCDetaifrm::SetDetailReadOnly()
{
    for (TWinControl* panel : {pnl1, pnl2, pnl3, pnl4, pnl5})
        SetControlsReadOnly(panel);
    // A combo box has no read-only state of its own.
    for (TQJLabeledComboBox* combo : {cbxCRYNUM, cbxSIGTYP, cbxPAYNUM})
        combo->SetEnabled(false);
    for (TWinControl* panel : {pnl1, pnl2, pnl3, pnl4, pnl5})
        ApplyControlColors(panel);
    for (TControl* control : {static_cast<TControl*>(btnPayNumber), static_cast<TControl*>(btnCollectNumber),
                              static_cast<TControl*>(dteSIGDTE), static_cast<TControl*>(dtePAYDTE)})
        control->SetEnabled(false);
}

void TZQLetterOfCAOrderCDetaifrm::btnDownloadClick(TObject*) { zq::credit::DownloadAttachment(*this, lvAttaches); }

void TZQLetterOfCAOrderCDetaifrm::lvAttachesSelectItem(TObject*, TListItem*, bool)
{
    zq::credit::FollowAttachmentSelection(lvAttaches, btnDownload);
}
