#pragma once

#include "business/guarantee/issue/tdecisionfrm.h"

// The approval of a newly entered guarantee; a refusal is reported in the status bar only.
class TAppRoval : public TDecisionFrm {
public:
    TAppRoval(TComponent* owner, const QJProperty& row);
    static const TClassInfo& Info();

protected:
    const TDecision* Decision() const override;
};
