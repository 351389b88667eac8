#pragma once

#include <optional>

#include "platform/win/commctrl.h"
#include "platform/win/wintypes.h"

class TWinControl;
struct TMessage;

namespace zq {

// How wide a vertical scroll bar is, and how high a horizontal one, in pixels.
inline constexpr int kScrollBarPixels = 17;

// Where a control stands in its content along one bar: the range of positions, the page it shows
// at once and the first position shown (rows, lines or pixels, as the control counts).
struct ScrollRange {
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;
    // The content is larger than the view: the bar shows and scrolls.
    bool Shown() const { return page > 0 && max - min + 1 > page; }
    int Last() const { return page > 0 ? max - page + 1 : max; }
};

// The bar as the control's window procedure answers it (SBM_GETSCROLLINFO); nothing for a
// control that keeps no such bar.
std::optional<ScrollRange> ScrollRangeOf(const TWinControl& control, int bar);

// Fills the SCROLLINFO of an SBM_GETSCROLLINFO message from the range the control keeps.
void AnswerScrollInfo(TMessage& message, const ScrollRange& range);

// The position a scroll request (the low word of WM_HSCROLL or WM_VSCROLL) moves to, within the
// range; line is what one arrow moves.
int ScrollTarget(WPARAM request, const ScrollRange& range, int line = 1);

// A scroll request for the bar, as the bar's arrows, track and thumb send it.
void SendScroll(TWinControl& control, int bar, WORD request, int position = 0);

// The wheel of a control that scrolls: a notch moves three lines, along the horizontal bar for a
// horizontal wheel or with Shift held. False when the control has no bar to move that way.
bool ScrollByWheel(TWinControl& control, const TMessage& message);

}  // namespace zq
