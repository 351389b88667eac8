/*
 * Chooses, by mode, the texts and the server transaction of one review window. The constructor
 * stores the mode, Constructed sets the caption from it, and Decision hands TDecisionFrm the
 * matching constant description. Nothing here changes the mode after construction, so the caption,
 * the kept row and the decision agree.
 */
#include "business/credit/issue/tzqletadcheck.h"

#include "business/credit/issue/tzqletadcheck.form.h"
#include "host/messages.h"

namespace {

constexpr char kNewLetter[] = "AddCheck";
constexpr char kMaintenance[] = "ModCheck";

}  // namespace

const TClassInfo& TZQLetAdCheck::Info()
{
    static const auto info = TClassInfo::Make<TZQLetAdCheck>("TZQLetAdCheck", TDecisionFrm::Info(), [](TPublisher& p) {
        p.Constructed(&TZQLetAdCheck::Constructed);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetAdCheck> registered;
}

// The base is initialised before mode_, so the test has to read the parameter; mode_ does not hold
// its value yet.
TZQLetAdCheck::TZQLetAdCheck(TComponent* owner, QJProperty row, const std::string& mode)
    : TDecisionFrm(owner, mode == kNewLetter || mode == kMaintenance ? row : QJProperty()), mode_(mode)
{
    Claim(Info());
}

// After the resource, which gives the caption of an unknown mode.
void TZQLetAdCheck::Constructed()
{
    if (mode_ == kMaintenance)
        SetCaption(GetMessageAnsiString("信用证维护复核", true));
    else if (mode_ == kNewLetter)
        SetCaption(GetMessageAnsiString("信用证新增复核", true));
}

const TDecisionFrm::TDecision* TZQLetAdCheck::Decision() const
{
    // Static storage keeps the returned pointers valid after the call. Only the maintenance
    // decision names a rowField: "ModCheck" yields LTMNTCHK with OPRTYP, "AddCheck" yields
    // LTADDCHK without one.
    static constexpr TDecision kNew{.trcode = "LTADDCHK",
                                    .remarkField = "AUTDES",
                                    .sending = "信用证新增复核中...",
                                    .donePass = "信用证新增复核成功",
                                    .doneRefuse = "信用证新增复核否决",
                                    .wordPass = "复核通过",
                                    .wordRefuse = "复核否决",
                                    .failure = "信用证复核失败"};
    static constexpr TDecision kMaintained{.trcode = "LTMNTCHK",
                                           .remarkField = "AUTDES",
                                           .sending = "信用证维护复核中...",
                                           .donePass = "信用证维护复核成功",
                                           .doneRefuse = "信用证维护复核否决",
                                           .wordPass = "复核通过",
                                           .wordRefuse = "复核否决",
                                           .failure = "信用证复核失败",
                                           .rowField = "OPRTYP"};
    if (mode_ == kNewLetter)
        return &kNew;
    if (mode_ == kMaintenance)
        return &kMaintained;
    // A null decision stands for an unknown mode, such as "addcheck", which differs in case.
    return nullptr;
}
