#pragma once

#include "platform/vcl/tmenu.h"

// A form's menu bar. Its items' shortcuts work while the form has the focus: the item runs
// and the key goes no further; the form's WM_COMMAND runs the item of the command.
class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* owner);
    static const TClassInfo& Info();

    // The item with the shortcut, when it and every item above it are visible and enabled.
    TMenuItem* FindShortCut(TShortCut shortCut) const;
    // Clicks that item; false when there is none.
    bool IsShortCut(WORD key, TShiftState shift);

protected:
    bool Horizontal(const TMenuItem* parent) const override { return parent == Items(); }
};
