#include "platform/display/cairocanvas.h"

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
        // Pictures are kept as file bytes and decoded nowhere: their place shows as a frame.
        surface_.Fill(r, clWindow);
        surface_.Frame(r, clBtnShadow);
        surface_.Line(r.Left, r.Top, r.Right - 1, r.Bottom - 1, clBtnShadow);
        surface_.Line(r.Right - 1, r.Top, r.Left, r.Bottom - 1, clBtnShadow);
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
