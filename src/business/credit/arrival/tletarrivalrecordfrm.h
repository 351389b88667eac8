#pragma once

#include <string>

#include "core/qjtypes.h"
#include "forms/ttemplatefrm.h"

class TQJBitBtn;
class TQJDateTimeEdit;
class TQJLabel;
class TQJLabeledComboBox;
class TQJLabeledEdit;
class TQJMoneyEdit;
class TQJPanel;
class TQJTitle;

// What the documents of an arrival are: a payment, with its panel, or a refusal, without it.
enum class TArrivalKind { Payment, Refusal };

// The layout of one arrival of documents under a letter of credit: the letter, the arrival, the
// payment, the remark, the exit. The windows built on it add their attachment controls, their
// buttons and what may be edited. A refusal has no payment panel, and the window is as much
// shorter.
class TLetArrivalRecordFrm : public TTemplateFrm {
public:
    static const TClassInfo& Info();

    TQJPanel* pnl1 = nullptr;
    TQJTitle* tle1 = nullptr;
    TQJPanel* pnl2 = nullptr;
    TQJLabeledEdit* edBUSNUM = nullptr;
    TQJLabeledEdit* edCONNUM = nullptr;
    TQJLabeledComboBox* cbxCRYNUM = nullptr;
    TQJMoneyEdit* medCONAMT = nullptr;
    TQJLabeledEdit* edAPLCLT = nullptr;
    TQJLabeledEdit* edCLTNAM = nullptr;
    TQJPanel* pnl3 = nullptr;
    TQJDateTimeEdit* dteSIGDTE = nullptr;
    TQJLabeledComboBox* cbxSIGTYP = nullptr;
    TQJMoneyEdit* medSIGAMT = nullptr;
    TQJLabeledEdit* edSIGNUM = nullptr;
    TQJPanel* pnl4 = nullptr;
    TQJLabeledComboBox* cbxPAYNUM = nullptr;
    TQJLabeledEdit* edPAYACT = nullptr;
    TQJLabel* lbITPayerInAcc = nullptr;
    TQJLabeledEdit* edACCNBR = nullptr;
    TQJLabel* lbITPayerInBnk = nullptr;
    TQJLabeledEdit* medPAYRAT = nullptr;
    TQJPanel* pnCrl = nullptr;
    TQJMoneyEdit* medPAYAMT = nullptr;
    TQJLabel* strEdu = nullptr;
    TQJDateTimeEdit* dtePAYDTE = nullptr;
    TQJPanel* pnl5 = nullptr;
    TQJLabeledEdit* edREMARK = nullptr;
    TQJPanel* pnFirst = nullptr;
    TQJBitBtn* btnExit = nullptr;

    // The payment panel hidden for a refusal, then the panels coloured by their state.
    void AfterShowInit() override;

    void btnExitClick(TObject* sender);

protected:
    TLetArrivalRecordFrm(TComponent* owner, TArrivalKind kind);

    // The bank debit account's text beside its field, from the account check's record.
    static std::string BankAccountText(const QJProperty& account);

private:
    void Constructed();

    TArrivalKind kind_;
};
