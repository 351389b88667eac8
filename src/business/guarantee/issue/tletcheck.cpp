/*
 * Reviews a guarantee record in one of two modes, which differ in caption, request code and texts.
 * The mode is fixed at construction, where it also settles whether the base class receives the
 * row; Constructed() then sets the caption, and Decision() picks the request when a button is
 * clicked.
 */
#include "business/guarantee/issue/tletcheck.h"

#include "business/guarantee/issue/tletcheck.form.h"
#include "host/messages.h"

namespace {

// Callers pass these values as literals, so a change here has to be made at each call as well.
constexpr char kAdd[] = "Add";
constexpr char kModify[] = "Modify";

}  // namespace

const TClassInfo& TLetCheck::Info()
{
    static const auto info = TClassInfo::Make<TLetCheck>("TLetCheck", TDecisionFrm::Info(), [](TPublisher& p) {
        p.Constructed(&TLetCheck::Constructed);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TLetCheck> registered;
}

// The base class is initialised before mode_, so the condition has to read the parameter. An
// unknown mode passes an empty record on.
TLetCheck::TLetCheck(TComponent* owner, QJProperty row, const QJString& mode)
    : TDecisionFrm(owner, mode == kAdd || mode == kModify ? row : QJProperty()), mode_(mode)
{
    Claim(Info());
}

// After the resource, which gives the caption of an unknown mode.
void TLetCheck::Constructed()
{
    if (mode_ == kModify)
        SetCaption(GetMessageAnsiString("保函维护复核", true));
    else if (mode_ == kAdd)
        SetCaption(GetMessageAnsiString("保函新增复核", true));
}

const TDecisionFrm::TDecision* TLetCheck::Decision() const
{
    // Both decisions are static, so the pointer returned stays valid while Decide() waits for the
    // server.
    static constexpr TDecision kNewGuarantee{.trcode = "LGADDCHK",
                                             .remarkField = "CHKDES",
                                             .sending = "保函新增复核中...",
                                             .donePass = "保函新增复核成功",
                                             .doneRefuse = "保函新增复核不通过",
                                             .wordPass = "复核通过",
                                             .wordRefuse = "复核不通过",
                                             .failure = "保函复核失败"};
    static constexpr TDecision kMaintenance{.trcode = "LGMNTCHK",
                                            .remarkField = "CHKDES",
                                            .sending = "保函维护复核中...",
                                            .donePass = "保函维护复核成功",
                                            .doneRefuse = "保函维护复核不通过",
                                            .wordPass = "复核通过",
                                            .wordRefuse = "复核不通过",
                                            .failure = "保函复核失败"};
    if (mode_ == kAdd)
        return &kNewGuarantee;
    if (mode_ == kModify)
        return &kMaintenance;
    // Null makes Decide() return before it builds a request, so an unknown mode sends nothing.
    return nullptr;
}
