#pragma once

#include "business/credit/issue/tletcreditrecordfrm.h"

class TListItem;
class TQJBitBtn;
class TQJListView;

// A letter of credit shown read-only with what the look-ups find for it and its stored
// attachments, any one of which the operator saves to a file. Nothing is edited or sent but the
// look-ups.
class TLetCreditViewFrm : public TLetCreditRecordFrm {
public:
    static const TClassInfo& Info();

    TQJListView* lvAttaches = nullptr;
    TQJBitBtn* btnDownload = nullptr;

    void btnDownloadClick(TObject* sender);
    void lvAttachesSelectItem(TObject* sender, TListItem* item, bool selected);
    void cbxCRYNUMChange(TObject* sender);

protected:
    TLetCreditViewFrm(TComponent* owner, const QJProperty& record, const TLetterLoading& loading);

    // The stored files into the list: number, name, size.
    void ShowAttachments(const QJPropertyVector& records) override;
};
