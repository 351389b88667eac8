#pragma once

#include "business/guarantee/maintenance/tterminationreasonfrm.h"

// The early termination of a letter of credit, for the letter-of-credit maintenance list.
class TfrmZQInputCreditSon : public TTerminationReasonFrm {
public:
    explicit TfrmZQInputCreditSon(TComponent* owner);
    static const TClassInfo& Info();
};
