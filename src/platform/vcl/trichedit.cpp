#include "platform/vcl/trichedit.h"

const TClassInfo& TRichEdit::Info()
{
    static const auto info = TClassInfo::Make<TRichEdit>("TRichEdit", TCustomRichEdit::Info(), [](TPublisher& p) {
        TCustomRichEdit::Publish(
            p, {"Align", "Alignment", "Anchors", "BiDiMode", "BorderStyle", "BorderWidth", "Color", "Constraints", "Ctl3D",
                "DragCursor", "DragKind", "DragMode", "Enabled", "Font", "HideScrollBars", "ImeMode", "ImeName", "Lines",
                "MaxLength", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PlainText",
                "PopupMenu", "ReadOnly", "ScrollBars", "ShowHint", "TabOrder", "TabStop", "Visible", "WantReturns",
                "WantTabs", "WordWrap", "OnChange", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock",
                "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                "OnMouseUp", "OnMouseWheel", "OnStartDock", "OnStartDrag"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TRichEdit> registered;
}
