#pragma once

#include "controls/shell/tcustomqjmenu.h"

// The owner-drawn menu as forms place it.
class ZQ_EXPORT TQJMenu : public TCustomQJMenu {
public:
    explicit TQJMenu(TComponent* owner);
    static const TClassInfo& Info();
};
