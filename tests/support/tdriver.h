#pragma once

// The operator's hands and eyes on the module's windows. Every verb goes through the input path a
// keyboard and a mouse feed (posted messages, the message loop, the focus manager), never through
// setters; the readers give what an operator sees.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vcl/inputmessages.h"
#include "platform/vcl/vcltypes.h"
#include "platform/win/dialogs.h"

class TControl;
class TCustomForm;

namespace zq::test {

// A step that could not act: names the step and the control, and holds the form's rendering.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDriver {
public:
    // Shows the form when it is hidden. Time is the test clock from here on: nothing sleeps.
    explicit TDriver(TCustomForm* form);
    ~TDriver();
    TDriver(const TDriver&) = delete;
    TDriver& operator=(const TDriver&) = delete;

    TCustomForm* Form() const { return form_; }

    // Keyboard. Names resolve in the active form; "PanelTop/EditAmount" settles ambiguity.
    TDriver& Focus(std::string_view path);
    // Bytes as typed: a double-byte character is its two bytes, both queued before the first runs.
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
    TDriver& ClickHeader(std::string_view path, int column, TShiftState shift = {});
    TDriver& RightClickHeader(std::string_view path, int column);
    // A row that is out of view is first brought into it by the vertical bar's thumb.
    TDriver& ClickRow(std::string_view path, int row, TShiftState shift = {});
    TDriver& DoubleClickRow(std::string_view path, int row, TShiftState shift = {});
    TDriver& RightClickRow(std::string_view path, int row);
    TDriver& MoveMouse(std::string_view path, TPoint at, TShiftState shift = {});
    // The left button pressed at from, moved to to with it held, and released there.
    TDriver& Drag(std::string_view path, TPoint from, TPoint to, TShiftState shift = {});
    TDriver& Wheel(std::string_view path, int delta, TShiftState shift = {});

    // Armed before the step that opens them. A box may stay open a while: the loop runs inside it.
    TDriver& AnswerNextBox(int answer, int64_t openMs = 0);
    // The action runs inside the next modal form; the form is closed afterwards if it is still open.
    TDriver& InNextModal(std::function<void(TDriver& modal)> action);
    // Time passes on the test clock; timers fire as it passes.
    TDriver& Wait(int64_t milliseconds);

    // What the operator sees: the controls' views. Caption and Text are the same.
    std::string Caption(std::string_view path) const;
    std::string Text(std::string_view path) const;
    bool IsEnabled(std::string_view path) const;
    bool IsVisible(std::string_view path) const;
    // The focused control's name, "" when none has the focus.
    std::string FocusedName() const;
    std::vector<std::string> Rows(std::string_view path) const;
    // The status bar's panels joined by " | ", or its text: the first shown control of a status
    // bar class, or the one named.
    std::string StatusText(std::string_view path = {}) const;
    const std::vector<MessageBoxRequest>& BoxesShown() const;
    // The active form as text, in UTF-8.
    std::string Rendering() const;
    testing::AssertionResult Shows(std::string_view path, std::string_view text) const;

private:
    class Session;
    TDriver(TCustomForm* form, std::shared_ptr<Session> session);

    TCustomForm* ActiveForm() const;
    TControl* Find(std::string_view verb, std::string_view path) const;
    // A control the operator can reach: shown and enabled.
    TControl* Reachable(std::string_view verb, std::string_view path) const;
    [[noreturn]] void Fail(std::string_view verb, std::string_view path, std::string_view why) const;
    // Posts a mouse message where the control is, with the keys held.
    void Mouse(TControl& control, UINT message, TPoint at, TShiftState shift, WPARAM extra = 0);
    void Run(TShiftState shift = {});
    TPoint HeaderPoint(std::string_view verb, std::string_view path, int column) const;
    TPoint RowPoint(std::string_view verb, std::string_view path, int row);

    TCustomForm* form_;
    std::shared_ptr<Session> session_;
};

}  // namespace zq::test
