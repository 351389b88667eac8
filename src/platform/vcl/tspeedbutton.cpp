#include "platform/vcl/tspeedbutton.h"

const TClassInfo& TSpeedButton::Info()
{
    static const auto info = TClassInfo::Make<TSpeedButton>("TSpeedButton", TGraphicControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Anchors", "Caption", "Enabled", "Font", "ParentFont", "ParentShowHint", "ShowHint",
                              "Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
        p.RegisterProperty<TSpeedButton>("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat);
        TButtonGlyph::Publish<TSpeedButton>(p);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TSpeedButton> registered;
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), TButtonGlyph(static_cast<TControl&>(*this))
{
    Claim(Info());
    SetBounds(0, 0, 23, 22);
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::ViewContent(zq::TControlView& view) const { view.text = Caption(); }
