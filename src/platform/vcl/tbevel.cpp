/*
 * Draws a two-coloured edge and publishes its shape and style as properties. The setters store a
 * value and invalidate, leaving the drawing to PaintNow, which takes the order of the two colours
 * from the style and the place of the lines from the shape.
 */
#include "platform/vcl/tbevel.h"

const zq::TEnumNames& zq::EnumNamesOf<TBevelShape>::Get()
{
    static const TEnumNames names{{"bsBox", bsBox},           {"bsFrame", bsFrame},         {"bsTopLine", bsTopLine},
                                  {"bsBottomLine", bsBottomLine}, {"bsLeftLine", bsLeftLine}, {"bsRightLine", bsRightLine},
                                  {"bsSpacer", bsSpacer}};
    return names;
}

const zq::TEnumNames& zq::EnumNamesOf<TBevelStyle>::Get()
{
    static const TEnumNames names{{"bsLowered", bsLowered}, {"bsRaised", bsRaised}};
    return names;
}

const TClassInfo& TBevel::Info()
{
    static const auto info = TClassInfo::Make<TBevel>("TBevel", TGraphicControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "Constraints", "ParentShowHint", "ShowHint", "Visible"});
        p.RegisterProperty<TBevel>("Shape", &TBevel::Shape, &TBevel::SetShape);
        p.RegisterProperty<TBevel>("Style", &TBevel::Style, &TBevel::SetStyle);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TBevel> registered;
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape)
{
    shape_ = shape;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle style)
{
    style_ = style;
    Invalidate();
}

void TBevel::PaintNow()
{
    canvas_.BeginPaint();
    // A lowered bevel is dark above and left, light below and right; a raised one the reverse.
    TColor first = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    TColor second = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    int w = Width(), h = Height();
    // The end points below count on LineTo leaving out its last pixel, as GDI does: full lines run
    // to w or h, one past the edge.
    auto line = [this](TColor color, int x1, int y1, int x2, int y2) {
        canvas_.Pen()->Color = color;
        canvas_.MoveTo(x1, y1);
        canvas_.LineTo(x2, y2);
    };
    switch (shape_) {
    case bsBox:
    case bsFrame:
        // The four lines form a closed loop from the bottom left, each starting on the pixel the
        // one before left out. At 50 by 50 the left side runs from (0,49) to (0,0), and the
        // bottom, from (49,49), stops short of (0,49), so that corner keeps the first colour.
        line(first, 0, h - 1, 0, 0);
        line(first, 0, 0, w - 1, 0);
        line(second, w - 1, 0, w - 1, h - 1);
        line(second, w - 1, h - 1, 0, h - 1);
        break;
    case bsTopLine:
        line(first, 0, 0, w, 0);
        line(second, 0, 1, w, 1);
        break;
    case bsBottomLine:
        // The pair lies against the bottom edge: at height 50, rows 48 and 49.
        line(first, 0, h - 2, w, h - 2);
        line(second, 0, h - 1, w, h - 1);
        break;
    case bsLeftLine:
        line(first, 0, 0, 0, h);
        line(second, 1, 0, 1, h);
        break;
    case bsRightLine:
        line(first, w - 2, 0, w - 2, h);
        line(second, w - 1, 0, w - 1, h);
        break;
    // Takes up its place in the layout but draws nothing, whatever the style.
    case bsSpacer:
        break;
    }
}
