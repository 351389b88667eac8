/*
 * Moves a panel of the form along with the selected row of the list. A selection first reaches the
 * form's handler, then SelectItemEvent places the panel and shows it if panelShown_ says so; F5 or
 * Ctrl+F turns that flag. Scrolling does not move the panel but updates rowVisible_, which KeyDown
 * asks before it shows the panel.
 */
#include "controls/lists/tqjpanellist.h"

#include "controls/input/msgpool.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tpanel.h"

const TClassInfo& TQJPanelList::Info()
{
    static const auto info = TClassInfo::Make<TQJPanelList>("TQJPanelList", TQJListView::Info(), [](TPublisher& p) {
        p.RegisterProperty<TQJPanelList>("ShowPanel", &TQJPanelList::ShowPanel, &TQJPanelList::SetShowPanel);
        p.RegisterProperty<TQJPanelList>("Panel", &TQJPanelList::Panel, &TQJPanelList::SetPanel);
        p.RegisterProperty<TQJPanelList>("PanelLeft", &TQJPanelList::PanelLeft, &TQJPanelList::SetPanelLeft);
        p.RegisterProperty<TQJPanelList>("PanelTop", &TQJPanelList::PanelTop, &TQJPanelList::SetPanelTop);
        p.RegisterEvent("OnSelectItem", &TQJPanelList::OnSelectItem);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJPanelList> registered;
}

TQJPanelList::TQJPanelList(TComponent* owner) : TQJListView(owner)
{
    Claim(Info());
    SetGridLines(true);
    SetRowSelect(true);
    // The base event is taken for the panel. The published OnSelectItem is this class's own
    // member, so a form's handler does not displace this one.
    TCustomListView::OnSelectItem = [this](TObject* sender, TListItem* item, bool selected) {
        SelectItemEvent(sender, item, selected);
    };
}

void TQJPanelList::SetPanel(TPanel* panel)
{
    ReferTo(panel_, panel);
    if (!panel_)
        return;
    panel_->Hide();
    panel_->SetDragMode(dmManual);
    panel_->SetDragKind(dkDrag);
    panel_->SetBevelInner(bvLowered);
    // The list's hint names the keys that show the panel.
    SetHint(GetPoolMessage("DEZAV35", Language()));
}

void TQJPanelList::Notification(TComponent* component, TOperation operation)
{
    TQJListView::Notification(component, operation);
    if (operation == opRemove && component == panel_)
        panel_ = nullptr;
}

void TQJPanelList::SetPanelPosition()
{
    if (!panel_)
        return;
    const TListItem* selected = Selected();
    if (!selected) {
        panel_->Hide();
        return;
    }
    const TRect r = selected->DisplayRect(drBounds);
    // Without a parent the height is 0, which puts the panel above the row.
    const int parentHeight = Parent() ? Parent()->ClientHeight() : 0;
    int top = Top() + r.Bottom + panelTop_;
    // List at 100, row from 140 to 160, panelTop_ 30, panel 80 high: 290 plus 80 passes a parent
    // height of 300, so the panel goes above the row, to 100 + 140 - 80 - 30 = 130.
    if (top + panel_->Height() >= parentHeight)
        top = std::max(0, Top() + r.Top - panel_->Height() - panelTop_);
    panel_->SetBounds(Left() + panelLeft_, top, panel_->Width(), panel_->Height());
}

void TQJPanelList::SelectItemEvent(TObject*, TListItem* item, bool selected)
{
    if (OnSelectItem)
        OnSelectItem(this, item, selected);
    if (!panel_)
        return;
    if (!selected) {
        panel_->Hide();
        return;
    }
    panel_->BringToFront();
    rowVisible_ = true;
    SetPanelPosition();
    // Deselecting hides the panel without touching panelShown_, so it comes back with the next
    // selected row.
    panel_->SetVisible(panelShown_);
}

void TQJPanelList::KeyDown(WORD& key, TShiftState shift)
{
    TQJListView::KeyDown(key, shift);
    if (!showPanel_ || !panel_ || !(key == VK_F5 || (key == 'F' && shift.Contains(ssCtrl))))
        return;
    panel_->BringToFront();
    SetPanelPosition();
    if (Selected() && rowVisible_)
        panel_->SetVisible(!panel_->Visible());
    else
        panel_->Hide();
    panelShown_ = panel_->Visible();
}

void TQJPanelList::LVSScrollchange()
{
    const TListItem* selected = Selected();
    if (!selected)
        return;
    // Behind the column header a row is out of view too.
    const TRect r = selected->DisplayRect(drBounds);
    rowVisible_ = r.Top >= HeaderPixels() && r.Bottom <= ClientHeight();
}

void TQJPanelList::WndProc(TMessage& message)
{
    if (message.Msg == WM_ACTIVATE)
        SetHint(GetPoolMessage("DEZAV35", Language()));
    TQJListView::WndProc(message);
    // Asked after the base class has handled the scroll, so the row's rectangle is the new one.
    if (message.Msg == WM_VSCROLL)
        LVSScrollchange();
}
