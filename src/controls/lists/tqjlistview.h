#pragma once

#include "controls/lists/tcustomqjlistview.h"
#include "controls/lists/tqjlistmenu.h"

// The data list view as forms place it: its properties published and a default context menu
// of row commands, also reached by Ctrl keys.
class TQJListView : public TCustomQJListView {
public:
    explicit TQJListView(TComponent* owner);
    static const TClassInfo& Info();

    bool EnableDefaultPopupMenu() const { return menu_.EnableDefaultPopupMenu(); }
    void SetEnableDefaultPopupMenu(bool enabled) { menu_.SetEnableDefaultPopupMenu(enabled); }
    TQJListMenu& DefaultMenu() { return menu_; }

    void KeyDown(WORD& key, TShiftState shift) override;

    // The published properties of the class but its own EnableDefaultPopupMenu, for the classes
    // that publish them again; a list that prints no sum line leaves PrintSumInf out.
    static void PublishListView(TPublisher& p, bool printSumInf);

private:
    TQJListMenu menu_{*this};
};
