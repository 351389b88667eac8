/*
 * Publishes the data list's properties and links the default menu to the list: context popups
 * reach it through OnContextPopup, keys through KeyDown.
 */
#include "controls/lists/tqjlistview.h"

void TQJListView::PublishListView(TPublisher& p, bool printSumInf)
{
    Publish(p, {"Columns", "Font", "ParentFont", "ImeName", "Color", "Checkboxes", "TabOrder", "Items", "ViewStyle",
                "ColumnClick", "ReadOnly", "ShowColumnHeaders", "Align", "Anchors", "HideSelection", "MultiSelect",
                "RowSelect", "PopupMenu", "TabStop", "SortType", "GridLines", "Visible", "Constraints",
                "OnColumnClick", "OnCompare", "OnSelectItem", "OnClick", "OnChange", "OnDblClick", "OnKeyDown",
                "OnCustomDraw", "OnCustomDrawItem", "OnCustomDrawSubItem", "OnExit", "OnCustomDrawItemEx",
                "OddRowColor", "EvenRowColor", "BackColor", "FontColor", "Language", "SumIfZero", "SumIsShowAll",
                "SumIsShowChecked", "SumColIndexs", "SumGroupBy", "SumFont", "SumBackColor", "RowHeight",
                "TrimData"});
    // Published between the two groups, so the other properties keep their order with or without
    // it.
    if (printSumInf)
        Publish(p, {"PrintSumInf"});
    Publish(p, {"OnItemCheck"});
}

const TClassInfo& TQJListView::Info()
{
    static const auto info = TClassInfo::Make<TQJListView>("TQJListView", TCustomQJListView::Info(), [](TPublisher& p) {
        PublishListView(p, true);
        p.RegisterProperty<TQJListView>("EnableDefaultPopupMenu", &TQJListView::EnableDefaultPopupMenu,
                                        &TQJListView::SetEnableDefaultPopupMenu);
    });
    return *info;
}

namespace {
// Constructing this object at program start registers the class.
const zq::RegisterClass<TQJListView> registered;
}

TQJListView::TQJListView(TComponent* owner) : TCustomQJListView(owner)
{
    Claim(Info());
    OnContextPopup = [this](TObject* sender, TPoint mousePos, bool& handled) {
        menu_.ContextPopupEvent(sender, mousePos, handled);
    };
}

void TQJListView::KeyDown(WORD& key, TShiftState shift)
{
    // The base class comes first and takes the key by reference, so the menu sees the key as it
    // was left. The test below is repeated by each menu command.
    TCustomQJListView::KeyDown(key, shift);
    if (menu_.IsDefaultMenuUsed())
        menu_.KeyDown(key, shift);
}
