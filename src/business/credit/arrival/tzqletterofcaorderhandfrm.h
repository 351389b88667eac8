#pragma once

#include <string>

#include "business/credit/arrival/tletarrivalrecordfrm.h"
#include "business/credit/common/letterattachments.h"
#include "core/qjtypes.h"
#include "util/decimal.h"

class TQJLabel;
class TQJListBox;
class TQJSpeedButton;

// The entry of documents arriving under a letter of credit, with payment ("Pay") or with refusal
// ("RPay"): the letter shown as the list passed it, the arrival and its amount held to what is
// left of the letter, the payment computed from the cross rate, the attached files uploaded on
// submit, and one "LTSIGOPR" that leaves the arrival waiting for review. The accounts are looked
// up as aids; the server validates them, the owner and the amount left.
class TZQLetterOfCAOrderHandfrm : public TLetArrivalRecordFrm {
public:
    TZQLetterOfCAOrderHandfrm(TComponent* owner, const std::string& mode);
    static const TClassInfo& Info();

    TQJSpeedButton* btnPayNumber = nullptr;
    TQJLabel* lbAttach = nullptr;
    TQJListBox* lbAttaches = nullptr;
    TQJSpeedButton* AddBtn = nullptr;
    TQJSpeedButton* DeleteBtn = nullptr;
    TQJBitBtn* btnOpr = nullptr;

    // The letter of credit, a row of the list, into the letter's fields; before the window shows.
    void SetLetterRecord(const QJProperty& record);

    void AfterShowInit() override;

    void cbxSIGTYPChange(TObject* sender);
    void medSIGAMTChange(TObject* sender);
    void medPAYRATChange(TObject* sender);
    void medPAYRATExit(TObject* sender);
    void cbxPAYNUMChange(TObject* sender);
    void btnPayNumberClick(TObject* sender);
    void edPAYACTExit(TObject* sender);
    void edPAYACTChange(TObject* sender);
    void edACCNBRExit(TObject* sender);
    void AddBtnClick(TObject* sender);
    void DeleteBtnClick(TObject* sender);
    void btnOprClick(TObject* sender);

    // True when the documents amount is refused for the arrival method, after its box.
    bool CheckArrivalAmount();
    // True when the cross rate, rewritten with eight decimals, is accepted; a refused one is
    // emptied after its box.
    bool CheckCrossRateFormat();
    void ShowPaymentCurrencySign();

private:
    void Constructed();
    // What is left of the letter for documents to arrive against.
    zq::Decimal Remaining() const;
    void ComputePayment();
    // The enterprise account's look-ups need the applicant and the payment currency.
    bool CanLookUpAccount();
    // The enterprise account's name, balance and capital pool beside it.
    void ShowEnterpriseAccount(const std::string& account, const std::string& branch);

    std::string mode_;
    // "OPRTYP" of the entry: "0" a payment, "1" a refusal.
    std::string operation_;
    QJProperty letter_;
    zq::credit::TLetterAttachments attachments_;
};
