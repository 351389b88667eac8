/*
 * Works out where a control's scroll bars lie, which part a point hits and what position a dragged
 * thumb stands for, and paints them. ScrollBarsOf turns the two scroll ranges into bar rectangles
 * and has Place fill in each thumb; hit test, position and painting then work from the finished
 * ScrollBarPlace. Nothing is kept between calls, so a place is only as current as the call that
 * made it.
 */
#include "platform/display/scrollbars.h"

#include <algorithm>

#include "platform/display/looks.h"
#include "platform/vcl/twincontrol.h"

namespace zq::display {
namespace {

constexpr int kBar = kScrollBarPixels;
constexpr int kLeastThumb = 8;

bool Inside(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

// The bar's length along its direction, less the two arrows.
int Track(const ScrollBarPlace& p)
{
    int length = p.bar == SB_VERT ? p.rect.Height() : p.rect.Width();
    return std::max(0, length - 2 * kBar);
}

int Along(const ScrollBarPlace& p, TPoint at) { return p.bar == SB_VERT ? at.Y - p.rect.Top : at.X - p.rect.Left; }

void Place(ScrollBarPlace& p)
{
    const int track = Track(p);
    // At least 1, so that an empty or reversed range does not divide by zero; steps below is held
    // up for the same reason.
    const int span = std::max(1, p.range.max - p.range.min + 1);
    // The page's share of the track, but no less than kLeastThumb and no more than the track: 68
    // pixels, a page of 20 and a span of 100 give 68 * 20 / 100 = 13.
    const int size = std::min(track, std::max(kLeastThumb, track * p.range.page / span));
    const int steps = std::max(1, p.range.Last() - p.range.min);
    // The thumb's free travel is shared out over the steps: with 55 pixels free, step 40 of 80
    // puts it 27 pixels past the first arrow.
    const int at = kBar + (track - size) * std::clamp(p.range.pos - p.range.min, 0, steps) / steps;
    if (p.bar == SB_VERT)
        p.thumb = {p.rect.Left, p.rect.Top + at, p.rect.Right, p.rect.Top + at + size};
    else
        p.thumb = {p.rect.Left + at, p.rect.Top, p.rect.Left + at + size, p.rect.Bottom};
}

}  // namespace

BarPart ScrollBarPlace::PartAt(TPoint at) const
{
    if (!Inside(rect, at))
        return BarPart::None;
    const int along = Along(*this, at);
    const int length = bar == SB_VERT ? rect.Height() : rect.Width();
    if (along < kBar)
        return BarPart::LineBack;
    if (along >= length - kBar)
        return BarPart::LineOn;
    if (Inside(thumb, at))
        return BarPart::Thumb;
    return along < Along(*this, {thumb.Left, thumb.Top}) ? BarPart::PageBack : BarPart::PageOn;
}

int ScrollBarPlace::PositionAt(int thumbStart) const
{
    const int size = bar == SB_VERT ? thumb.Height() : thumb.Width();
    const int room = std::max(1, Track(*this) - size);
    const int origin = (bar == SB_VERT ? rect.Top : rect.Left) + kBar;
    const int steps = range.Last() - range.min;
    const int moved = std::clamp(thumbStart - origin, 0, room);
    // Half of room is added to round to the nearest position: 27 pixels of 55 over 80 steps give
    // (2160 + 27) / 55 = 39.
    return range.min + (moved * steps + room / 2) / room;
}

// The codes serve both directions, since SB_LINELEFT, SB_PAGELEFT and their opposites have the
// same values as the vertical ones.
std::optional<WORD> ScrollBarPlace::Request(BarPart part) const
{
    switch (part) {
    case BarPart::LineBack: return SB_LINEUP;
    case BarPart::PageBack: return SB_PAGEUP;
    case BarPart::PageOn: return SB_PAGEDOWN;
    case BarPart::LineOn: return SB_LINEDOWN;
    default: return std::nullopt;
    }
}

std::vector<ScrollBarPlace> ScrollBarsOf(const TControl& control)
{
    if (!control.Is<TWinControl>())
        return {};
    const auto& c = static_cast<const TWinControl&>(control);
    std::optional<ScrollRange> vertical = ScrollRangeOf(c, SB_VERT), horizontal = ScrollRangeOf(c, SB_HORZ);
    const bool v = vertical && vertical->Shown(), h = horizontal && horizontal->Shown();
    const TPoint o = ClientOrigin(c);
    const TRect client = c.ClientRect();
    const TRect area{o.X, o.Y, o.X + client.Right, o.Y + client.Bottom};
    std::vector<ScrollBarPlace> bars;
    // When both ranges show, each bar gives up its last kBar pixels to the corner; a bar too short
    // for its two arrows is left out.
    if (v && area.Height() - (h ? kBar : 0) >= 2 * kBar)
        bars.push_back({SB_VERT, {area.Right - kBar, area.Top, area.Right, area.Bottom - (h ? kBar : 0)}, {}, *vertical});
    if (h && area.Width() - (v ? kBar : 0) >= 2 * kBar)
        bars.push_back({SB_HORZ, {area.Left, area.Bottom - kBar, area.Right - (v ? kBar : 0), area.Bottom}, {}, *horizontal});
    for (ScrollBarPlace& p : bars)
        Place(p);
    return bars;
}

void PaintScrollBars(Surface& s, const TControl& control)
{
    std::vector<ScrollBarPlace> bars = ScrollBarsOf(control);
    for (const ScrollBarPlace& p : bars) {
        s.Fill(p.rect, clScrollBar);
        const bool vertical = p.bar == SB_VERT;
        TRect back = vertical ? TRect{p.rect.Left, p.rect.Top, p.rect.Right, p.rect.Top + kBar}
                              : TRect{p.rect.Left, p.rect.Top, p.rect.Left + kBar, p.rect.Bottom};
        TRect on = vertical ? TRect{p.rect.Left, p.rect.Bottom - kBar, p.rect.Right, p.rect.Bottom}
                            : TRect{p.rect.Right - kBar, p.rect.Top, p.rect.Right, p.rect.Bottom};
        for (const TRect& b : {back, on}) {
            s.Fill(b, clBtnFace);
            s.Raised(b);
        }
        s.Arrow(back, vertical ? Surface::Up : Surface::Left, clBtnText);
        s.Arrow(on, vertical ? Surface::Down : Surface::Right, clBtnText);
        s.Fill(p.thumb, clBtnFace);
        s.Raised(p.thumb);
    }
    // The vertical bar is added first, so with two bars [0] gives the corner its columns and [1]
    // its rows.
    if (bars.size() == 2)
        s.Fill({bars[0].rect.Left, bars[1].rect.Top, bars[0].rect.Right, bars[1].rect.Bottom}, clBtnFace);
}

}  // namespace zq::display
