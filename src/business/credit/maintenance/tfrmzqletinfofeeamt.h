#pragma once

#include <string>

#include "business/credit/maintenance/tletinforecordfrm.h"

// The fee re-deduction of an issued letter: the letter read-only beside the fees already deducted,
// the new fees from "0.00", the deduction date and note, and the account to deduct from now, whose
// capital pool or balance holds the new fee total.
class TfrmZQLetInfoFeeAmt : public TLetInfoRecordFrm {
public:
    TfrmZQLetInfoFeeAmt(TComponent* owner, std::string msgType, const QJProperty& record, const QJString& mode);
    static const TClassInfo& Info();

    TQJMoneyEdit* medOldFEEAMT = nullptr;
    TQJMoneyEdit* medOldMSGAMT = nullptr;
    TQJMoneyEdit* medOldSUMFEE = nullptr;
    TQJLabeledEdit* leFEEACT = nullptr;
    TQJSpeedButton* QJSpeedButton1 = nullptr;
    TQJLabel* lbFeeAct = nullptr;

    void medOldFEEAMTChange(TObject* sender);
    void medOldMSGAMTChange(TObject* sender);

protected:
    void AfterRecord() override;
    void LoadFeeAccount() override;
    void FinishLoading() override;
    bool CheckBeforeRecord() override;
    // The account to deduct from now, with its ceiling.
    void CheckFeeAccount() override;
    void TakePickedFeeAccount(const std::string& number) override;

private:
    void ShowDeductedTotal();
};
