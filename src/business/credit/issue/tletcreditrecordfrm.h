#pragma once

#include <initializer_list>
#include <optional>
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

// A letter of credit in the layout of its entry: the windows that enter one and show one
// read-only. Once shown a window writes its record into the controls and looks up, in the order
// its loading names, the credit line, the fee and margin accounts, the beneficiary, the opening
// bank, the applicant and the attachments; the steps are this class's, each window's loading the
// sequence of them it needs.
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

    // Runs the window's loading; an error ends it where it is raised, is shown with the status
    // "操作失败", and what the steps before it set stays.
    void AfterShowInit() override;

protected:
    TLetCreditRecordFrm(TComponent* owner, const QJProperty& record);

    // The window's loading: the steps below in its order.
    virtual void Load() = 0;
    // After a loading that failed.
    virtual void LoadFailed() {}

    // The loading's steps.
    // The record into the controls of the panels, in their order.
    void WriteRecord(std::initializer_list<TWinControl*> panels);
    // The panels of a guarantee method, "0" the credit line's, "1" the margin's, "2" both, with the
    // applicant's credit rating; false for any other key, which changes nothing.
    bool ShowMethodPanels(const std::string& method);
    // The method's entry of chxMSGTYP, by its position in the code order.
    void SelectMethod(const std::string& method);
    // The credit line the server holds for the link number, its rate by ShowLineRate; nothing for
    // a blank number or a line the server does not know.
    void LoadCreditLine();
    // An account's description into its label, shown; the account's record.
    QJProperty LoadAccount(const TQJLabeledEdit* field, TQJLabel* label);
    // The beneficiary of the association number, shown; its record, none for a blank number or
    // a number the server does not know.
    std::optional<QJProperty> LoadBeneficiary();
    // The opening bank's deposit term and fee rate, shown; its association, none for a blank name.
    std::optional<QJProperty> LoadOpeningBank();
    // The applicant's profile, and the letter's own investment industry.
    void LoadApplicant(const std::string& busy, const std::string& done);
    // The attachments stored for the letter; none for a letter without a serial number.
    QJPropertyVector LoadAttachments();
    void ShowCurrencyLabel();

    // The applicant's name as received, location and profile, from a client record.
    void ShowApplicant(const QJProperty& client);

    // The rate of a line found for the link number (its fields are shown already): the view shows
    // the stored rate when the line is in another currency.
    virtual void ShowLineRate(const QJProperty& line);

    // The list row or the letter the window was opened for.
    QJProperty m_Record;
};
