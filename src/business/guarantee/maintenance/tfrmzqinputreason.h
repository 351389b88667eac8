#pragma once

#include "business/guarantee/maintenance/tterminationreasonfrm.h"

// The early termination of a guarantee, for the guarantee maintenance list.
class TfrmZQInputReaSon : public TTerminationReasonFrm {
public:
    explicit TfrmZQInputReaSon(TComponent* owner);
    static const TClassInfo& Info();
};
