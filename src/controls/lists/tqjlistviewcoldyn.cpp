/*
 * Adds a column menu beside the list's default menu and runs the column chooser behind it.
 * ColRightClick notes a click on a header in columnClicked_, and the context popup that follows
 * reads the flag to pick the menu. ModifyColumnMenuEvent then takes the operator's choice through
 * the ini file into the list.
 */
#include "controls/lists/tqjlistviewcoldyn.h"

#include <memory>

#include "controls/input/msgpool.h"
#include "controls/lists/tlistviewselectfrm.h"
#include "controls/lists/tqjlistview.h"
#include "platform/rtl/create.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/tpopupmenu.h"

const TClassInfo& TQJListViewColDyn::Info()
{
    using L = TQJListViewColDyn;
    static const auto info = TClassInfo::Make<L>("TQJListViewColDyn", TCustomQJListViewColDyn::Info(), [](TPublisher& p) {
        TQJListView::PublishListView(p, false);
        p.RegisterProperty<L>("EnableDefaultPopupMenu", &L::EnableDefaultPopupMenu, &L::SetEnableDefaultPopupMenu);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJListViewColDyn> registered;
}

TQJListViewColDyn::TQJListViewColDyn(TComponent* owner) : TCustomQJListViewColDyn(owner)
{
    Claim(Info());
    OnContextPopup = [this](TObject* sender, TPoint mousePos, bool& handled) {
        ContextPopupEvent(sender, mousePos, handled);
    };
}

void TQJListViewColDyn::KeyDown(WORD& key, TShiftState shift)
{
    TCustomQJListViewColDyn::KeyDown(key, shift);
    if (menu_.IsDefaultMenuUsed())
        menu_.KeyDown(key, shift);
}

void TQJListViewColDyn::ColRightClick(TListColumn* column, TPoint point)
{
    TCustomQJListViewColDyn::ColRightClick(column, point);
    columnClicked_ = true;
}

void TQJListViewColDyn::InitColRightClickPopupMenu()
{
    // Item and menu are made once, the item first because the menu takes it in.
    if (!columnItem_) {
        columnItem_ = Create<TMenuItem>(this);
        columnItem_->SetName("_ListViewColRightClickMenuItem1");
        columnItem_->SetCaption(GetPoolMessage("DEZAV66", Language()));
        columnItem_->OnClick = [this](TObject* sender) { ModifyColumnMenuEvent(sender); };
    }
    if (!columnMenu_) {
        columnMenu_ = Create<TPopupMenu>(this);
        columnMenu_->SetName("_ListViewRightClickPopupMenu");
        columnMenu_->Items()->Add(columnItem_);
    }
}

void TQJListViewColDyn::ContextPopupEvent(TObject* sender, TPoint mousePos, bool& handled)
{
    // The column menu too depends on the default menu being in use.
    if (!menu_.IsDefaultMenuUsed())
        return;
    if (!columnClicked_) {
        menu_.ContextPopupEvent(sender, mousePos, handled);
        return;
    }
    InitColRightClickPopupMenu();
    columnItem_->SetVisible(true);
    const TPoint at = ClientToScreen(mousePos);
    columnMenu_->SetPopupComponent(this);
    // Cleared before the menu opens, so that the next right-click on a row gets the default menu.
    columnClicked_ = false;
    columnMenu_->Popup(at.X, at.Y);
    handled = true;
}

void TQJListViewColDyn::ModifyColumnMenuEvent(TObject*)
{
    // Without the full column list there is nothing to choose from, so the operator gets a message
    // instead.
    if (!AllColumnsInfoSet()) {
        MessageDlg(GetPoolMessage("DEZAV67", Language()), mtCustom, TMsgDlgButtons{mbOK});
        return;
    }
    // Read again at each call, so the chooser starts from the stored choice.
    GetColsCfgFromInifile();
    TListViewColumns all;
    GetAllColumnsInfo(all);
    // The list is named as owner, but the pointer frees the form on each way out, cancel included.
    std::unique_ptr<TListViewSelectFrm> chooser(Create<TListViewSelectFrm>(this, ConfiguredColumns(), all));
    if (chooser->ShowModal() != mrOk)
        return;
    TListViewColumns chosen;
    chooser->GetChosenColumns(chosen);
    // A choice that could not be written is not applied: the list goes on as the file says.
    if (SaveColsCfg2Inifile(chosen))
        AdjustColumnsByPrfCfg(true);
}
