#include "platform/vcl/tcanvas.h"

#include <algorithm>

namespace {

int PixelHeight(const TFont& font)
{
    int size = font.Size() < 0 ? -font.Size() : font.Size();
    return std::max(1, (size * TFont::kPixelsPerInch + 36) / 72);
}

std::optional<TRect> Intersect(std::optional<TRect> a, std::optional<TRect> b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    TRect r{std::max(a->Left, b->Left), std::max(a->Top, b->Top), std::min(a->Right, b->Right),
            std::min(a->Bottom, b->Bottom)};
    if (r.Right < r.Left)
        r.Right = r.Left;
    if (r.Bottom < r.Top)
        r.Bottom = r.Top;
    return r;
}

}  // namespace

TCanvas::TCanvas() : font_(std::make_unique<TFont>()) {}

void TCanvas::BeginPaint()
{
    ops_.clear();
    clip_.reset();
    orientation_ = 0;
}

int TCanvas::TextWidth(const AnsiString& text) const
{
    return static_cast<int>(text.Length()) * std::max(1, PixelHeight(*font_) / 2);
}

int TCanvas::TextHeight(const AnsiString&) const { return PixelHeight(*font_); }

void TCanvas::Replay(TCanvasDevice& device) const
{
    for (const TCanvasOp& op : ops_)
        device.Draw(op);
}

void TCanvas::Record(TCanvasOp op)
{
    op.clip = Intersect(clip_, op.clip);
    ops_.push_back(std::move(op));
}

TCanvasOp TCanvas::TextOp(int x, int y, const AnsiString& text) const
{
    TCanvasOp op;
    op.kind = TCanvasOp::Text;
    op.rect = {x, y, x + TextWidth(text), y + TextHeight(text)};
    op.text = text;
    op.color = font_->Color();
    op.fontSize = font_->Size();
    op.orientation = orientation_;
    return op;
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) { Record(TextOp(x, y, text)); }

void TCanvas::TextRect(const TRect& rect, int x, int y, const AnsiString& text)
{
    TCanvasOp op = TextOp(x, y, text);
    op.clip = rect;
    Record(std::move(op));
}

void TCanvas::FillRect(const TRect& rect)
{
    TCanvasOp op;
    op.kind = TCanvasOp::FillRect;
    op.rect = rect;
    op.color = brush_.Color;
    Record(std::move(op));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    TCanvasOp op;
    op.kind = TCanvasOp::Rectangle;
    op.rect = {left, top, right, bottom};
    op.color = brush_.Color;
    Record(std::move(op));
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic)
{
    if (graphic && !graphic->Empty())
        StretchDraw({x, y, x + graphic->Width(), y + graphic->Height()}, graphic);
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic)
{
    if (!graphic || graphic->Empty())
        return;
    TCanvasOp op;
    op.kind = TCanvasOp::Picture;
    op.rect = rect;
    op.text = AnsiString(graphic->ClassName());
    Record(std::move(op));
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    TCanvasOp op;
    op.kind = TCanvasOp::FocusRect;
    op.rect = rect;
    Record(std::move(op));
}

void TCanvas::LineTo(int x, int y)
{
    TCanvasOp op;
    op.kind = TCanvasOp::Line;
    op.rect = {pen_at_.X, pen_at_.Y, x, y};
    op.color = pen_.Color;
    Record(std::move(op));
    pen_at_ = {x, y};
}
