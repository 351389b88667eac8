#pragma once

#include "business/lookup/tassociationlistfrm.h"

class TQJLabeledEdit;

// The bank deposit-term association (menu command 13): for an opening bank, a term in months and
// a handling-fee rate. As a picker it hands back the chosen row's serial number, term, rate and
// bank name.
class TfrmBMauCorrMainsfrc : public TAssociationListFrm {
public:
    TfrmBMauCorrMainsfrc(TComponent* owner, bool maintain, bool choose);
    static const TClassInfo& Info();

    TQJLabeledEdit* edBankStr = nullptr;
    TQJLabeledEdit* edBankName = nullptr;

    AnsiString m_CERNUM;
    AnsiString m_SAVDAT;
    AnsiString m_FEERAT;
    AnsiString m_BAKNAM;
};
