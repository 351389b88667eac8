#include "business/guarantee/rehandle/tletguarainfo.h"

#include "business/guarantee/rehandle/tletguarainfo.form.h"

using namespace zq::guarantee;

namespace {

// The stored guarantee is corrected, not entered afresh: the pickers keep what they do not replace,
// and the fee must be positive. The server decides the guarantee's new state: no state is sent.
const TLetGuaraPolicy kRehandling = {
    .submit = {.trcode = "LGADDROP",
               .sending = "正在录入保函再经办信息...",
               .saved = "保函新增信息录入再经办成功!",
               .refused = "保函新增信息录入再经办失败!",
               .feeRequired = true},
    .rateFailure = zq::forms::TFailure::TWhere::Box,
    .applicantEmptiedFirst = false,
    .applicantNameFromWindow = true,
    .bankAccount = {.applicantFirst = true, .emptiedFirst = false, .inCurrency = false, .labelShown = false},
    .deductionBoundOnly = false,
    .feeBalanceShown = false,
    .eachLabelAsks = false,
    .heightFollowsBankPanel = true,
    .amountDerivesEquivalentOnly = false,
    .stored = {.creditRate = TStoredView::TRate::Asked, .applicantNameTrimmed = true, .equivalentOnceLoaded = false},
};

}  // namespace

const TClassInfo& TLetGuaraInfo::Info()
{
    static const auto info = TClassInfo::Make<TLetGuaraInfo>("TLetGuaraInfo", TLetGuaraEntryFrm::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TLetGuaraInfo> registered;
}

TLetGuaraInfo::TLetGuaraInfo(TComponent* owner, const QJProperty& record)
    : TLetGuaraEntryFrm(owner, kRehandling, record)
{
    Claim(Info());
}
