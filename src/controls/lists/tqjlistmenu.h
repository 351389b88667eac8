#pragma once

#include "platform/rtl/events.h"
#include "platform/vcl/vcltypes.h"

class TMenuItem;
class TPopupMenu;
class TQJDataListView;

// The default context menu of a published data list and the Ctrl keys that do the same: copy the
// selected or all rows, check or uncheck all, print or save all or the checked rows. The list
// holds one and hands it its context popups and its keys.
class TQJListMenu {
public:
    static constexpr int kItems = 11;

    explicit TQJListMenu(TQJDataListView& list) : list_(list) {}
    TQJListMenu(const TQJListMenu&) = delete;
    TQJListMenu& operator=(const TQJListMenu&) = delete;

    bool EnableDefaultPopupMenu() const { return enabled_; }
    void SetEnableDefaultPopupMenu(bool enabled) { enabled_ = enabled; }
    // Enabled, no menu of the list's own, and the report view.
    bool IsDefaultMenuUsed() const;
    void InitDefaultPopupMenu();
    // The list's context popup: shows the menu fitted to the rows, or leaves the popup alone.
    void ContextPopupEvent(TObject* sender, TPoint mousePos, bool& handled);
    // After the list's own key handling: Ctrl and X, B, E, U, P, S, O or D.
    void KeyDown(WORD key, TShiftState shift);

    void CopySelectedMenuEvent(TObject* sender);
    void CopyAllMenuEvent(TObject* sender);
    void CheckAllMenuEvent(TObject* sender);
    void UncheckAllMenuEvent(TObject* sender);
    void PrintAllMenuEvent(TObject* sender);
    void SaveAllMenuEvent(TObject* sender);
    void PrintCheckedMenuEvent(TObject* sender);
    void SaveCheckedMenuEvent(TObject* sender);

    // Null until the first popup; the list owns them.
    TPopupMenu* Menu() const { return menu_; }
    TMenuItem* Item(int index) const { return items_[index]; }

private:
    TQJDataListView& list_;
    bool enabled_ = true;
    TPopupMenu* menu_ = nullptr;
    TMenuItem* items_[kItems] = {};
};
