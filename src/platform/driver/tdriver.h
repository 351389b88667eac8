#pragma once

// The operator's hands and eyes on the windows of the class library, for the tests and the
// counter host alike. Every verb goes through the input path a keyboard and a mouse feed (posted
// messages, the message loop, the focus manager), never through setters; the readers give what
// the controls' views show (TControl::View) and nothing else.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/inputmessages.h"
#include "platform/vcl/vcltypes.h"
#include "platform/win/dialogs.h"

class TControl;
class TCustomForm;

namespace zq {

class DriverSession;

// A step that could not act. Reason() is one line, in UTF-8, naming the step, the control and
// why ('Click "BtnSave": the control is disabled'); what() adds the rendering of the form that
// was shown, below it.
class DriverError : public std::runtime_error {
public:
    DriverError(std::string reason, std::string rendering);
    const std::string& Reason() const { return reason_; }
    const std::string& Rendering() const { return rendering_; }

private:
    std::string reason_;
    std::string rendering_;
};

// Controls are named by a path of names in the active form: "EditAmount", or
// "PanelTop/EditAmount" where a name repeats. A name matches as FindComponent's does, without
// regard to case; where no control has the name, a control whose caption (without its "&") is
// that text matches. A verb that cannot act (no such control, hidden, disabled, a box other than
// the one answered) throws DriverError and acts no further.
class TDriver {
public:
    // Shows the form when it is hidden. Time is the virtual clock from here on: nothing sleeps.
    explicit TDriver(TCustomForm* form);
    virtual ~TDriver();
    TDriver(const TDriver&) = delete;
    TDriver& operator=(const TDriver&) = delete;

    TCustomForm* Form() const { return form_; }

    // Keyboard. Focus presses Tab (Shift+Tab) when the control is the next (previous) stop of
    // the tab order, and clicks it otherwise; a raising exit keeps the focus where it was.
    TDriver& Focus(std::string_view path);
    // Bytes as typed where the focus is: a double-byte character is its two bytes, both queued
    // before the first runs. "\r", "\t", "\b" and "\x1b" press Enter, Tab, Backspace and Esc;
    // any other control character is refused.
    TDriver& Type(std::string_view bytes);
    TDriver& Paste(std::string_view text);
    TDriver& Press(WORD key, TShiftState shift = {});
    // The caret at start and the selection over length bytes after it, by Home and the arrows.
    TDriver& Select(std::string_view path, int start, int length = 0);
    // A combo box's item, the operator's way: the button opens the list, the wheel scrolls it to
    // the item, a click chooses it.
    TDriver& Pick(std::string_view path, std::string_view item);

    // Mouse: at the control's centre or at a point of its client area.
    TDriver& Click(std::string_view path, TShiftState shift = {});
    TDriver& ClickAt(std::string_view path, TPoint at, TShiftState shift = {});
    TDriver& DoubleClick(std::string_view path, TShiftState shift = {});
    TDriver& DoubleClickAt(std::string_view path, TPoint at, TShiftState shift = {});
    TDriver& RightClick(std::string_view path, std::optional<TPoint> at = std::nullopt);
    // An item of the open pop-up menu, by its caption without the "&".
    TDriver& Choose(std::string_view caption);
    // Where the control's class shows the header or row (TControl::HeaderPoint, RowPoint); a row
    // or column out of view is first brought into it by the bar's thumb.
    TDriver& ClickHeader(std::string_view path, int column, TShiftState shift = {});
    TDriver& RightClickHeader(std::string_view path, int column);
    TDriver& ClickRow(std::string_view path, int row, TShiftState shift = {});
    TDriver& DoubleClickRow(std::string_view path, int row, TShiftState shift = {});
    TDriver& RightClickRow(std::string_view path, int row);
    TDriver& MoveMouse(std::string_view path, TPoint at, TShiftState shift = {});
    // The left button pressed at from, moved to to with it held, and released there.
    TDriver& Drag(std::string_view path, TPoint from, TPoint to, TShiftState shift = {});
    TDriver& Wheel(std::string_view path, int delta, TShiftState shift = {});

    // Armed before the step that opens them, answered in order. A box may stay open a while (the
    // loop runs inside it). With its text, an answer is for that box only: another box fails
    // the step that showed it and gets its default button.
    TDriver& AnswerNextBox(int answer, int64_t openMs = 0);
    TDriver& AnswerNextBox(int answer, std::string_view text, int64_t openMs = 0);
    // The action runs inside the next modal form; the form is closed afterwards if it is still
    // open. A step that fails inside it fails the step that opened it.
    TDriver& InNextModal(std::function<void(TDriver& modal)> action);
    // Time passes on the virtual clock; timers fire as it passes.
    TDriver& Wait(int64_t milliseconds);
    // What was armed and never used, one line each (UTF-8); nothing is armed afterwards.
    std::vector<std::string> Disarm();

    // What the operator sees. Caption and Text are the same: the text of the control's view.
    std::string Caption(std::string_view path) const;
    std::string Text(std::string_view path) const;
    bool IsEnabled(std::string_view path) const;
    bool IsVisible(std::string_view path) const;
    // The focused control's name, "" when none has the focus.
    std::string FocusedName() const;
    std::vector<std::string> Rows(std::string_view path) const;
    // The status bar's panels joined by " | ", or its text: the first one shown, or the one named.
    std::string StatusText(std::string_view path = {}) const;
    // Every box shown while a driver of this session was alive (a host fixture's scripted sink
    // keeps them for all).
    const std::vector<MessageBoxRequest>& BoxesShown() const;
    // The active form as text, in UTF-8.
    std::string Rendering() const;

protected:
    // Another driver of the same session, on another form (a modal one).
    TDriver(TDriver& session, TCustomForm* form);
    // Whether this driver began the session (and not a modal form's driver inside it).
    bool OwnsSession() const { return owner_; }

private:
    friend class DriverSession;
    TDriver(TCustomForm* form, std::shared_ptr<DriverSession> session, bool owner);

    TCustomForm* ActiveForm() const;
    TControl* Find(std::string_view verb, std::string_view path) const;
    // A control the operator can reach: shown and enabled.
    TControl* Reachable(std::string_view verb, std::string_view path) const;
    [[noreturn]] void Fail(std::string_view verb, std::string_view path, std::string_view why) const;
    // Posts a mouse message where the control is, with the keys held.
    void Mouse(TControl& control, UINT message, TPoint at, TShiftState shift, WPARAM extra = 0);
    // Runs what the step posted, then raises a failure met inside it.
    void Run(TShiftState shift = {});
    TPoint HeaderPoint(std::string_view verb, std::string_view path, int column);
    TPoint RowPoint(std::string_view verb, std::string_view path, int row);

    TCustomForm* form_;
    std::shared_ptr<DriverSession> session_;
    bool owner_;
};

}  // namespace zq
