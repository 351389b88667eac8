#pragma once

#include <optional>
#include <string>

#include "business/credit/common/letterattachments.h"
#include "business/credit/common/letterlookups.h"
#include "business/credit/issue/tletcreditrecordfrm.h"

class TQJBitBtn;
class TQJListBox;

// The entry of a letter of credit, opened modally by command 7's list: "Add" enters a new letter
// for the list's guarantee method, "Modify" handles again the returned letter of the row. The
// look-ups fill the applicant, the credit line with its rate, the accounts, the beneficiary and
// the opening bank; the submit checks the inputs, the used credit and the margin, uploads the new
// attachments and sends the letter ("LTADDOPR" or "LTADDROP"), then closes with the serial number
// the server gave it.
class TZQLetAddInfo : public TLetCreditRecordFrm {
public:
    // method: the list's guarantee-method key; record: the row to handle again ("Modify" only).
    TZQLetAddInfo(TComponent* owner, std::string method, const QJProperty& record, const std::string& mode);
    static const TClassInfo& Info();

    TQJLabeledEdit* edCONNUM = nullptr;
    TQJListBox* lbAttaches = nullptr;
    TQJSpeedButton* AddBtn = nullptr;
    TQJSpeedButton* DeleteBtn = nullptr;
    TQJPanel* pnFirst = nullptr;
    TQJBitBtn* btnExit = nullptr;
    TQJBitBtn* btnClear = nullptr;
    TQJBitBtn* btnOpr = nullptr;

    void chxMSGTYPChange(TObject* sender);

    // The look-ups.
    void btnCpyCltNamClick(TObject* sender);
    void edCpyCltNbrChange(TObject* sender);
    void btnQueryCrlClick(TObject* sender);
    void SpeedButton8Click(TObject* sender);
    void edDBNACTExit(TObject* sender);
    void btnHandClick(TObject* sender);
    void edITCLTIACExit(TObject* sender);
    void btnIntClick(TObject* sender);
    void btnOpenBnkClick(TObject* sender);

    void btnClearClick(TObject* sender);
    void dtCONAMTChange(TObject* sender);
    void cbxCRYNUMChange(TObject* sender);

    // The submit, the attachments and the dates.
    void btnOprClick(TObject* sender);
    void AddBtnClick(TObject* sender);
    void DeleteBtnClick(TObject* sender);
    void dtStrDteChange(TObject* sender);
    void dtEndDteChange(TObject* sender);

    void AfterShowInit() override;

protected:
    // A new letter takes the first currency.
    void ShowOwnPanels() override;
    // The line is the one the credit check uses, the margin account's balance the margin check's;
    // the beneficiary's and the opening bank's association numbers go with the letter.
    void Found(TLetterLookUp what, const QJProperty& record) override;
    void ShowAttachments(const QJPropertyVector& records) override;
    // The fields a failed loading leaves unset go with the letter: it is not sent.
    void LoadFailed() override;

private:
    void Constructed();
    void ClearForm();
    // The applicant's client data into the applicant's fields and the investment industry; the
    // client record, none when the server knows no such client.
    std::optional<QJProperty> FillApplicant();
    // The account field's account as the server holds it, described in its label.
    void CheckAccount(TQJLabeledEdit* field, TQJLabel* label, bool margin);
    void PickAccount(zq::credit::TLetterAccount kind);
    // The credit line and its rate belong to the currency and entries they were found for.
    void ForgetCreditLine();

    std::string m_sMode;
    // The applicant's branch, in which the accounts are searched.
    std::string m_sAplBrn;
    // The line loaded for the link number or picked since.
    std::optional<zq::credit::TLetterCreditLine> creditLine_;
    std::string m_sFodNum;
    std::string m_sOpnBnk;
    zq::credit::TLetterAttachments attachments_;
};
