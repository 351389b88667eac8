/*
 * Declares a control that draws on a canvas of its own, the same one PaintCanvas hands out; its
 * look changes through setters that ask for a repaint.
 */
#pragma once

#include "platform/vcl/tcanvas.h"
#include "platform/vcl/tgraphiccontrol.h"

// A new shape also needs its name in EnumNamesOf and a case in PaintNow.
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// A sunken or raised box, frame or line that sets controls apart; it draws only.
class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* owner);
    static const TClassInfo& Info();

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

    TCanvas* Canvas() { return &canvas_; }
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
    TCanvas canvas_;
};

template <>
struct zq::EnumNamesOf<TBevelShape> {
    static const TEnumNames& Get();
};
template <>
struct zq::EnumNamesOf<TBevelStyle> {
    static const TEnumNames& Get();
};
