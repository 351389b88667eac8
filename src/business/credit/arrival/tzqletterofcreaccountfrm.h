#pragma once

#include "business/credit/arrival/tlettersearchfrm.h"

// The window of command 15: the ledger of the letters of credit, each with its issue fees added up
// and a balance below zero shown as none. The record-status filter starts on its first state; a bank
// picked stays in force while its name stands. No row action.
class TZQLetterOfCreAccountfrm : public TLetterSearchFrm {
public:
    explicit TZQLetterOfCreAccountfrm(TComponent* owner);
    static const TClassInfo& Info();

    TQJDateTimeEdit* edAPEDTE = nullptr;

    void AfterShowInit() override;

protected:
    void PrepareRows(QJPropertyVector& rows) override;

private:
    void Constructed();
};
