#pragma once

#include <optional>
#include <string>

#include "core/qjtypes.h"

class TCustomQJEdit;
class TTemplateFrm;
class TWinControl;

// What the filter panels of the list windows share: the pickers that fetch a client or an opening
// bank into a filter, and the check that a pair of date filters does not run backwards.

// A client picker of the look-up layer (pickers.h): PickApplicant, or PickBank for the client of
// an opening bank.
using TClientPicker = std::optional<QJProperty> (*)();

// What a client filter holds while the window is open and after it closes without a choice.
enum class TClientFilter { Kept, ClearedFirst };

// The client picker; a choice writes the client's number into target (empty when the record has
// none), and its change handlers run. A failure is shown, then the status "操作失败" of form;
// target keeps what it held then.
void PickClient(TTemplateFrm& form, TCustomQJEdit* target, TClientFilter filter, TClientPicker pick);

// The serial number of the bank association last picked into a bank-name filter, kept while the
// filter's text stays as the pick left it.
class TPickedBank {
public:
    // The bank deposit-term association list in its picking mode. A choice writes the bank's name
    // into the filter, whose change handler forgets the kept number, and then keeps the
    // association's number; without one nothing changes. A failure is shown, then "操作失败" in a
    // box.
    void Pick(TTemplateFrm& form, TCustomQJEdit* filter);
    // For every change of the filter's text.
    void Forget() { number_.clear(); }
    const std::string& Number() const { return number_; }
    // "OPNBNK" of a query while a number is kept.
    void AddTo(QJProperty& record) const;

private:
    std::string number_;
};

// How a range with an empty end fares.
enum class TEmptyEnd {
    // Checked only with both ends filled.
    Passes,
    // The texts compare as they are: an empty end lies before any start, an empty start before
    // any end.
    LiesBeforeStart,
};

// A date-range check: when it runs is the caller's.
struct TDateRangeCheck {
    TEmptyEnd emptyEnd;
    // A message code or a text, shown in an error box.
    std::string message;
    // Where a refusal puts the focus, when it can take it; none when null.
    TWinControl* focus = nullptr;
};

// Whether the end does not lie before the start, the texts compared byte by byte; a text that
// begins the other is the lower one.
bool RangeInOrder(const std::string& start, const std::string& end, TEmptyEnd emptyEnd);
// The same on the held digits of two edits, trimmed of blanks and control characters; a range out
// of order is refused with the check's box and focus.
bool CheckDateRange(const TCustomQJEdit* start, const TCustomQJEdit* end, const TDateRangeCheck& check);
// Whether the edit holds a whole date: its held text is 8 characters long.
bool HoldsWholeDate(const TCustomQJEdit* edit);
