#pragma once

#include <functional>
#include <string>

class TTemplateFrm;
class TWinControl;

// The one way a business window's handler meets its failure: the work runs under Guard, which
// shows the module's error and then tells the failure as the handler names it, and a check that
// refuses an input says so with Refuse.
namespace zq::forms {

// How a handler tells its failure after the error box that shows what went wrong.
struct TFailure {
    enum class TWhere {
        Nowhere,  // the error box says it all
        Box,      // then an information box with the text
        Status,   // then the text in the form's status line
    };
    TWhere where = TWhere::Nowhere;
    // A message code or a text, as the boxes and the status line take them.
    std::string text;
};

inline TFailure ErrorOnly() { return {}; }
inline TFailure FailureInBox(std::string text) { return {TFailure::TWhere::Box, std::move(text)}; }
inline TFailure FailureInStatus(std::string text) { return {TFailure::TWhere::Status, std::move(text)}; }

// Runs a handler's work. A TException it raises is shown in the error box (a server's error in
// the error-detail window), then the failure is told as named; any other error is shown as the
// class library shows what escapes a handler. Nothing leaves Guard, and what the work did before
// it failed stays done. True when the work ran to its end.
bool Guard(TTemplateFrm& form, const TFailure& failure, const std::function<void()>& work);

// A refused input: the error box with the message, then the focus on the field, when one is
// named and it can take the focus (a hidden or disabled field cannot). False, so that a check
// can end with it.
bool Refuse(const std::string& message, TWinControl* field = nullptr);

// The focus on the control when it can take it; nothing otherwise.
void FocusIfPossible(TWinControl* control);

}  // namespace zq::forms
