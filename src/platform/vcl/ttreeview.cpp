#include "platform/vcl/ttreeview.h"

const TClassInfo& TTreeView::Info()
{
    static const auto info = TClassInfo::Make<TTreeView>("TTreeView", TCustomTreeView::Info(), [](TPublisher& p) {
        Publish(p, {"Align", "Anchors", "Color", "Constraints", "Enabled", "Font", "ImeName", "ParentColor", "ParentFont",
                    "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick",
                    "OnContextPopup", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                    "OnMouseDown", "OnMouseMove", "OnMouseUp", "AutoExpand", "BorderStyle", "HideSelection", "Images",
                    "Indent", "Items", "ReadOnly", "RightClickSelect", "ShowButtons", "ShowLines", "ShowRoot",
                    "OnChange", "OnChanging", "OnCollapsed", "OnCollapsing", "OnCustomDrawItem", "OnDeletion",
                    "OnEdited", "OnEditing", "OnExpanded", "OnExpanding"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TTreeView> registered;
}

TTreeView::TTreeView(TComponent* owner) : TCustomTreeView(owner) { Claim(Info()); }
