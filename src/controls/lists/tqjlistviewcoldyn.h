#pragma once

#include "controls/lists/tcustomqjlistviewcoldyn.h"
#include "controls/lists/tqjlistmenu.h"

class TMenuItem;
class TPopupMenu;

// The list with operator-chosen columns as forms place it: the published list's context menu
// and Ctrl keys, and a menu on a right-click of a column header that opens the column chooser
// and applies what the operator confirms.
class TQJListViewColDyn : public TCustomQJListViewColDyn {
public:
    explicit TQJListViewColDyn(TComponent* owner);
    static const TClassInfo& Info();

    bool EnableDefaultPopupMenu() const { return menu_.EnableDefaultPopupMenu(); }
    void SetEnableDefaultPopupMenu(bool enabled) { menu_.SetEnableDefaultPopupMenu(enabled); }
    TQJListMenu& DefaultMenu() { return menu_; }
    // Null until the first header right-click; the list owns it.
    TPopupMenu* ColumnMenu() const { return columnMenu_; }

    void KeyDown(WORD& key, TShiftState shift) override;
    // A header right-click shows the column menu alone; any other, the default menu.
    void ContextPopupEvent(TObject* sender, TPoint mousePos, bool& handled);
    void InitColRightClickPopupMenu();
    // The chooser over the full column list and the stored choice; OK writes and applies.
    void ModifyColumnMenuEvent(TObject* sender);

protected:
    void ColRightClick(TListColumn* column, TPoint point) override;

private:
    TQJListMenu menu_{*this};
    bool columnClicked_ = false;
    TPopupMenu* columnMenu_ = nullptr;
    TMenuItem* columnItem_ = nullptr;
};
