#pragma once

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

namespace zq::forms {

// The same checks with or without the rule that refuses a sign where none is allowed; the base
// form's checks hold it, the container's do not.
bool CheckInputs(TWinControl* container, bool checkFocusedFirst, bool checkSign);
bool CheckTextFormat(TWinControl* control, bool checkSign);

}  // namespace zq::forms
