#pragma once

#include "business/credit/arrival/tlettersearchfrm.h"

class TListItem;

// The window of command 12: the letters of credit found, each row's detail view on a double-click
// and its fees once the letter is issued and its record not waiting for review. A successful query
// forgets the bank picked.
class TZQLetOfCreEnqfrm : public TLetterSearchFrm {
public:
    explicit TZQLetOfCreEnqfrm(TComponent* owner);
    static const TClassInfo& Info();

    TQJLabeledComboBox* cbxDueSts = nullptr;
    TQJLabeledComboBox* cbxSivCls = nullptr;
    TQJDateTimeEdit* edTERDTE = nullptr;
    TQJDateTimeEdit* endENDDTE = nullptr;
    TQJBitBtn* btnISCQuery = nullptr;

    void plResultSelectItem(TObject* sender, TListItem* item, bool selected);
    void plResultDblClick(TObject* sender);
    void btnISCQueryClick(TObject* sender);

protected:
    bool CheckOwnRanges() override;
    void PrepareRows(QJPropertyVector& rows) override;

private:
    void Constructed();
};
