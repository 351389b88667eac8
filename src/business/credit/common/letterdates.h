#pragma once

class TCustomQJEdit;
class TTemplateFrm;

// The date warnings of the letter-of-credit windows, each once its date edit holds a whole date.
// A warning only: the date stays as typed. A date or an accounting date that makes no date is
// shown instead, and nothing is raised.
namespace zq::credit {

// The apply date not later than the accounting date.
void CheckApplyDate(TTemplateFrm& form, TCustomQJEdit* apply);
// The end date not before the apply date ("APPUB03"), and later than the accounting date; nothing
// while either is empty.
void CheckEndDate(TTemplateFrm& form, const TCustomQJEdit* apply, TCustomQJEdit* end);

}  // namespace zq::credit
