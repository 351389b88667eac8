/*
 * Specialises the decision dialog for approving a new guarantee: it supplies the request code and
 * the texts, while the base class sends the request and shows the answer.
 */
#include "business/guarantee/issue/tapproval.h"

#include "business/guarantee/issue/tapproval.form.h"

const TClassInfo& TAppRoval::Info()
{
    static const auto info = TClassInfo::Make<TAppRoval>("TAppRoval", TDecisionFrm::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TAppRoval> registered;
}

TAppRoval::TAppRoval(TComponent* owner, const QJProperty& row) : TDecisionFrm(owner, row) { Claim(Info()); }

const TDecisionFrm::TDecision* TAppRoval::Decision() const
{
    // With rowField left null, only SERNUM, ACKFLG and AUTDES are sent. The object is static
    // because Decide() keeps using the returned pointer after this call ends.
    static constexpr TDecision kApproval{.trcode = "LGADDAUT",
                                         .remarkField = "AUTDES",
                                         .sending = "保函新增审批中...",
                                         .donePass = "保函新增审批成功",
                                         .doneRefuse = "保函新增审批不通过",
                                         .wordPass = "审批通过",
                                         .wordRefuse = "",
                                         .failure = "保函新增审批失败"};
    return &kApproval;
}
