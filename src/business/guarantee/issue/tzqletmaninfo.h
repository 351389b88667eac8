#pragma once

#include <initializer_list>
#include <string>

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"
#include "platform/rtl/ansistring.h"
#include "util/decimal.h"

class TQJBevel;
class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabel;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJMoneyEdit;
class TQJPanel;
class TQJSpeedButton;

// The entry of one new guarantee, opened modally by the list with the list's sub-category. The
// look-ups fill names, accounts, balances and rates as fields are picked or left; the handlers
// keep the derived amounts, ratios and the term up to date and check dates once they are whole;
// the submit checks the business rules and sends the guarantee, then closes with the serial
// number the server gave it.
class TZQLetManInfo : public TTemplateFrm {
public:
    // mode: the list's sub-category key, "" for none.
    TZQLetManInfo(TComponent* owner, std::string mode);
    static const TClassInfo& Info();

    TQJPanel* QJ1 = nullptr;
    TQJLabeledComboBox* edBUSCTG = nullptr;
    TQJLabeledEdit* edConNum = nullptr;
    TQJLabeledEdit* edJIAOYI = nullptr;
    TQJBevel* Bevel1 = nullptr;
    TQJPanel* QJ2 = nullptr;
    TQJLabeledComboBox* cbxNATURE = nullptr;
    TQJLabeledComboBox* cbxBranchNum = nullptr;
    TQJLabeledComboBox* cbxCryNum = nullptr;
    TQJLabeledEdit* edEXGRAT = nullptr;
    TQJMoneyEdit* dtCONAMT = nullptr;
    TQJMoneyEdit* edZHEMon = nullptr;
    TQJLabeledEdit* edShName = nullptr;
    TQJLabeledEdit* edCpyCltNbr = nullptr;
    TQJSpeedButton* btnCpyCltNam = nullptr;
    TQJLabeledEdit* edAppName = nullptr;
    TQJLabeledEdit* QJguoname = nullptr;
    TQJLabeledEdit* edFATName = nullptr;
    TQJLabeledEdit* edPeoNum = nullptr;
    TQJLabeledEdit* edECSQLT = nullptr;
    TQJLabel* edPRENAME = nullptr;
    TQJLabel* lblCorpName = nullptr;
    TQJPanel* QJ3 = nullptr;
    TQJLabeledEdit* edeBNKNUM = nullptr;
    TQJLabeledEdit* edBNKACC = nullptr;
    TQJSpeedButton* btnCltHelp = nullptr;
    TQJLabel* edbnk = nullptr;
    TQJLabeledEdit* edopnbnk = nullptr;
    TQJSpeedButton* btnopnbnk = nullptr;
    TQJLabel* edCLT = nullptr;
    TQJLabel* nbropn = nullptr;
    TQJLabel* lblBankName = nullptr;
    TQJPanel* pnFirst = nullptr;
    TQJBitBtn* btnOpr = nullptr;
    TQJBitBtn* btnClear = nullptr;
    TQJBitBtn* btnExit = nullptr;
    TQJPanel* pnThird = nullptr;
    TQJLabeledEdit* edREASON = nullptr;
    TQJDateTimeEdit* dtStrDte = nullptr;
    TQJDateTimeEdit* dtEndDte = nullptr;
    TQJLabeledEdit* kaiDet = nullptr;
    TQJLabeledEdit* edDBNACT = nullptr;
    TQJSpeedButton* SpeedButton8 = nullptr;
    TQJLabel* BHZCom = nullptr;
    TQJLabel* BHKYU = nullptr;
    TQJLabel* bhkMOE = nullptr;
    TQJDateTimeEdit* dtBnDte = nullptr;
    TQJMoneyEdit* edUsdPps = nullptr;
    TQJMoneyEdit* dtDepScale = nullptr;
    TQJLabeledComboBox* optTyp = nullptr;
    TQJLabeledComboBox* cbxItmCod = nullptr;
    TQJLabeledComboBox* cbxPodCod2 = nullptr;
    TQJLabeledEdit* edITCLTIAC = nullptr;
    TQJSpeedButton* SpeedButton7 = nullptr;
    TQJLabel* strInAct = nullptr;
    TQJLabel* strOnl = nullptr;
    TQJLabel* strBal = nullptr;
    TQJDateTimeEdit* dtFeDate = nullptr;
    TQJMoneyEdit* edQJRat = nullptr;
    TQJMoneyEdit* edFeeAtm = nullptr;
    TQJLabel* monTpy = nullptr;
    TQJLabeledEdit* edFEEDES = nullptr;
    TQJLabeledEdit* edCrlEnt = nullptr;
    TQJSpeedButton* btnQueryCrl = nullptr;
    TQJPanel* pnCrl = nullptr;
    TQJLabel* lbCrlAve = nullptr;
    TQJLabel* Label4 = nullptr;
    TQJLabel* lbConTrt = nullptr;
    TQJMoneyEdit* dtENTAMT = nullptr;
    TQJLabel* strEdu = nullptr;
    TQJMoneyEdit* dtCreScale = nullptr;
    TQJMoneyEdit* dtCreditRate = nullptr;
    TQJLabeledComboBox* cbxGRTTYP = nullptr;
    TQJLabeledComboBox* cbxOpAssureTyp = nullptr;
    TQJLabel* QJLabel6 = nullptr;
    TQJLabeledEdit* edRemarks = nullptr;
    void AfterShowInit() override;

    // Look-up buttons and the handlers that depend on them.
    void btnCpyCltNamClick(TObject* sender);
    void btnCltHelpClick(TObject* sender);
    void SpeedButton7Click(TObject* sender);
    void SpeedButton8Click(TObject* sender);
    void cbxItmCodChange(TObject* sender);
    void cbxCryNumChange(TObject* sender);
    void edBUSCTGChange(TObject* sender);
    void btnQueryCrlClick(TObject* sender);

    void btnOprClick(TObject* sender);

    // Amounts, rates and dates, clear and exit.
    void dtCONAMTChange(TObject* sender);
    void edQJRatChange(TObject* sender);
    void edUsdPpsChange(TObject* sender);
    void dtENTAMTChange(TObject* sender);
    void edEntAmtExit(TObject* sender);
    void dtENTAMTExit(TObject* sender);
    void edZHEMonExit(TObject* sender);
    void edFeeAtmExit(TObject* sender);
    void edQJRatExit(TObject* sender);
    void dtDepScaleExit(TObject* sender);
    void dtCreScaleExit(TObject* sender);
    void dtStrDteChange(TObject* sender);
    void dtEndDteChange(TObject* sender);
    void dtBnDteChange(TObject* sender);
    void dtFeDateChange(TObject* sender);
    void optTypChange(TObject* sender);
    void btnClearClick(TObject* sender);
    void btnExitClick(TObject* sender);
    void ResetForm();

    // Look-ups when a field is filled or left.
    void edCpyCltNbrChange(TObject* sender);
    void edDBNACTExit(TObject* sender);
    void edITCLTIACExit(TObject* sender);
    void edBNKACCExit(TObject* sender);
    void btnopnbnkClick(TObject* sender);
    void edopnbnkChange(TObject* sender);

private:
    // The credit line picked for the guarantee: the credit check holds the used credit against
    // it only while the link number field still names it.
    struct TCreditLine {
        bool picked = false;
        std::string link;
        std::string available;  // as shown: thousands separators, two decimals
        std::string currency;
    };

    std::string CurrencyKey() const;
    bool ApplicantMissing() const;
    // The applicant's name, location and profile from a client record; with takeBranch its
    // managing branch too.
    void ShowApplicant(const QJProperty& client, bool takeBranch);
    // The account's text to show beside its field, its record into account; a deduction account's
    // capital-pool quota follows the text.
    std::string DescribeAccount(const std::string& number, QJProperty& account, bool deduction);
    void PickDeductionAccount(bool margin);
    // The account a field was left with, described in labels and written into fields; a
    // deduction account asks for the applicant first.
    void LookUpAccount(TQJLabeledEdit* field, bool deduction, std::initializer_list<TQJLabel*> labels,
                       std::initializer_list<TQJLabeledEdit*> fields);
    // The credit line and its rate belong to the currency and the entries they were picked for.
    void ForgetCreditLine();
    // The submit's checks, in their order; each false after its failure was shown.
    bool CheckMargin(const zq::Decimal& used, const zq::Decimal& margin, const zq::Decimal& amount);
    bool CheckCredit(const zq::Decimal& used, const zq::Decimal& amount);
    bool CheckDates();
    // The error, then the focus where the check sends it.
    bool Refuse(const std::string& message, TWinControl* focus = nullptr);

    std::string mode_;
    std::string applicantBranch_;
    TCreditLine creditLine_;
};
