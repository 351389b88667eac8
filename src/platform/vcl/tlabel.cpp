#include "platform/vcl/tlabel.h"

#include "platform/vcl/twincontrol.h"

const TClassInfo& TLabel::Info()
{
    static const auto info = TClassInfo::Make<TLabel>("TLabel", TCustomLabel::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "AutoSize", "BiDiMode", "Caption", "Color", "Constraints",
                              "DragCursor", "DragKind", "DragMode", "Enabled", "Font", "ParentBiDiMode",
                              "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Visible",
                              "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                              "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
        p.RegisterProperty<TCustomLabel>("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl);
        p.RegisterProperty<TCustomLabel>("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TLabel> registered;
}
