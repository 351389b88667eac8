#pragma once

#include "forms/ttemplatefrm.h"

class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabel;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJPanel;
class TQJPanelList;
class TQJSpeedButton;
class TQJTitle;

// The window of command 5, the guarantee ledger: the guarantees of the filters, paged by the
// server, in the list by guarantee (sub-category "0") or by opening bank (any other, with the bank's
// name looked up row by row), for reading and export. The export takes the list the last query
// filled.
class TZQLetParameterfrm : public TTemplateFrm {
public:
    explicit TZQLetParameterfrm(TComponent* owner);
    static const TClassInfo& Info();

    TQJPanel* pn2 = nullptr;
    TQJTitle* tl1 = nullptr;
    TQJLabeledComboBox* cbxCtg = nullptr;
    TQJLabeledEdit* conNum = nullptr;
    TQJLabeledEdit* busNum = nullptr;
    TQJLabeledEdit* cbxOp = nullptr;
    TQJLabel* lbFeeRatD = nullptr;
    TQJLabeledComboBox* cbxTypeOG = nullptr;
    TQJLabeledEdit* cbxApplicant = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabeledComboBox* cbxCryNum = nullptr;
    TQJLabeledComboBox* cbxRstatus = nullptr;
    TQJLabeledComboBox* cbxEpMark = nullptr;
    TQJLabeledComboBox* cbxIsEp = nullptr;
    TQJLabeledComboBox* cbxRFlag = nullptr;
    TQJDateTimeEdit* edBGNDAT = nullptr;
    TQJDateTimeEdit* edENDDAT = nullptr;
    TQJLabeledEdit* cbxOb = nullptr;
    TQJSpeedButton* btnopnbnk = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJPanel* pnl2Result = nullptr;
    TQJTitle* qjtltl2 = nullptr;
    TQJPanelList* plResult = nullptr;
    TQJPanelList* plResult2 = nullptr;
    TQJPanel* pnlzBottom = nullptr;
    TQJBitBtn* btnOutPut = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;

    void cbxCtgChange(TObject* sender);
    void btnQueryClick(TObject* sender);
    void btnExitClick(TObject* sender);
    void btnOutPutClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void btnopnbnkClick(TObject* sender);

private:
    // The list the last query filled; the one shown at first before any.
    TQJPanelList* filled_ = nullptr;
};
