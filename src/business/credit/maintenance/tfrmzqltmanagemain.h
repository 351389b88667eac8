#pragma once

#include <string>

#include "business/lookup/querypanel.h"
#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TListItem;
class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJPanel;
class TQJPanelList;
class TQJSpeedButton;
class TQJTitle;

// The window of command 8: the letters of credit to maintain (LTMNGQRY, paged). The selected
// row's letter state enables the actions; each action checks the row itself and opens its window
// modally: the issue information, the information change, the fee re-deduction, the early
// termination, and the read-only view on a double click. Only a termination queries again.
class TfrmZQLtManageMain : public TTemplateFrm {
public:
    explicit TfrmZQLtManageMain(TComponent* owner);
    static const TClassInfo& Info();

    TQJPanel* pnl1Body = nullptr;
    TQJTitle* tle1 = nullptr;
    TQJLabeledEdit* edBUSNUM = nullptr;
    TQJLabeledEdit* edCRENUM = nullptr;
    TQJLabeledComboBox* cbxCRETYP = nullptr;
    TQJLabeledComboBox* cbxCRYNUM = nullptr;
    TQJLabeledEdit* edAPLCLT = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabeledComboBox* cbxFIVCLS = nullptr;
    TQJLabeledEdit* edOPNBNK = nullptr;
    TQJSpeedButton* btnBnk = nullptr;
    TQJLabeledComboBox* cbxCRESTS = nullptr;
    TQJDateTimeEdit* edAPYDTE = nullptr;
    TQJDateTimeEdit* edTERDTE = nullptr;
    TQJDateTimeEdit* endBgDate = nullptr;
    TQJDateTimeEdit* endenDate = nullptr;
    TQJDateTimeEdit* dteOPSDTE = nullptr;
    TQJDateTimeEdit* dteOPEDTE = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJPanel* pnlzBottom = nullptr;
    TQJBitBtn* QJBitBtn1 = nullptr;
    TQJBitBtn* btnModify = nullptr;
    TQJBitBtn* btnStop = nullptr;
    TQJBitBtn* btnFee = nullptr;
    TQJBitBtn* btnExit = nullptr;
    TQJPanel* pnl2Result = nullptr;
    TQJTitle* qjtltl2 = nullptr;
    TQJPanelList* plResult = nullptr;

    void AfterShowInit() override;
    void InitCodeTables();

    void btnQueryClick(TObject* sender);
    void plResultSelectItem(TObject* sender, TListItem* item, bool selected);
    void QJBitBtn1Click(TObject* sender);
    void btnModifyClick(TObject* sender);
    void btnFeeClick(TObject* sender);
    void btnStopClick(TObject* sender);
    void plResultDblClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void btnBnkClick(TObject* sender);
    void edOPNBNKChange(TObject* sender);
    void btnExitClick(TObject* sender);

    // The query of the conditions record, every page of it, into the list.
    void QueryAndFill(const std::string& requestSection, const std::string& trcode, const std::string& replySection,
                      const QJProperty& conditions);

private:
    // The selected row, when its state passes; the refusal otherwise.
    bool RowFor(QJProperty& row, bool (*allowed)(const QJProperty&), const char* refusal);
    // A record window of the row shown modally and freed; the list stays as it is.
    void ShowRecordWindow(TCustomForm* form);

    TPickedBank bank_;
};
