#pragma once

#include <string>
#include <vector>

#include "platform/display/surface.h"
#include "platform/win/dialogs.h"

namespace zq::display {

// A message box as the display shows it: its size, its buttons and its drawing. The display runs
// it in a window of its own over its owner.
class MessageBoxView {
public:
    explicit MessageBoxView(const MessageBoxRequest& box);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<int>& Answers() const { return answers_; }
    // The answer of the button at a point of the box, 0 for none.
    int AnswerAt(TPoint at) const;
    // The answer Esc and the window's close give: Cancel where there is one, OK for a box of OK
    // alone; 0 for a box that must be answered by a button.
    int CancelAnswer() const;

    int Focused() const { return answers_[static_cast<size_t>(focus_)]; }
    void MoveFocus(int step);
    void Press(int answer) { pressed_ = answer; }

    void Paint(Surface& surface);

private:
    TRect ButtonRect(size_t index) const;

    MessageBoxRequest box_;
    std::vector<std::string> lines_;
    std::vector<int> answers_;
    int focus_ = 0;
    int pressed_ = 0;
    int width_ = 0, height_ = 0, textWidth_ = 0;
};

}  // namespace zq::display
