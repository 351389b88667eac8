#include "platform/vcl/tlistview.h"

const TClassInfo& TListView::Info()
{
    static const auto info = TClassInfo::Make<TListView>("TListView", TCustomListView::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "Color", "Constraints", "Enabled", "Font",
                              "ImeName", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                              "TabOrder", "TabStop", "Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnEnter",
                              "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                              "OnMouseUp"});
        p.RegisterProperty<TCustomListView>("BorderStyle", &TCustomListView::BorderStyle, &TCustomListView::SetBorderStyle);
        p.RegisterProperty<TCustomListView>("Checkboxes", &TCustomListView::Checkboxes, &TCustomListView::SetCheckboxes);
        p.RegisterProperty<TCustomListView>("ColumnClick", &TCustomListView::ColumnClick, &TCustomListView::SetColumnClick);
        p.RegisterReadOnly<TCustomListView>("Columns", &TCustomListView::Columns);
        p.RegisterProperty<TCustomListView>("GridLines", &TCustomListView::GridLines, &TCustomListView::SetGridLines);
        p.RegisterProperty<TCustomListView>("HideSelection", &TCustomListView::HideSelection,
                                            &TCustomListView::SetHideSelection);
        p.RegisterReadOnly<TCustomListView>("Items", &TCustomListView::Items);
        p.RegisterProperty<TCustomListView>("MultiSelect", &TCustomListView::MultiSelect, &TCustomListView::SetMultiSelect);
        p.RegisterProperty<TCustomListView>("ReadOnly", &TCustomListView::ReadOnly, &TCustomListView::SetReadOnly);
        p.RegisterProperty<TCustomListView>("RowSelect", &TCustomListView::RowSelect, &TCustomListView::SetRowSelect);
        p.RegisterProperty<TCustomListView>("ShowColumnHeaders", &TCustomListView::ShowColumnHeaders,
                                            &TCustomListView::SetShowColumnHeaders);
        p.RegisterProperty<TCustomListView>("SortType", &TCustomListView::SortType, &TCustomListView::SetSortType);
        p.RegisterProperty<TCustomListView>("ViewStyle", &TCustomListView::ViewStyle, &TCustomListView::SetViewStyle);
        p.RegisterEvent("OnAdvancedCustomDraw", &TCustomListView::OnAdvancedCustomDraw);
        p.RegisterEvent("OnAdvancedCustomDrawItem", &TCustomListView::OnAdvancedCustomDrawItem);
        p.RegisterEvent("OnChange", &TCustomListView::OnChange);
        p.RegisterEvent("OnColumnClick", &TCustomListView::OnColumnClick);
        p.RegisterEvent("OnCompare", &TCustomListView::OnCompare);
        p.RegisterEvent("OnCustomDraw", &TCustomListView::OnCustomDraw);
        p.RegisterEvent("OnCustomDrawItem", &TCustomListView::OnCustomDrawItem);
        p.RegisterEvent("OnCustomDrawSubItem", &TCustomListView::OnCustomDrawSubItem);
        p.RegisterEvent("OnSelectItem", &TCustomListView::OnSelectItem);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TListView> registered;
}

TListView::TListView(TComponent* owner) : TCustomListView(owner) { Claim(Info()); }
