#pragma once

#include "platform/vcl/tcanvas.h"
#include "platform/vcl/tcustomcontrol.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TPanelBevel = TBevelCut;

// The container most forms are laid out with: an optional caption, and two bevels whose widths
// the aligned children keep clear of.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* owner);
    static const TClassInfo& Info();

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel bevel);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    bool ParentBackground() const { return parentBackground_; }
    void SetParentBackground(bool value);
    bool FullRepaint() const { return fullRepaint_; }
    void SetFullRepaint(bool value) { fullRepaint_ = value; }

    TCanvas* Canvas() { return &canvas_; }
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }

protected:
    void ViewContent(zq::TControlView& view) const override;
    void AdjustClientRect(TRect& rect) const override;

private:
    // The bevels changed the space the aligned children share.
    void Reframe();

    TAlignment alignment_ = taCenter;
    TPanelBevel bevelInner_ = bvNone;
    TPanelBevel bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    TBorderStyle borderStyle_ = bsNone;
    bool parentBackground_ = true;
    bool fullRepaint_ = true;
    TCanvas canvas_;
};

template <>
struct zq::EnumNamesOf<TBevelCut> {
    static const TEnumNames& Get();
};
