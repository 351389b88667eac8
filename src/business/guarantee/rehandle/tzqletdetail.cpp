#include "business/guarantee/rehandle/tzqletdetail.h"

#include "business/guarantee/rehandle/tzqletdetail.form.h"

using namespace zq::guarantee;

namespace {

// Read-only: the amount derives its equivalent alone, the stored line keeps the rate the guarantee
// was entered with, and the applicant's name shows as received.
const TLetGuaraPolicy kDetail = {
    .amountDerivesEquivalentOnly = true,
    .stored = {.creditRate = TStoredView::TRate::AsStored, .applicantNameTrimmed = false, .equivalentOnceLoaded = true},
};

}  // namespace

const TClassInfo& TZQLetDetail::Info()
{
    static const auto info = TClassInfo::Make<TZQLetDetail>("TZQLetDetail", TLetGuaraRecordFrm::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetDetail> registered;
}

TZQLetDetail::TZQLetDetail(TComponent* owner, const QJProperty& record) : TLetGuaraRecordFrm(owner, kDetail, record)
{
    Claim(Info());
}
