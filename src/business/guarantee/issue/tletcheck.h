#pragma once

#include "business/guarantee/issue/tdecisionfrm.h"

// The review of a guarantee record: "Add" reviews a new guarantee, "Modify" a maintenance
// record; the comparison is exact. Any other mode keeps neither the row nor a caption of its own.
class TLetCheck : public TDecisionFrm {
public:
    TLetCheck(TComponent* owner, QJProperty row, const QJString& mode);
    static const TClassInfo& Info();

protected:
    const TDecision* Decision() const override;

private:
    void Constructed();

    QJString mode_;
};
