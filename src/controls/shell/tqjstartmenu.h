#pragma once

#include "controls/shell/tcustomstartmenu.h"

// The start menu as a host shell places it.
class ZQ_EXPORT TQJStartMenu : public TCustomStartMenu {
public:
    explicit TQJStartMenu(TComponent* owner);
    static const TClassInfo& Info();
};
