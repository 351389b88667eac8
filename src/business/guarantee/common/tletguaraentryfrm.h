#pragma once

#include <initializer_list>
#include <string>

#include "business/guarantee/common/tletguararecordfrm.h"

// The windows of the family in which a new guarantee is entered or corrected and sent: its
// resource binds the handlers published here to the layout's fields and adds the submit button.
// The look-ups fill names, accounts, balances and rates as fields are picked or left; the
// handlers keep the derived amounts, ratios and the term up to date and check dates once they
// are whole; the submit checks the business rules and sends the guarantee, then closes with the
// serial number the server gave it. How a window picks, looks up and submits is its policy.
class TLetGuaraEntryFrm : public TLetGuaraRecordFrm {
public:
    static const TClassInfo& Info();

    TQJBitBtn* btnOpr = nullptr;

    // The submit: the input checks, the record of the four panels with the credit and fee rates
    // as shown, the business rules, the send; on success the serial number the server gives and
    // the window closed with OK.
    void btnOprClick(TObject* sender);

    // Pickers beside the fields.
    void btnCpyCltNamClick(TObject* sender);
    void btnCltHelpClick(TObject* sender);
    void SpeedButton7Click(TObject* sender);
    void SpeedButton8Click(TObject* sender);
    void btnQueryCrlClick(TObject* sender);
    void btnopnbnkClick(TObject* sender);

    // Rates, amounts and their display forms. Leaving a field shows its amount with separators and
    // two decimals, its rate with 7 decimals.
    void edQJRatChange(TObject* sender);
    void edEntAmtExit(TObject* sender);
    void dtENTAMTExit(TObject* sender);
    void edZHEMonExit(TObject* sender);
    void edFeeAtmExit(TObject* sender);
    void edQJRatExit(TObject* sender);
    void dtDepScaleExit(TObject* sender);
    // The credit ratio and the credit rate share it, and both write the credit ratio.
    void dtCreScaleExit(TObject* sender);

    // The date handlers act on whole dates only; a date refused is said in a box and keeps the
    // focus, the text as typed.
    void dtStrDteChange(TObject* sender);
    void dtEndDteChange(TObject* sender);
    void dtBnDteChange(TObject* sender);
    void dtFeDateChange(TObject* sender);

    // The lists, the currency, the applicant, the accounts left and the opening bank.
    void edBUSCTGChange(TObject* sender);
    void cbxCryNumChange(TObject* sender);
    void optTypChange(TObject* sender);
    void cbxItmCodChange(TObject* sender);
    void edCpyCltNbrChange(TObject* sender);
    void edDBNACTExit(TObject* sender);
    void edITCLTIACExit(TObject* sender);
    void edBNKACCExit(TObject* sender);
    void edopnbnkChange(TObject* sender);

protected:
    TLetGuaraEntryFrm(TComponent* owner, const zq::guarantee::TLetGuaraPolicy& policy, QJProperty record = {});

    // The line and its rate belong to the currency and entries they were picked for.
    void ForgetCreditLine();

private:
    static void ShowAmountForm(TCustomQJEdit* edit);
    static void ShowRatioForm(TCustomQJEdit* edit);
    bool ApplicantMissing() const;

    // The account a field was left with, as the server holds it (a short code gives way to the
    // number), written into fields and described in labels; a deduction account asks for the
    // applicant first and shows its currency's sign.
    void LookUpAccount(TQJLabeledEdit* field, bool deduction, std::initializer_list<TQJLabel*> labels,
                       std::initializer_list<TQJLabeledEdit*> fields);
    // The fee account (or the margin account, which is the fee account too) from the account
    // search among the applicant's accounts in the currency in the applicant's branch.
    void PickDeductionAccount(bool margin);

    // The currency's rate and sign, and the fields chosen in the former currency reset; a currency
    // left without a key falls back on the first one, which then counts as chosen. False when the
    // rate could not be asked (nothing further changed).
    bool ChangeCurrency();

    // The business rules of a submit after the input checks, in their order; false after the
    // first failure was shown (its focus moved).
    bool CheckRules();
    bool CheckMargin(const zq::Decimal& used, const zq::Decimal& margin, const zq::Decimal& amount);
    bool CheckCredit(const zq::Decimal& used, const zq::Decimal& amount);
    bool CheckDates();
};
