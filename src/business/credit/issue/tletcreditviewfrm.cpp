/*
 * Joins the shared letter layout to a list of stored attachments and a download button. The
 * inherited loading hands the attachment records to ShowAttachments, which fills lvAttaches; the
 * selection in that list then decides what btnDownload acts on.
 */
#include "business/credit/issue/tletcreditviewfrm.h"

#include "business/credit/common/letterattachments.h"
#include "business/credit/issue/tletcreditviewfrm.form.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/lists/tqjlistview.h"

using namespace zq::credit;

const TClassInfo& TLetCreditViewFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TLetCreditViewFrm>("TLetCreditViewFrm", TLetCreditRecordFrm::Info(), [](TPublisher& p) {
            using F = TLetCreditViewFrm;
            p.RegisterField("lvAttaches", &F::lvAttaches);
            p.RegisterField("btnDownload", &F::btnDownload);
            p.RegisterHandler("btnDownloadClick", &F::btnDownloadClick);
            p.RegisterHandler("lvAttachesSelectItem", &F::lvAttachesSelectItem);
            p.RegisterHandler("cbxCRYNUMChange", &F::cbxCRYNUMChange);
        });
    return *info;
}

// The base class keeps the loading policy by reference, so the object passed here must outlive the
// window.
TLetCreditViewFrm::TLetCreditViewFrm(TComponent* owner, const QJProperty& record, const TLetterLoading& loading)
    : TLetCreditRecordFrm(owner, record, loading)
{
    Claim(Info());
}

void TLetCreditViewFrm::ShowAttachments(const QJPropertyVector& records) { ShowStoredAttachments(records, lvAttaches); }

void TLetCreditViewFrm::btnDownloadClick(TObject*) { DownloadAttachment(*this, lvAttaches); }

void TLetCreditViewFrm::lvAttachesSelectItem(TObject*, TListItem*, bool)
{
    FollowAttachmentSelection(lvAttaches, btnDownload);
}

// Refreshes the label only; the accounts and the credit line stay as loaded, unlike in the entry
// window.
void TLetCreditViewFrm::cbxCRYNUMChange(TObject*) { ShowCurrencyLabel(); }
