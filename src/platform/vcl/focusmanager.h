#pragma once

class TCustomForm;
class TWinControl;

namespace zq {

// The one place that fires exit and enter. A move names the new control as the form's
// ActiveControl first, then runs the exits (the control, then each container it leaves,
// innermost first), then the enters (the control, then each container it enters, innermost
// first). An exit that raises undoes the move: the focus stays and the error goes on. A handler
// may move the focus itself; the last move asked for is where the focus ends.
class FocusManager {
public:
    static void MoveFocus(TCustomForm& form, TWinControl* target);
    // The control whose enter ran and whose exit has not.
    static TWinControl* Focused(const TCustomForm& form);
};

}  // namespace zq
