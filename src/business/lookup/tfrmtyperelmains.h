#pragma once

#include "business/lookup/tassociationlistfrm.h"

class TQJLabeledEdit;

// The beneficiary association (menu command 14): a beneficiary and its address. As a picker it
// hands back the chosen row's serial number, beneficiary and address.
class TfrmTypeRelMains : public TAssociationListFrm {
public:
    TfrmTypeRelMains(TComponent* owner, bool maintain, bool choose);
    static const TClassInfo& Info();

    TQJLabeledEdit* edTrsNum = nullptr;
    TQJLabeledEdit* edFodTyp = nullptr;

    AnsiString m_TRSNUM;
    AnsiString m_FODUSR;
    AnsiString m_FODADR;
};
