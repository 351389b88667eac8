/*
 * Builds the class record of the edit control once, on the first call to Info, and registers the
 * class through a static object. The record descends from that of TCustomEdit, and the constructor
 * claims it for each new edit.
 */
#include "platform/vcl/tedit.h"

const TClassInfo& TEdit::Info()
{
    static const auto info = TClassInfo::Make<TEdit>("TEdit", TCustomEdit::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "BiDiMode", "Color", "Constraints", "Ctl3D", "DragCursor", "DragKind",
                              "DragMode", "Enabled", "Font", "ImeMode", "ImeName", "ParentBiDiMode", "ParentColor",
                              "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
                              "TabStop", "Text", "Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop",
                              "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                              "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
        // The edit's own properties are bound to the getters and setters of TCustomEdit, while the
        // list above picks the common control properties by name.
        p.RegisterProperty<TCustomEdit>("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength);
        p.RegisterProperty<TCustomEdit>("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar);
        p.RegisterProperty<TCustomEdit>("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly);
        p.RegisterEvent("OnChange", &TCustomEdit::OnChange);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TEdit> registered;
}
