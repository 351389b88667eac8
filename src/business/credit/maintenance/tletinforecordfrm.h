#pragma once

#include <optional>
#include <string>

#include "business/credit/common/letterattachments.h"
#include "business/credit/common/letterlookups.h"
#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"
#include "util/decimal.h"

class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabel;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJListBox;
class TQJMoneyEdit;
class TQJPanel;
class TQJSpeedButton;
class TWinControl;

// What sets the maintenance windows of a letter apart, member by member.
struct TLetInfoPolicy {
    // The submit: its operation type and what it says while it sends and once it is done.
    struct TSubmit {
        const char* operation;
        const char* sending;
        const char* sentStatus;
        const char* sentBox;
        // The business number of the list's row, not of the field.
        bool rowBusinessNumber;
        // The beneficiary's and the opening bank's association numbers go with it.
        bool associations;
    } submit;
    // The fee total as a plain two-decimal text, not with thousands separators.
    bool plainFeeTotal = false;
    // The guarantee method's layout leaves both amounts open, marks the inputs of the method
    // required and mirrors the letter's amount; the loading colours the amounts.
    bool methodOpensAmounts = false;
    // The height of the issue and fee panel when both securities are shown.
    int bothMethodsFeePanelHeight = 137;
    // The stored attachments enable their delete button.
    bool storedAttachmentsDeletable = true;
    // The applicant's search also fills the industry classification and the invested industry.
    bool applicantSearchFillsIndustries = false;
    // A margin account picked keeps the balance the account's look-up gives, not the list's.
    bool marginBalanceAsQueried = false;
    // The letter's own credit line picked again takes back its stored rate, unasked.
    bool storedRateForOwnLine = false;
    // A currency change shows the credit rate of a line shown in another currency.
    bool rateFollowsCurrency = false;
};

// The family of the maintenance windows of a letter of credit: the issue information (with the
// read-only view), the fee re-deduction and the information change. They share this layout (its
// resource), its fields, the loading of the letter with its look-ups and the handlers of its
// fields; each window differs by its policy and by the steps of the loading and the submit that it
// overrides. A loading that fails leaves the window unable to send.
class TLetInfoRecordFrm : public TTemplateFrm {
public:
    static const TClassInfo& Info();

    TQJPanel* QJPanel1 = nullptr;
    TQJPanel* pn1 = nullptr;
    TQJLabeledEdit* edBUSNUM = nullptr;
    TQJLabeledComboBox* chxMSGTYP = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;
    TQJPanel* pn2 = nullptr;
    TQJSpeedButton* btnCpyCltNam = nullptr;
    TQJLabeledComboBox* cbxCRETYP = nullptr;
    TQJLabeledComboBox* cbxCRYNUM = nullptr;
    TQJMoneyEdit* dtCONAMT = nullptr;
    TQJLabeledEdit* edCpyCltNbr = nullptr;
    TQJLabeledEdit* edAppName = nullptr;
    TQJLabeledEdit* QJguoname = nullptr;
    TQJLabeledEdit* edFATName = nullptr;
    TQJLabeledEdit* edPeoNum = nullptr;
    TQJLabeledEdit* edECSQLT = nullptr;
    TQJLabeledEdit* edECSQST = nullptr;
    TQJLabeledEdit* edCRDLVL = nullptr;
    TQJLabeledComboBox* edGRTTYP = nullptr;
    TQJLabeledEdit* edINDUST = nullptr;
    TQJDateTimeEdit* dtStrDte = nullptr;
    TQJDateTimeEdit* dtEndDte = nullptr;
    TQJLabeledEdit* edAPLFST = nullptr;
    TQJPanel* pn3 = nullptr;
    TQJSpeedButton* btnQueryCrl = nullptr;
    TQJLabel* strEdu = nullptr;
    TQJLabeledEdit* edCrlEnt = nullptr;
    TQJPanel* pnCrl = nullptr;
    TQJLabel* lbCrlAve = nullptr;
    TQJLabel* Label4 = nullptr;
    TQJLabel* lbConTrt = nullptr;
    TQJMoneyEdit* dtENTAMT = nullptr;
    TQJMoneyEdit* dtCreditRate = nullptr;
    TQJPanel* pn4 = nullptr;
    TQJPanel* pnCent = nullptr;
    TQJSpeedButton* SpeedButton8 = nullptr;
    TQJLabel* BHZCom = nullptr;
    TQJLabel* BHKYU = nullptr;
    TQJLabel* bhkMOE = nullptr;
    TQJLabeledEdit* edDBNACT = nullptr;
    TQJMoneyEdit* edUsdPps = nullptr;
    TQJPanel* pnbottom = nullptr;
    TQJSpeedButton* btnInt = nullptr;
    TQJSpeedButton* btnHand = nullptr;
    TQJLabel* strInAct = nullptr;
    TQJLabel* strOnl = nullptr;
    TQJLabel* strBal = nullptr;
    TQJLabel* Label1 = nullptr;
    TQJSpeedButton* AddBtn = nullptr;
    TQJSpeedButton* DeleteBtn = nullptr;
    TQJSpeedButton* btnOpenBnk = nullptr;
    TQJLabeledEdit* edFODNUM = nullptr;
    TQJLabeledEdit* edITCLTIAC = nullptr;
    TQJListBox* lbAttaches = nullptr;
    TQJLabeledEdit* edRemarks = nullptr;
    TQJLabeledComboBox* chxFIVCLS = nullptr;
    TQJLabeledEdit* edOPNBNK = nullptr;
    TQJPanel* BnkVisible = nullptr;
    TQJLabel* lbSAVDAT = nullptr;
    TQJLabel* QJLabel2 = nullptr;
    TQJLabel* lbFEERAT = nullptr;
    TQJLabeledEdit* edFODTYP = nullptr;
    TQJLabeledEdit* edFODUSR = nullptr;
    TQJLabeledEdit* edFODADR = nullptr;
    TQJPanel* pnOpenIn = nullptr;
    TQJLabeledEdit* leCRENUM = nullptr;
    TQJDateTimeEdit* dtOPSDTE = nullptr;
    TQJDateTimeEdit* dtFEEDTE = nullptr;
    TQJLabeledEdit* leFEEDES = nullptr;
    TQJMoneyEdit* medFEEAMT = nullptr;
    TQJMoneyEdit* medMSGAMT = nullptr;
    TQJMoneyEdit* medSUMFEE = nullptr;
    TQJPanel* pnFirst = nullptr;
    TQJBitBtn* btnOpr = nullptr;
    TQJBitBtn* btnExit = nullptr;

    // The loading, once shown.
    void AfterShowInit() override;

    void chxMSGTYPChange(TObject* sender);
    void medFEEAMTChange(TObject* sender);
    void medMSGAMTChange(TObject* sender);
    void cbxCRYNUMChange(TObject* sender);
    void dtStrDteChange(TObject* sender);
    void dtCONAMTExit(TObject* sender);
    void btnCpyCltNamClick(TObject* sender);
    void edCpyCltNbrChange(TObject* sender);
    void btnQueryCrlClick(TObject* sender);
    void SpeedButton8Click(TObject* sender);
    void edDBNACTExit(TObject* sender);
    void btnHandClick(TObject* sender);
    void edITCLTIACExit(TObject* sender);
    void btnIntClick(TObject* sender);
    void btnOpenBnkClick(TObject* sender);
    void btnOprClick(TObject* sender);
    void AddBtnClick(TObject* sender);
    void DeleteBtnClick(TObject* sender);

protected:
    // msgType: the row's guarantee method; record: the row, kept in the modes the window takes it.
    TLetInfoRecordFrm(TComponent* owner, const TLetInfoPolicy& policy, std::string msgType, const QJProperty& record,
                      bool recordTaken, std::string mode);

    // The loading's steps that the windows set apart: before the record is written, once it is
    // written (what the window locks and opens), the fee account's look-up, the steps after the
    // attachments inside the loading's guard, and those after the guard (also after a failure
    // there, never after a failure before it).
    virtual void BeforeRecord() {}
    virtual void AfterRecord() = 0;
    virtual void LoadFeeAccount() = 0;
    virtual void FinishLoading() {}
    virtual void AfterLoading() {}

    // The submit's checks before the request is read, and of the request (false: refused, after
    // the refusal's box).
    virtual bool CheckBeforeRecord() { return true; }
    virtual bool CheckRecord(const QJProperty&) { return true; }
    // The fee account's check when its edit is left, after the applicant's; the account the
    // operator picked, written and looked up.
    virtual void CheckFeeAccount();
    virtual void TakePickedFeeAccount(const std::string& number);

    // The fee total of the two new fees.
    void UpdateFeeTotal();
    // The letter's amount into the secured amount of the guarantee method chosen.
    void MirrorAmount();
    // The panels, heights and method entry of the row's guarantee method.
    void LayOutMethod();
    // The panel and amount settings of a guarantee method the operator or the amount's exit chose.
    void ApplyMethod(const std::string& method);
    // The accounting date into the fee date.
    void DefaultFeeDate();
    // The fee account's look-up; its text.
    std::string FeeAccountText(const std::string& account, QJProperty& found);
    // The fee account's capital-pool quota, or else its available balance, as the ceiling of the
    // fee total; the pool's text, empty without one.
    std::string TakeFeeCeiling(const std::string& account, const QJProperty& found);
    // The fee total against the ceiling.
    bool CheckFeeTotal();
    // A date of the panel not later than the accounting date.
    bool CheckNotAfterAccountingDate(TQJDateTimeEdit* date, const char* message);

    const TLetInfoPolicy& policy_;
    std::string m_strMode;
    QJProperty m_Record;
    QJProperty m_OrigRecord;
    std::string m_strMsgType;
    std::string m_strBankNum;
    std::string m_strFodNum;
    std::string m_strCpyCltBrn;
    std::string m_strCreditCcy;
    bool m_bPoolQuota = false;
    zq::Decimal m_dFeeLimit;
    // The line loaded or picked for the link number in the field.
    std::optional<zq::credit::TLetterCreditLine> creditLine_;
    zq::credit::TLetterAttachments attachments_;

private:
    void Constructed();
    void LoadGuarded();
    void LoadCreditLine();
    void LoadMarginAccount();
    void LoadBeneficiary();
    void LoadOpeningBank();
    void LoadApplicant();
    void LoadAttachments();
    // The applicant's profile of a client record.
    void ShowApplicant(const QJProperty& client);
    void Submit();
    // The pickers and checks that need the applicant refuse without one.
    bool HasApplicant();
};
