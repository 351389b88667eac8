#include "platform/vcl/tlistview.h"

const TClassInfo& TListView::Info()
{
    static const auto info = TClassInfo::Make<TListView>("TListView", TCustomListView::Info(), [](TPublisher& p) {
        Publish(p, {"Align", "Anchors", "Color", "Constraints", "Enabled", "Font", "ImeName", "ParentColor", "ParentFont",
                    "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick",
                    "OnContextPopup", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                    "OnMouseDown", "OnMouseMove", "OnMouseUp", "BorderStyle", "Checkboxes", "ColumnClick", "Columns",
                    "GridLines", "HideSelection", "Items", "MultiSelect", "ReadOnly", "RowSelect", "ShowColumnHeaders",
                    "SortType", "ViewStyle", "OnAdvancedCustomDraw", "OnAdvancedCustomDrawItem", "OnChange",
                    "OnColumnClick", "OnCompare", "OnCustomDraw", "OnCustomDrawItem", "OnCustomDrawSubItem",
                    "OnSelectItem"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TListView> registered;
}

TListView::TListView(TComponent* owner) : TCustomListView(owner) { Claim(Info()); }
