#include "platform/vcl/tpaintbox.h"

const TClassInfo& TPaintBox::Info()
{
    static const auto info = TClassInfo::Make<TPaintBox>("TPaintBox", TGraphicControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "Color", "Font", "ParentColor", "ParentFont", "Visible", "OnClick",
                              "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
        p.RegisterEvent("OnPaint", &TPaintBox::OnPaint);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TPaintBox> registered;
}

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 105, 105);
}

void TPaintBox::PaintNow()
{
    canvas_.BeginPaint();
    canvas_.Font()->Assign(Font());
    if (OnPaint)
        OnPaint(this);
}
