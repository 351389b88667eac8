#include "platform/vcl/ttreeview.h"

const TClassInfo& TTreeView::Info()
{
    static const auto info = TClassInfo::Make<TTreeView>("TTreeView", TCustomTreeView::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "Color", "Constraints", "Enabled", "Font", "ImeName", "ParentColor",
                              "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                              "Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnEnter", "OnExit", "OnKeyDown",
                              "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
        p.RegisterProperty<TCustomTreeView>("AutoExpand", &TCustomTreeView::AutoExpand, &TCustomTreeView::SetAutoExpand);
        p.RegisterProperty<TCustomTreeView>("BorderStyle", &TCustomTreeView::BorderStyle, &TCustomTreeView::SetBorderStyle);
        p.RegisterProperty<TCustomTreeView>("HideSelection", &TCustomTreeView::HideSelection,
                                            &TCustomTreeView::SetHideSelection);
        p.RegisterProperty<TCustomTreeView>("Images", &TCustomTreeView::Images, &TCustomTreeView::SetImages);
        p.RegisterProperty<TCustomTreeView>("Indent", &TCustomTreeView::Indent, &TCustomTreeView::SetIndent);
        p.RegisterReadOnly<TCustomTreeView>("Items", &TCustomTreeView::Items);
        p.RegisterProperty<TCustomTreeView>("ReadOnly", &TCustomTreeView::ReadOnly, &TCustomTreeView::SetReadOnly);
        p.RegisterProperty<TCustomTreeView>("RightClickSelect", &TCustomTreeView::RightClickSelect,
                                            &TCustomTreeView::SetRightClickSelect);
        p.RegisterProperty<TCustomTreeView>("ShowButtons", &TCustomTreeView::ShowButtons, &TCustomTreeView::SetShowButtons);
        p.RegisterProperty<TCustomTreeView>("ShowLines", &TCustomTreeView::ShowLines, &TCustomTreeView::SetShowLines);
        p.RegisterProperty<TCustomTreeView>("ShowRoot", &TCustomTreeView::ShowRoot, &TCustomTreeView::SetShowRoot);
        p.RegisterEvent("OnChange", &TCustomTreeView::OnChange);
        p.RegisterEvent("OnChanging", &TCustomTreeView::OnChanging);
        p.RegisterEvent("OnCollapsed", &TCustomTreeView::OnCollapsed);
        p.RegisterEvent("OnCollapsing", &TCustomTreeView::OnCollapsing);
        p.RegisterEvent("OnCustomDrawItem", &TCustomTreeView::OnCustomDrawItem);
        p.RegisterEvent("OnDeletion", &TCustomTreeView::OnDeletion);
        p.RegisterEvent("OnEdited", &TCustomTreeView::OnEdited);
        p.RegisterEvent("OnEditing", &TCustomTreeView::OnEditing);
        p.RegisterEvent("OnExpanded", &TCustomTreeView::OnExpanded);
        p.RegisterEvent("OnExpanding", &TCustomTreeView::OnExpanding);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TTreeView> registered;
}

TTreeView::TTreeView(TComponent* owner) : TCustomTreeView(owner) { Claim(Info()); }
