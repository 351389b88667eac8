/*
 * Builds and runs the default context menu of a data list from one table of names, captions and
 * handlers. The items and the menu are made at the first popup and kept; later popups set which of
 * them show and which are enabled. Menu clicks and Ctrl keys end in the same event methods, which
 * ask IsDefaultMenuUsed again before they call the list. A position in kEntries is also the index
 * in items_, so the index lists below have to follow the table's order.
 */
#include "controls/lists/tqjlistmenu.h"

#include <string>

#include "controls/input/msgpool.h"
#include "controls/lists/tqjdatalistview.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tpopupmenu.h"

namespace {

// A separator has all three fields null, and its handler is not read.
struct MenuEntry {
    const char* name;
    const char* caption;  // a message code; null for a separator
    void (TQJListMenu::*handler)(TObject*);
};

// Menu order; the items with check boxes only are 4, 5, 6, 9, 10 and 11.
const MenuEntry kEntries[TQJListMenu::kItems] = {
    {"_ListViewDefaultMenuItem1", "DEZAV56", &TQJListMenu::CopySelectedMenuEvent},
    {"_ListViewDefaultMenuItem2", "DEZAV57", &TQJListMenu::CopyAllMenuEvent},
    {nullptr, nullptr, nullptr},
    {"_ListViewDefaultMenuItem4", "DEZAV58", &TQJListMenu::CheckAllMenuEvent},
    {"_ListViewDefaultMenuItem5", "DEZAV59", &TQJListMenu::UncheckAllMenuEvent},
    {nullptr, nullptr, nullptr},
    {"_ListViewDefaultMenuItem7", "DEZAV60", &TQJListMenu::PrintAllMenuEvent},
    {"_ListViewDefaultMenuItem8", "DEZAV61", &TQJListMenu::SaveAllMenuEvent},
    {nullptr, nullptr, nullptr},
    {"_ListViewDefaultMenuItem9", "DEZAV64", &TQJListMenu::PrintCheckedMenuEvent},
    {"_ListViewDefaultMenuItem10", "DEZAV65", &TQJListMenu::SaveCheckedMenuEvent},
};

// The same items counted from 0, with the separators at 5 and 8 among them: without check boxes 0,
// 1, 2, 6 and 7 remain, so no two separators meet.
constexpr int kCheckboxItems[] = {3, 4, 5, 8, 9, 10};

}  // namespace

bool TQJListMenu::IsDefaultMenuUsed() const
{
    return enabled_ && !list_.PopupMenu() && list_.ViewStyle() == vsReport;
}

void TQJListMenu::InitDefaultPopupMenu()
{
    for (int i = 0; i < kItems; ++i) {
        // A filled slot is skipped, so calling this again makes no second item.
        if (items_[i])
            continue;
        const MenuEntry& entry = kEntries[i];
        TMenuItem* item = Create<TMenuItem>(&list_);
        if (entry.caption) {
            item->SetName(entry.name);
            // The caption is looked up once, in the language the list has when the item is made.
            item->SetCaption(GetPoolMessage(entry.caption, list_.Language()));
            item->OnClick = [this, handler = entry.handler](TObject* sender) { (this->*handler)(sender); };
        } else {
            item->SetCaption("-");
        }
        item->SetEnabled(true);
        items_[i] = item;
    }
    // The items join the menu when it is first made; by then every slot is filled.
    if (menu_)
        return;
    menu_ = Create<TPopupMenu>(&list_);
    menu_->SetName("_ListViewDefaultPopupMenu");
    for (TMenuItem* item : items_)
        menu_->Items()->Add(item);
}

void TQJListMenu::ContextPopupEvent(TObject*, TPoint mousePos, bool& handled)
{
    if (!IsDefaultMenuUsed())
        return;
    InitDefaultPopupMenu();
    for (int i : kCheckboxItems)
        items_[i]->SetVisible(list_.Checkboxes());
    const int selected = list_.SelCount();
    const int rows = list_.Items()->Count();
    const int checked = list_.CheckedCount();
    // Copying the selection needs a selected row; items 1, 6 and 7 need a row at all.
    items_[0]->SetEnabled(selected >= 1);
    for (int i : {1, 6, 7})
        items_[i]->SetEnabled(rows >= 1);
    for (int i : {9, 10})
        if (items_[i]->Visible())
            items_[i]->SetEnabled(checked >= 1);
    const TPoint at = list_.ClientToScreen(mousePos);
    menu_->SetPopupComponent(&list_);
    menu_->Popup(at.X, at.Y);
    handled = true;
}

// Letters arrive as virtual key codes, which equal the capitals, so the tables need no small
// letters. Other modifiers held along with Ctrl are not looked at.
void TQJListMenu::KeyDown(WORD key, TShiftState shift)
{
    if (!shift.Contains(ssCtrl))
        return;
    static constexpr struct {
        WORD key;
        void (TQJListMenu::*handler)(TObject*);
    } kKeys[] = {{'X', &TQJListMenu::CopySelectedMenuEvent}, {'B', &TQJListMenu::CopyAllMenuEvent},
                 {'E', &TQJListMenu::CheckAllMenuEvent},     {'U', &TQJListMenu::UncheckAllMenuEvent},
                 {'P', &TQJListMenu::PrintAllMenuEvent},     {'S', &TQJListMenu::SaveAllMenuEvent},
                 {'O', &TQJListMenu::PrintCheckedMenuEvent}, {'D', &TQJListMenu::SaveCheckedMenuEvent}};
    for (const auto& k : kKeys)
        if (k.key == key) {
            (this->*k.handler)(&list_);
            return;
        }
}

void TQJListMenu::CopySelectedMenuEvent(TObject*)
{
    // A Ctrl key gets here without the enabling done for the popup, so the selection is counted
    // again.
    if (IsDefaultMenuUsed() && list_.SelCount() > 0)
        list_.ExportToClipboard(qisSelected);
}

void TQJListMenu::CopyAllMenuEvent(TObject*)
{
    if (IsDefaultMenuUsed())
        list_.ExportToClipboard(qisAll);
}

void TQJListMenu::CheckAllMenuEvent(TObject*)
{
    if (IsDefaultMenuUsed())
        list_.CheckAll();
}

void TQJListMenu::UncheckAllMenuEvent(TObject*)
{
    if (IsDefaultMenuUsed())
        list_.UnCheckAll();
}

void TQJListMenu::PrintAllMenuEvent(TObject*)
{
    if (IsDefaultMenuUsed())
        list_.ToPrint(qisAll);
}

void TQJListMenu::SaveAllMenuEvent(TObject*)
{
    if (IsDefaultMenuUsed())
        list_.ToFile(qisAll);
}

void TQJListMenu::PrintCheckedMenuEvent(TObject*)
{
    // With no row checked Ctrl+O does nothing, just as the menu item is disabled.
    if (IsDefaultMenuUsed() && list_.CheckedCount() > 0)
        list_.ToPrint(qisChecked);
}

void TQJListMenu::SaveCheckedMenuEvent(TObject*)
{
    if (IsDefaultMenuUsed() && list_.CheckedCount() > 0)
        list_.ToFile(qisChecked);
}
