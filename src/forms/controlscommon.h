#pragma once

#include <string_view>
#include <vector>

#include "core/qjtypes.h"

class TWinControl;

// The input checks of a container, through the published properties of its controls: first
// every required field ("CanBeEmpty" false) must hold a text, then every typed field must hold
// a text of its length, sign and type. The first control that fails gets the focus and the
// check error (a TException "BLBTP0n  ;<caption>...") is raised; otherwise the result is true.
// checkFocusedFirst checks the application's focused control before the container.
bool CheckContainerInputs(TWinControl* container, bool checkFocusedFirst);
bool CheckNotEmpty(TWinControl* control);
// Holds no sign rule: a negative number goes on to the check of its type.
bool CheckTextFormat(TWinControl* control);

// The values of the bound controls of a container (each names its record key in "DataField"),
// depth first in child order, into the record; the container's inputs are checked first, and a
// failed check is shown and gives false with the record untouched. A hidden container gives true
// and reads nothing. With skipEmpty an empty control leaves the record as it was. An error a
// control raises while it is read goes on to the caller, the entries read before it kept.
bool ReadControlsToRecord(TWinControl* container, QJProperty& record, bool skipEmpty);
// The record's values into the bound controls that are visible themselves, whatever their
// containers; a key the record lacks, or holds empty, leaves its control as it was.
bool WriteRecordToControls(TWinControl* container, const QJProperty& record);

namespace zq::forms {

// The module's date edit: read and written through its shown form, and passed over by the
// filling of the parameter boxes.
inline constexpr std::string_view kDateEditClass = "TCustomQJDateTimeEdit";
// The classes the record binding reads and writes, by name: the framework knows the controls'
// library by these names only.
std::vector<std::string_view> BoundClassNames();

// The same checks with or without the rule that refuses a sign where none is allowed; the base
// form's checks hold it, the container's do not.
bool CheckInputs(TWinControl* container, bool checkFocusedFirst, bool checkSign);
bool CheckTextFormat(TWinControl* control, bool checkSign);

// Empties the text of every control that shows one, the container's included, except inside a
// hidden or disabled control.
void ClearInputs(TWinControl* container);
// Makes every control inside the container that shows a text read-only, or disabled where it
// cannot be read-only.
void SetControlsReadOnly(TWinControl* container);

}  // namespace zq::forms
