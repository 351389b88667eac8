#include "platform/display/cairocanvas.h"

#include "platform/display/pictures.h"

namespace zq::display {
namespace {

TRect Moved(const TRect& r, TPoint by) { return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y}; }

}  // namespace

void CairoCanvas::Draw(const TCanvasOp& op)
{
    surface_.Save();
    surface_.Translate(origin_.X, origin_.Y);
    if (op.clip)
        surface_.Clip(*op.clip);
    const TRect& r = op.rect;
    switch (op.kind) {
    case TCanvasOp::Text: {
        TFont font;
        font.SetSize(op.fontSize);
        surface_.Text(r.Left, r.Top, op.text, font, op.color, op.orientation);
        break;
    }
    case TCanvasOp::FillRect:
        surface_.Fill(r, op.color);
        break;
    case TCanvasOp::Rectangle:
        // The brush fills it and the pen, black as the canvas's is, outlines it.
        surface_.Fill(r, op.color);
        surface_.Frame(r, clBlack);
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
    if (trace_) {
        TCanvasOp drawn = op;
        drawn.rect = Moved(r, traceOrigin_);
        if (op.clip)
            drawn.clip = Moved(*op.clip, traceOrigin_);
        trace_->push_back(std::move(drawn));
    }
}

}  // namespace zq::display
