#pragma once

#include "business/credit/issue/tletcreditviewfrm.h"

class TQJMoneyEdit;

// A maintenance operation on a letter of credit, waiting for review, shown read-only: the letter
// as the detail view shows it, with the operation's own panel below it by its type ("1" early
// termination, "2" fee re-deduction, "3" issue information, "4" information change, as "3" when
// the letter has its number and without the panel when not). A fee re-deduction shows the fees
// deducted so far and the changed fees added up. The operator closes the window.
class TZQLetAginDetail : public TLetCreditViewFrm {
public:
    TZQLetAginDetail(TComponent* owner, const QJProperty& record);
    static const TClassInfo& Info();

    TQJLabeledEdit* QJLabeledEdit1 = nullptr;
    TQJPanel* pnButtom = nullptr;
    TQJPanel* pn5 = nullptr;
    TQJLabeledEdit* edCRENUM = nullptr;
    TQJDateTimeEdit* edOPSDTE = nullptr;
    TQJMoneyEdit* edFEEAMT = nullptr;
    TQJMoneyEdit* edFEESUM = nullptr;
    TQJMoneyEdit* edMSGAMT = nullptr;
    TQJPanel* pn8 = nullptr;
    TQJDateTimeEdit* edFEEDTE = nullptr;
    TQJLabeledEdit* leFEEDES = nullptr;
    TQJPanel* pn6 = nullptr;
    TQJMoneyEdit* edSUMAMT = nullptr;
    TQJMoneyEdit* edSUMMSG = nullptr;
    TQJMoneyEdit* edSUMFEE = nullptr;
    TQJMoneyEdit* edUDTFEE = nullptr;
    TQJMoneyEdit* edUPTMSG = nullptr;
    TQJMoneyEdit* edSum = nullptr;
    TQJPanel* pn7 = nullptr;
    TQJDateTimeEdit* edTERDTE = nullptr;
    TQJLabeledEdit* edADVREA = nullptr;

    // The fees deducted so far, and the changed fees, each added up.
    void edSUMAMTChange(TObject* sender);
    void edSUMMSGChange(TObject* sender);
    void edUDTFEEChange(TObject* sender);
    void edUPTMSGChange(TObject* sender);

protected:
    void WriteOwnRecord() override;
    // The panels of the operation type, the window made shorter by what they leave out.
    void ShowOwnPanels() override;
    void FinishLoading() override;
};
