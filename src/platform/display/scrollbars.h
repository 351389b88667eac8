#pragma once

#include <optional>
#include <vector>

#include "platform/display/surface.h"
#include "platform/vcl/scrolling.h"

class TControl;

namespace zq::display {

// The parts of a scroll bar that take the mouse, from its start (top, left) to its end.
enum class BarPart { None, LineBack, PageBack, Thumb, PageOn, LineOn };

// A scroll bar of a control where its content is larger than its view, in the control's
// coordinates, from the range the class library keeps for it.
struct ScrollBarPlace {
    int bar = SB_VERT;  // SB_VERT at the right edge, SB_HORZ at the bottom
    TRect rect;
    TRect thumb;
    ScrollRange range;

    BarPart PartAt(TPoint at) const;
    // The position that the thumb stands for with its start (top or left) at this coordinate.
    int PositionAt(int thumbStart) const;
    // Where the thumb starts, along the bar.
    int ThumbStart() const { return bar == SB_VERT ? thumb.Top : thumb.Left; }
    // The scroll request that a press on a part sends; nothing for the thumb, which is dragged.
    std::optional<WORD> Request(BarPart part) const;
};

// The bars a control shows now: none, one or both.
std::vector<ScrollBarPlace> ScrollBarsOf(const TControl& control);

// Draws the control's bars, and the square between two of them.
void PaintScrollBars(Surface& surface, const TControl& control);

}  // namespace zq::display
