#pragma once

#include <string>

#include "business/credit/maintenance/tletinforecordfrm.h"

// The information change of an issued letter: the letter, its applicant, securities,
// beneficiary, bank, fee account and attachments open, its currency and issue data locked. The
// secured amount of a single guarantee method follows the letter's amount; the submit holds the
// used credit to what the line has available beyond the letter's own, and the margin to the
// account's balance.
class TfrmZQLetInfoOpenIn : public TLetInfoRecordFrm {
public:
    TfrmZQLetInfoOpenIn(TComponent* owner, std::string msgType, const QJProperty& record, const QJString& mode);
    static const TClassInfo& Info();

    void dtEndDteChange(TObject* sender);
    void dtCONAMTChange(TObject* sender);

protected:
    void AfterRecord() override {}
    void LoadFeeAccount() override;
    void FinishLoading() override;
    bool CheckRecord(const QJProperty& record) override;
};
