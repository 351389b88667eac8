#pragma once

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TQJBitBtn;
class TQJLabeledEdit;
class TQJPanel;
class TQJTitle;

// The reason of an early termination, sent with the whole row of a maintenance list. The dialog
// closes with OK only when the server accepted the request; a refusal keeps it open with the
// reason, to confirm again or leave.
class TTerminationReasonFrm : public TTemplateFrm {
public:
    static const TClassInfo& Info();

    TQJPanel* pnl1Body = nullptr;
    TQJTitle* tle1 = nullptr;
    TQJLabeledEdit* edMADVREA = nullptr;
    TQJPanel* pnlzBottom = nullptr;
    TQJBitBtn* btnBatchOper = nullptr;
    TQJBitBtn* btnClear = nullptr;
    TQJBitBtn* btnExit = nullptr;

    // The row to terminate, replacing the one held; withCodeTables fills the code tables first.
    void SetRecord(const QJProperty& row, bool withCodeTables);

    virtual void InitCodeTables() {}
    virtual void AfterInitCodeTables() {}

    void btnBatchOperClick(TObject* sender);
    void btnClearClick(TObject* sender);
    void btnExitClick(TObject* sender);

    // What one list's termination sends.
    struct TTermination {
        const char* trcode;
        const char* operation;  // "OPRTYP"
    };

protected:
    TTerminationReasonFrm(TComponent* owner, const TTermination& termination);

private:
    const TTermination& termination_;
    QJProperty row_;
};
