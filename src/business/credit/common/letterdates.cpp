/*
 * Warns about the apply and end dates of a letter by comparing them with the accounting date, and
 * stays silent while a date is incomplete or blank.
 */
#include "business/credit/common/letterdates.h"

#include <string>

#include "business/credit/common/letterfields.h"
#include "business/guarantee/common/guaranteerules.h"
#include "business/lookup/querypanel.h"
#include "forms/guard.h"

using namespace zq::forms;
using zq::guarantee::AccountingDate;
using zq::guarantee::DateOf;

namespace zq::credit {

void CheckApplyDate(TTemplateFrm& form, TCustomQJEdit* apply)
{
    if (!HoldsWholeDate(apply) || IsBlank(apply))
        return;
    Guard(form, ErrorOnly(), [apply] {
        // The accounting date itself is accepted.
        if (DateOf(TrimmedText(apply)) > AccountingDate())
            Refuse("开立日期必须小于等于账务日期", apply);
    });
}

void CheckEndDate(TTemplateFrm& form, const TCustomQJEdit* apply, TCustomQJEdit* end)
{
    if (!HoldsWholeDate(end) || IsBlank(apply) || IsBlank(end))
        return;
    // A failed range check ends here, so one end date never draws both warnings.
    if (!CheckDateRange(apply, end, {.emptyEnd = TEmptyEnd::Passes, .message = "APPUB03"}))
        return;
    Guard(form, ErrorOnly(), [end] {
        // Unlike the apply date, the accounting date itself is refused.
        if (DateOf(TrimmedText(end)) <= AccountingDate())
            Refuse("到期日期必须晚于账务日期", end);
    });
}

}  // namespace zq::credit
