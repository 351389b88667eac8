/*
 * Supplies the maintenance variant of the guarantee detail window: its choices sit in one constant
 * policy that the constructor hands to the base form, and no method is overridden here.
 */
#include "business/guarantee/detail/tzqlamdetailfrm.h"

#include "business/guarantee/detail/tzqlamdetailfrm.form.h"

using namespace zq::guarantee;

namespace {

const TMaintDetailPolicy kMaintenance = {
    .layoutByOperation = true,
    .statusPanel = false,
    .openingBankForFee = true,
    .viewRemovesMarginRows = false,
    .bankPickerShownForChange = false,
    .creditLineShared = true,
    .creditRateWithLine = false,
    .bankPanelGrowsWindow = true,
    .endDateOnAccountingRefused = true,
    .endDateChecked = true,
    .creditPickerBusinessKey = "BUSTYP",
    .accountWithPool = false,
};

}  // namespace

const TClassInfo& TZQLAMDetailfrm::Info()
{
    // Made on the first call, which evaluates the parent's Info() first, so the parent's class
    // information exists whatever order the registrations run in.
    static const auto info = TClassInfo::Make<TZQLAMDetailfrm>("TZQLAMDetailfrm", TLetGuaraDetailFrm::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TZQLAMDetailfrm> registered;
}

TZQLAMDetailfrm::TZQLAMDetailfrm(TComponent* owner, std::string mode)
    : TLetGuaraDetailFrm(owner, std::move(mode), kMaintenance)
{
    Claim(Info());
}
