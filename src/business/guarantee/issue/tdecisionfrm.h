#pragma once

#include <string>

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TQJBitBtn;
class TQJLabeledEdit;
class TQJPanel;

// The decision on one guarantee of a list: its serial number, the operator's remark, and a pass
// or a refusal sent to the server. Every button closes the dialog after its click, whatever the
// request did, so one opening sends at most one decision.
class TDecisionFrm : public TTemplateFrm {
public:
    explicit TDecisionFrm(TComponent* owner, const QJProperty& row = {});
    static const TClassInfo& Info();

    TQJPanel* QJPanel1 = nullptr;
    TQJLabeledEdit* edJIAOYI = nullptr;
    TQJLabeledEdit* edRemarks = nullptr;
    TQJBitBtn* btnOk = nullptr;
    TQJBitBtn* btnNo = nullptr;
    TQJBitBtn* btnExit = nullptr;

    void AfterShowInit() override;

    void btnOkClick(TObject* sender);
    void btnNoClick(TObject* sender);
    void btnExitClick(TObject* sender);

protected:
    // What a decision sends and shows. An empty result word shows no box.
    struct TDecision {
        const char* trcode;
        const char* remarkField;
        const char* sending;
        const char* donePass;
        const char* doneRefuse;
        const char* wordPass;
        const char* wordRefuse;
        const char* failure;
        // A field of the row sent as it is beside the decision; none when null.
        const char* rowField = nullptr;
    };
    // Null where the dialog has nothing to decide: both decision buttons then only close it.
    virtual const TDecision* Decision() const { return nullptr; }

    // Its "SERNUM" is read, and the decision's row field.
    QJProperty row_;

private:
    void Decide(bool pass);

    // The serial number the server gave back for the last decision.
    AnsiString resultSerial_;
};
