/*
 * Links the filter edits of list windows to the modal pickers and checks their date ranges. The
 * picks run inside Guard, which deals with a failure in the way its second argument says. The
 * range checks compare texts and do not read them as dates.
 */
#include "business/lookup/querypanel.h"

#include "business/lookup/pickers.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tcustomqjedit.h"
#include "forms/guard.h"
#include "forms/ttemplatefrm.h"

using namespace zq::forms;

namespace {

constexpr int kDateDigits = 8;

}  // namespace

void PickClient(TTemplateFrm& form, TCustomQJEdit* target, TClientFilter filter, TClientPicker pick)
{
    Guard(form, FailureInStatus(zq::business::kFailed), [&] {
        // Cleared before the picker opens, so a cancelled or failed pick leaves the filter empty;
        // with Kept the old number stays.
        if (filter == TClientFilter::ClearedFirst)
            target->SetText(AnsiString());
        if (const auto client = pick())
            target->SetText(AnsiString(client->GetValue("CLTNBR")));
    });
}

void TPickedBank::Pick(TTemplateFrm& form, TCustomQJEdit* filter)
{
    Guard(form, FailureInBox(zq::business::kFailed), [&] {
        const auto bank = zq::lookup::PickBankTerm();
        if (!bank)
            return;
        // The name first: its change forgets the number kept so far.
        filter->SetText(AnsiString(bank->bankName));
        number_ = bank->serial;
    });
}

void TPickedBank::AddTo(QJProperty& record) const
{
    if (!number_.empty())
        record["OPNBNK"] = number_;
}

bool RangeInOrder(const std::string& start, const std::string& end, TEmptyEnd emptyEnd)
{
    if (emptyEnd == TEmptyEnd::Passes && (start.empty() || end.empty()))
        return true;
    // Byte order is date order only for texts of one form with the year first: "20240131" lies
    // before "20240201". Equal ends pass, and so do two empty ones; under LiesBeforeStart an empty
    // end fails against a filled start.
    return !(end < start);
}

bool CheckDateRange(const TCustomQJEdit* start, const TCustomQJEdit* end, const TDateRangeCheck& check)
{
    // Refuse runs only for a range out of order, and what it returns becomes the result.
    return RangeInOrder(start->GetText().Trim().Std(), end->GetText().Trim().Std(), check.emptyEnd) ||
           Refuse(check.message, check.focus);
}

bool HoldsWholeDate(const TCustomQJEdit* edit) { return edit->GetText().Length() == kDateDigits; }
