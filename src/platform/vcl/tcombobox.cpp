#include "platform/vcl/tcombobox.h"

const TClassInfo& TComboBox::Info()
{
    static const auto info = TClassInfo::Make<TComboBox>("TComboBox", TCustomComboBox::Info(), [](TPublisher& p) {
        TCustomComboBox::Publish(
            p, {"Style", "AutoComplete", "Anchors", "BiDiMode", "Color", "Constraints", "Ctl3D", "DragCursor", "DragKind",
                "DragMode", "DropDownCount", "Enabled", "Font", "ImeMode", "ImeName", "ItemHeight", "ItemIndex",
                "MaxLength", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
                "ShowHint", "Sorted", "TabOrder", "TabStop", "Text", "Visible", "OnChange", "OnClick", "OnCloseUp",
                "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDropDown", "OnEndDock", "OnEndDrag",
                "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnSelect", "OnStartDock", "OnStartDrag",
                "Items"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TComboBox> registered;
}
