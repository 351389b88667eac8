#pragma once

#include "controls/shell/tcustomqjshortcutview.h"

// The shortcut view as a host shell places it, with its editor.
class ZQ_EXPORT TQJShortCutView : public TCustomQJShortCutView {
public:
    explicit TQJShortCutView(TComponent* owner);
    static const TClassInfo& Info();

    // Opens the shortcut editor on this view, modally, and frees it when it closes.
    void EditShortCuts();
};
