#pragma once

#include <initializer_list>
#include <string>

#include "core/qjtypes.h"
#include "forms/guard.h"
#include "util/decimal.h"

class TCustomQJEdit;
class TQJDateTimeEdit;
class TQJLabel;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJMoneyEdit;
class TQJPanel;
class TQJSpeedButton;
class TTemplateFrm;
class TWinControl;

namespace zq::guarantee {

// The entries of a system parameter with the listed keys, the one of key chosen (none where the
// parameter lacks it).
void FillCodes(TQJLabeledComboBox* combo, const char* parameter, const char* keys, const std::string& key);
// A label's caption, and the label shown.
void ShowCaption(TQJLabel* label, const std::string& caption);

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
    const char* trcode;  // its request section is trcode + "X", its reply section trcode + "Y"
    const char* sending;
    const char* saved;
    const char* refused;
    bool feeRequired;  // the fee amount must be positive
};

// The fields and the handlers that every window entering or correcting a new guarantee has in
// common: what the amounts, rates and dates derive, the lists a margin type and subject allow,
// the applicant's and the opening bank's look-ups, the currency change and the business rules of
// the submit. A window derives from it beside its form class and publishes its fields with
// PublishEntryFields (guaranteeentryfields.h).
class TGuaranteeEntry {
public:
    explicit TGuaranteeEntry(TTemplateFrm& form) : form_(form) {}
    TGuaranteeEntry(const TGuaranteeEntry&) = delete;
    TGuaranteeEntry& operator=(const TGuaranteeEntry&) = delete;

    TQJPanel* QJ1 = nullptr;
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
    TQJLabeledEdit* edRemarks = nullptr;
    TQJLabel* lblCorpName = nullptr;
    TQJLabel* lblBankName = nullptr;
    TQJLabel* QJLabel6 = nullptr;

    // Amounts and rates: each does nothing while an input it needs is blank (or the guarantee
    // amount is 0 for the shares).
    // The RMB equivalent of the guarantee amount; false when it could not be formed.
    bool ShowEquivalent();
    // The guarantee amount changed: its equivalent, then the fee and the shares of it.
    void AmountChanged();
    // The fee of the fee rate, a percentage of the guarantee amount.
    void ShowFee();
    void ShowMarginShare();
    void ShowCreditShare();
    // Leaving a field: its amount with separators and two decimals, its rate with 7 decimals.
    static void ShowAmountForm(TCustomQJEdit* edit);
    static void ShowRatioForm(TCustomQJEdit* edit);

    // The date handlers act on whole dates only; a date refused is said in a box and keeps the
    // focus, the text as typed.
    void OpeningDateChanged();
    void EndDateChanged();
    void MarginDateChanged();
    void FeeDateChanged();

    // The subjects and deposit terms the margin account type allows, and the term of a subject.
    void FollowMarginType();
    void FollowSubject();

    // Whether the applicant's number is blank.
    bool ApplicantMissing() const;
    // A whole applicant number looked up: its name, location and profile, its branch into branch.
    void ApplicantNumberChanged(std::string& branch);
    // The applicant's name (as received or trimmed), location and profile from a client record.
    void ShowApplicant(const QJProperty& client, bool trimName);
    // The account's text beside its field, its record into account; a deduction account's
    // capital-pool quota follows the text although the pool is asked first.
    static std::string DescribeAccount(const std::string& number, QJProperty& account, bool deduction);

    // The account a field was left with, as the server holds it (a short code gives way to the
    // number), written into fields and described in labels; a deduction account asks for the
    // applicant first and shows its currency's sign. With eachLabelAsks every label's description
    // is asked for itself.
    void LookUpAccount(TQJLabeledEdit* field, bool deduction, std::initializer_list<TQJLabel*> labels,
                       std::initializer_list<TQJLabeledEdit*> fields, bool eachLabelAsks);

    // The fee account (or the margin account, which is the fee account too) from the account
    // search among the applicant's accounts in the currency in branch; boundOnly narrows it to the
    // accounts a margin may be deducted from, showFeeBalance shows a fee account's balance.
    void PickDeductionAccount(bool margin, const std::string& branch, bool boundOnly, bool showFeeBalance);

    // The opening bank from the client window, named by its client record.
    void PickOpeningBank();
    void OpeningBankChanged();
    // The opening bank's name beside its number; a failed look-up raises.
    void LookUpOpeningBank();

    // The currency's rate and sign, and the fields chosen in the former currency reset; a currency
    // left without a key falls back on the first one, which then counts as chosen. False when the
    // rate could not be asked (nothing further changed), the failure told as named.
    bool ChangeCurrency(const zq::forms::TFailure& failure);
    // A credit line picked for the applicant and the currency, with the rate of the guarantee's
    // currency; the line is remembered in line.
    void PickCreditLine(TCreditLine& line);
    // The line and its rate belong to the currency and entries they were picked for.
    void ForgetCreditLine(TCreditLine& line);

    // The submit: the input checks, the record of the four panels with the credit and fee rates
    // as shown, the business rules, the send; on success the serial number the server gives and
    // the window closed with OK.
    void Submit(const TCreditLine& line, const TEntrySubmit& submit);

protected:
    TTemplateFrm& EntryForm() const { return form_; }

private:
    // The business rules of a submit after the input checks, in their order; false after the
    // first failure was shown (its focus moved).
    bool CheckRules(const TCreditLine& line, bool feeRequired);
    bool CheckMargin(const Decimal& used, const Decimal& margin, const Decimal& amount);
    bool CheckCredit(const TCreditLine& line, const Decimal& used, const Decimal& amount, bool feeRequired);
    bool CheckDates();

    TTemplateFrm& form_;
};

}  // namespace zq::guarantee
