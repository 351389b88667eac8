#pragma once

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TQJBitBtn;
class TQJLabeledEdit;
class TQJPanel;

// The review of one arrival of documents: the reviewer's remark, and a pass or a rejection
// ("LTSIGCHK") of the row's serial number. Every button closes the dialog after its click,
// whatever the request did.
class TZQLetterToastfrm : public TTemplateFrm {
public:
    TZQLetterToastfrm(TComponent* owner, QJProperty row);
    static const TClassInfo& Info();

    TQJPanel* QJPanel1 = nullptr;
    TQJLabeledEdit* edAUTDES = nullptr;
    TQJBitBtn* btnOk = nullptr;
    TQJBitBtn* btnNo = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void btnOkClick(TObject* sender);
    void btnNoClick(TObject* sender);
    void btnExitClick(TObject* sender);

private:
    struct TDecision;
    void Decide(const TDecision& decision);

    QJProperty row_;
    // The serial number the server gave back for the decision.
    AnsiString serial_;
};
