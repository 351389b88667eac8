#include "platform/display/cairocanvas.h"

#include "platform/display/pictures.h"

namespace zq::display {
namespace {

TRect Moved(const TRect& r, TPoint by) { return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y}; }

// The operation as drawn, in window coordinates.
void Keep(std::vector<TCanvasOp>* trace, const TCanvasOp& op, TPoint at)
{
    if (!trace)
        return;
    TCanvasOp drawn = op;
    drawn.rect = Moved(op.rect, at);
    if (op.clip)
        drawn.clip = Moved(*op.clip, at);
    trace->push_back(std::move(drawn));
}

}  // namespace

void CairoCanvas::Draw(const TCanvasOp& op)
{
    // A text never runs past the width it was laid out in: one wholly outside the clip (a
    // column scrolled away) draws nothing.
    if (op.kind == TCanvasOp::Text && op.orientation == 0 && !surface_.Touches(Moved(op.rect, origin_))) {
        Keep(trace_, op, traceOrigin_);
        return;
    }
    surface_.Save();
    surface_.Translate(origin_.X, origin_.Y);
    if (op.clip)
        surface_.Clip(*op.clip);
    const TRect& r = op.rect;
    switch (op.kind) {
    case TCanvasOp::Text: {
        TFont font;
        font.SetSize(op.fontSize);
        font.SetName(op.fontName);
        font.SetStyle(op.fontStyle);
        surface_.Text(r.Left, r.Top, op.text, font, op.color, op.orientation);
        break;
    }
    case TCanvasOp::FillRect:
        surface_.Fill(r, op.color);
        break;
    case TCanvasOp::Rectangle:
        // The brush fills it and the pen outlines it.
        surface_.Fill(r, op.color);
        surface_.Frame(r, op.outline);
        break;
    case TCanvasOp::FocusRect:
        surface_.FocusRect(r);
        break;
    case TCanvasOp::Line:
        surface_.Line(r.Left, r.Top, r.Right, r.Bottom, op.color);
        break;
    case TCanvasOp::Picture:
        PaintPicture(surface_, r, op.pixels.get(), control_, op.text.View());
        break;
    }
    surface_.Restore();
    Keep(trace_, op, traceOrigin_);
}

}  // namespace zq::display
