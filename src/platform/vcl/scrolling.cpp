/*
 * Reads and moves a control's scroll bar through messages alone, so no range or position is kept
 * here. ScrollByWheel asks the control for its range and then replays the turn as line requests.
 * AnswerScrollInfo is the replying half of ScrollRangeOf, and ScrollTarget turns one request into
 * a position within the range.
 */
#include "platform/vcl/scrolling.h"

#include <algorithm>

#include "platform/vcl/controlmessages.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/messageloop.h"
#include "platform/vcl/twincontrol.h"

namespace zq {

std::optional<ScrollRange> ScrollRangeOf(const TWinControl& control, int bar)
{
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    // Asking changes nothing; the window procedure is the one place that knows the bar.
    auto& asked = const_cast<TWinControl&>(control);
    // The fields of info are read only after a nonzero result; AnswerScrollInfo sets that 1 once
    // it has filled them.
    if (asked.Perform(SBM_GETSCROLLINFO, static_cast<WPARAM>(bar), reinterpret_cast<LPARAM>(&info)) == 0)
        return std::nullopt;
    return ScrollRange{info.nMin, info.nMax, static_cast<int>(info.nPage), info.nPos};
}

void AnswerScrollInfo(TMessage& message, const ScrollRange& range)
{
    auto* info = reinterpret_cast<SCROLLINFO*>(message.LParam);
    info->nMin = range.min;
    info->nMax = range.max;
    // nPage is unsigned, so a negative page would turn into a huge one; as 0 it makes Shown()
    // false for the asker.
    info->nPage = static_cast<UINT>(std::max(0, range.page));
    info->nPos = info->nTrackPos = range.pos;
    message.Result = 1;
}

int ScrollTarget(WPARAM request, const ScrollRange& range, int line)
{
    // With a page of 0 or less, a page request still moves by one position.
    const int page = std::max(1, range.page);
    int to = range.pos;
    switch (LOWORD(request)) {
    case SB_LINEUP: to -= line; break;
    case SB_LINEDOWN: to += line; break;
    case SB_PAGEUP: to -= page; break;
    case SB_PAGEDOWN: to += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: to = HIWORD(request); break;
    case SB_TOP: to = range.min; break;
    case SB_BOTTOM: to = range.max; break;
    default: break;
    }
    // With range 0 to 99 and page 10, SB_BOTTOM asks for 99 and gets 90, the last full page. For
    // content shorter than the page Last() falls below min, and std::clamp needs its bounds in
    // order, hence the inner max.
    return std::clamp(to, range.min, std::max(range.min, range.Last()));
}

void SendScroll(TWinControl& control, int bar, WORD request, int position)
{
    // The position travels in 16 bits; unclamped, 70000 would arrive as 4464.
    control.Perform(bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL,
                    MakeScrollWParam(request, static_cast<WORD>(std::clamp(position, 0, 0xFFFF))), 0);
}

bool ScrollByWheel(TWinControl& control, const TMessage& message)
{
    const bool tilt = message.Msg == WM_MOUSEHWHEEL || message.Msg == CM_MOUSEHWHEEL;
    const bool horizontal = tilt || InputShift().Contains(ssShift);
    const int bar = horizontal ? SB_HORZ : SB_VERT;
    std::optional<ScrollRange> range = ScrollRangeOf(control, bar);
    if (!range || !range->Shown())
        return false;
    // A vertical notch up scrolls back; a tilt to the right scrolls on.
    int notches = WheelDelta(message.WParam) / 120;
    if (!tilt)
        notches = -notches;
    // Two notches up give -2 and so six SB_LINEUP requests. The line codes have the same values
    // for both directions of bar, so they serve the horizontal one too.
    for (int i = 0; i < 3 * std::abs(notches); ++i)
        SendScroll(control, bar, notches > 0 ? SB_LINEDOWN : SB_LINEUP);
    return true;
}

}  // namespace zq
