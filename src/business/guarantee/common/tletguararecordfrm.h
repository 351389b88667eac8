#pragma once

#include <string>

#include "core/qjtypes.h"
#include "forms/guard.h"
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

namespace zq::guarantee {

// The credit line a guarantee draws on, as the window last learned it: the check of the used
// credit holds only while the link number field still names it.
struct TCreditLine {
    bool known = false;
    std::string link;
    Decimal available;
    std::string currency;
};

// What a window's submit sends and says.
struct TEntrySubmit {
    const char* trcode = nullptr;  // its request section is trcode + "X", its reply section trcode + "Y"
    const char* sending = nullptr;
    const char* saved = nullptr;
    const char* refused = nullptr;
    bool feeRequired = false;  // the fee amount must be positive
};

// The system bank account picker.
struct TBankAccountPicker {
    bool applicantFirst = false;  // refused while the applicant's number is empty
    bool emptiedFirst = false;    // the account emptied before the search opens
    bool inCurrency = false;      // the accounts of the guarantee's currency only
    bool labelShown = false;      // the account's label shown with its description
};

// How a stored guarantee is shown as its window opens.
struct TStoredView {
    // The stored credit line's rate: asked of the server for the guarantee's currency, or the
    // rate the guarantee was entered with.
    enum class TRate { Asked, AsStored };
    TRate creditRate = TRate::Asked;
    bool applicantNameTrimmed = false;
    // The RMB equivalent derived again once everything is loaded.
    bool equivalentOnceLoaded = false;
};

// What sets the windows of a new guarantee apart; each window gives its own, member by member.
// The members about picking, looking up and submitting concern the windows that edit.
struct TLetGuaraPolicy {
    TEntrySubmit submit{};
    // After the error of a failed exchange-rate query, the failure said in a box or the status line.
    zq::forms::TFailure::TWhere rateFailure = zq::forms::TFailure::TWhere::Status;
    // The applicant picker empties the number before the client window opens, and shows the name
    // the client window gives before the client is looked up.
    bool applicantEmptiedFirst = false;
    bool applicantNameFromWindow = false;
    TBankAccountPicker bankAccount{};
    // The fee and margin account pickers offer the accounts a margin may be deducted from only, and
    // show the chosen fee account's balance.
    bool deductionBoundOnly = false;
    bool feeBalanceShown = false;
    // A deduction account left is described once for each of its labels, not once for all.
    bool eachLabelAsks = false;
    // The window's height follows the bank panel as the sub-category shows or hides it.
    bool heightFollowsBankPanel = false;
    // A changed guarantee amount derives its equivalent only, not also the fee and the shares.
    bool amountDerivesEquivalentOnly = false;
    TStoredView stored{};
};

}  // namespace zq::guarantee

// The family of the windows of one new guarantee: the entry of a new one, the re-handling of a
// returned one, the detail of any. They share this layout of the guarantee's fields (its resource),
// the fields, the handlers the family publishes, the rules of what amounts, rates and dates derive,
// and the loading of a stored guarantee; a window differs by its policy and by the steps it
// overrides. The windows that edit derive from TLetGuaraEntryFrm, which binds the handlers of
// editing and the submit.
class TLetGuaraRecordFrm : public TTemplateFrm {
public:
    static const TClassInfo& Info();

    TQJPanel* QJ1 = nullptr;
    TQJBevel* QJBevel2 = nullptr;
    TQJLabeledComboBox* edBUSCTG = nullptr;
    TQJLabeledEdit* edConNum = nullptr;
    TQJLabeledEdit* edJIAOYI = nullptr;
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
    TQJPanel* QJ3 = nullptr;
    TQJLabeledEdit* edeBNKNUM = nullptr;
    TQJLabeledEdit* edBNKACC = nullptr;
    TQJSpeedButton* btnCltHelp = nullptr;
    TQJLabel* edbnk = nullptr;
    TQJLabeledEdit* edopnbnk = nullptr;
    TQJSpeedButton* btnopnbnk = nullptr;
    TQJLabel* edCLT = nullptr;
    TQJLabel* nbropn = nullptr;
    TQJPanel* pnFirst = nullptr;
    TQJBitBtn* btnExit = nullptr;
    TQJPanel* pnThird = nullptr;
    TQJBevel* bl2 = nullptr;
    TQJBevel* QJBevel1 = nullptr;
    TQJBevel* QJBevel3 = nullptr;
    TQJBevel* QJBevel4 = nullptr;
    TQJBevel* QJBevel5 = nullptr;
    TQJBevel* QJBevel6 = nullptr;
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
    TQJLabeledEdit* edRemarks = nullptr;
    TQJLabel* lblCorpName = nullptr;
    TQJLabel* lblBankName = nullptr;
    TQJLabel* QJLabel6 = nullptr;

    // The stored guarantee loaded into the fields: its record, the margin's lists, the accounts,
    // the credit line, the applicant and the opening bank looked up.
    void AfterShowInit() override;

    // The derived amounts every window of the family keeps, and its exit.
    void dtCONAMTChange(TObject* sender);
    void edUsdPpsChange(TObject* sender);
    void dtENTAMTChange(TObject* sender);
    void btnExitClick(TObject* sender);

protected:
    // record: the stored guarantee of a window that opens one (the list's row), else empty.
    TLetGuaraRecordFrm(TComponent* owner, const zq::guarantee::TLetGuaraPolicy& policy, QJProperty record = {});

    // Each does nothing while an input it needs is blank (or the guarantee amount is 0 for the
    // shares). The RMB equivalent of the guarantee amount; false when it could not be formed.
    bool ShowEquivalent();
    // The fee of the fee rate, a percentage of the guarantee amount.
    void ShowFee();
    void ShowMarginShare();
    void ShowCreditShare();

    // The bank panel follows the sub-category, and the window's height the panels, if asked.
    void FollowSubCategory(bool fitHeight);
    // The applicant's name (as received or trimmed), location and profile from a client record.
    void ShowApplicant(const QJProperty& client, bool trimName);
    // The account's text for its label, its record into account; a deduction account's
    // capital-pool quota follows the text although the pool is asked first.
    static std::string DescribeAccount(const std::string& number, QJProperty& account, bool deduction);
    // The opening bank's name beside its number; a failed look-up raises.
    void LookUpOpeningBank();

    const zq::guarantee::TLetGuaraPolicy& policy_;
    // The applicant's branch: the accounts of the fee and margin pickers are searched in it.
    std::string applicantBranch_;
    // The line picked for the guarantee, or loaded for its stored link number.
    zq::guarantee::TCreditLine creditLine_;

private:
    void LoadAccounts();
    void LoadCreditLine();
    void ShowStoredCreditLine(const QJProperty& line);
    void LoadApplicantAndBankAccount();

    // The list row the window was opened for; read by the loading only.
    QJProperty record_;
};
