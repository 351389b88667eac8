#pragma once

#include "forms/ttemplatefrm.h"

class TListItem;
class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJPanel;
class TQJPanelList;
class TQJTitle;

// The window of command 2: the failed end-of-day steps of guarantee businesses, by filters, and
// the handling of one that nobody has handled yet ("HDLSTS" "0"); the list is queried again after
// each handling. The server names the handler and the time, and refuses a record already handled.
class TExceptionHandingFrm : public TTemplateFrm {
public:
    explicit TExceptionHandingFrm(TComponent* owner);
    static const TClassInfo& Info();

    TQJPanel* pnl1Body = nullptr;
    TQJTitle* tlBody = nullptr;
    TQJLabeledEdit* edBankNum = nullptr;
    TQJLabeledEdit* edBankName = nullptr;
    TQJLabeledComboBox* cbxState = nullptr;
    TQJDateTimeEdit* edBegDate = nullptr;
    TQJDateTimeEdit* edEndDate = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJPanel* pnl2Result = nullptr;
    TQJTitle* tlResult = nullptr;
    TQJPanelList* plResult = nullptr;
    TQJPanel* pnlBottom = nullptr;
    TQJBitBtn* btnHandle = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;

    void btnQueryClick(TObject* sender);
    void plResultSelectItem(TObject* sender, TListItem* item, bool selected);
    void btnHandleClick(TObject* sender);
    void btnExitClick(TObject* sender);
};
