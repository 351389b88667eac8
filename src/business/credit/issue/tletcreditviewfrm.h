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

    // The stored files into the list: number, name, size.
    void ShowAttachments(const QJPropertyVector& records, TQJListView* list);

protected:
    TLetCreditViewFrm(TComponent* owner, const QJProperty& record);

    // The look-ups of a view, in their order: credit line, fee and margin accounts, attachments,
    // beneficiary, opening bank.
    void LoadLookUps();
};
