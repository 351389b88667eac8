#pragma once

#include <string>

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"
#include "util/decimal.h"

class TCustomQJEdit;
class TQJBevel;
class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabel;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJMoneyEdit;
class TQJPanel;
class TQJSpeedButton;
class TQJTitle;
class TWinControl;

namespace zq::guarantee {

// What sets the two maintenance detail windows apart; each gives its own, member by member.
struct TMaintDetailPolicy {
    // The maintenance under review lays out its margin-account row and its fee date by the
    // operation it carries; the guarantee queried by the mode.
    bool layoutByOperation = false;
    // The guarantee's status panel (due, termination, deferral, record state and deferrals) and
    // the currency sign of the used credit.
    bool statusPanel = false;
    // The opening bank is looked up also for a fee re-deduction.
    bool openingBankForFee = false;
    // The deferred-margin and margin-change rows removed while the mode shows a guarantee.
    bool viewRemovesMarginRows = false;
    // The opening bank's picker shown (never enabled) in a change.
    bool bankPickerShownForChange = false;
    // The stored line looked up through the shared look-up, which reports its failure and goes
    // on; else asked directly, and a failure ends the set-up.
    bool creditLineShared = false;
    // The stored credit rate shown once the line is found, not as the record is loaded.
    bool creditRateWithLine = false;
    // The bank sub-category also makes the window taller by the bank panel.
    bool bankPanelGrowsWindow = false;
    // An end date on the accounting date is refused too, not only one before it.
    bool endDateOnAccountingRefused = false;
    // The end date's change checks it against the accounting date, shows the deferred-margin row
    // for an extension and recomputes the term; else a date only removes the row.
    bool endDateChecked = false;
    // The key of the credit line's business type in the picker's condition.
    const char* creditPickerBusinessKey = "BUSTYP";
    // The fee and margin pickers and exits describe the account with its capital pool, asked of
    // the server; else by what the search shows (pickers) or by the account alone (exits).
    bool accountWithPool = false;
};

}  // namespace zq::guarantee

// The family of a guarantee's maintenance detail: one layout of the guarantee's data (its
// resource), the modes, the code tables, the loading of a record, the set-up once shown, the
// confirm that submits a maintenance and the handlers of its fields. TZQLAMDetailfrm shows a
// maintenance under review and binds nothing; TfrmZQLetterOfGuaModVew shows a guarantee and binds
// every handler.
class TLetGuaraDetailFrm : public TTemplateFrm {
public:
    static const TClassInfo& Info();

    TQJPanel* pnl1Body = nullptr;
    TQJPanel* pnl1 = nullptr;
    TQJTitle* tle1 = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;
    TQJLabeledComboBox* cbxBUSCTG = nullptr;
    TQJLabeledEdit* edBUSNUM = nullptr;
    TQJPanel* pnl2 = nullptr;
    TQJLabeledComboBox* cbxNATURE = nullptr;
    TQJLabeledComboBox* cbxBUSTYP = nullptr;
    TQJLabeledComboBox* cbxCRYNUM = nullptr;
    TQJMoneyEdit* medDICRATE = nullptr;
    TQJLabeledEdit* edAPLCLT = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabel* lbedAPLCLT = nullptr;
    TQJMoneyEdit* medCONAMT = nullptr;
    TQJMoneyEdit* medDICRMB = nullptr;
    TQJLabeledEdit* edBENFIC = nullptr;
    TQJLabeledEdit* edAppName = nullptr;
    TQJPanel* pnl3 = nullptr;
    TQJLabeledEdit* edBNKNUM = nullptr;
    TQJLabeledEdit* edBNKACC = nullptr;
    TQJSpeedButton* spbtnedBNKACC = nullptr;
    TQJLabel* edbnk = nullptr;
    TQJLabeledEdit* edopnbnk = nullptr;
    TQJSpeedButton* btnopnbnk = nullptr;
    TQJLabel* edCLT = nullptr;
    TQJLabel* nbropn = nullptr;
    TQJPanel* QJPanel1 = nullptr;
    TQJLabeledEdit* edREASON = nullptr;
    TQJDateTimeEdit* dteOPNDTE = nullptr;
    TQJDateTimeEdit* dteENDDTE = nullptr;
    TQJMoneyEdit* medPERMTH = nullptr;
    TQJPanel* pnDop = nullptr;
    TQJLabeledComboBox* cbxDOPTYP = nullptr;
    TQJLabeledComboBox* cbxDITCOD = nullptr;
    TQJLabeledComboBox* cbxDPOCOD = nullptr;
    TQJPanel* QJPanel2 = nullptr;
    TQJBevel* bvl2 = nullptr;
    TQJLabeledEdit* edDBNACT = nullptr;
    TQJSpeedButton* spbtnedDBNACT = nullptr;
    TQJLabel* lbedDBNACT = nullptr;
    TQJMoneyEdit* medBNDAMT = nullptr;
    TQJMoneyEdit* medDICBZJ = nullptr;
    TQJLabeledComboBox* cbxBNDFLG = nullptr;
    TQJMoneyEdit* medBNDAMT2 = nullptr;
    TQJDateTimeEdit* dteBNDDTE = nullptr;
    TQJPanel* pnBnd = nullptr;
    TQJLabeledComboBox* cbxOPTTYP = nullptr;
    TQJLabeledComboBox* cbxITMCOD = nullptr;
    TQJLabeledComboBox* cbxPODCOD = nullptr;
    TQJPanel* pnl4 = nullptr;
    TQJLabeledEdit* edFEEACT = nullptr;
    TQJSpeedButton* spbtnedFEEACT = nullptr;
    TQJLabel* lbedFEEACT = nullptr;
    TQJMoneyEdit* medFEERAT = nullptr;
    TQJMoneyEdit* medFEEAMT = nullptr;
    TQJMoneyEdit* medFEESUM = nullptr;
    TQJDateTimeEdit* dteFEEDTE = nullptr;
    TQJLabeledEdit* edFEEDES = nullptr;
    TQJBevel* bvl3 = nullptr;
    TQJLabeledEdit* edCRLENT = nullptr;
    TQJSpeedButton* spbtnedCRLENT = nullptr;
    TQJLabel* lbedCRLENT = nullptr;
    TQJMoneyEdit* medENTAMT = nullptr;
    TQJMoneyEdit* medDICSXP = nullptr;
    TQJMoneyEdit* dtCreditRate = nullptr;
    TQJLabeledComboBox* cbxGRTTYP = nullptr;
    TQJLabeledComboBox* cbxFIVCLS = nullptr;
    TQJLabeledEdit* edREMARK = nullptr;
    TQJBevel* QJBevel1 = nullptr;
    TQJBevel* QJBevel2 = nullptr;
    TQJPanel* pnlzBottom = nullptr;
    TQJBitBtn* btnBatchOper = nullptr;
    TQJBitBtn* btnExit = nullptr;
    // Published by the window that has the status panel only.
    TQJLabel* strEdu = nullptr;
    TQJPanel* QJPanel3 = nullptr;
    TQJLabeledComboBox* cbxDUESTS = nullptr;
    TQJLabeledComboBox* cbxADVSTS = nullptr;
    TQJLabeledComboBox* cbxDLYSTS = nullptr;
    TQJLabeledComboBox* cbxSTATUS = nullptr;
    TQJMoneyEdit* medDLYTIM = nullptr;

    // The record into the fields, once, before the window is shown; withCodeTables fills the
    // combo boxes first.
    void LoadRecord(const QJProperty& record, bool withCodeTables);
    virtual void InitCodeTables();
    void AfterShowInit() override;

    void btnBatchOperClick(TObject* sender);
    void btnExitClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void spbtnedDBNACTClick(TObject* sender);
    void spbtnedFEEACTClick(TObject* sender);
    void spbtnedCRLENTClick(TObject* sender);
    void spbtnedBNKACCClick(TObject* sender);
    void edBNKACCExit(TObject* sender);
    void edFEEACTExit(TObject* sender);
    void edDBNACTExit(TObject* sender);
    void cbxCRYNUMChange(TObject* sender);
    void cbxITMCODChange(TObject* sender);
    void cbxBUSCTGChange(TObject* sender);
    void medBNDAMTChange(TObject* sender);
    void medFEERATChange(TObject* sender);
    void medCONAMTChange(TObject* sender);
    void medENTAMTChange(TObject* sender);
    void medDICRATEChange(TObject* sender);
    void cbxBNDFLGChange(TObject* sender);
    void dteENDDTEChange(TObject* sender);
    void medBNDAMT2Change(TObject* sender);
    void medBNDAMT2Exit(TObject* sender);
    void dteBNDDTEChange(TObject* sender);
    void dteFEEDTEChange(TObject* sender);
    void cbxOPTTYPChange(TObject* sender);
    void cbxDOPTYPChange(TObject* sender);
    void cbxDITCODChange(TObject* sender);

protected:
    // mode: "Modify", "FiveType", "FEE" or "VIEW", compared exactly; any other sets nothing up.
    TLetGuaraDetailFrm(TComponent* owner, std::string mode, const zq::guarantee::TMaintDetailPolicy& policy);

    // The applicant's name, description and branch; a failed query goes on to the caller.
    void QueryApplicantInfo();
    // The opening bank's name beside its number; a failure is shown here.
    void QueryOpeningBankName();
    void LookUpOpeningBank();

    const zq::guarantee::TMaintDetailPolicy& policy_;
    std::string OprMode;
    // The end date as the set-up of a change found it, 8 digits; empty in the other modes.
    std::string OrgEndDte;
    std::string AplBrnNbr;
    // The credit line known for the link number now in the field: the set-up's or the picked.
    bool creditLineKnown_ = false;
    std::string creditLink_;
    zq::Decimal CrlAvlAmt;
    QJProperty CurRecord;

private:
    void Constructed();
    void SetUpMode();
    void ReadOnlyBody();
    void DisablePickers(bool applicantToo);
    void RemoveRow(TQJPanel* panel, TWinControl* row);
    void RemoveFeeDateRow();
    void ShowCreditLine();
    void DescribeAccount(TQJLabeledEdit* edit, TQJLabel* label);
    void CheckAccount(TQJLabeledEdit* edit, TQJLabel* label, bool deduction);
    void PickDeductionAccount(bool margin);
    void ShowSubjectTerm(TQJLabeledComboBox* subject, TQJLabeledComboBox* term);
    void FitSubjects(TQJLabeledComboBox* type, TQJLabeledComboBox* subject);
    bool CheckDateNotAfterAccounting(TQJDateTimeEdit* date, const char* message, bool focus);
    bool CheckRules();
    void Grow(TWinControl* panel, int by);
};
