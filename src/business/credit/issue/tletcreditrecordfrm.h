#pragma once

#include <string>

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TQJDateTimeEdit;
class TQJLabel;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJMoneyEdit;
class TQJPanel;
class TQJSpeedButton;
class TWinControl;

// How a window of a letter's layout loads it; each window gives its own, member by member.
struct TLetterLoading {
    // The guarantee method whose panels are shown: the list's choice the window was opened with,
    // the method the record put into its combo box, or the record's own.
    enum class TMethod { OfTheList, AsWritten, OfTheRecord };
    TMethod method = TMethod::AsWritten;
    // The rate of a line in another currency: asked of the server for the letter's currency, or
    // the rate the letter was stored with.
    enum class TRate { Asked, AsStored };
    TRate creditRate = TRate::AsStored;
    // The attachments asked for right after the accounts, or after the applicant.
    bool attachmentsFirst = true;
    // The status texts of the applicant's look-up.
    const char* applicantBusy = "数据查询中...";
    const char* applicantDone = "查询成功";
};

// What a loading found for a letter, handed to the window.
enum class TLetterLookUp { CreditLine, MarginAccount, Beneficiary, OpeningBank };

// The family of the windows of a letter of credit: its entry, and its detail views. They share
// this layout (its resource), its fields and its loading: once shown, the record goes into the
// controls, the panels of the guarantee method are shown, and the credit line, the fee and margin
// accounts, the beneficiary, the opening bank, the applicant and the attachments are looked up. A
// window differs by its loading policy and by the steps it adds.
class TLetCreditRecordFrm : public TTemplateFrm {
public:
    static const TClassInfo& Info();

    TQJPanel* QJPanel1 = nullptr;
    TQJPanel* pn1 = nullptr;
    TQJLabeledEdit* edJIAOYI = nullptr;
    TQJLabeledComboBox* chxMSGTYP = nullptr;
    TQJPanel* pn2 = nullptr;
    TQJLabeledComboBox* cbxCRETYP = nullptr;
    TQJLabeledComboBox* cbxCRYNUM = nullptr;
    TQJMoneyEdit* dtCONAMT = nullptr;
    TQJLabeledEdit* edCpyCltNbr = nullptr;
    TQJSpeedButton* btnCpyCltNam = nullptr;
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
    TQJLabeledEdit* edCrlEnt = nullptr;
    TQJSpeedButton* btnQueryCrl = nullptr;
    TQJPanel* pnCrl = nullptr;
    TQJLabel* lbCrlAve = nullptr;
    TQJLabel* Label4 = nullptr;
    TQJLabel* lbConTrt = nullptr;
    TQJMoneyEdit* dtENTAMT = nullptr;
    TQJLabel* strEdu = nullptr;
    TQJMoneyEdit* dtCreditRate = nullptr;
    TQJPanel* pn4 = nullptr;
    TQJPanel* pnCent = nullptr;
    TQJLabeledEdit* edDBNACT = nullptr;
    TQJSpeedButton* SpeedButton8 = nullptr;
    TQJLabel* BHZCom = nullptr;
    TQJLabel* BHKYU = nullptr;
    TQJLabel* bhkMOE = nullptr;
    TQJMoneyEdit* edUsdPps = nullptr;
    TQJPanel* pnbottom = nullptr;
    TQJLabeledEdit* edITCLTIAC = nullptr;
    TQJSpeedButton* btnHand = nullptr;
    TQJLabel* strInAct = nullptr;
    TQJLabel* strOnl = nullptr;
    TQJLabel* strBal = nullptr;
    TQJLabeledEdit* edFODNUM = nullptr;
    TQJSpeedButton* btnInt = nullptr;
    TQJLabeledEdit* edFODUSR = nullptr;
    TQJLabeledEdit* edFODADR = nullptr;
    TQJLabeledEdit* edFODTYP = nullptr;
    TQJLabeledComboBox* chxFIVCLS = nullptr;
    TQJLabeledEdit* edOPNBNK = nullptr;
    TQJSpeedButton* btnOpenBnk = nullptr;
    TQJPanel* BnkVisible = nullptr;
    TQJLabel* lbSAVDAT = nullptr;
    TQJLabel* QJLabel2 = nullptr;
    TQJLabel* lbFEERAT = nullptr;
    TQJLabeledEdit* edRemarks = nullptr;
    TQJLabel* Label1 = nullptr;

    // The loading; an error ends it where it is raised, is shown with the status "操作失败", and
    // what the steps before it set stays.
    void AfterShowInit() override;

protected:
    // listMethod: the guarantee method the list chose, for a loading of TMethod::OfTheList.
    TLetCreditRecordFrm(TComponent* owner, const QJProperty& record, const TLetterLoading& loading,
                        std::string listMethod = {});

    // The steps a window adds to the loading, each empty here: after the layout's panels are
    // written, after the method's panels are shown, before the currency label ends it, and after
    // a loading that failed.
    virtual void WriteOwnRecord() {}
    virtual void ShowOwnPanels() {}
    virtual void FinishLoading() {}
    virtual void LoadFailed() {}
    // What the loading found, as it finds it: a credit line for the link number, the margin account,
    // the beneficiary, the opening bank's association.
    virtual void Found(TLetterLookUp what, const QJProperty& record);
    // The stored attachments.
    virtual void ShowAttachments(const QJPropertyVector& records) = 0;

    // The panels of a guarantee method, "0" the credit line's, "1" the margin's, "2" both, with the
    // applicant's credit rating; false for any other key, which changes nothing.
    bool ShowMethodPanels(const std::string& method);
    void ShowCurrencyLabel();
    // The applicant's name as received, location and profile, from a client record.
    void ShowApplicant(const QJProperty& client);

    // The list row or the letter the window was opened for.
    QJProperty m_Record;

private:
    void Load();
    // The method's entry of chxMSGTYP, by its position in the code order.
    void SelectMethod(const std::string& method);
    // The credit line the server holds for the link number, with its rate; nothing for a blank
    // number or a line the server does not know.
    void LoadCreditLine();
    // An account's description into its label, shown; the account's record.
    QJProperty LoadAccount(const TQJLabeledEdit* field, TQJLabel* label);
    // The beneficiary of the association number, shown; nothing for a blank number.
    void LoadBeneficiary();
    // The opening bank's deposit term and fee rate, shown; nothing for a blank name.
    void LoadOpeningBank();
    // The applicant's profile, and the letter's own investment industry.
    void LoadApplicant();
    // The attachments stored for the letter; none for a letter without a serial number.
    void LoadAttachments();

    const TLetterLoading& loading_;
    const std::string listMethod_;
};
