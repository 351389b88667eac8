#pragma once

#include <string>

#include "business/guarantee/issue/tdecisionfrm.h"

// The review of a letter-of-credit operation: "AddCheck" passes or refuses a new letter of credit,
// "ModCheck" a maintenance operation, whose type goes with the decision. The comparison is exact;
// any other mode keeps neither the row nor a caption of its own, and its buttons only close it.
class TZQLetAdCheck : public TDecisionFrm {
public:
    TZQLetAdCheck(TComponent* owner, QJProperty row, const std::string& mode);
    static const TClassInfo& Info();

protected:
    const TDecision* Decision() const override;

private:
    void Constructed();

    std::string mode_;
};
