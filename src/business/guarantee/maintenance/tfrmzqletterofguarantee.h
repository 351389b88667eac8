#pragma once

#include <string>

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TCustomForm;
class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJMoneyEdit;
class TQJPanel;
class TQJPanelList;
class TQJSpeedButton;
class TQJTitle;

// The window of command 3: the guarantees the server offers for maintenance. A row in normal
// state ("STATUS" and "DUESTS" both "0") can be changed, reclassified, charged again or ended
// early; any row can be viewed. Only an accepted early termination queries the list again.
class TfrmZQLetterOfGuarantee : public TTemplateFrm {
public:
    explicit TfrmZQLetterOfGuarantee(TComponent* owner);
    static const TClassInfo& Info();

    TQJPanel* pnl1Body = nullptr;
    TQJTitle* tle1 = nullptr;
    TQJLabeledComboBox* cbxBUSCTG = nullptr;
    TQJLabeledEdit* edBUSNUM = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;
    TQJLabeledComboBox* cbxBUSTYP = nullptr;
    TQJLabeledEdit* edAPLCLT = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabeledComboBox* cbxCRYNUM = nullptr;
    TQJDateTimeEdit* dteSTRDTE = nullptr;
    TQJDateTimeEdit* dteENDDTE = nullptr;
    TQJMoneyEdit* medPERMTH = nullptr;
    TQJLabeledEdit* cbxOPNBNK = nullptr;
    TQJSpeedButton* btnopnbnk = nullptr;
    TQJBitBtn* btnQuery = nullptr;
    TQJPanel* pnl2Result = nullptr;
    TQJTitle* qjtltl2 = nullptr;
    TQJPanelList* plResult = nullptr;
    TQJPanel* pnlzBottom = nullptr;
    TQJBitBtn* btnFiveType = nullptr;
    TQJBitBtn* btnModify = nullptr;
    TQJBitBtn* btnStop = nullptr;
    TQJBitBtn* btnFee = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;
    virtual void InitCodeTables();
    virtual void AfterInitCodeTables() {}

    void btnQueryClick(TObject* sender);
    void btnModifyClick(TObject* sender);
    void btnFiveTypeClick(TObject* sender);
    void btnFeeClick(TObject* sender);
    void btnStopClick(TObject* sender);
    void plResultDblClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void btnopnbnkClick(TObject* sender);
    void cbxBUSCTGChange(TObject* sender);
    void btnExitClick(TObject* sender);

private:
    // One paged query into the list, the names of its codes and clients beside each row.
    void QueryAndFill(const std::string& requestSection, const std::string& trcode, const std::string& replySection,
                      const QJProperty& record);
    // The first selected row; false, after the warning, without one.
    bool SelectedRow(QJProperty& row);
    // The same, for an operation: the row must be in normal state.
    bool MaintainableRow(QJProperty& row);
    void OpenChangeForm(const char* mode, bool maintenance);
};
