#include "platform/vcl/tlistbox.h"

#include <algorithm>

#include "platform/rtl/publishcatalog.h"
#include "platform/rtl/tstrings.h"

namespace {

constexpr zq::PublishEntry kCatalog[] = {
    {"Items", [](TPublisher& p) { p.RegisterReadOnly<TCustomListBox>("Items", &TCustomListBox::Items); }},
    {"ItemIndex", [](TPublisher& p) { p.RegisterProperty<TCustomListBox>("ItemIndex", &TCustomListBox::ItemIndex, &TCustomListBox::SetItemIndex); }},
    {"ItemHeight", [](TPublisher& p) { p.RegisterProperty<TCustomListBox>("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight); }},
    {"MultiSelect", [](TPublisher& p) { p.RegisterProperty<TCustomListBox>("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect); }},
    {"ExtendedSelect", [](TPublisher& p) { p.RegisterProperty<TCustomListBox>("ExtendedSelect", &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect); }},
    {"SelCount", [](TPublisher& p) { p.RegisterReadOnly<TCustomListBox>("SelCount", &TCustomListBox::SelCount); }},
    {"Sorted", [](TPublisher& p) { p.RegisterProperty<TCustomListBox>("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted); }},
    {"TopIndex", [](TPublisher& p) { p.RegisterProperty<TCustomListBox>("TopIndex", &TCustomListBox::TopIndex, &TCustomListBox::SetTopIndex); }},
};

}  // namespace

void TListBox::Publish(TPublisher& p, std::initializer_list<std::string_view> names)
{
    zq::PublishNamed(p, kCatalog, names, &TControl::Publish);
}

const TClassInfo& TListBox::Info()
{
    static const auto info = TClassInfo::Make<TListBox>("TListBox", TCustomListBox::Info(), [](TPublisher& p) {
        Publish(p, {"Align", "Anchors", "BiDiMode", "Color", "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode",
                    "Enabled", "ExtendedSelect", "Font", "ImeMode", "ImeName", "ItemHeight", "ItemIndex", "Items",
                    "MultiSelect", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint",
                    "PopupMenu", "ShowHint", "Sorted", "TabOrder", "TabStop", "TopIndex", "Visible", "OnClick",
                    "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter",
                    "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                    "OnStartDock", "OnStartDrag"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TListBox> registered;
}
