#include "platform/vcl/tpanel.h"

#include <algorithm>

#include "platform/vcl/accelerator.h"

const zq::TEnumNames& zq::EnumNamesOf<TBevelCut>::Get()
{
    static const TEnumNames names{{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
    return names;
}

const TClassInfo& TPanel::Info()
{
    static const auto info = TClassInfo::Make<TPanel>("TPanel", TCustomControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "AutoSize", "BiDiMode", "Caption", "Color", "Constraints", "Ctl3D",
                              "DragCursor", "DragKind", "DragMode", "Enabled", "Font", "ParentBiDiMode", "ParentColor",
                              "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
                              "TabStop", "Visible", "BorderWidth", "OnClick", "OnContextPopup", "OnDblClick",
                              "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown",
                              "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDock", "OnStartDrag"});
        p.RegisterProperty<TPanel>("Alignment", &TPanel::Alignment, &TPanel::SetAlignment);
        p.RegisterProperty<TPanel>("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner);
        p.RegisterProperty<TPanel>("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter);
        p.RegisterProperty<TPanel>("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth);
        p.RegisterProperty<TPanel>("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle);
        p.RegisterProperty<TPanel>("FullRepaint", &TPanel::FullRepaint, &TPanel::SetFullRepaint);
        p.RegisterProperty<TPanel>("ParentBackground", &TPanel::ParentBackground, &TPanel::SetParentBackground);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TPanel> registered;
}

TPanel::TPanel(TComponent* owner) : TCustomControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Invalidate();
}

void TPanel::SetBevelInner(TPanelBevel bevel)
{
    bevelInner_ = bevel;
    Reframe();
}

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    bevelOuter_ = bevel;
    Reframe();
}

void TPanel::SetBevelWidth(int width)
{
    if (width < 1)
        width = 1;
    bevelWidth_ = width;
    Reframe();
}

void TPanel::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style == bsSingle ? bsSingle : bsNone;
    Reframe();
}

void TPanel::SetParentBackground(bool value)
{
    parentBackground_ = value;
    Invalidate();
}

void TPanel::Reframe()
{
    AlignControls(Width(), Height());
    Invalidate();
}

void TPanel::AdjustClientRect(TRect& rect) const
{
    int inset = (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0) +
                (borderStyle_ == bsSingle ? 1 : 0);
    rect.Left += inset;
    rect.Top += inset;
    rect.Right = std::max(rect.Left, rect.Right - inset);
    rect.Bottom = std::max(rect.Top, rect.Bottom - inset);
}

void TPanel::PaintNow()
{
    TCanvas& canvas = *Canvas();
    canvas.BeginPaint();
    canvas.Font()->Assign(Font());
    canvas.Brush()->Color = Color();
    TRect r = ClientRect();
    canvas.FillRect(r);
    if (bevelOuter_ != bvNone || bevelInner_ != bvNone)
        canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    AnsiString shown = zq::StripAccelerators(Caption());
    if (shown.IsEmpty())
        return;
    int w = canvas.TextWidth(shown), h = canvas.TextHeight(shown);
    int x = alignment_ == taLeftJustify ? r.Left + 2 : alignment_ == taRightJustify ? r.Right - 2 - w : (r.Width() - w) / 2;
    canvas.TextRect(r, x, (r.Height() - h) / 2, shown);
}

void TPanel::ViewContent(zq::TControlView& view) const { view.text = Caption(); }
