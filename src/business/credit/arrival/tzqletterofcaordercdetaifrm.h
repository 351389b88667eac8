#pragma once

#include <string>

#include "business/credit/arrival/tletarrivalrecordfrm.h"
#include "core/qjtypes.h"

class TListItem;
class TQJListView;
class TQJSpeedButton;

// One arrival of documents of the review list shown read-only, payment ("PayView") or refusal
// ("RPayView"): the row as the list gave it, its attachments for download and the bank debit
// account's text. Only the look-ups are sent.
class TZQLetterOfCAOrderCDetaifrm : public TLetArrivalRecordFrm {
public:
    TZQLetterOfCAOrderCDetaifrm(TComponent* owner, const QJProperty& record, const std::string& mode);
    static const TClassInfo& Info();

    TQJSpeedButton* btnPayNumber = nullptr;
    TQJSpeedButton* btnCollectNumber = nullptr;
    TQJLabel* Label1 = nullptr;
    TQJListView* lvAttaches = nullptr;
    TQJBitBtn* btnDownload = nullptr;

    void AfterShowInit() override;
    void btnDownloadClick(TObject* sender);
    void lvAttachesSelectItem(TObject* sender, TListItem* item, bool selected);

private:
    void Load();
    void SetDetailReadOnly();

    QJProperty m_Record;
    std::string m_Mode;
};
