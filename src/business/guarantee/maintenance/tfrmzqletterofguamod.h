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

// One guarantee of the maintenance list, in the mode the list opened it with: "Modify" changes
// it, "FiveType" its five-level class, "FEE" charges its fee again and "VIEW" only shows it. A
// confirm sends the operation for maintenance review; the form closes with OK once the server
// accepted it.
class TfrmZQLetterOfGuaMod : public TTemplateFrm {
public:
    TfrmZQLetterOfGuaMod(TComponent* owner, const QJString& mode);
    static const TClassInfo& Info();

    TQJPanel* pnl1Body = nullptr;
    TQJPanel* pnl1 = nullptr;
    TQJTitle* tle1 = nullptr;
    TQJLabeledComboBox* cbxBUSCTG = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;
    TQJLabeledEdit* edBUSNUM = nullptr;
    TQJPanel* pnl2 = nullptr;
    TQJLabeledComboBox* cbxNATURE = nullptr;
    TQJLabeledComboBox* cbxBUSTYP = nullptr;
    TQJLabeledComboBox* cbxCRYNUM = nullptr;
    TQJMoneyEdit* medDICRATE = nullptr;
    TQJMoneyEdit* medCONAMT = nullptr;
    TQJMoneyEdit* medDICRMB = nullptr;
    TQJLabeledEdit* edBENFIC = nullptr;
    TQJLabeledEdit* edAPLCLT = nullptr;
    TQJSpeedButton* spbtnedAPLCLT = nullptr;
    TQJLabel* lbedAPLCLT = nullptr;
    TQJLabeledEdit* edAppName = nullptr;
    TQJPanel* pnl3 = nullptr;
    TQJLabeledEdit* edBNKNUM = nullptr;
    TQJLabeledEdit* edopnbnk = nullptr;
    TQJSpeedButton* btnopnbnk = nullptr;
    TQJLabel* edCLT = nullptr;
    TQJLabel* nbropn = nullptr;
    TQJLabeledEdit* edBNKACC = nullptr;
    TQJSpeedButton* spbtnedBNKACC = nullptr;
    TQJLabel* edbnk = nullptr;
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
    TQJBevel* QJBevel2 = nullptr;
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
    TQJBevel* bvl2 = nullptr;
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
    TQJLabel* strEdu = nullptr;
    TQJMoneyEdit* medDICSXP = nullptr;
    TQJMoneyEdit* medCRLRAT = nullptr;
    TQJBevel* QJBevel1 = nullptr;
    TQJLabeledComboBox* cbxGRTTYP = nullptr;
    TQJLabeledComboBox* cbxFIVCLS = nullptr;
    TQJLabeledEdit* edREMARK = nullptr;
    TQJPanel* pnlzBottom = nullptr;
    TQJBitBtn* btnBatchOper = nullptr;
    TQJBitBtn* btnExit = nullptr;

    // The row of the list into the controls; withCodeTables fills the code boxes first.
    void LoadRecord(const QJProperty& record, bool withCodeTables);
    virtual void InitCodeTables();
    virtual void AfterInitCodeTables() {}
    void AfterShowInit() override;
    // The applicant's name, location and profile, and the branch the account pickers preset.
    void QueryApplicantInfo();
    void QueryOpeningBankName();

    void btnBatchOperClick(TObject* sender);
    void btnExitClick(TObject* sender);
    void spbtnedAPLCLTClick(TObject* sender);
    void spbtnedDBNACTClick(TObject* sender);
    void spbtnedFEEACTClick(TObject* sender);
    void spbtnedBNKACCClick(TObject* sender);
    void spbtnedCRLENTClick(TObject* sender);
    void btnopnbnkClick(TObject* sender);
    void cbxITMCODChange(TObject* sender);
    void cbxDITCODChange(TObject* sender);
    void cbxOPTTYPChange(TObject* sender);
    void cbxDOPTYPChange(TObject* sender);
    void cbxBUSCTGChange(TObject* sender);
    void cbxCRYNUMChange(TObject* sender);
    void cbxBNDFLGChange(TObject* sender);
    void medBNDAMTChange(TObject* sender);
    void medENTAMTChange(TObject* sender);
    void medDICRATEChange(TObject* sender);
    void medCONAMTChange(TObject* sender);
    void medFEERATChange(TObject* sender);
    void medBNDAMT2Change(TObject* sender);
    void medBNDAMT2Exit(TObject* sender);
    void dteENDDTEChange(TObject* sender);
    void dteBNDDTEChange(TObject* sender);
    void dteFEEDTEChange(TObject* sender);
    void edBNKACCExit(TObject* sender);
    void edFEEACTExit(TObject* sender);
    void edDBNACTExit(TObject* sender);
    void edDBNACTChange(TObject* sender);

private:
    // The credit line known for a link number: loaded by the set-up or picked.
    struct TCreditLine {
        bool known = false;
        std::string link;
        zq::Decimal available;
        std::string currency;
    };

    void Constructed();
    void ApplyMode();
    // The mode's confirm checks; false after the refusal.
    bool CheckRules();
    bool CheckCredit();
    // The term list of a subject, and the subjects of an account type.
    void FollowSubject(TQJLabeledComboBox* subject, TQJLabeledComboBox* term);
    void FollowAccountType(TQJLabeledComboBox* type, TQJLabeledComboBox* subject, TQJLabeledComboBox* term);
    // A panel shown at its height or hidden, the panel holding it and the form following; a panel
    // already in that state changes nothing.
    void ShowPanel(TQJPanel* panel, TQJPanel* outer, bool shown, int height);
    void FollowDeferredMargin(const std::string& end);
    // An account checked with the server; false when nothing was asked.
    bool CheckAccount(TQJLabeledEdit* field, const char* kind, bool needsApplicant, QJProperty& account,
                      std::string& text);
    void ShowAccount(TQJLabeledEdit* field, TQJLabel* label, const char* kind, bool needsApplicant);
    void ForgetMarginAccount();
    // The rate of the guarantee's currency; a reply without one leaves the edit as it is.
    void AskRate(TCustomQJEdit* edit, const std::string& busy, const std::string& done);

    QJString Mode;
    std::string OldEndDate;
    std::string ApplicantBranch;
    QJProperty CurRecord;
    TCreditLine creditLine_;
    bool MarginInPool = false;
    zq::Decimal MarginAvailable;
    zq::Decimal PoolAvailable;
    // The end date written back after a refusal is not checked again.
    bool restoringEndDate_ = false;
};
