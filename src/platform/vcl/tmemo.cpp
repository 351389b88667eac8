#include "platform/vcl/tmemo.h"

const TClassInfo& TMemo::Info()
{
    static const auto info = TClassInfo::Make<TMemo>("TMemo", TCustomMemo::Info(), [](TPublisher& p) {
        TCustomMemo::Publish(
            p, {"Align", "Alignment", "Anchors", "BiDiMode", "BorderStyle", "Color", "Constraints", "Ctl3D", "DragCursor",
                "DragKind", "DragMode", "Enabled", "Font", "ImeMode", "ImeName", "Lines", "MaxLength", "ParentBiDiMode",
                "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ReadOnly", "ScrollBars",
                "ShowHint", "TabOrder", "TabStop", "Visible", "WantReturns", "WantTabs", "WordWrap", "OnChange",
                "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
                "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                "OnStartDock", "OnStartDrag"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TMemo> registered;
}
