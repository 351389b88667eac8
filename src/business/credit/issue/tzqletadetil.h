#pragma once

#include "business/credit/issue/tletcreditviewfrm.h"

// A new letter of credit of command 7's list shown read-only; the list opens it on a double-click
// and queries again when it closes.
class TZQLetADetil : public TLetCreditViewFrm {
public:
    TZQLetADetil(TComponent* owner, const QJProperty& record);
    static const TClassInfo& Info();

    TQJLabeledEdit* edCONNUM = nullptr;
    TQJPanel* pnFirst = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void btnExitClick(TObject* sender);
};
