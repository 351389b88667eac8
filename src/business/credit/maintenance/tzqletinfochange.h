#pragma once

#include <string>

#include "business/credit/maintenance/tletinforecordfrm.h"

// The issue information of a letter pending issue ("Modify"): the letter read-only but for its
// number, open date, fee date and description, the two fees and the remark; the fee total held
// to the fee account's capital pool or balance. "VIEW" shows any letter read-only, without its
// issue data while it has no number.
class TZQLetInfoChg : public TLetInfoRecordFrm {
public:
    TZQLetInfoChg(TComponent* owner, std::string msgType, const QJProperty& record, const QJString& mode);
    static const TClassInfo& Info();

protected:
    void BeforeRecord() override;
    void AfterRecord() override;
    void LoadFeeAccount() override;
    void AfterLoading() override;
    bool CheckBeforeRecord() override;

private:
    void Constructed();
};
